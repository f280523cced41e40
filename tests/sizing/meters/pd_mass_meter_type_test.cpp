// The positive-displacement and single-tube mass meter types over whole sizings as a user enters
// them: the grid they show, the notes that block it, and the order-code rules on their categories.
#include "sizing/meters/positive_displacement_meter_type.h"
#include "sizing/meters/single_tube_mass_meter_type.h"

#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::FakeMainWindow;
using testing::FakeMeterTypeScreen;
using testing::Log;

// Fixture for whole sizings. Each test enters an application through `user`, then builds a meter
// type bound to `order` and reads its grid, its notes or its order code. Members are initialised
// in declaration order, so `sizing` exists before `order` takes its address, and `log` exists
// before `main_window` and `screen` use it.
class MeterTypeSizing : public ::testing::Test {
protected:
    // Runs after every test. `user` is reached through a static accessor rather than held by the
    // fixture, so this reset is what stops one test's fluid and flows from leaking into the next.
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    // A liquid of the given specific gravity and viscosity at 70 degF and 100 psig in a 4-inch
    // bore; flows from `minimum` to `maximum` in `unit` per `time_unit`.
    void enter_liquid(double sg, double centipoise, int unit, int time_unit, double minimum, double maximum)
    {
        // The factory is manufactured and the fluid type is selected before `user.fluid()` is
        // dereferenced. The following setters rely on that order to find a fluid of the chosen
        // type.
        user.fluid_factory().manufacture();
        user.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
        Fluid& fluid = *user.fluid();
        fluid.set_fluid_name("Process liquid");
        fluid.set_specific_gravity(sg);
        // Minimum, value and maximum are all set to one figure, so the application has a single
        // viscosity. The derating in the helix grid test is taken at exactly this value.
        fluid.viscosity().set_minimum(centipoise);
        fluid.viscosity().set_value(centipoise);
        fluid.viscosity().set_maximum(centipoise);
        enter_conditions(unit, time_unit, minimum, maximum);
    }

    // For fluid types whose properties come from the selection itself, such as water or air. Only
    // the conditions are entered after the selection.
    void enter_fluid(const char* fluid_type, int unit, int time_unit, double minimum, double maximum)
    {
        user.fluid_factory().manufacture();
        user.fluid_factory().fluid_type().select_by_text_and_notify(fluid_type);
        enter_conditions(unit, time_unit, minimum, maximum);
    }

    void enter_conditions(int unit, int time_unit, double minimum, double maximum)
    {
        // Only the minimum pressure and temperature are set. The flow unit and time unit are set
        // before the limits, so `minimum` and `maximum` are entered in the unit just chosen.
        user.pipe().set_inside_diameter(4.026, "inches");
        user.pressure().set_minimum(100.0);
        user.temperature().set_minimum(70.0);
        user.flow_rate().set_unit_of_measure(unit);
        user.flow_rate().set_denominator_unit(time_unit);
        user.flow_rate().set_minimum(minimum);
        user.flow_rate().set_maximum(maximum);
        // The calculation runs once, after every entry is made. Meter types built afterwards by
        // `sized()` therefore see the finished application.
        sizing.calculate_if_changed();
    }

    // Creates a meter type of type T on the fixture's order and runs calculate,
    // check_service_conditions and load_model_grid in that order. The notes and the grid text that
    // tests read are only examined after this whole sequence has run.
    template <class T>
    std::unique_ptr<T> sized()
    {
        auto meter_type = MeterType::create<T>(&order);
        meter_type->calculate();
        meter_type->check_service_conditions();
        meter_type->load_model_grid(screen);
        return meter_type;
    }

    // Reads the static meter-type note list, which is shared rather than held by one meter type.
    // It is meaningful only after `sized()` has run.
    static std::vector<std::string> notes() { return MeterType::meter_type_notes().messages(); }

    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    ZavoOrder order{&sizing};
    Log log;
    FakeMainWindow main_window{log};
    FakeMeterTypeScreen screen{log};
};

