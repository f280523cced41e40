/*
 * Checks, for each fluid in the table, that an application typed on the "Application Input" screen
 * gives the same calculation as the same values set straight on the sizing, and that saving it and
 * opening the file again restores both the screen texts and that calculation. Each Scenario pairs
 * a function that sets the values through the application's own setters with one that types them
 * on the window. The single parameterized test queues its work as steps with then(), which run()
 * carries out in one shell session. Afterwards it checks that the saved file is still on disk.
 */
#include <filesystem>
#include <functional>
#include <string>

#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "ui/screens/application_input_shell_fixture.h"
#include "ui/screens/typed_applications.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// One application, entered twice: by the user on the screen, and straight into the sizing (the
// values as texts, read by the measures' own rule, as a sizing file gives them). Both must give the same calculation to
// the last digit, and so must the sizing file the screen's entry was saved to, opened again.
struct Scenario {
    // The scenario's name, which PrintTo gives to PrintToStringParamName, so it must be letters
    // and digits only: gtest refuses other characters in parameter names.
    const char* name;
    // Sets the values as a sizing file gives them, as texts and unit abbreviations read by each
    // measure.
    std::function<void(CustomerApplication&)> by_program;
    // Types the same values on the window, as the user does.
    void (*by_user)(CustomerApplicationWindow&);
};

// Joins the shell fixture with gtest's parameter support; all its helpers come from
// ApplicationInputShellTest.
class ApplicationInputEndToEndTest : public ApplicationInputShellTest,
                                     public ::testing::WithParamInterface<Scenario> { };

const Scenario scenarios[] = {
    {"SaturatedSteam",
        [](CustomerApplication& a) {
            // The fluid type is chosen first: the later calls that go through a.fluid() act on the
            // fluid object this choice makes.
            a.fluid_factory().fluid_type().select_by_text_and_notify("Saturated Steam");
            a.pipe().set_nominal_size_by_text("3 in. Sched 40");
            a.pressure().set_unit_from_abbreviation("psi");
            a.pressure().set_gage_reference("gage");
            a.pressure().set_minimum_from_text("150");
            a.flow_rate().set_unit_from_abbreviation("pounds");
            a.flow_rate().set_denominator_from_abbreviation("hr");
            a.flow_rate().set_minimum_from_text("5000");
        },
        type_saturated_steam},
    {"WaterInMetricUnits",
        [](CustomerApplication& a) {
            a.fluid_factory().fluid_type().select_by_text_and_notify("Water");
            a.pipe().set_nominal_size_by_text("Actual");
            a.pipe().set_inside_diameter_unit("mm");
            a.pipe().set_inside_diameter_value(77.93);
            a.pressure().set_unit_from_abbreviation("bar");
            a.pressure().set_gage_reference("gage");
            a.pressure().set_minimum_from_text("3");
            a.temperature().set_unit_from_abbreviation("C");
            a.temperature().set_minimum_from_text("15.6");
            a.flow_rate().set_unit_from_abbreviation("liters");
            a.flow_rate().set_denominator_from_abbreviation("min");
            a.flow_rate().set_minimum_from_text("757.08");
        },
        type_water_in_metric_units},
    {"NaturalGas",
        [](CustomerApplication& a) {
            a.fluid_factory().fluid_type().select_by_text_and_notify("Natural Gas");
            // Set on the fluid object made by the "Natural Gas" choice above, so it must come
            // after that choice.
            a.fluid()->set_specific_gravity(0.65f);
            a.pipe().set_nominal_size_by_text("4 in. Sched 40");
            // Pressure and temperature set no unit here, so these texts are read in whatever units
            // the application starts with.
            a.pressure().set_minimum_from_text("50");
            a.pressure().set_nominal_from_text("100");
            a.pressure().set_maximum_from_text("200");
            a.temperature().set_minimum_from_text("40");
            a.temperature().set_nominal_from_text("60");
            a.temperature().set_maximum_from_text("100");
            a.flow_rate().set_unit_from_abbreviation("std cu-ft");
            a.flow_rate().set_denominator_from_abbreviation("hr");
            a.flow_rate().set_minimum_from_text("20000");
            a.flow_rate().set_nominal_from_text("50000");
            a.flow_rate().set_maximum_from_text("80000");
        },
        type_natural_gas},
    {"OtherLiquid",
        [](CustomerApplication& a) {
            a.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
            // A reference dynamic_cast throws std::bad_cast unless the selection on the line above
            // made an OtherLiquidFluid.
            dynamic_cast<OtherLiquidFluid&>(*a.fluid()).set_other_liquid_name("Glycol 50%");
            a.fluid()->set_specific_gravity(1.07f);
            a.pipe().set_nominal_size_by_text("2 in. Sched 40");
            a.pressure().set_minimum_from_text("30");
            a.temperature().set_minimum_from_text("80");
            // The viscosity belongs to the fluid, not the application, so it too must be set after
            // the fluid type is chosen.
            a.fluid()->viscosity().set_minimum_from_text("3.5");
            a.fluid()->viscosity().set_nominal_from_text("4");
            a.fluid()->viscosity().set_maximum_from_text("5");
            a.flow_rate().set_unit_from_abbreviation("US gal");
            a.flow_rate().set_minimum_from_text("10");
            a.flow_rate().set_nominal_from_text("40");
            a.flow_rate().set_maximum_from_text("60");
        },
        type_other_liquid},
    {"TableGas",
        [](CustomerApplication& a) {
            a.fluid_factory().fluid_type().select_by_text_and_notify("Gas");
            // As with the other liquid, this cast needs "Gas" to have made an OtherGasFluid, or it
            // throws.
            dynamic_cast<OtherGasFluid&>(*a.fluid()).set_real_gas_name("Methane");
            a.pipe().set_nominal_size_by_text("2 in. Sched 40");
            a.pressure().set_minimum_from_text("250");
            a.temperature().set_minimum_from_text("70");
            a.flow_rate().set_unit_from_abbreviation("std cu-ft");
            a.flow_rate().set_minimum_from_text("1000");
        },
        type_table_gas},
};

