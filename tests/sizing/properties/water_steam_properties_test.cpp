#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sizing/properties/properties.h"
#include "sizing/shown_digits.h"

namespace korvande::properties {
namespace {

using korvande::testing::agrees_with_shown;

struct PressureCase {
    double pressure;  // psia
    std::string degF;
};

TEST(SaturationTemperature, MatchesWorkedValues) {
    const PressureCase cases[] = {
        {14.696, "212.0029"},
        {14.696, "212.00"},
        {100.0, "327.82"},
        {1000.0, "544.58"},
        {0.0886, "32.00"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(saturation_temperature(c.pressure), c.degF)) << "P = " << c.pressure;
    }
}

TEST(SaturationTemperature, SplitPressureTakesTheHighFit) {
    // The fits meet at 200 degF and differ there by about 0.001 degF, which
    // tells which fit a pressure took.
    EXPECT_TRUE(agrees_with_shown(saturation_temperature(11.526), "199.998"));
    EXPECT_TRUE(agrees_with_shown(saturation_temperature(std::nextafter(11.526, 0.0)), "199.999"));
}

struct DensityCase {
    double degF;
    double psia;
    std::string density;  // lb/ft3
};

// IFC-67 sub-region 1 check values (rows 1 to 11 of the IFC-67 constants
// sheet), which include the worked values 62.4171, 62.3736 and 59.8136.
TEST(WaterDensity, MatchesIfc67CheckValues) {
    const DensityCase cases[] = {
        {32, 14.696, "62.417113"},  {60, 14.696, "62.373586"},  {100, 14.696, "61.999050"},
        {212, 14.696, "59.813617"}, {40, 1000, "62.634784"},    {100, 1000, "62.184107"},
        {200, 5000, "61.071582"},   {300, 500, "57.404638"},    {400, 1000, "53.910519"},
        {500, 2000, "49.642740"},   {600, 3000, "43.941603"},
        {60, 14.696, "62.3736"},    {32, 14.696, "62.4171"},    {212, 14.696, "59.8136"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(water_density(c.degF, c.psia), c.density))
            << c.degF << " degF, " << c.psia << " psia";
    }
}

// IFC-67 sub-region 2 check values (rows 12 to 23), with the worked values
// 0.037315, 0.20264 and 1.20548.
TEST(SteamDensity, MatchesIfc67CheckValues) {
    const DensityCase cases[] = {
        {150, 1, "0.0027580879"},  {212, 14.696, "0.037315084"}, {300, 14.696, "0.032761616"},
        {400, 100, "0.20264272"},  {500, 200, "0.36701591"},     {600, 500, "0.86324684"},
        {800, 1000, "1.4546392"},  {1000, 1000, "1.2054819"},    {700, 2000, "4.0193871"},
        {900, 3000, "4.6278880"},  {1200, 100, "0.10142438"},    {1400, 500, "0.45502726"},
        {212, 14.696, "0.037315"}, {400, 100, "0.20264"},        {1000, 1000, "1.20548"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(steam_density(c.degF, c.psia), c.density))
            << c.degF << " degF, " << c.psia << " psia";
    }
}

TEST(SteamDensity, SpecificVolumeAtAtmosphericBoilingPoint) {
    EXPECT_TRUE(agrees_with_shown(1.0 / steam_density(212, 14.696), "26.799"));  // ft3/lb
}

struct ViscosityCase {
    double degF;
    double density;  // lb/ft3, passed as given
    std::string cP;
};

TEST(WaterSteamViscosity, MatchesWorkedAndCheckValues) {
    const ViscosityCase cases[] = {
        {60, 62.3736, "1.1224"},          {400, 0.20264, "0.016206"},
        {60, 62.3736, "1.1224191"},       {212, 59.8136, "0.28216408"},  {300, 57.4046, "0.18414897"},
        {212, 0.037315, "0.012275506"},   {400, 0.20264, "0.016205520"}, {1000, 1.20548, "0.030333546"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(water_steam_viscosity(c.degF, c.density), c.cP))
            << c.degF << " degF, " << c.density << " lb/ft3";
    }
}

}  // namespace
}  // namespace korvande::properties
