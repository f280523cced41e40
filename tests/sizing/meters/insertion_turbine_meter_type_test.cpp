/*
 * Tests the insertion turbine meter type against a full sizing. Each test fills the shared
 * customer application with a fluid, a pipe, pressure, temperature and flows, recalculates the
 * sizing, and then calculates the meter type. The meter type is created on the first sizing and
 * reused afterwards, so categories, selected codes and the chosen rotor carry over into later
 * recalculations. The tests cover rotor velocities and flows for gases and liquids, the rotor
 * code, rebuild notifications, stored order codes, order-code rules, the work order's rotor
 * calibration and the meter type's service limits.
 */
#include "sizing/meters/insertion_turbine_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/order_code/model_category.h"
#include "sizing/application/pipe.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

class InsertionTurbine : public ::testing::Test {
protected:
    // Releases the meter type before the shared sizing parts are reset, so the next test begins
    // with neither.
    void TearDown() override
    {
        meter_type.reset();
        SizingSpecification::reset_parts_for_testing();
    }

    // Air at 100 psig and 70 degF, or water, 200 / 500 / 800 actual cubic feet per minute.
    void size(const char* fluid, double inside_diameter)
    {
        // Selecting with notify lets the factory react to the new fluid type before it
        // manufactures the fluid.
        user.fluid_factory().fluid_type().select_by_text_and_notify(fluid);
        // "Air" is the selection already; make its fluid.
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(inside_diameter, "inches");
        user.pressure().set_minimum(100.0);
        user.temperature().set_minimum(70.0);
        user.flow_rate().set_minimum(200.0);
        user.flow_rate().set_value(500.0);
        user.flow_rate().set_maximum(800.0);
        // Recalculates the sizing only if its inputs changed. The meter type then reads the
        // calculated application.
        sizing.calculate_if_changed();
        // Created only on the first call. Later calls recalculate the same object, which is how a
        // chosen rotor and built categories survive a change of fluid.
        if (!meter_type)
            meter_type = MeterType::create<InsertionTurbineMeterType>(&sizing.order());
        meter_type->calculate();
    }

    // Rotors are numbered from 1. at() throws when i is past the grid, for example any i above 1
    // for a liquid.
    const InsertionTurbineMeterRotor& rotor(int i) const
    {
        return static_cast<const InsertionTurbineMeterRotor&>(
            *meter_type->model_array().at(static_cast<std::size_t>(i - 1)));
    }

    // Runs the order-code check and returns the shared compatibility messages it produced.
    std::vector<std::string> exceptions()
    {
        meter_type->check_order_code();
        return MeterType::compatibility_exceptions().messages();
    }

    // Positions are numbered from 1. An empty code clears that category's choice, which the rules
    // test uses to undo a selection.
    void select_code(int position, std::string_view code)
    {
        ModelSpecificationCategory& category = *meter_type->category_array().at(static_cast<std::size_t>(position - 1));
        category.select(category.code_position(code));
    }

    testing::Log log;
    testing::FakeMainWindow main_window{log};
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    std::unique_ptr<InsertionTurbineMeterType> meter_type;
};

TEST_F(InsertionTurbine, RotorVelocitiesFollowThePipeDiameter)
{
    struct Row {
        double inside_diameter;
        double linear;
        double minimum;
    };
    // The linear and minimum velocities step with the bore: 3.19 and 1.94 up to 5.5 in, 2.0 and
    // 1.23 at 7.0 in, and 1.5 and 1.0 from 7.01 in. The maximum stays 55 throughout.
    const Row rows[] = {{4.026, 3.19, 1.94}, {5.5, 3.19, 1.94}, {7.0, 2.0, 1.23}, {7.01, 1.5, 1.0}, {10.02, 1.5, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.inside_diameter);
        size("Air", r.inside_diameter);
        // Air always gives six gas rotors, whatever the bore.
        ASSERT_EQ(meter_type->model_array().size(), 6u);
        EXPECT_EQ(rotor(1).rotor_designation(), "G1");
        EXPECT_EQ(rotor(1).maximum_velocity().value(), 55.0);
        EXPECT_EQ(rotor(1).linear_velocity().value(), r.linear);
        EXPECT_EQ(rotor(1).minimum_velocity().value(), r.minimum);
    }
}