TEST_P(ApplicationInputEndToEndTest, TypedOnTheScreenCalculatedSavedAndReopened)
{
    const Scenario& scenario = GetParam();
    // One file per scenario, under the fixture's working directory; the same path is used for Save
    // As and for Open.
    const std::string file = working.text() + "typed.siz";
    then([&] {
        // File New gives the programmatic entry and the typed entry the same fresh start.
        menu_discarding(file_new);
        scenario.by_program(application());
        // The reference calculation, taken before the screen is touched.
        const std::string expected = engine_results();

        menu_discarding(file_new);
        CustomerApplicationWindow& w = open_screen();
        // The count of message boxes so far; typing a valid application must add none.
        const std::size_t boxes = backend().message_boxes().size();
        scenario.by_user(w);
        EXPECT_EQ(backend().message_boxes().size(), boxes);
        EXPECT_EQ(engine_results(), expected);
        // Kept so that the reopened file can be compared against what the screen showed.
        const std::string shown = screen_texts(w);

        // The dialog's answer is queued before the menu command that opens the dialog.
        backend().answer_file_dialog(file);
        EXPECT_TRUE(menu(file_save_as));
        menu_discarding(file_new);
        // File New must change the screen; otherwise the equality after Open would prove nothing.
        EXPECT_NE(screen_texts(open_screen()), shown);
        backend().answer_file_dialog(file);
        menu_discarding(file_open);
        EXPECT_EQ(screen_texts(open_screen()), shown);
        // The reopened file must give the reference calculation to the last digit too.
        EXPECT_EQ(engine_results(), expected);
    });
    // Queued as a second step, so the program exits only after the checks above.
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
    // Checked after run() has returned, so Exit has not removed the saved file.
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Lets gtest print a Scenario by its name alone, in failure messages and in the test names.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// One test per entry of scenarios, named after it: for example
// Fluids/ApplicationInputEndToEndTest.TypedOnTheScreenCalculatedSavedAndReopened/SaturatedSteam.
INSTANTIATE_TEST_SUITE_P(
    Fluids, ApplicationInputEndToEndTest, ::testing::ValuesIn(scenarios), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace korvande::test_support
