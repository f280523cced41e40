/*
 * Tests the other-liquid, null and other-gas fluids, made through the FluidConditions fixture,
 * which sets the minimum, nominal and maximum temperatures (degF) and pressures (psia) and builds
 * a fluid from its type name. Other liquids are checked for naming, case-sensitive comparison, a
 * density that does not depend on conditions, and Reynolds viscosity corners. The null fluid is
 * checked for its fixed results. For the other gas, the tests check how a name picks a table gas
 * or an ideal gas, how table data load in engineering units and are dropped by duplicate, and
 * Redlich-Kwong density with Sutherland viscosity. A gas is selected, then prepare_real_gas_data
 * runs, then calculate_density or calculate_viscosity.
 */
#include "sizing/fluids/null_fluid.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"

#include "foundation/measures/density.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/listener_log.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluid_conditions.h"
#include "sizing/properties/properties.h"
#include "sizing/shown_digits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using korvande::testing::agrees_with_shown;
using korvande::testing::LoggingListener;

// Standard atmospheric pressure in psia.
constexpr double atmosphere = 14.696;

class OtherFluids : public korvande::testing::FluidConditions {
protected:
    // Methane at one temperature and pressure, its table data loaded and its densities calculated.
    std::unique_ptr<OtherGasFluid> calculated_methane(double temperature, double pressure)
    {
        // All three temperatures and all three pressures are equal, so the minimum, nominal and
        // maximum densities come from one condition.
        set_conditions(temperature, temperature, temperature, pressure, pressure, pressure);
        auto gas = make<OtherGasFluid>("Gas");
        gas->set_real_gas_name("Methane");
        // Loads the table row that calculate_density reads, and must come before it.
        gas->prepare_real_gas_data();
        gas->calculate_density();
        return gas;
    }
};

// ---- other liquid

TEST_F(OtherFluids, OtherLiquidIsCalledByItsTypeUntilNamed)
{
    // The text given to make is the type name, which also serves as the name until another is set.
    auto liquid = make<OtherLiquidFluid>("Other Liquid (not water)");
    EXPECT_EQ(liquid->fluid_name(), "Other Liquid (not water)");
    std::vector<std::string> log;
    LoggingListener name("name", log), fluid_name("fluid name", log);
    liquid->other_liquid_name_dispatcher().add_notifiable(name);
    liquid->fluid_name_dispatcher().add_notifiable(fluid_name);

    liquid->set_fluid_name("Glycol");
    EXPECT_EQ(liquid->fluid_name(), "Glycol");
    EXPECT_EQ(liquid->other_liquid_name(), "Glycol");
    // One set_fluid_name call notifies the other-liquid name once and the fluid name twice, in
    // that order.
    EXPECT_EQ(log, (std::vector<std::string>{"name", "fluid name", "fluid name"}));

    // Emptying the other-liquid name brings back the type name.
    liquid->set_other_liquid_name("");
    EXPECT_EQ(liquid->fluid_name(), "Other Liquid (not water)");
}

TEST_F(OtherFluids, OtherLiquidsDifferingInLetterCaseAreNotTheSame)
{
    auto a = make<OtherLiquidFluid>("Other Liquid (not water)");
    a->set_fluid_name("Glycol");
    const auto copy = a->duplicate();
    EXPECT_TRUE(copy->same_fluid(*a));
    EXPECT_EQ(copy->fluid_name(), "Glycol");
    auto b = make<OtherLiquidFluid>("Other Liquid (not water)");
    b->set_fluid_name("glycol");
    // Comparison is case-sensitive: "glycol" is not "Glycol".
    EXPECT_FALSE(b->same_fluid(*a));
}

TEST_F(OtherFluids, OtherLiquidDensityIsTheSameAtEveryCondition)
{
    set_conditions(40.0, 60.0, 200.0, 20.0, 50.0, 500.0);
    auto liquid = make<OtherLiquidFluid>("Other Liquid (not water)");
    EXPECT_EQ(liquid->specific_gravity(), 0.6f);
    // A liquid counts its gravity and viscosity as entered from the start, while a new other gas,
    // further down, counts neither.
    EXPECT_TRUE(liquid->viscosity_is_entered());
    EXPECT_TRUE(liquid->specific_gravity_is_entered());
    liquid->set_specific_gravity(0.8);
    liquid->calculate_density();
    const TripleDensity& d = liquid->density_triple();
    for (double v : {d.minimum_value(), d.nominal_value(), d.maximum_value(), liquid->reynolds_density(40.0, 20.0),
             liquid->reynolds_density(200.0, 500.0)})
        EXPECT_TRUE(agrees_with_shown(v, "49.86904"));
}

