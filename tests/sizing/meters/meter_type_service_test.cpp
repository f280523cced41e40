// Meter types on a calculated sizing: the service-condition check, the vortex base and the
// service-conditions-only technology from the work order's side.
#include "foundation/data/gage_option.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/fluid_type.h"
#include "sizing/application/pipe.h"
#include "sizing/meters/service_conditions_only_meter_type.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/meters/vortex_meter_type.h"
#include "sizing/order_code/zavo_order.h"

#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::FakeMainWindow;
using testing::FakeMeterTypeView;
using testing::Log;
using testing::TestMeterType;
using testing::TestModelRow;

using Notes = std::vector<std::string>;

// Each test builds its own SizingSpecification, but `user` refers to the static customer
// application, so entered conditions outlive the fixture unless TearDown resets them.
class MeterTypeService : public ::testing::Test {
protected:
    // Without this reset, the next test would start with this test's fluid, pipe, pressures and
    // temperatures.
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    // Air in a 2-inch bore, 100 act cu-ft/min; pressures in psia, temperatures in degF.
    void enter_air(double minimum_temperature, double maximum_temperature, double maximum_pressure)
    {
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(2.0, "inches");
        // Pressures are entered as absolute, so the limits and notes below are in psia, and the
        // minimum is atmospheric at 14.696.
        user.pressure().set_gage_reference(absolute_reference_text);
        user.pressure().set_minimum(14.696);
        user.pressure().set_maximum(maximum_pressure);
        user.temperature().set_minimum(minimum_temperature);
        user.temperature().set_maximum(maximum_temperature);
        // Only a minimum flow is entered, which is enough for the sizing to calculate.
        user.flow_rate().set_minimum(100.0);
    }

    // Calculates the sizing, then checks a test meter type (limits -40 to 500 degF, 1400 psia).
    Notes check(TestMeterType& meter_type)
    {
        // The order matters: the sizing is calculated first so the meter type works on fresh
        // conditions, then its models are rebuilt, then the limits are checked. The notes list is
        // static on MeterType, so it holds whatever this check left.
        sizing.calculate();
        meter_type.calculate();
        meter_type.check_service_conditions();
        return MeterType::meter_type_notes().messages();
    }

    // A default argument of one default TestModelRow gives one model row. The type is tied to this
    // fixture's order.
    std::unique_ptr<TestMeterType> make_type(std::vector<TestModelRow> rows = {TestModelRow{}})
    {
        auto meter_type = std::make_unique<TestMeterType>(&sizing.order());
        meter_type->model_rows = std::move(rows);
        meter_type->make();
        return meter_type;
    }

    Log log;
    FakeMainWindow main_window{log};
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
};

