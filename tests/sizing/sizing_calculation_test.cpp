/*
 * Runs whole sizing calculations through SizingSpecification and checks the results against values
 * worked by hand. Each test fills the application returned by the static
 * SizingSpecification::customer_application, including fluid, pipe, pressure, temperature and
 * flow. It then calculates and reads back density, viscosity, velocity and Reynolds number.
 */
#include "sizing/sizing_specification.h"

#include "foundation/density.h"
#include "foundation/public_triple_measure.h"
#include "foundation/triple_density.h"
#include "foundation/triple_pressure.h"
#include "foundation/triple_temperature.h"
#include "foundation/viscosity.h"
#include "sizing/customer_application.h"
#include "sizing/fluid.h"
#include "sizing/fluid_factory.h"
#include "sizing/pipe.h"
#include "sizing/properties/properties.h"
#include "sizing/triple_flow_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvande {
namespace {

class SizingCalculation : public ::testing::Test {
protected:
    // The parts come through a static accessor, so they outlive each fixture object. Resetting
    // them after every test stops one test's inputs from reaching the next.
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
};

// Air at one atmosphere gage and 60 degF in a 2-inch bore, 100 actual cubic feet per minute at
// every corner: worked by hand from the ideal-gas density at 32 degF, 14.696 psia (0.0807223
// lb/ft3) and Sutherland's law.
TEST_F(SizingCalculation, AirInAnActualPipeByHand)
{
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(2.0, "inches");
    user.pressure().set_minimum(14.696);
    user.temperature().set_minimum(60.0);
    user.flow_rate().set_minimum(100.0);

    sizing.calculate_if_changed();

    // The entered 14.696 is gage pressure. The hand calculation therefore uses 29.392 psia, which
    // is the entered value plus one atmosphere.
    const double z = properties::air_compressibility(60.0, 29.392);
    // Scales the standard density by the pressure ratio 29.392 / 14.696 = 2 and by the absolute
    // temperature ratio 491.67 / 519.67, then divides by Z.
    const double density = 0.0807223 * (29.392 / 14.696) / ((60.0 + 459.67) / 491.67) / z;
    const double kelvin = (60.0 - 32.0) / 1.8 + 273.15;
    // Uses Sutherland's law for air with 110.4 K, scaled to centipoise; 60 degF is about 288.71 K.
    const double viscosity = 0.001458 * std::pow(kelvin, 1.5) / (kelvin + 110.4);
    // A 2-inch bore has an area of pi / 144 ft2. Dividing 100 / 60 ft3/s by that area gives about
    // 76.39 ft/s.
    const double velocity = 100.0 / 60.0 / (std::numbers::pi / 144.0);
    const double reynolds = velocity * 2.0 * density / (viscosity * 0.008064);

    const TripleDensity& d = user.fluid()->density_triple();
    EXPECT_EQ(d.unit_of_measure(), Density::pounds_per_cubic_foot);
    EXPECT_NEAR(d.nominal_value(), density, 1e-9);
    EXPECT_NEAR(d.minimum_value(), density, 1e-9);
    EXPECT_NEAR(user.fluid()->viscosity().maximum_value(), viscosity, 1e-12);
    EXPECT_NEAR(user.velocity().nominal_value(), velocity, 1e-9);
    EXPECT_NEAR(user.reynolds_number().nominal_value(), reynolds, reynolds * 1e-12);
    EXPECT_NEAR(user.reynolds_number().minimum_value(), reynolds, reynolds * 1e-12);
    EXPECT_NEAR(user.reynolds_number().maximum_value(), reynolds, reynolds * 1e-12);
    EXPECT_FALSE(sizing.results_are_metric());
    EXPECT_EQ(sizing.pressure_unit_name(), "psi");
    // Running calculate_if_changed records the inputs it used. Right afterwards, nothing counts as
    // changed.
    EXPECT_TRUE(sizing.nothing_changed_since_calculation());
}

TEST_F(SizingCalculation, AZeroDiameterOrAMissingFlowEndsWithoutACrash)
{
    user.fluid_factory().manufacture();
    user.pressure().set_minimum(0.0);
    user.temperature().set_minimum(-500.0);
    sizing.calculate();
    // The flow is filled with 1.0 before the calculation; the pipe has no bore.
    EXPECT_EQ(user.flow_rate().nominal_value(), 1.0);
    // This only rules out a finite negative velocity. A non-finite velocity from the zero bore
    // still passes.
    EXPECT_FALSE(std::isfinite(user.velocity().nominal_value()) && user.velocity().nominal_value() < 0.0);
}

TEST_F(SizingCalculation, CelsiusGivesMetricResults)
{
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(2.0, "inches");
    // Unit index 2 is the Celsius choice, and 15.5555... degC equals 60 degF.
    user.temperature().set_unit_of_measure(2);
    user.temperature().set_minimum(15.5555555555555556);
    user.pressure().set_minimum(14.696);
    user.flow_rate().set_minimum(100.0);
    sizing.calculate();
    EXPECT_TRUE(sizing.results_are_metric());
    EXPECT_EQ(sizing.pressure_unit_name(), "bar");
    EXPECT_EQ(user.temperature().unit_of_measure(), 2);
    EXPECT_NEAR(user.temperature().nominal_value(), 15.5555555555555556, 1e-9);
    EXPECT_EQ(user.fluid()->density_triple().unit_of_measure(), Density::kilograms_per_cubic_meter);
    // This is the velocity from the air test, converted from ft/s to m/s.
    EXPECT_NEAR(user.velocity().nominal_value(), 100.0 / 60.0 / (std::numbers::pi / 144.0) * 0.3048, 1e-6);
}

}  // namespace
}  // namespace korvande