TEST_F(OtherFluids, OtherLiquidReynoldsViscosityIsTheThinnerWhenHot)
{
    auto liquid = make<OtherLiquidFluid>("Other Liquid (not water)");
    liquid->viscosity().set_minimum(2.0);
    liquid->viscosity().set_value(3.0);
    liquid->viscosity().set_maximum(5.0);
    // Index 1 gives the entered minimum and index 0 the entered maximum, and the nominal 3.0 is
    // used by neither.
    EXPECT_EQ(liquid->reynolds_viscosity(200.0, 50.0, 1), 2.0);  // at the maximum temperature
    EXPECT_EQ(liquid->reynolds_viscosity(40.0, 50.0, 0), 5.0);
}

// ---- null fluid

TEST_F(OtherFluids, NullFluidIsAHarmlessPlaceholder)
{
    set_conditions(40.0, 60.0, 80.0, 20.0, 50.0, 100.0);
    auto none = make<NullFluid>("");
    EXPECT_EQ(none->fluid_type_code(), 2);
    EXPECT_EQ(none->fluid_name(), "");
    none->calculate_density();
    none->calculate_viscosity();
    // Density stays zero and viscosity is completed to 1 cP.
    EXPECT_EQ(none->density_triple().nominal_value(), 0.0);
    EXPECT_EQ(none->viscosity().minimum_value(), 1.0);
    EXPECT_EQ(none->viscosity().maximum_value(), 1.0);
    // Both indexes give the same fixed results.
    for (int index : {0, 1}) {
        EXPECT_EQ(none->reynolds_density(80.0, 20.0), 0.0);
        EXPECT_EQ(none->reynolds_viscosity(80.0, 0.0, index), 1e-6);
    }
    EXPECT_TRUE(none->duplicate()->same_fluid(*none));
}

// ---- other gas

TEST_F(OtherFluids, NewOtherGasHasNothingSelectedAndIsCalculatedAsAnIdealGas)
{
    set_conditions(60.0, 60.0, 60.0, atmosphere, atmosphere, atmosphere);
    auto gas = make<OtherGasFluid>("Gas");
    // Nothing is selected yet, so the gas is neither an ideal gas nor a table gas.
    EXPECT_FALSE(gas->has_real_gas_selection());
    EXPECT_FALSE(gas->is_ideal_gas());
    EXPECT_FALSE(gas->is_real_gas());
    EXPECT_EQ(gas->fluid_name(), "Gas");
    EXPECT_FALSE(gas->specific_gravity_is_entered());
    EXPECT_FALSE(gas->viscosity_is_entered());
    EXPECT_TRUE(gas->specific_gravity_is_shown());

    gas->prepare_real_gas_data();
    gas->calculate_density();
    gas->calculate_viscosity();
    // With nothing selected, the gas is computed as ideal with Z of 1 and the stored float
    // gravity, so the expectation uses 0.6f widened rather than 0.6.
    const double ideal = properties::gas_density(60.0, atmosphere, static_cast<double>(0.6f), 1.0);
    EXPECT_EQ(gas->density_triple().nominal_value(), ideal);
    EXPECT_EQ(gas->room_density(), ideal);
    // The freezing density is the same ideal formula at 32 degF.
    EXPECT_EQ(gas->freezing_density(), properties::gas_density(32.0, atmosphere, static_cast<double>(0.6f), 1.0));
    // With no viscosity entered, 0.01 cP fills the nominal, as the nothing-entered rule of
    // complete_entered_viscosity gives.
    EXPECT_EQ(gas->viscosity().nominal_value(), 0.01);
}