// Flows as the catalogue tables give them, worked by hand: gal/min catalogue flows in gal/min,
// derated at 1000 cP by 10^(a + 3b + 9c + 27d) / metric maximum.
TEST_F(MeterTypeSizing, HelixGridOfAViscousOilInGallonsPerMinute)
{
    // SG 0.9 at 1000 cP, 10 to 100 US gal/min.
    enter_liquid(0.9, 1000.0, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0);
    auto helix = sized<PositiveDisplacementHelixMeterType>();

    // With no notes the grid is shown. Rows 1 and 2 hold headings and units, and columns are
    // numbered from 1. Both flow columns show the application's own flow unit text.
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(helix->models_can_be_displayed());
    const std::vector<std::string> headings{"MODEL", "MIN FLOW", "MAX FLOW", "NOM DELTA P"};
    const std::vector<std::string> units{"ZAVO #", user.flow_rate().unit_text(), user.flow_rate().unit_text(), "psi"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(helix->grid_text(1, c), headings[static_cast<std::size_t>(c - 1)]);
        EXPECT_EQ(helix->grid_text(2, c), units[static_cast<std::size_t>(c - 1)]);
    }
    struct Row {
        const char* designation;
        double minimum;
        double maximum;
    };
    // Model 0 reads rows[0] and model 2 reads rows[1], through i / 2. The PDH-15 maximum matches
    // the 1000 cP case of the catalogue test, and the PDH-40 maximum is 450 times a derating
    // factor.
    const Row rows[] = {
        {"PDH-15", 0.13, 11.089117962450915},
        {"PDH-40", 1.5, 450.0 * 0.2395451333350496},
    };
    ASSERT_EQ(helix->model_array().size(), 6U);
    // Only models 0 and 2 are checked in detail. The minimum is compared to 1e-12 absolute, and
    // the maximum to a relative 1e-6 of its value.
    for (std::size_t i : {0U, 2U}) {
        const auto& model = dynamic_cast<const PositiveDisplacementMeterModel&>(*helix->model_array()[i]);
        const Row& row = rows[i / 2];
        SCOPED_TRACE(row.designation);
        EXPECT_EQ(model.model_designation(), row.designation);
        EXPECT_NEAR(model.minimum_flow(), row.minimum, 1e-12);
        EXPECT_NEAR(model.maximum_flow(), row.maximum, 1e-6 * row.maximum);
        EXPECT_TRUE(model.is_valid());
    }
    // Grid rows 3 to 8 are the six models in catalogue order, so row r names model r - 3. Every
    // row shows "See General Spec." in the pressure-drop column.
    for (int r = 3; r <= 8; ++r) {
        EXPECT_EQ(helix->grid_text(r, 4), "See General Spec.");
        EXPECT_EQ(helix->grid_text(r, 1),
            positive_displacement_model_designation(PositiveDisplacementKind::helix, static_cast<std::size_t>(r - 3)));
    }
}

// A metric unit gives metric results. PDP-3, model 1, has the same 10 to 10000 cm3/min as the
// catalogue test's cm3/min case. At 10 cP no derating row applies, so the viscosity limit stays 0.
TEST_F(MeterTypeSizing, PistonFlowsInCubicCentimetresPerMinuteWithMetricResults)
{
    enter_liquid(0.85, 10.0, FlowRate::cubic_centimeters, FlowRate::minute, 100.0, 1000.0);
    auto piston = sized<PositiveDisplacementPistonMeterType>();
    ASSERT_EQ(piston->model_array().size(), 3U);
    const auto& model = dynamic_cast<const PositiveDisplacementMeterModel&>(*piston->model_array()[1]);
    EXPECT_EQ(model.model_designation(), "PDP-3");
    EXPECT_NEAR(model.minimum_flow(), 10.0, 1e-12);
    EXPECT_NEAR(model.maximum_flow(), 10000.0, 1e-9);
    EXPECT_EQ(model.viscosity_limit(), 0.0);
}

// For water and air only the last note is compared, because other notes may come first. A
// viscosity of 200000 cP, twice the helix maximum of 100000, must give at least two notes with the
// viscosity note last. Every one of these cases hides the grid.
TEST_F(MeterTypeSizing, PositiveDisplacementNotesBlockTheGrid)
{
    struct Case {
        const char* what;
        const char* fluid_type;
        std::vector<std::string> type_notes;
    };
    const Case cases[] = {
        {"water", "Water", {"Consult the factory for water applications."}},
        {"air", "Air", {"Will not work for gas applications."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter_fluid(c.fluid_type, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0);
        auto helix = sized<PositiveDisplacementHelixMeterType>();
        const auto shown = notes();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.type_notes.back());
        EXPECT_FALSE(helix->models_can_be_displayed());
    }
    enter_liquid(0.9, 200000.0, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0);
    auto helix = sized<PositiveDisplacementHelixMeterType>();
    const auto shown = notes();
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown.back(), "Viscosity is high; consult the factory.");
    EXPECT_FALSE(helix->models_can_be_displayed());
}

