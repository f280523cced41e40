#include "sizing/application/sizing.h"

#include "foundation/measures/density.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

namespace korvande {
namespace {

// One sizing as a user enters it on "Application Input": gage pressures in psi, temperatures in
// degF, the bore of an "Actual" pipe in inches and the flow in actual cubic feet per minute, the
// same at minimum, nominal and maximum; then what the fluid kind asks for.
struct Entry {
    const char* what;
    const char* fluid_type;
    double gage_pressure;
    double temperature;
    double bore;
    double flow;
    std::function<void(Fluid&)> describe_fluid;
    // Worked out apart from the program: published tables or the formulas by hand.
    double density;
    double density_tolerance;
    double viscosity;
    double viscosity_tolerance;
    // The temperature shown afterwards: saturated steam replaces the entered one.
    double shown_temperature;
};

class FluidSizing : public ::testing::TestWithParam<Entry> {
protected:
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }
};

TEST_P(FluidSizing, GivesTheWorkedDensityViscosityVelocityAndReynoldsNumber)
{
    const Entry& e = GetParam();
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    // At start the program reads its template sizing, which makes the default fluid.
    user.fluid_factory().manufacture();
    user.fluid_factory().fluid_type().select_by_text_and_notify(e.fluid_type);
    ASSERT_EQ(user.fluid()->fluid_type_name(), e.fluid_type);
    user.pipe().set_inside_diameter(e.bore, "inches");
    user.pressure().set_minimum(e.gage_pressure);
    user.temperature().set_minimum(e.temperature);
    user.flow_rate().set_minimum(e.flow);
    if (e.describe_fluid)
        e.describe_fluid(*user.fluid());

    sizing.calculate_if_changed();

    const Fluid& fluid = *user.fluid();
    EXPECT_EQ(fluid.density_triple().unit_of_measure(), Density::pounds_per_cubic_foot);
    const double density = fluid.density_triple().nominal_value();
    const double viscosity = fluid.viscosity().nominal_value();
    EXPECT_NEAR(density, e.density, e.density * e.density_tolerance);
    EXPECT_NEAR(fluid.density_triple().minimum_value(), density, density * 1e-12);
    EXPECT_NEAR(fluid.density_triple().maximum_value(), density, density * 1e-12);
    EXPECT_NEAR(viscosity, e.viscosity, e.viscosity * e.viscosity_tolerance);

    // ft/s from ft3/min through the bore's area in square feet; Re = V D rho / (mu 0.008064) with
    // D in inches.
    const double velocity = e.flow / 60.0 / (std::numbers::pi * e.bore * e.bore / 4.0 / 144.0);
    const double reynolds = velocity * e.bore * density / (viscosity * 0.008064);
    EXPECT_NEAR(user.velocity().nominal_value(), velocity, velocity * 1e-12);
    EXPECT_NEAR(user.reynolds_number().nominal_value(), reynolds, reynolds * 1e-9);
    EXPECT_NEAR(user.reynolds_number().minimum_value(), reynolds, reynolds * 1e-9);
    EXPECT_NEAR(user.reynolds_number().maximum_value(), reynolds, reynolds * 1e-9);
    EXPECT_NEAR(user.temperature().nominal_value(), e.shown_temperature, 0.005);
    EXPECT_TRUE(sizing.nothing_changed_since_calculation());
}

// Ideal-gas density of a gas of specific gravity sg: 0.0807223 lb/ft3 (air at 32 degF and one
// atmosphere) scaled by pressure and absolute temperature, divided by Z.
double gas_by_hand(double sg, double psia, double degF, double z)
{
    return 0.0807223 * sg * (psia / 14.696) * (491.67 / (degF + 459.67)) / z;
}

// The entered viscosities of the fluids that ask for them, cP.
void enter_viscosity(Fluid& fluid, double centipoise)
{
    fluid.viscosity().set_minimum(centipoise);
    fluid.viscosity().set_value(centipoise);
    fluid.viscosity().set_maximum(centipoise);
}

const Entry entries[] = {
    // Steam tables: saturated vapour at 14.696 psia boils at 212.00 degF with 26.80 ft3/lb; its
    // viscosity is 12.27 micropascal seconds.
    {"saturated steam", "Saturated Steam", 0.0, 60.0, 4.026, 500.0, nullptr, 1.0 / 26.80, 3e-4, 0.01227, 0.03, 212.0},
    // Steam tables: 100 psia (85.304 psig) and 400 degF, 4.934 ft3/lb; about 16.4 micropascal
    // seconds.
    {"superheated steam", "Superheated Steam", 85.304, 400.0, 4.026, 500.0, nullptr, 1.0 / 4.934, 1e-3, 0.0164, 0.03,
        400.0},
    // Water at 60 degF and one atmosphere: 0.016033 ft3/lb, 1.124 mPa s.
    {"water", "Water", 0.0, 60.0, 2.067, 10.0, nullptr, 1.0 / 0.016033, 5e-4, 1.124, 0.01, 60.0},
    // Specific gravity (32-bit) times 62.3363 lb/ft3 at every condition; the entered viscosity.
    {"other liquid", "Other Liquid (not water)", 30.0, 70.0, 2.067, 10.0,
        [](Fluid& f) {
            f.set_fluid_name("Light oil");
            f.set_specific_gravity(0.8);
            enter_viscosity(f, 2.5);
        },
        static_cast<double>(0.8f) * 62.3363, 1e-12, 2.5, 1e-12, 70.0},
    // NX-19 at 514.696 psia, 60 degF, G 0.6: Fpv 1.041324, so Z = 1 / Fpv^2 = 0.922206; the
    // viscosity fit gives 0.0119542 cP at 60 degF.
    {"natural gas", "Natural Gas", 500.0, 60.0, 3.068, 200.0, [](Fluid& f) { f.set_specific_gravity(0.6); },
        gas_by_hand(0.6, 514.696, 60.0, 0.922206), 1e-6, 0.0119542, 1e-6, 60.0},
    // Air at 60 degF and one atmosphere: Z 0.999621 gives 0.076402 lb/ft3; Sutherland's law
    // 0.0179206 cP.
    {"air", "Air", 0.0, 60.0, 2.0, 100.0, nullptr, 0.076402, 1e-5, 0.0179206, 1e-6, 60.0},
    // Methane from the gas table (G 0.55, critical -82.1 degC and 45.8 atm, viscosity 34.8
    // micropoise at -181.6 degC and 226.4 at 499 degC, all 32-bit) at 514.696 psia and 60 degF:
    // the Redlich-Kwong cubic's largest root, found by bisection, is Z = 0.9298922; Sutherland's
    // law through the two points gives C = 0.000728867 and S = 278.273 degR.
    {"other gas by Redlich-Kwong", "Gas", 500.0, 60.0, 3.068, 200.0, [](Fluid& f) { f.set_fluid_name("Methane"); },
        1.582054073386595, 1e-6, 0.01082101597042553, 1e-6, 60.0},
    // An ideal gas the user names and describes: Z = 1 and the entered viscosity.
    {"other gas as ideal gas", "Gas", 100.0, 100.0, 3.068, 200.0,
        [](Fluid& f) {
            f.set_fluid_name("Process gas");
            f.set_specific_gravity(0.8);
            enter_viscosity(f, 0.015);
        },
        gas_by_hand(static_cast<double>(0.8f), 114.696, 100.0, 1.0), 1e-12, 0.015, 1e-12, 100.0},
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.what; }

// "other gas by Redlich-Kwong" -> "OtherGasByRedlichKwong".
std::string entry_name(const ::testing::TestParamInfo<Entry>& info)
{
    std::string name;
    bool word_start = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (!std::isalnum(ch)) {
            word_start = true;
            continue;
        }
        name += static_cast<char>(word_start ? std::toupper(ch) : ch);
        word_start = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(AsAUserEntersIt, FluidSizing, ::testing::ValuesIn(entries), entry_name);

// Choosing "Ideal Gas" after a table gas is an input change of its own: the next calculation runs
// and takes Z = 1 with the table gas's specific gravity, which the fluid keeps.
TEST(OtherGasSizing, ChoosingIdealGasAfterATableGasCalculatesAgain)
{
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    user.fluid_factory().fluid_type().select_by_text_and_notify("Gas");
    user.fluid()->set_fluid_name("Methane");
    user.pipe().set_inside_diameter(3.068, "inches");
    user.pressure().set_minimum(500.0);
    user.temperature().set_minimum(60.0);
    user.flow_rate().set_minimum(200.0);
    sizing.calculate_if_changed();
    EXPECT_NEAR(user.fluid()->density_triple().nominal_value(), 1.582054073386595, 1.6e-6);

    user.fluid()->set_fluid_name("Ideal Gas");
    EXPECT_TRUE(user.is_ideal_other_gas());
    EXPECT_FALSE(sizing.nothing_changed_since_calculation());
    sizing.calculate_if_changed();
    EXPECT_NEAR(user.fluid()->density_triple().nominal_value(),
        gas_by_hand(static_cast<double>(0.55f), 514.696, 60.0, 1.0), 1e-12);
    SizingSpecification::reset_parts_for_testing();
}

}  // namespace
}  // namespace korvande