TEST_F(MeterTypeService, AValueEqualToItsLimitPassesAndAHundredthBeyondAddsTheNote)
{
    // Each case sets only the minimum temperature and maximum pressure. The maximum temperature
    // stays at 100 degF, inside the 500 degF limit.
    struct Case {
        double minimum_temperature;
        double maximum_pressure;
        Notes notes;
    };
    // A value exactly at its limit passes; going past it by 0.01 in either direction adds exactly
    // one note.
    std::vector<Case> const cases{
        {-40.0, 1400.0, {}},
        {-40.01, 1400.0,
            {"The minimum process temperature is too low for this meter type; it must be at least -40.0 degrees F."}},
        {-40.0, 1400.01,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 1,400.0 psia."}},
    };
    for (auto const& c : cases) {
        auto meter_type = make_type();
        enter_air(c.minimum_temperature, 100.0, c.maximum_pressure);
        EXPECT_EQ(check(*meter_type), c.notes) << c.minimum_temperature << " degF, " << c.maximum_pressure << " psia";
        // The grid may be shown only when the check added no note.
        EXPECT_EQ(meter_type->models_can_be_displayed(), c.notes.empty());
    }
}

TEST_F(MeterTypeService, EveryBrokenLimitHasItsNoteInTheFixedOrderAndKeepsTheGridOff)
{
    // The single row is invalid, yet the expected notes have no model note, because the broken
    // limits already turn the grid off.
    auto meter_type = make_type({TestModelRow{false, false}});
    meter_type->pipe_limit = 4.0;
    meter_type->viscosity_limit = 0.01;
    meter_type->liquid_only = true;
    meter_type->type_notes = {"Type note."};
    // Every condition breaks a limit: -50 < -40, 600 > 500, 1500 > 1400, the 2-inch pipe is under
    // the 4-inch pipe_limit, and air is a gas against liquid_only. A viscosity limit of 0.01
    // prints as "0.0" with one decimal.
    enter_air(-50.0, 600.0, 1500.0);

    EXPECT_EQ(check(*meter_type),
        (Notes{
            "The minimum process temperature is too low for this meter type; it must be at least -40.0 degrees F.",
            "The maximum process temperature is too high for this meter type; it may be no greater than 500.0 degrees "
            "F.",
            "The maximum process pressure is too high for this meter type; it may be no greater than 1,400.0 psia.",
            "The pipe is too small for the meter type; inside diameter must be at least 4.0 inches.",
            "Maximum fluid viscosity is too high for this meter type; it may be no greater than 0.0 centipoise.",
            "This meter type will not work for gas applications.",
            // No note on models: the grid is off anyway.
            "Type note.",
        }));
    EXPECT_FALSE(meter_type->models_can_be_displayed());
    // One display for the whole set of notes: the window is opened once, not once per note.
    EXPECT_EQ(log, (Log{"Meter Type Notes display"}));
}

TEST_F(MeterTypeService, NoValidModelIsAPlainNoteAndAServiceableProcessHasNone)
{
    // Both rows are invalid. That gives a plain note, which, unlike a broken limit, leaves the
    // grid allowed.
    auto meter_type = make_type({TestModelRow{false, false}, TestModelRow{false, false}});
    meter_type->type_notes = {"Type note."};
    enter_air(60.0, 100.0, 100.0);
    EXPECT_EQ(check(*meter_type), (Notes{"According to model requirements, no models are valid.", "Type note."}));
    EXPECT_TRUE(meter_type->models_can_be_displayed());
    EXPECT_EQ(meter_type->predicted_valid_model_count(), 0);

    // Rows valid, invalid, valid: the predicted count is the two valid rows, whether or not they
    // are undersized.
    meter_type->model_rows = {TestModelRow{true, false}, TestModelRow{false, false}, TestModelRow{true, true}};
    meter_type->type_notes.clear();
    EXPECT_EQ(check(*meter_type), Notes{});
    EXPECT_EQ(meter_type->predicted_valid_model_count(), 2);
    // The window opened by the first check is closed and destroyed once a later check finds
    // nothing to say.
    EXPECT_EQ(log, (Log{"Meter Type Notes display", "Meter Type Notes close 6", "Meter Type Notes destroyed"}));
}

TEST_F(MeterTypeService, TheFluidsOwnProblemBlocksTheGrid)
{
    auto meter_type = make_type();
    // Steam is chosen by its drop-down text instead of through enter_air. The pressure reference
    // is left as entered, and only minimums are given.
    user.fluid_factory().fluid_type().select_by_text("Superheated Steam");
    user.pipe().set_inside_diameter(2.0, "inches");
    user.pressure().set_minimum(100.0);
    user.temperature().set_minimum(300.0);
    user.flow_rate().set_minimum(100.0);
    // The fluid's own problem is the only note, and it blocks the grid just as a broken limit
    // does.
    EXPECT_EQ(check(*meter_type),
        Notes{"Superheated steam: Minimum temperature is below saturation point of maximum pressure."});
    EXPECT_FALSE(meter_type->models_can_be_displayed());
}

// ---- Vortex base ----

class TestVortexMeterType final : public VortexMeterType {
public:
    using VortexMeterType::VortexMeterType;
    // Stubs only: minimum_velocity is the one thing read from this type, so the limits and sizes
    // can be zero.
    int column_count() const override { return 2; }
    std::string column_unit_text(int) const override { return {}; }
    int category_count() const override { return 0; }
    int model_count() const override { return 0; }
    double minimum_temperature_limit() const override { return 0.0; }
    double maximum_temperature_limit() const override { return 0.0; }
    double maximum_pressure_limit() const override { return 0.0; }
    std::span<const OrderCodeRule> order_code_rules() const override { return {}; }

protected:
    void prepare_constants() override { }
    void build_models() override { }
    void add_type_notes() override { }
    // Registering with no categories lets the type be created without building any.
    void create_categories() override { register_categories(); }
};

TEST_F(MeterTypeService, VortexMinimumVelocityIsFixedForLiquidsAndFollowsTheDensityOfGases)
{
    struct Case {
        const char* fluid;
        double maximum_density;
        double velocity;
    };
    // The velocity follows the calculated application, not the customer one, so the fluid is
    // chosen there.
    CustomerApplication& calculated = SizingSpecification::calculated_application();
    // Water gives 1.5 at 62 and at 0.5, so density has no effect for liquids. Air gives 5.0 at
    // density 2.0 and 10.0 at density 0.5, so a lighter gas needs a higher velocity.
    for (Case c : {Case{"Water", 62.0, 1.5}, Case{"Water", 0.5, 1.5}, Case{"Air", 2.0, 5.0}, Case{"Air", 0.5, 10.0}}) {
        calculated.fluid_factory().fluid_type().select_by_text(c.fluid);
        calculated.fluid()->set_maximum_density(c.maximum_density);
        // A new type is created in each pass, after the density is set.
        auto vortex = MeterType::create<TestVortexMeterType>(&sizing.order());
        EXPECT_DOUBLE_EQ(vortex->minimum_velocity(), c.velocity) << c.fluid << " " << c.maximum_density;
    }
}

// ---- Service conditions only ----

TEST_F(MeterTypeService, ServiceConditionsOnlyShowsTheConditionsAndNothingElse)
{
    // A view is registered so that any grid or window the type opened would show up in the log.
    auto view = std::make_shared<FakeMeterTypeView>(log);
    sizing.add_interface(view);
    // Far below every limit: nothing is checked.
    enter_air(-200.0, 100.0, 5000.0);
    sizing.calculate();

    ZavoOrder& order = sizing.order();
    // The order picks and builds the meter type itself. The cast checks which one it picked.
    order.manufacture_meter_type();
    MeterType* meter_type = order.meter_type();
    ASSERT_NE(dynamic_cast<ServiceConditionsOnlyMeterType*>(meter_type), nullptr);
    EXPECT_EQ(meter_type->meter_type_name(), "Service Conditions Only");
    EXPECT_TRUE(log.empty());  // no notes window, no grid
    EXPECT_TRUE(MeterType::meter_type_notes().is_empty());
    EXPECT_TRUE(meter_type->model_array().empty());

    EXPECT_FALSE(order.meter_type_is_selected());
    EXPECT_FALSE(sizing.meter_type_has_order_code());
    EXPECT_FALSE(sizing.meter_type_has_calibration_info());
    EXPECT_EQ(order.rotor_calibration(), nullptr);
    EXPECT_EQ(order.order_code(), "");
    EXPECT_EQ(order.order_list_text(), "{}");
    // Two rows, heading and units, by two columns, with no model rows, since the model array is
    // empty.
    EXPECT_EQ(order.grid_row_count(), 2);
    EXPECT_EQ(order.grid_column_count(), 2);
    EXPECT_EQ(meter_type->column_unit_text(1), "");

    // Building categories on a type that has none makes it ready but leaves the code empty.
    meter_type->build_categories();
    EXPECT_TRUE(meter_type->categories_ready());
    EXPECT_EQ(order.order_code(), "");

    // Shown again: the same object, calculated again, still nothing on the screen.
    order.manufacture_meter_type();
    // Manufacturing again returns the same object rather than a new one.
    EXPECT_EQ(order.meter_type(), meter_type);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace korvande
