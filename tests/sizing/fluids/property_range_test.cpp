#include <gtest/gtest.h>

#include "sizing/properties/properties.h"
#include "sizing/fluids/property_range.h"
#include "sizing/shown_digits.h"

#include <cmath>
#include <limits>

namespace korvande {
namespace {

using korvande::testing::agrees_with_shown;

constexpr double atmosphere = 14.696;

TEST(SaturatedSteamRange, OneAtmosphereEverywhereGivesTheBoilingPointAndItsDensity)
{
    const PropertyRange p{atmosphere, atmosphere, atmosphere};
    const PropertyRange t = saturation_temperatures(p);
    const PropertyRange rho = values_at_matching_conditions(t, p, properties::steam_density);
    for (double v : {t.minimum, t.nominal, t.maximum})
        EXPECT_TRUE(agrees_with_shown(v, "212.00"));
    for (double v : {rho.minimum, rho.nominal, rho.maximum})
        EXPECT_TRUE(agrees_with_shown(v, "0.037315"));
}

TEST(SaturatedSteamRange, EachTemperatureGoesWithItsOwnPressure)
{
    // Saturation at 14.696, 100 and 1000 psia: 212.00, 327.82 and 544.58 degF. Pairing the lowest
    // temperature with the highest pressure would put liquid-side conditions into the steam formula.
    const PropertyRange p{atmosphere, 100.0, 1000.0};
    const PropertyRange t = saturation_temperatures(p);
    EXPECT_TRUE(agrees_with_shown(t.minimum, "212.00"));
    EXPECT_TRUE(agrees_with_shown(t.nominal, "327.82"));
    EXPECT_TRUE(agrees_with_shown(t.maximum, "544.58"));
    const PropertyRange rho = values_at_matching_conditions(t, p, properties::steam_density);
    EXPECT_TRUE(agrees_with_shown(rho.minimum, "0.037315"));
    EXPECT_LT(rho.minimum, rho.nominal);
    EXPECT_LT(rho.nominal, rho.maximum);
}

TEST(SuperheatedSteamRange, MaximumDensityAtTheColdestHighestPressureCorner)
{
    // steam_density(400, 100) = 0.20264 lb/ft3 and its viscosity 0.016206 cP: the maximum density,
    // and the minimum viscosity, which steam takes at Tmin with the maximum density.
    const PropertyRange t{400.0, 450.0, 500.0};
    const PropertyRange p{50.0, 75.0, 100.0};
    const PropertyRange rho = densities_over_range(t, p, properties::steam_density);
    EXPECT_TRUE(agrees_with_shown(rho.maximum, "0.20264"));
    EXPECT_LT(rho.minimum, rho.nominal);
    EXPECT_LT(rho.nominal, rho.maximum);
    const PropertyRange mu = steam_viscosities(t, rho);
    EXPECT_TRUE(agrees_with_shown(mu.minimum, "0.016206"));
    // Gas viscosity rises with temperature.
    EXPECT_LT(mu.minimum, mu.nominal);
    EXPECT_LT(mu.nominal, mu.maximum);
}

TEST(WaterRange, ColdestCornerGivesTheMaximumDensityAndViscosity)
{
    // Published steam tables at one atmosphere: 40 degF 62.43 lb/ft3, 1.547 cP; 80 degF 62.22 lb/ft3,
    // 0.861 cP. The nominal is the worked value at 60 degF: 62.3736 lb/ft3, 1.1224 cP.
    const PropertyRange t{40.0, 60.0, 80.0};
    const PropertyRange p{atmosphere, atmosphere, atmosphere};
    const PropertyRange rho = densities_over_range(t, p, properties::water_density);
    EXPECT_NEAR(rho.minimum, 62.22, 0.01);
    EXPECT_TRUE(agrees_with_shown(rho.nominal, "62.3736"));
    EXPECT_NEAR(rho.maximum, 62.43, 0.01);
    const PropertyRange mu = water_viscosities(t, rho);
    EXPECT_NEAR(mu.minimum, 0.861, 0.005);
    EXPECT_TRUE(agrees_with_shown(mu.nominal, "1.1224"));
    EXPECT_NEAR(mu.maximum, 1.547, 0.005);
}

TEST(SuperheatedSteamRange, BelowSaturationOnlyStrictlyUnderTheSaturationTemperature)
{
    // Saturation at 100 psia: 327.8213 degF.
    struct Case {
        double minimum_temperature;
        double maximum_pressure;
        bool below;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {328.0, 100.0, false}, {327.8, 100.0, true}, {properties::saturation_temperature(100.0), 100.0, false},
        {nan, 100.0, false}, {300.0, nan, false}, {300.0, 0.0, false},  // no saturation temperature at zero pressure
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_below_saturation(c.minimum_temperature, c.maximum_pressure), c.below)
            << c.minimum_temperature << " degF, " << c.maximum_pressure << " psia";
}

}  // namespace
}  // namespace korvande
