#include <gtest/gtest.h>

#include "sizing/properties/properties.h"
#include "sizing/fluids/real_gas_formulas.h"
#include "sizing/shown_digits.h"

#include <cmath>
#include <limits>

namespace korvande::real_gas {
namespace {

using korvande::testing::agrees_with_shown;

TEST(RedlichKwong, Constants)
{
    EXPECT_TRUE(agrees_with_shown(omega_a(), "0.427480"));
    EXPECT_TRUE(agrees_with_shown(omega_b(), "0.086640"));
}

TEST(RedlichKwong, CompressibilityIsTheLargestRootOfTheCubic)
{
    // Expected values: the largest real root of Z^3 - Z^2 - qZ - AB, found by bisection.
    struct Case {
        double reduced_temperature;
        double reduced_pressure;
        const char* z;
    };
    const Case cases[] = {
        {1.5, 0.75, "0.92927"}, {1.05, 0.45, "0.85445"}, {2.0, 2.0, "0.95467"}, {1.2, 1.0, "0.78519"},
        {1.0, 1e-9, "1.00000"},  // reduced pressure towards 0: the ideal gas
    };
    for (const Case& c : cases)
        EXPECT_TRUE(agrees_with_shown(redlich_kwong_compressibility(c.reduced_temperature, c.reduced_pressure), c.z))
            << "Tr " << c.reduced_temperature << ", Pr " << c.reduced_pressure;
}

TEST(RedlichKwong, ZeroPressureIsExactlyIdeal)
{
    // A = B = q = 0: the first step from Z = 1 is zero.
    EXPECT_EQ(redlich_kwong_compressibility(1.3, 0.0), 1.0);
}

TEST(RedlichKwong, NewtonCyclingEndsWithinTheBoundWithAUsableFactor)
{
    // At Tr 0.73, Pr 0.35 Newton's method from Z = 1 falls into a cycle between about 0.330 and
    // 0.487 and never takes a small step.
    const double z = redlich_kwong_compressibility(0.73, 0.35);
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_GT(z, 0.3);
    EXPECT_LT(z, 0.5);
    EXPECT_TRUE(std::isfinite(properties::gas_density(60.0, 100.0, 1.5, z)));
}

TEST(RedlichKwong, NoNumberGivesTheIdealGas)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double reduced_temperature;
        double reduced_pressure;
    };
    const Case cases[] = {
        {nan, 0.5},
        {1.2, nan},
        {0.0, 0.5},  // a critical temperature that makes Tr zero
        {1.2, inf},
        {-1.0, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(redlich_kwong_compressibility(c.reduced_temperature, c.reduced_pressure), 1.0)
            << "Tr " << c.reduced_temperature << ", Pr " << c.reduced_pressure;
}

TEST(SutherlandFit, ReproducesBothPointsOfATableRow)
{
    // Methane: -181.6 degC 34.8 micropoise, 499 degC 226.4 micropoise, in degR and cP.
    const double t1 = -181.6 * 1.8 + 491.67;
    const double t2 = 499.0 * 1.8 + 491.67;
    const SutherlandFit fit = SutherlandFit::through(t1, 34.8e-4, t2, 226.4e-4);
    EXPECT_NEAR(fit.viscosity(t1 - 459.67), 34.8e-4, 1e-15);
    EXPECT_NEAR(fit.viscosity(t2 - 459.67), 226.4e-4, 1e-15);
}

TEST(SutherlandFit, FitThroughTwoPointsOfAirRecoversAirsLaw)
{
    // Air follows Sutherland's law with S = 110.4 K = 198.72 degR; a fit through two of its
    // points must find that constant and air_viscosity(60) = 0.0179206 cP between them.
    const SutherlandFit fit
        = SutherlandFit::through(459.67, properties::air_viscosity(0.0), 959.67, properties::air_viscosity(500.0));
    EXPECT_NEAR(fit.s(), 198.72, 1e-9);
    EXPECT_TRUE(agrees_with_shown(fit.viscosity(60.0), "0.0179206"));
}

TEST(EnteredViscosity, CompletedByTheFirstRuleThatMatches)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        PropertyRange entered;
        PropertyRange completed;
    };
    const Case cases[] = {
        // nothing entered
        {{0.0, 0.0, 0.0}, {0.01, 0.01, 0.01}},
        // only a maximum
        {{0.0, 0.0, 0.02}, {0.02, 0.02, 0.02}},
        // maximum and nominal
        {{0.0, 0.015, 0.02}, {0.015, 0.015, 0.02}},
        // maximum and minimum: the entered minimum is replaced too
        {{0.01, 0.0, 0.02}, {0.02, 0.02, 0.02}},
        // a minimum and nominal without a maximum are dropped
        {{0.005, 0.015, 0.0}, {0.01, 0.01, 0.01}},
        // all entered: kept, also when out of order
        {{0.03, 0.015, 0.02}, {0.03, 0.015, 0.02}},
        // negatives and NaN count as missing
        {{-1.0, 0.015, 0.02}, {0.015, 0.015, 0.02}},
        {{0.01, nan, 0.02}, {0.02, 0.02, 0.02}},
        {{0.005, 0.015, nan}, {0.01, 0.01, 0.01}},
    };
    for (const Case& c : cases) {
        const PropertyRange got = complete_entered_viscosity(c.entered);
        EXPECT_EQ(got.minimum, c.completed.minimum);
        EXPECT_EQ(got.nominal, c.completed.nominal);
        EXPECT_EQ(got.maximum, c.completed.maximum);
    }
}

}  // namespace
}  // namespace korvande::real_gas