// SG 1, 1 cP, 5 to 100 lb/min, which gives five sizes.
TEST_F(MeterTypeSizing, MassGridOfALiquidInPoundsPerMinute)
{
    // SG 1: 62.3363 lb/ft3; 5..100 lb/min as in the catalogue test's first application.
    enter_liquid(1.0, 1.0, FlowRate::pounds, FlowRate::minute, 5.0, 100.0);
    auto mass = sized<SingleTubeMassMeterType>();

    EXPECT_TRUE(notes().empty());
    const std::vector<std::string> headings{"SIZE", "ACCURACY *", "MIN LIN FLOW", "MAX FLOW", "MAX DELTA P"};
    const std::string unit = user.flow_rate().unit_text();
    const std::vector<std::string> units{"inches", unit, unit, unit, "psi"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(mass->grid_text(1, c), headings[static_cast<std::size_t>(c - 1)]);
        EXPECT_EQ(mass->grid_text(2, c), units[static_cast<std::size_t>(c - 1)]);
    }
    // Grid row 3 is the 1/8 size and row 7 the 1 1/2 size, the largest. Accuracy is printed to two
    // places after two spaces: 0.5076662289 shows as "  0.51 %" and 4.412550283 as "  4.41 %".
    EXPECT_EQ(mass->grid_text(3, 1), "1/8  (DI 3)");
    EXPECT_EQ(mass->grid_text(3, 2), "  0.15 %");
    EXPECT_EQ(mass->grid_text(5, 2), "  0.51 %");
    EXPECT_EQ(mass->grid_text(7, 1), "1 1/2  (DI 40)");
    EXPECT_EQ(mass->grid_text(7, 2), "  4.41 %");
    // Model 4, the largest, is read directly. Its 2000 lb/min and 0.0703 psi are the catalogue
    // test's water values for that size.
    const auto& largest = dynamic_cast<const SingleTubeMassMeterModel&>(*mass->model_array()[4]);
    EXPECT_NEAR(largest.sizing().max_flow_customer, 2000.0, 1e-9);
    EXPECT_NEAR(largest.sizing().differential_pressure, 0.07033467434, 1e-9);
    // The footnote repeats the displayed minimum flow and its unit, because accuracy is quoted at
    // that flow.
    EXPECT_EQ(mass->footnote_text(),
        "* Accuracy is at minimum flow rate: " + user.flow_rate().displayed_minimum_text() + " " + unit + ".");
}

// Air hides the grid, and the gas note is searched for anywhere in the list, not only at its end.
TEST_F(MeterTypeSizing, MassMeterRefusesGasAndWarnsOfALowDensity)
{
    enter_fluid("Air", FlowRate::pounds, FlowRate::minute, 5.0, 100.0);
    auto mass = sized<SingleTubeMassMeterType>();
    EXPECT_FALSE(mass->models_can_be_displayed());
    const auto gas_notes = notes();
    EXPECT_NE(std::find(gas_notes.begin(), gas_notes.end(), "This meter type will not work for gas applications."),
        gas_notes.end());

    // SG 0.09: 5.61 lb/ft3, below the 6.2 lb/ft3 window; the grid stays.
    enter_liquid(0.09, 1.0, FlowRate::pounds, FlowRate::minute, 5.0, 100.0);
    // A density below the window gives exactly one note, yet the grid is still shown. Unlike the
    // gas note, it does not block the models.
    mass = sized<SingleTubeMassMeterType>();
    EXPECT_EQ(notes(), std::vector<std::string>{"The process minimum density is too low."});
    EXPECT_TRUE(mass->models_can_be_displayed());
}

// The order builds a new meter type from its displayed name. dynamic_cast checks the concrete
// class each time.
TEST_F(MeterTypeSizing, TheWorkOrderMakesEachTechnologyByItsName)
{
    enter_liquid(0.9, 100.0, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0);
    order.select_meter_type("Positive Displacement Helix");
    EXPECT_NE(dynamic_cast<PositiveDisplacementHelixMeterType*>(order.meter_type()), nullptr);
    order.select_meter_type("Positive Displacement Piston");
    EXPECT_NE(dynamic_cast<PositiveDisplacementPistonMeterType*>(order.meter_type()), nullptr);
    order.select_meter_type("Single Tube Mass Meter");
    EXPECT_NE(dynamic_cast<SingleTubeMassMeterType*>(order.meter_type()), nullptr);
}

// Selects each given code in the category at its position; an empty code leaves the category as
// it is.
void select_codes(MeterType& meter_type, const std::vector<std::string>& codes)
{
    // Index i selects category i. Categories past the end of `codes` are left alone, and at()
    // throws if there are more codes than categories.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty())
            continue;
        auto& category = *meter_type.category_array().at(i);
        const int position = category.code_position(codes[i]);
        // A code the category lacks yields a position of 0 or less. The ASSERT then fails and
        // returns from select_codes only, not from the calling test.
        ASSERT_GT(position, 0) << codes[i];
        category.select_and_notify(position);
    }
}

// Messages of the static compatibility-exception list, filled by check_order_code.
std::vector<std::string> exceptions() { return MeterType::compatibility_exceptions().messages(); }