TEST_F(InsertionTurbine, GasRowsAndTheirFlows)
{
    size("Air", 4.026);
    const TripleFlowRate& f = SizingSpecification::calculated_application().flow_rate();
    const TripleFlowRate& v = SizingSpecification::calculated_application().velocity();
    const double root_density
        = std::sqrt(SizingSpecification::calculated_application().fluid()->density()->maximum_value());
    const char* designations[] = {"G1", "G2", "G3", "G4", "G5", "G6"};
    for (int i = 1; i <= 6; ++i) {
        const InsertionTurbineMeterRotor& r = rotor(i);
        EXPECT_EQ(r.rotor_designation(), designations[i - 1]);
        EXPECT_TRUE(r.is_valid());
        EXPECT_TRUE(r.is_gas_rotor());
        // Velocities are scaled by the calculated flow per velocity. The low flows are also
        // divided by the square root of the maximum density, while the maximum flow is not.
        EXPECT_NEAR(
            r.maximum_flow().value(), r.maximum_velocity().value() * f.maximum_value() / v.maximum_value(), 1e-9);
        EXPECT_NEAR(r.minimum_flow().value(),
            r.minimum_velocity().value() * f.minimum_value() / v.minimum_value() / root_density, 1e-9);
        EXPECT_NEAR(r.linear_flow().value(),
            r.linear_velocity().value() * f.minimum_value() / v.minimum_value() / root_density, 1e-9);
        EXPECT_EQ(r.cell_text(1), designations[i - 1]);
        EXPECT_EQ(r.cell_text(4), r.format_manager().value_to_text(r.maximum_flow().value()));
        // The pressure-drop column shows "negligible" for every gas rotor rather than a number.
        EXPECT_EQ(r.cell_text(5), "negligible");
        EXPECT_THROW(r.cell_text(6), KorvandeError);
    }
    EXPECT_EQ(rotor(1).model_number(), "150-040-U-DEV");
    // G1's model number starts with 150 and G6's with 100, in step with the rotor code test.
    EXPECT_EQ(rotor(6).model_number(), "100-005-U-DEV");
    EXPECT_EQ(meter_type->column_unit_text(1), "ZAVO #");
    EXPECT_EQ(meter_type->column_unit_text(2), f.unit_text());
    EXPECT_EQ(meter_type->column_unit_text(5), "psi");
    EXPECT_THROW(meter_type->column_unit_text(6), KorvandeError);
}

TEST_F(InsertionTurbine, RotorsWhoseFlowsCannotBeComputedAreInvalid)
{
    // A gas density of 0 leaves the low flows without a value (divided by its square root).
    size("Air", 4.026);
    // Changes only the calculated fluid, then recalculates the meter type alone, so the sizing's
    // other results stay as they were.
    SizingSpecification::calculated_application().fluid()->set_maximum_density(0.0);
    meter_type->calculate();
    ASSERT_EQ(meter_type->model_array().size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(rotor(i).is_valid());
        EXPECT_EQ(rotor(i).cell_text(2), "");
    }
}

TEST_F(InsertionTurbine, ALiquidHasOneRotor)
{
    size("Water", 4.026);
    ASSERT_EQ(meter_type->model_array().size(), 1u);
    EXPECT_EQ(rotor(1).rotor_designation(), "L1");
    EXPECT_EQ(rotor(1).linear_velocity().value(), 1.4);
    EXPECT_EQ(rotor(1).model_number(), "150-040-U-CSJ");
    EXPECT_FALSE(rotor(1).is_gas_rotor());
    meter_type->build_categories();
    // The third category lists rotors, and a liquid offers only L1.
    EXPECT_EQ(meter_type->category_array().at(2)->option_count(), 1);
}

TEST_F(InsertionTurbine, RotorCodeIsOneHundredOnlyForG6)
{
    size("Air", 4.026);
    // With no rotor chosen the rotor code falls back to 150.
    EXPECT_EQ(meter_type->selected_rotor(), nullptr);
    EXPECT_EQ(meter_type->rotor_code(), 150);
    meter_type->build_categories();
    for (const char* code : {"G1", "G2", "G3", "G4", "G5", "G6"}) {
        select_code(InsertionTurbineMeterType::rotor_position, code);
        ASSERT_NE(meter_type->selected_rotor(), nullptr);
        EXPECT_EQ(meter_type->selected_rotor()->rotor_designation(), code);
        EXPECT_EQ(meter_type->rotor_code(), std::string(code) == "G6" ? 100 : 150);
    }
}

TEST_F(InsertionTurbine, ARecalculationKeepsTheChosenRotor)
{
    size("Air", 4.026);
    meter_type->build_categories();
    select_code(InsertionTurbineMeterType::rotor_position, "G3");
    meter_type->calculate();
    ASSERT_NE(meter_type->selected_rotor(), nullptr);
    EXPECT_EQ(meter_type->selected_rotor()->rotor_designation(), "G3");

    // From gas to liquid: the rotor becomes "L1", and a code checked before is checked no more.
    select_code(1, "RQS-700");
    select_code(2, "2F150");
    select_code(InsertionTurbineMeterType::rotor_position, "G1");
    EXPECT_TRUE(exceptions().empty());
    EXPECT_TRUE(meter_type->has_been_checked());
    size("Water", 4.026);
    // The only liquid rotor replaces the gas choice, and the order code shows it.
    EXPECT_EQ(meter_type->selected_rotor()->rotor_designation(), "L1");
    EXPECT_NE(meter_type->order_code().find("-L1"), std::string::npos) << meter_type->order_code();
    EXPECT_FALSE(meter_type->has_been_checked());
}