TEST_F(OtherFluids, OtherGasNameSelectsATableGasOrMakesAnIdealGas)
{
    auto gas = make<OtherGasFluid>("Gas");
    gas->set_fluid_name("");
    EXPECT_FALSE(gas->has_real_gas_selection());
    // The type's own name is what a gas with nothing selected is saved as: it selects nothing either.
    gas->set_fluid_name("Gas");
    EXPECT_FALSE(gas->has_real_gas_selection());
    EXPECT_EQ(gas->fluid_name(), "Gas");

    // A name found in the table selects that gas and takes its gravity, 0.55f for methane, which
    // then counts as not entered.
    gas->set_fluid_name("Methane");
    EXPECT_TRUE(gas->is_real_gas());
    EXPECT_EQ(gas->fluid_name(), "Methane");
    EXPECT_EQ(gas->specific_gravity(), 0.55f);
    EXPECT_FALSE(gas->has_ideal_gas_name());
    EXPECT_FALSE(gas->specific_gravity_is_entered());

    // A name not in the table makes an ideal gas under that name, whose gravity and viscosity
    // count as entered.
    gas->set_fluid_name("Biogas");
    EXPECT_TRUE(gas->is_ideal_gas());
    EXPECT_EQ(gas->ideal_gas_name(), "Biogas");
    EXPECT_EQ(gas->fluid_name(), "Biogas");
    EXPECT_TRUE(gas->specific_gravity_is_entered());
    EXPECT_TRUE(gas->viscosity_is_entered());

    // Choosing "Ideal Gas" again by its text is no change; choosing it after a table gas starts the
    // name empty.
    gas->set_real_gas_name("Argon");
    gas->set_real_gas_name("Ideal Gas");
    EXPECT_TRUE(gas->has_ideal_gas_name());
    EXPECT_EQ(gas->ideal_gas_name(), "");
    EXPECT_EQ(gas->fluid_name(), "Ideal Gas");
}

TEST_F(OtherFluids, RealGasDataAreLoadedInEngineUnits)
{
    // Critical and point data stay null until prepare_real_gas_data runs.
    auto gas = make<OtherGasFluid>("Gas");
    gas->set_real_gas_name("Methane");
    EXPECT_EQ(gas->critical_pressure(), nullptr);
    gas->prepare_real_gas_data();
    // -82.1 degC = 343.89 degR; 45.8 atm = 673.0768 psia; 34.8 micropoise = 0.00348 cP.
    ASSERT_NE(gas->critical_temperature(), nullptr);
    EXPECT_EQ(gas->critical_temperature()->unit_of_measure(), Temperature::rankine);
    EXPECT_NEAR(gas->critical_temperature()->value(), 343.89, 1e-4);
    EXPECT_EQ(gas->critical_pressure()->unit_of_measure(), Pressure::psi);
    EXPECT_NEAR(gas->critical_pressure()->value(), 673.0768, 1e-4);
    // degC becomes degR as degC x 1.8 + 491.67: -181.6 gives 164.79 degR.
    EXPECT_NEAR(gas->point_1_temperature()->value(), -181.6 * 1.8 + 491.67, 1e-4);
    EXPECT_NEAR(gas->point_2_temperature()->value(), 499.0 * 1.8 + 491.67, 1e-4);
    EXPECT_NEAR(gas->point_1_viscosity_in_centipoise(), 0.00348, 1e-9);
    EXPECT_NEAR(gas->point_2_viscosity_in_centipoise(), 0.02264, 1e-9);

    // The calculation's copy is made by duplicate, which drops them until the next load.
    const auto copy = gas->duplicate();
    EXPECT_EQ(static_cast<const OtherGasFluid&>(*copy).critical_pressure(), nullptr);
    EXPECT_THROW(copy->calculate_density(), KorvandeError);
    EXPECT_THROW(copy->calculate_viscosity(), KorvandeError);
}