TEST_F(MeterTypeSizing, HelixOrderCodeRulesOnItsCategories)
{
    enter_liquid(0.9, 100.0, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0);
    auto helix = sized<PositiveDisplacementHelixMeterType>();
    // Categories are built after sizing. There are six, and the first is the transducer size.
    helix->build_categories();
    ASSERT_EQ(helix->category_array().size(), 6U);
    EXPECT_EQ(helix->category_array()[0]->category_name(), "Transducer Size");

    // With nothing selected, only the two required-selection messages appear.
    helix->check_order_code();
    EXPECT_EQ(exceptions(),
        (std::vector<std::string>{"Some transducer must be selected.", "Some output signal option must be selected."}));

    // PDH-60 with rating 800, metal O-rings and the heating port breaks three size rules. Their
    // messages come in rule order, and the order code counts as unchecked while any remain.
    select_codes(*helix, {"PDH-60", "750", "800", "MPC-PAQ", "M", "HB"});
    helix->check_order_code();
    EXPECT_EQ(exceptions(),
        (std::vector<std::string>{
            "Temperature rating 800 only works with sizes 1.5 through 4 inch.",
            "Fluoraz and metal O-rings only work with sizes 1.5 through 4 inch.",
            "The heating port only works with sizes 1.5 through 4 inch.",
        }));
    EXPECT_FALSE(helix->has_been_checked());

    // Only the first two categories change; 800, MPC-PAQ, M and HB stay selected. PDH-40 now meets
    // the 1.5 to 4 inch rules, but 3500 fails.
    select_codes(*helix, {"PDH-40", "3500"});
    helix->check_order_code();
    EXPECT_EQ(exceptions(), std::vector<std::string>{"Pressure rating 3500 only works with sizes 1.5 and 2.5 inch."});

    // PDH-25 meets every rule. The order code joins the selected codes in category order with
    // hyphens.
    select_codes(*helix, {"PDH-25"});
    helix->check_order_code();
    EXPECT_TRUE(exceptions().empty());
    EXPECT_TRUE(helix->has_been_checked());
    EXPECT_EQ(helix->order_code(), "PDH-25-3500-800-MPC-PAQ-M-HB");
}

TEST_F(MeterTypeSizing, PistonOrderCodeNeedsTransducerAndOutput)
{
    // Flows are per hour. The empty strings leave the transducer and output categories unselected,
    // which gives the two required messages.
    enter_liquid(0.9, 100.0, FlowRate::us_gallons, FlowRate::hour, 1.0, 10.0);
    auto piston = sized<PositiveDisplacementPistonMeterType>();
    piston->build_categories();
    select_codes(*piston, {"", "2000", "500", "", "F", "TIT"});
    piston->check_order_code();
    EXPECT_EQ(exceptions(),
        (std::vector<std::string>{"Some transducer must be selected.", "Some output signal option must be selected."}));
    // The empty strings keep 2000, 500, F and TIT from the previous selection.
    select_codes(*piston, {"PDP-4", "", "", "LOC-TOT"});
    piston->check_order_code();
    EXPECT_TRUE(exceptions().empty());
}

// The mass meter has twelve categories, with the model code preselected, so only the size message
// appears at first.
TEST_F(MeterTypeSizing, MassOrderCodeRulesOnItsCategories)
{
    enter_liquid(1.0, 1.0, FlowRate::pounds, FlowRate::minute, 5.0, 100.0);
    auto mass = sized<SingleTubeMassMeterType>();
    mass->build_categories();
    ASSERT_EQ(mass->category_array().size(), 12U);
    // The model type is always selected.
    EXPECT_EQ(mass->category_array()[0]->selected_code(), "STM-100");

    mass->check_order_code();
    EXPECT_EQ(exceptions(), std::vector<std::string>{"Some meter size must be selected."});

    // The leading empty string keeps STM-100. DI-1.5 with a flange, a clamp, face C and
    // calibration B gives four messages, as in the catalogue rule test.
    select_codes(*mass, {"", "DI-1.5", "", "31x1", "5146", "C", "0", "0", "0", "0", "B", "A"});
    mass->check_order_code();
    EXPECT_EQ(exceptions(),
        (std::vector<std::string>{
            "Flange selections are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.",
            "Sanitary clamp selections are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.",
            "Flange contact faces are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.",
            "Other flow calibration is not available for 1/16 inch, DI 1.5.",
        }));

    // DI-25 with the same clamp and heated option 2 breaks no rule.
    select_codes(*mass, {"", "DI-25", "", "3143", "5146", "B", "0", "2", "0", "0", "B", "A"});
    mass->check_order_code();
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace korvande