// What lists the rotors hears of new ones while the category still offers the old, and only when
// they differ: a recalculation for the same fluid class announces nothing.
TEST_F(InsertionTurbine, RotorsOfAnotherFluidClassAndRebuiltCategoriesAreAnnouncedFirst)
{
    // Records, at each rebuild notification, the first rotor that the rotor category offers at
    // that moment, or "none" before categories exist.
    struct Listener final : Notifiable {
        void on_notification() override
        {
            const auto& categories = turbine->category_array();
            offered.push_back(categories.empty()
                    ? std::string("none")
                    : categories[InsertionTurbineMeterType::rotor_position - 1]->option_list().option_code(1));
        }
        InsertionTurbineMeterType* turbine = nullptr;
        std::vector<std::string> offered;
    } listener;
    // Registered before the first sizing, so any announcement from the start is recorded.
    sizing.order().meter_type_rebuild_dispatcher().add_notifiable(listener);

    size("Air", 4.026);
    listener.turbine = meter_type.get();
    meter_type->build_categories();
    meter_type->calculate();
    // Calculating again for the same gas announces nothing.
    EXPECT_EQ(listener.offered, std::vector<std::string>{});
    size("Water", 4.026);
    size("Water", 4.026);
    meter_type->build_categories();
    // One entry, G1, comes from the switch to water while the old category is still in place; the
    // second water sizing adds none. The other entry, L1, comes from the rebuild.
    EXPECT_EQ(listener.offered, (std::vector<std::string>{"G1", "L1"}));
}

// A stored rotor beyond the grid is no choice: the row shows the first rotor, which the rotor
// calibration takes, and a save writes 0 for it.
TEST_F(InsertionTurbine, AStoredRotorBeyondTheGridIsNoChoice)
{
    size("Water", 4.026);
    // The third field asks for rotor 5, while a liquid grid has one rotor.
    meter_type->set_order_code("{1 1 5 0 0 0 0 1 1 0 0}");
    meter_type->build_categories();
    EXPECT_EQ(meter_type->rotor_selection(), 1);
    // The saved list writes 0 where the unusable rotor stood.
    EXPECT_EQ(meter_type->order_list_text(), "{1 1 0 0 0 0 0 1 1 0 0}");
    EXPECT_EQ(meter_type->selected_rotor()->rotor_designation(), "L1");
}

TEST_F(InsertionTurbine, OrderCodeRules)
{
    size("Air", 4.026);
    meter_type->build_categories();
    // With nothing chosen, the model and the connection are each reported missing.
    EXPECT_EQ(
        exceptions(), (std::vector<std::string>{"Some model must be selected.", "Some connection must be selected."}));

    select_code(1, "RQS-700");
    select_code(2, "2F150");
    EXPECT_TRUE(exceptions().empty());

    select_code(3, "G6");
    select_code(4, "B");
    // G6 together with direction B breaks a rule.
    EXPECT_EQ(exceptions(), std::vector<std::string>{"Rotor G6 is not available for bidirectional meters."});

    select_code(3, "G1");
    select_code(5, "LOC-TOT");
    // B is still selected, so LOC-TOT electronics are refused as well.
    EXPECT_EQ(exceptions(), std::vector<std::string>{"LOC_TOT electronics are unidirectional only."});

    select_code(4, "");
    select_code(5, "");
    select_code(7, "FM");
    // FM approval passes while no electronics are chosen.
    EXPECT_TRUE(exceptions().empty());
    select_code(5, "PAQ");
    EXPECT_EQ(exceptions(), std::vector<std::string>{"FM approval is only available with LOC-TOT electronics."});
    EXPECT_EQ(meter_type->electronics_code(), "PAQ");
    // PAQ is kept as the electronics code even though it fails the FM rule, and the rotor
    // calibration treats it as switch electronics.
    EXPECT_TRUE(meter_type->rotor_calibration()->has_switch_electronics());
}

TEST_F(InsertionTurbine, TheWorkOrderMakesItWithItsCalibration)
{
    size("Water", 4.026);
    ZavoOrder& order = sizing.order();
    // Choosing this meter type by name gives the order a rotor calibration of eight points.
    // Choosing another type drops it.
    order.select_meter_type("Insertion Turbine");
    ASSERT_NE(order.rotor_calibration(), nullptr);
    EXPECT_TRUE(order.has_calibration_info());
    EXPECT_EQ(order.rotor_calibration()->calibration_point_array().count(), 8);
    order.select_meter_type("Service Conditions Only");
    EXPECT_EQ(order.rotor_calibration(), nullptr);
}

TEST_F(InsertionTurbine, ServiceLimits)
{
    size("Air", 4.026);
    EXPECT_EQ(meter_type->column_count(), 5);
    // Five grid columns and eleven order-code categories, matching the positions used by the
    // stored list above.
    EXPECT_EQ(meter_type->category_count(), 11);
    EXPECT_TRUE(meter_type->has_calibration_info());
    EXPECT_EQ(meter_type->minimum_temperature_limit(), -200.0);
    EXPECT_EQ(meter_type->maximum_temperature_limit(), 752.0);
    EXPECT_EQ(meter_type->maximum_pressure_limit(), 5015.0);
    EXPECT_EQ(meter_type->minimum_pipe_inside_diameter(), 2.6);
    EXPECT_EQ(meter_type->maximum_viscosity_limit(), 5.0);
    EXPECT_EQ(meter_type->probe_insertion_unit_text(), "in");
}

}  // namespace
}  // namespace korvande
