/*
 * Checks the water and steam property functions against printed values: saturation temperature
 * from pressure, liquid and steam density from temperature and pressure, and viscosity from
 * temperature and density. Each table case goes through agrees_with_shown, which passes when the
 * computed value lies within half a unit of the printed value's last digit. A point listed twice
 * with fewer digits is therefore checked against a looser tolerance. The last test pins exact
 * doubles, so it also catches changes that stay far inside every printed tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sizing/properties/properties.h"
#include "sizing/shown_digits.h"

namespace korvande::properties {
namespace {

using korvande::testing::agrees_with_shown;

// The expected temperature is a string because its digit count sets the tolerance: "212.0029"
// allows 0.00005 degF, while "212.00" allows 0.005 degF.
struct PressureCase {
    double pressure;  // psia
    std::string degF;
};

TEST(SaturationTemperature, MatchesWorkedValues)
{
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

// The test relies on the fits differing by about 0.001 degF at the split, while three printed
// decimals allow only 0.0005 degF. So each of the two calls can match just one of the two strings.
TEST(SaturationTemperature, SplitPressureTakesTheHighFit)
{
    // The fits meet at 200 degF and differ there by about 0.001 degF, which
    // tells which fit a pressure took.
    EXPECT_TRUE(agrees_with_shown(saturation_temperature(11.526), "199.998"));
    // std::nextafter toward 0.0 gives the largest double below 11.526. This call therefore falls
    // just below the split, while the call above it sits exactly on the split.
    EXPECT_TRUE(agrees_with_shown(saturation_temperature(std::nextafter(11.526, 0.0)), "199.999"));
}

// As with the pressure cases, the density string's decimals set how close the computed lb/ft3 must
// be.
struct DensityCase {
    double degF;
    double psia;
    std::string density;  // lb/ft3
};

// IFC-67 sub-region 1 check values (rows 1 to 11 of the IFC-67 constants
// sheet), which include the worked values 62.4171, 62.3736 and 59.8136.
TEST(WaterDensity, MatchesIfc67CheckValues)
{
    // The worked values repeat three check points with fewer digits. For example, "62.3736" allows
    // 0.00005 lb/ft3, while "62.373586" at the same point allows 0.0000005.
    const DensityCase cases[] = {
        {32, 14.696, "62.417113"},
        {60, 14.696, "62.373586"},
        {100, 14.696, "61.999050"},
        {212, 14.696, "59.813617"},
        {40, 1000, "62.634784"},
        {100, 1000, "62.184107"},
        {200, 5000, "61.071582"},
        {300, 500, "57.404638"},
        {400, 1000, "53.910519"},
        {500, 2000, "49.642740"},
        {600, 3000, "43.941603"},
        {60, 14.696, "62.3736"},
        {32, 14.696, "62.4171"},
        {212, 14.696, "59.8136"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(water_density(c.degF, c.psia), c.density))
            << c.degF << " degF, " << c.psia << " psia";
    }
}

// IFC-67 sub-region 2 check values (rows 12 to 23), with the worked values
// 0.037315, 0.20264 and 1.20548.
TEST(SteamDensity, MatchesIfc67CheckValues)
{
    // Printing up to ten decimals makes these the tightest table checks. "0.0027580879" allows a
    // difference of only 5e-11 lb/ft3.
    const DensityCase cases[] = {
        {150, 1, "0.0027580879"},
        {212, 14.696, "0.037315084"},
        {300, 14.696, "0.032761616"},
        {400, 100, "0.20264272"},
        {500, 200, "0.36701591"},
        {600, 500, "0.86324684"},
        {800, 1000, "1.4546392"},
        {1000, 1000, "1.2054819"},
        {700, 2000, "4.0193871"},
        {900, 3000, "4.6278880"},
        {1200, 100, "0.10142438"},
        {1400, 500, "0.45502726"},
        {212, 14.696, "0.037315"},
        {400, 100, "0.20264"},
        {1000, 1000, "1.20548"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(steam_density(c.degF, c.psia), c.density))
            << c.degF << " degF, " << c.psia << " psia";
    }
}

TEST(SteamDensity, SpecificVolumeAtAtmosphericBoilingPoint)
{
    // Only the reciprocal is checked here. Three decimals allow 0.0005 ft3/lb around 26.799.
    EXPECT_TRUE(agrees_with_shown(1.0 / steam_density(212, 14.696), "26.799"));  // ft3/lb
}

struct ViscosityCase {
    double degF;
    // The density is a literal rather than the output of water_density or steam_density. Changes
    // to those functions therefore cannot move these viscosity cases.
    double density;  // lb/ft3, passed as given
    std::string cP;
};

TEST(WaterSteamViscosity, MatchesWorkedAndCheckValues)
{
    // A single function serves both phases. Densities near 60 lb/ft3 are liquid values from the
    // water table, and densities below 1.3 lb/ft3 are steam values from the steam table.
    const ViscosityCase cases[] = {
        {60, 62.3736, "1.1224"},
        {400, 0.20264, "0.016206"},
        {60, 62.3736, "1.1224191"},
        {212, 59.8136, "0.28216408"},
        {300, 57.4046, "0.18414897"},
        {212, 0.037315, "0.012275506"},
        {400, 0.20264, "0.016205520"},
        {1000, 1.20548, "0.030333546"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(agrees_with_shown(water_steam_viscosity(c.degF, c.density), c.cP))
            << c.degF << " degF, " << c.density << " lb/ft3";
    }
}

// The exact doubles the formulas give at representative points, written as
// hexadecimal literals: any change to the order of the floating-point
// operations that alters a single bit fails here.
struct ExactCase {
    // The saturation rows set this to 0 and never read it.
    double degF;
    double psia;
    double expected;
};

// EXPECT_EQ compares doubles exactly, with no tolerance at all.
TEST(WaterSteamProperties, GiveTheSameBitsAsEver)
{
    // The 11.526 psia row pins the result exactly at the split between the two saturation fits.
    const ExactCase saturation[] = {
        {0, 0.0886, 0x1.00066a8f75e9ap+5},
        {0, 1.0, 0x1.96f286bc58777p+6},
        {0, 5.0, 0x1.447850ed1ffe8p+7},
        {0, 11.526, 0x1.8ffef8b8cb74dp+7},
        {0, 14.696, 0x1.a80179bb16b2bp+7},
        {0, 100.0, 0x1.47d242840151ep+8},
        {0, 1000.0, 0x1.1049c77aedd27p+9},
        {0, 3000.0, 0x1.5ba9b01d68ebep+9},
    };
    const ExactCase steam[] = {
        {213, 14.696, 0x1.313219d8d802cp-5},
        {250, 14.696, 0x1.203f68d12ac12p-5},
        {400, 100, 0x1.9f032509fd064p-3},
        {600, 500, 0x1.b9fb7d3ba22bbp-1},
        {800, 1500, 0x1.26463a9743fap+1},
        {1000, 3000, 0x1.01a33909a925p+2},
        {500, 200, 0x1.77d304ffbee0ep-2},
        {1200, 100, 0x1.9f6f2c50b48c6p-4},
        {700, 2500, 0x1.7c9f243046c9ep+2},
        {1500, 4000, 0x1.cbe9ced013668p+1},
        {300, 50, 0x1.d316532957663p-4},
    };
    const ExactCase water[] = {
        {32, 14.696, 0x1.f3563f7714e34p+5},
        {60, 14.696, 0x1.f2fd1a8c12e8dp+5},
        {100, 1000, 0x1.f1790d45125b1p+5},
        {212, 14.696, 0x1.de8249d01024cp+5},
        {300, 500, 0x1.cb3cb30670b41p+5},
        {600, 3000, 0x1.5f8867092a9acp+5},
        {200, 5000, 0x1.e892995b50864p+5},
        {500, 2000, 0x1.8d24550fcc2b2p+5},
        {40, 100, 0x1.f393903920b3bp+5},
        {650, 4000, 0x1.468c8dbe7e3ffp+5},
    };
    for (const auto& c : saturation) {
        EXPECT_EQ(saturation_temperature(c.psia), c.expected) << c.psia << " psia";
    }
    for (const auto& c : steam) {
        EXPECT_EQ(steam_density(c.degF, c.psia), c.expected) << "steam " << c.degF << " degF, " << c.psia << " psia";
    }
    for (const auto& c : water) {
        EXPECT_EQ(water_density(c.degF, c.psia), c.expected) << "water " << c.degF << " degF, " << c.psia << " psia";
    }
}

}  // namespace
}  // namespace korvande::properties
