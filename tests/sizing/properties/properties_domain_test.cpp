// Inputs a user can type that lie outside what a formula can compute: the
// property functions must return a non-finite value ("no value"), which the
// callers show as an empty text, never a number that looks real.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "sizing/properties/properties.h"

namespace korvande::properties {
namespace {

constexpr double absolute_zero = -459.67;  // degF
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct NoValueCase {
    std::string call;
    std::function<double()> evaluate;
};

TEST(PropertyDomain, InputsWithoutAValueGiveANonFiniteResult)
{
    const NoValueCase cases[] = {
        // A logarithm of zero would otherwise come out as 0 degF.
        {"saturation_temperature(0)", [] { return saturation_temperature(0); }},
        {"saturation_temperature(-14.7)", [] { return saturation_temperature(-14.7); }},
        {"saturation_temperature(NaN)", [] { return saturation_temperature(nan); }},
        {"steam_density(212, 0)", [] { return steam_density(212, 0); }},
        // Absolute zero and beyond make the reduced temperature 0 or negative.
        {"water_density(-459.67, 14.696)", [] { return water_density(absolute_zero, 14.696); }},
        // Far above the liquid region the square root of sub-region 1 has a
        // negative radicand.
        {"water_density(700, 14.696)", [] { return water_density(700, 14.696); }},
        {"water_steam_viscosity(-459.67, 62.4)", [] { return water_steam_viscosity(absolute_zero, 62.4); }},
        {"air_viscosity(-500)", [] { return air_viscosity(-500); }},
        {"gas_density(60, 14.696, 1, 0)", [] { return gas_density(60, 14.696, 1, 0); }},
        {"gas_density(-459.67, 14.696, 1, 1)", [] { return gas_density(absolute_zero, 14.696, 1, 1); }},
        {"gas_density(60, 14.696, 0, 0)", [] { return gas_density(60, 14.696, 0, 0); }},
        {"natural_gas_viscosity(-500, 0.6)", [] { return natural_gas_viscosity(-500, 0.6); }},
        {"reynolds_number(10, 4.026, 62.37, 0)", [] { return reynolds_number(10, 4.026, 62.37, 0); }},
        {"reynolds_number(0, 4.026, 62.37, 0)", [] { return reynolds_number(0, 4.026, 62.37, 0); }},
        // Reduced pressure clamped to 0.
        {"natural_gas_supercompressibility(60, 0, 0.6, 0, 0)",
            [] { return natural_gas_supercompressibility(60, 0, 0.6, 0, 0); }},
        {"natural_gas_supercompressibility(60, -10, 0.6, 0, 0)",
            [] { return natural_gas_supercompressibility(60, -10, 0.6, 0, 0); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(std::isfinite(c.evaluate())) << c.call;
    }
}

TEST(PropertyDomain, SpecificGravityZeroGivesFiniteValues)
{
    // A specific gravity of 0 is refused where it is entered; the formulas
    // themselves still compute with it.
    EXPECT_EQ(gas_density(60, 14.696, 0, 1), 0.0);
    EXPECT_TRUE(std::isfinite(natural_gas_viscosity(60, 0)));
    EXPECT_TRUE(std::isfinite(natural_gas_supercompressibility(60, 514.696, 0, 0, 0)));
}

}  // namespace
}  // namespace korvande::properties