TEST_F(OtherFluids, RealGasByRedlichKwongAndSutherland)
{
    // Methane at 60 degF and 500 psia: Tr 1.51115, Pr 0.742857, Z 0.931802 (the largest root of the
    // cubic, by bisection), density 0.55 / Z x 0.0807223 x (500 / 14.696) / (519.67 / 491.67).
    auto gas = calculated_methane(60.0, 500.0);
    gas->calculate_viscosity();
    // The density and the Reynolds density at the same condition agree.
    EXPECT_NEAR(gas->density_triple().nominal_value(), 1.53373, 1e-4);
    EXPECT_NEAR(gas->reynolds_density(60.0, 500.0), 1.53373, 1e-4);
    // The table's points come back at their temperatures (-181.6 degC = -294.88 degF).
    EXPECT_NEAR(gas->reynolds_viscosity(-294.88, 0.0, 0), 0.00348, 1e-9);
    // 930.2 degF is 499 degC x 1.8 + 32, the table's second point.
    EXPECT_NEAR(gas->reynolds_viscosity(930.2, 0.0, 1), 0.02264, 1e-9);
    // At 60 degF the fitted viscosity falls between the two table points.
    EXPECT_GT(gas->viscosity().nominal_value(), 0.00348);
    EXPECT_LT(gas->viscosity().nominal_value(), 0.02264);
}

TEST_F(OtherFluids, SwitchingATableGasToIdealGasAsksForANewCalculation)
{
    auto gas = calculated_methane(60.0, 500.0);
    gas->mark_calculated();

    // Switching to "Ideal Gas" raises the change flag.
    gas->set_real_gas_name("Ideal Gas");
    EXPECT_FALSE(gas->no_change_since_calculation());
    gas->prepare_real_gas_data();
    gas->calculate_density();
    // Methane's 0.55f gravity is kept, and the density becomes ideal, with Z of 1, at the same 500
    // psia.
    EXPECT_EQ(
        gas->density_triple().nominal_value(), properties::gas_density(60.0, 500.0, static_cast<double>(0.55f), 1.0));
}

TEST_F(OtherFluids, IdealGasViscosityIsCompletedFromWhatWasEntered)
{
    auto gas = make<OtherGasFluid>("Gas");
    gas->set_fluid_name("Biogas");
    // A minimum set first would fill the empty nominal: the nominal is cleared afterwards.
    gas->viscosity().set_maximum(0.02);
    gas->viscosity().set_minimum(0.01);
    gas->viscosity().clear_nominal();
    // With a minimum and a maximum but no nominal, the minimum is replaced too, so all three
    // become 0.02.
    gas->calculate_viscosity();
    EXPECT_EQ(gas->viscosity().minimum_value(), 0.02);
    EXPECT_EQ(gas->viscosity().nominal_value(), 0.02);
    EXPECT_EQ(gas->viscosity().maximum_value(), 0.02);
    // Reynolds corners: the maximum at the maximum temperature.
    gas->viscosity().set_minimum(0.015);
    // Opposite to the liquid: index 1 gives the maximum and index 0 the minimum.
    EXPECT_EQ(gas->reynolds_viscosity(100.0, 0.0, 1), 0.02);
    EXPECT_EQ(gas->reynolds_viscosity(100.0, 0.0, 0), 0.015);
}

TEST_F(OtherFluids, IdealGasCopiesAndComparesItsName)
{
    auto gas = make<OtherGasFluid>("Gas");
    gas->set_fluid_name("Biogas");
    gas->set_specific_gravity(0.9);
    // The copy keeps the ideal-gas name and the gravity 0.9f.
    const auto copy = gas->duplicate();
    const auto& copied = static_cast<const OtherGasFluid&>(*copy);
    EXPECT_TRUE(copied.is_ideal_gas());
    EXPECT_EQ(copied.ideal_gas_name(), "Biogas");
    EXPECT_EQ(copied.specific_gravity(), 0.9f);
    EXPECT_TRUE(copy->same_fluid(*gas));

    // same_fluid compares the ideal-gas name, so renaming the original breaks the match.
    gas->set_ideal_gas_name("Landfill gas");
    EXPECT_FALSE(copy->same_fluid(*gas));

    auto table = make<OtherGasFluid>("Gas");
    table->set_fluid_name("Methane");
    const auto table_copy = table->duplicate();
    EXPECT_TRUE(static_cast<const OtherGasFluid&>(*table_copy).is_real_gas());
    EXPECT_TRUE(table_copy->same_fluid(*table));
    // A table gas and an ideal gas are never the same fluid.
    EXPECT_FALSE(table->same_fluid(*gas));
}

}  // namespace
}  // namespace korvande
