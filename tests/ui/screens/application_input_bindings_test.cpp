/*
 * Tests of the Application Input screen that drive it the way a user would and check that its
 * controls are bound to the sizing data. Each test gives its steps to then() and expects run() to
 * return 0. The steps choose fluid types and sizes, type into boxes, press keys and click, then
 * compare the application's fluid, pipe, pressure, temperature and flow rate, the window's child
 * interfaces, row positions, focus and the message boxes the backend recorded. The fixture adds
 * helpers: groups<C> filters the window's interfaces by dynamic type, and count_boxes and
 * new_boxes bracket the message boxes shown between two points of a test.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/data/notifications_list.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "ui/screens/application_data_interface.h"
#include "ui/screens/fluid_factory_interface.h"
#include "ui/screens/fluid_group_interfaces.h"
#include "ui/screens/pipe_interface.h"
#include "ui/screens/application_input_shell_fixture.h"
#include "ui/screens/viscosity_interface.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// Lets the tests compare a control's y with a row number. For example, the pipe size box moves
// from row_y(3) to row_y(5) when the two ideal-gas rows are inserted above it.
constexpr int row_y(int row) { return DataWindow::row_y(row); }

// Fixture with lookups of the current fluid and focus, and a mark in the backend's message-box
// list.
class ApplicationInputBindingsTest : public ApplicationInputShellTest {
protected:
    // The window's child interfaces of class C.
    template <class C>
    static std::vector<C*> groups(CustomerApplicationWindow& w)
    {
        // The window's interface list is read by index, so the result keeps its order. A child of
        // a class derived from C matches too. The result is empty when none match, which the tests
        // use to show that a group was removed.
        std::vector<C*> found;
        for (std::size_t i = 0; i < w.interface_count(); ++i) {
            if (auto* c = dynamic_cast<C*>(&w.interface_at(i)))
                found.push_back(c);
        }
        return found;
    }
    // Dereferences the application's fluid pointer, so it is called only after a fluid type has
    // been chosen.
    static Fluid& fluid() { return *application().fluid(); }
    // The reference dynamic_cast throws std::bad_cast unless the current fluid is an
    // OtherGasFluid, so it is used only while "Gas" is the chosen type.
    static OtherGasFluid& gas() { return dynamic_cast<OtherGasFluid&>(fluid()); }
    // A control that is hidden or disabled counts as not shown. Both conditions must hold.
    static bool shown(platform::Window& control) { return control.is_visible() && control.is_enabled(); }
    // Compared by address with a control of the window to tell which box receives the next
    // keystrokes.
    platform::Window* focus() const { return platform::window_system().focus(); }

    // The numeric-value boxes shown since the count was taken.
    std::size_t boxes_before = 0;
    // The backend's list only grows, so the index taken here marks where this test's messages
    // start. Later checks of new_boxes().size() count every box shown since this call.
    void count_boxes() { boxes_before = backend().message_boxes().size(); }
    std::vector<std::string> new_boxes()
    {
        // Each box is formatted as "title: text" so that it can be compared with numeric_message.
        std::vector<std::string> found;
        const auto& boxes = backend().message_boxes();
        // Starts at the recorded mark; a mark that is still 0 returns every box shown so far.
        for (std::size_t i = boxes_before; i < boxes.size(); ++i)
            found.push_back(boxes[i].title + ": " + boxes[i].text);
        return found;
    }
};

// The one refusal message these tests expect, with its title and its text joined as new_boxes
// formats them.
const std::string numeric_message = "Field Validation: Please enter the numeric value again.";

// The child interfaces of the screen, in the window's list, for the fluid chosen when it opens.
TEST_F(ApplicationInputBindingsTest, OpeningTheScreenBindsTheGroupsOfTheFluidChosen)
{
    // A fluid type as the factory offers it, and the groups expected after the six common ones, in
    // the window's order.
    struct Case {
        const char* fluid;
        std::vector<const char*> extra_groups;
    } cases[] = {
        {"Air", {}},
        {"Natural Gas", {"specific gravity"}},
        {"Gas", {"other gas", "specific gravity"}},
        {"Other Liquid (not water)", {"other liquid", "specific gravity"}},
    };
    then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.fluid);
            // The fluid is chosen in the model before the screen opens, so the groups checked are
            // the ones bound when the window opens, not after a change on the screen.
            application().fluid_factory().fluid_type().select_by_text_and_notify(c.fluid);
            CustomerApplicationWindow& w = open_screen();
            std::vector<std::string> names;
            for (std::size_t i = 0; i < w.interface_count(); ++i) {
                auto& child = w.interface_at(i);
                // Each child is named by the first class it matches, so the order of these checks
                // decides the name when one interface class derives from another. Children of
                // other classes add no name and are not compared.
                if (dynamic_cast<FluidFactoryInterface*>(&child))
                    names.push_back("fluid type");
                else if (dynamic_cast<PipeInterface*>(&child))
                    names.push_back("pipe");
                else if (dynamic_cast<PressureInterface*>(&child))
                    names.push_back("pressure");
                else if (dynamic_cast<TemperatureInterface*>(&child))
                    names.push_back("temperature");
                else if (dynamic_cast<ViscosityInterface*>(&child))
                    names.push_back("viscosity");
                else if (dynamic_cast<FlowRateInterface*>(&child))
                    names.push_back("flow rate");
                else if (dynamic_cast<OtherGasFluidInterface*>(&child))
                    names.push_back("other gas");
                else if (dynamic_cast<OtherLiquidInterface*>(&child))
                    names.push_back("other liquid");
                else if (dynamic_cast<SpecificGravityInterface*>(&child))
                    names.push_back("specific gravity");
            }
            std::vector<std::string> expected
                = {"fluid type", "pipe", "pressure", "temperature", "viscosity", "flow rate"};
            // For "Gas" the expected list is the six common groups followed by "other gas" and
            // "specific gravity".
            expected.insert(expected.end(), c.extra_groups.begin(), c.extra_groups.end());
            EXPECT_EQ(names, expected);
            EXPECT_EQ(w.data_type_box().text(), c.fluid);
            EXPECT_TRUE(w.close_button().is_visible());
            // Closing the window lets the next case open it afresh with its own fluid.
            w.close_by_button();
        }
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ApplicationInputBindingsTest, IdealGasAddsTheNameRowWithItsBindingAndAListedGasRemovesIt)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        // A generic gas first shows only the real-gas name drop-down, in row 2. The name and
        // specific-gravity boxes stay hidden until "Ideal Gas" is chosen.
        choose(w.data_type_box(), "Gas");
        EXPECT_TRUE(shown(w.real_gas_name_box()));
        EXPECT_EQ(w.real_gas_name_box().y(), row_y(2));
        EXPECT_FALSE(shown(w.name_of_gas_text()));
        EXPECT_FALSE(shown(w.specific_gravity_text()));

        // Choosing Ideal Gas inserts the name and specific gravity rows at 3 and 4, pushes the
        // pipe size to row 5 and moves the focus into the name box.
        choose(w.real_gas_name_box(), "Ideal Gas");
        EXPECT_TRUE(gas().is_ideal_gas());
        EXPECT_EQ(focus(), &w.name_of_gas_text());
        EXPECT_EQ(w.name_of_gas_text().y(), row_y(3));
        EXPECT_EQ(w.specific_gravity_text().y(), row_y(4));
        EXPECT_EQ(w.pipe_size_box_1().y(), row_y(5));
        EXPECT_TRUE(shown(w.minimum_viscosity_text()));
        EXPECT_EQ(w.minimum_flow_rate_text().y(), row_y(13));
        enter(w.name_of_gas_text(), "Flue Gas");
        EXPECT_EQ(gas().ideal_gas_name(), "Flue Gas");
        enter(w.specific_gravity_text(), "0.95");
        EXPECT_FLOAT_EQ(gas().specific_gravity(), 0.95f);

        // A listed gas removes both rows again, so the pipe size goes back to row 3.
        choose(w.real_gas_name_box(), "Methane");
        EXPECT_TRUE(gas().is_real_gas());
        EXPECT_FALSE(shown(w.name_of_gas_text()));
        EXPECT_FALSE(shown(w.specific_gravity_text()));
        EXPECT_FALSE(shown(w.minimum_viscosity_text()));
        EXPECT_EQ(w.pipe_size_box_1().y(), row_y(3));
        ASSERT_EQ(groups<OtherGasFluidInterface>(w).size(), 1u);
        // The other-gas group drops its ideal-gas name bridge, and the name box loses its
        // kill-focus command, so leaving that box can store nothing.
        EXPECT_EQ(groups<OtherGasFluidInterface>(w)[0]->ideal_gas_name_bridge(), nullptr);
        EXPECT_FALSE(w.name_of_gas_text().has_command(platform::WM_KILLFOCUS));
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ApplicationInputBindingsTest, AFluidTypeChangeReplacesTheGroupsWithOnesBoundToTheNewFluid)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        // The liquid-name row takes row 2, the same row the gas name drop-down uses for a gas.
        choose(w.data_type_box(), "Other Liquid (not water)");
        EXPECT_EQ(w.name_of_liquid_text().y(), row_y(2));
        enter(w.name_of_liquid_text(), "Brine");
        EXPECT_EQ(dynamic_cast<OtherLiquidFluid&>(fluid()).other_liquid_name(), "Brine");

        choose(w.data_type_box(), "Gas");
        // Changing to Gas removes the liquid group and builds the gas groups anew. Each
        // business_terminal is compared with the fluid now in the application, so they are bound
        // to the new fluid object and not to the liquid.
        EXPECT_TRUE(groups<OtherLiquidInterface>(w).empty());
        ASSERT_EQ(groups<OtherGasFluidInterface>(w).size(), 1u);
        EXPECT_EQ(groups<OtherGasFluidInterface>(w)[0]->business_terminal(), &fluid());
        ASSERT_EQ(groups<SpecificGravityInterface>(w).size(), 1u);
        EXPECT_EQ(groups<SpecificGravityInterface>(w)[0]->business_terminal(), &fluid());
        EXPECT_FALSE(shown(w.name_of_liquid_text()));
        EXPECT_TRUE(shown(w.real_gas_name_box()));
        EXPECT_EQ(w.real_gas_name_box().y(), row_y(2));

        // Gas to natural gas: both groups go, a specific gravity bound to the natural gas comes.
        choose(w.data_type_box(), "Natural Gas");
        EXPECT_TRUE(groups<OtherGasFluidInterface>(w).empty());
        ASSERT_EQ(groups<SpecificGravityInterface>(w).size(), 1u);
        EXPECT_EQ(groups<SpecificGravityInterface>(w)[0]->business_terminal(), &fluid());
        EXPECT_EQ(w.specific_gravity_text().y(), row_y(2));
        EXPECT_EQ(w.pipe_size_box_1().y(), row_y(3));
        // Marks the message list; the checks below count the refusals of "1,5" and of the empty
        // box together.
        count_boxes();
        enter(w.specific_gravity_text(), "0.7");
        EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.7f);
        // "1,5" is not a thousands grouping, so it is refused. The box keeps the typed text, and
        // the stored specific gravity stays 0.7.
        enter(w.specific_gravity_text(), "1,5");
        EXPECT_EQ(new_boxes(), std::vector<std::string>{numeric_message});
        EXPECT_EQ(w.specific_gravity_text().text(), "1,5");
        EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.7f);
        // An emptied box is no specific gravity of 0: it is refused too, and the value stays.
        enter(w.specific_gravity_text(), "");
        // The count runs from count_boxes, so the second refusal makes the list two messages long.
        EXPECT_EQ(new_boxes(), (std::vector<std::string>{numeric_message, numeric_message}));
        EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.7f);
        EXPECT_EQ(w.specific_gravity_text().text(), "");
        enter(w.specific_gravity_text(), "0.75");
        EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.75f);

        // Water has no specific gravity, so its group is removed and its box is hidden.
        choose(w.data_type_box(), "Water");
        EXPECT_TRUE(groups<SpecificGravityInterface>(w).empty());
        EXPECT_FALSE(shown(w.specific_gravity_text()));
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ApplicationInputBindingsTest, TheInsideDiameterIsTypedOnlyForTheSizeActual)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        Pipe& pipe = application().pipe();
        DropDownWithReadOnlyOption& unit = w.pipe_size_box_3();
        // With a table size the inside diameter comes from the table. Box 2 is not a tab stop, the
        // unit is read-only, and both unit controls show "in".
        choose(w.pipe_size_box_1(), "3 in. Sched 40");
        EXPECT_FALSE(w.pipe_size_box_2().has_style(platform::WS_TABSTOP));
        EXPECT_TRUE(unit.is_read_only());
        EXPECT_EQ(w.pipe_size_box_2().text(), pipe.inside_diameter()->displayed_value_text());
        EXPECT_EQ(unit.text_box().text(), "in");
        EXPECT_EQ(unit.drop_down_box().text(), "in");
        const double table_diameter = pipe.inside_diameter()->value();
        // Text typed into the table diameter and left with Tab does not change the stored value.
        driver::type_into(w.pipe_size_box_2(), "9");
        driver::tab();
        EXPECT_EQ(pipe.inside_diameter()->value(), table_diameter);

        // The actual size makes box 2 a tab stop, makes the unit editable and moves the focus into
        // box 2.
        choose(w.pipe_size_box_1(), "Actual");
        EXPECT_TRUE(pipe.is_actual_size());
        EXPECT_TRUE(w.pipe_size_box_2().has_style(platform::WS_TABSTOP));
        EXPECT_FALSE(unit.is_read_only());
        EXPECT_EQ(focus(), &w.pipe_size_box_2());

        count_boxes();
        const double typed_diameter = pipe.inside_diameter()->value();
        // Each refused text stays in the box with the focus kept there. The diameter keeps the
        // value it had before the three tries, and three messages are counted.
        for (const char* refused : {"3 in", "abc", "2,5"}) {
            enter(w.pipe_size_box_2(), refused);
            EXPECT_EQ(w.pipe_size_box_2().text(), refused);
            EXPECT_EQ(focus(), &w.pipe_size_box_2());
        }
        EXPECT_EQ(new_boxes(), std::vector<std::string>(3, numeric_message));
        EXPECT_EQ(pipe.inside_diameter()->value(), typed_diameter);
        // The box takes its own display form back.
        enter(w.pipe_size_box_2(), "1,600.0");
        EXPECT_EQ(pipe.inside_diameter()->value(), 1600.0);
        EXPECT_EQ(w.pipe_size_box_2().text(), pipe.inside_diameter()->displayed_value_text());
        EXPECT_EQ(w.pipe_size_box_2().text(), "1,600.0");
        // Still three: the accepted entry added no message.
        EXPECT_EQ(new_boxes().size(), 3u);
        enter(w.pipe_size_box_2(), "2.9");
        EXPECT_EQ(pipe.inside_diameter()->value(), 2.9);
        // An empty diameter is stored as 0 and not refused, unlike an empty specific gravity.
        enter(w.pipe_size_box_2(), "");
        EXPECT_EQ(pipe.inside_diameter()->value(), 0.0);

        // The unit chosen in the drop-down is stored on the diameter and copied into its read-only
        // text box.
        choose(unit.drop_down_box(), "mm");
        EXPECT_EQ(pipe.inside_diameter()->unit_abbreviation_text(), "mm");
        EXPECT_EQ(unit.text_box().text(), "mm");

        w.minimum_pressure_text().set_focus();
        // Going back to a table size makes the unit read-only again, and both unit controls show
        // the diameter's unit.
        choose(w.pipe_size_box_1(), "2 in. Sched 40");
        EXPECT_TRUE(unit.is_read_only());
        EXPECT_FALSE(w.pipe_size_box_2().has_style(platform::WS_TABSTOP));
        EXPECT_EQ(unit.text_box().text(), pipe.inside_diameter()->unit_abbreviation_text());
        EXPECT_EQ(unit.drop_down_box().text(), unit.text_box().text());
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ApplicationInputBindingsTest, AFirstMinimumFillsItsRowAndMovesTheFocusOn)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Other Liquid (not water)");
        // A first minimum with no nominal yet fills the row: the nominal becomes 150, the maximum
        // box shows the filled maximum, and the focus jumps past the row to its units box.
        enter(w.minimum_pressure_text(), "150");
        EXPECT_EQ(application().pressure().nominal_value(), 150.0);
        EXPECT_EQ(w.maximum_pressure_text().text(), application().pressure().displayed_maximum_text());
        EXPECT_EQ(focus(), &w.units_pressure_text());

        // For viscosity the filled maximum becomes 2, and the focus jumps to the next row's
        // minimum flow rate.
        enter(w.minimum_viscosity_text(), "2");
        EXPECT_EQ(fluid().viscosity().maximum_value(), 2.0);
        EXPECT_EQ(focus(), &w.minimum_flow_rate_text());

        // With the nominal set, a new minimum fills nothing and the focus goes where Tab sends it.
        enter(w.minimum_pressure_text(), "100");
        EXPECT_EQ(application().pressure().nominal_value(), 150.0);
        EXPECT_EQ(focus(), &w.nominal_pressure_text());

        count_boxes();
        enter(w.maximum_pressure_text(), "12abc");
        EXPECT_EQ(new_boxes(), std::vector<std::string>{numeric_message});
        EXPECT_EQ(w.maximum_pressure_text().text(), "12abc");
        // The maximum refused here is still the 150 filled from the first minimum.
        EXPECT_EQ(application().pressure().maximum_value(), 150.0);
        enter(w.maximum_pressure_text(), "160");
        // "1,500" has a thousands comma and is stored as 1500.
        enter(w.minimum_flow_rate_text(), "1,500");
        EXPECT_EQ(application().flow_rate().minimum_value(), 1500.0);
    });
    EXPECT_EQ(run(), 0);
}

// A click on another box while leaving a first minimum: the row fills, and the focus is where the
// user clicked, so what is typed next lands there. A drop-down clicked takes its choice.
TEST_F(ApplicationInputBindingsTest, AClickChoosesTheFocusWhenAFirstMinimumFillsItsRow)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        // The text is typed but not yet left. The click on the maximum box is what leaves the
        // minimum.
        EXPECT_TRUE(driver::type_into(w.minimum_pressure_text(), "80"));
        EXPECT_TRUE(driver::click(w.maximum_pressure_text()));
        // The row fills from 80, yet the focus stays on the clicked maximum, so the next "120"
        // replaces its value.
        EXPECT_EQ(application().pressure().nominal_value(), 80.0);
        EXPECT_EQ(focus(), &w.maximum_pressure_text());
        EXPECT_TRUE(driver::type("120"));
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(application().pressure().minimum_value(), 80.0);
        EXPECT_EQ(application().pressure().nominal_value(), 80.0);
        EXPECT_EQ(application().pressure().maximum_value(), 120.0);

        // Leaving the minimum flow rate by choosing a unit both fills the row, giving a maximum of
        // 100, and applies the choice "min" to the flow rate's denominator.
        EXPECT_TRUE(driver::type_into(w.minimum_flow_rate_text(), "100"));
        choose(w.units_flow_rate_2_text(), "min");
        EXPECT_EQ(application().flow_rate().maximum_value(), 100.0);
        EXPECT_EQ(application().flow_rate().denominator_abbreviation_text(), "min");
        EXPECT_EQ(focus(), &w.units_flow_rate_2_text());
    });
    EXPECT_EQ(run(), 0);
}

// A filled number box selected with the mouse, by a double-click or a drag over its text: what is
// typed replaces the old value, so "6000" is stored as 6000 and shown as such.
TEST_F(ApplicationInputBindingsTest, TypingOverAValueSelectedWithTheMouseReplacesIt)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        TextBox& box = w.minimum_flow_rate_text();
        // Two ways to select a whole value with the mouse: a double-click in the middle of the
        // box, and a drag from x = 1 across the middle to the right edge.
        const std::vector<std::function<void()>> gestures{
            [&] {
                driver::double_click(box, {box.client_width() / 2, box.client_height() / 2});
            },
            [&] {
                driver::drag(box, {1, 10}, {{box.client_width() / 2, 10}, {box.client_width() - 1, 10}});
            },
        };
        for (const auto& select : gestures) {
            // Each pass starts from a stored 2000, which the box shows as "2,000.0".
            enter(box, "2000");
            EXPECT_EQ(box.text(), "2,000.0");
            count_boxes();
            select();
            EXPECT_EQ(box.selected_text(), "2,000.0");
            EXPECT_TRUE(driver::type("6000"));
            EXPECT_TRUE(driver::tab());
            // No refusal and a stored 6000 show that the typed digits replaced the selection and
            // were not mixed with "2,000.0".
            EXPECT_EQ(new_boxes(), std::vector<std::string>{});
            EXPECT_EQ(application().flow_rate().minimum_value(), 6000.0);
            EXPECT_EQ(box.text(), "6,000.0");
        }
    });
    EXPECT_EQ(run(), 0);
}

// A refused value gets the focus back with its text selected, and a click elsewhere goes no
// further. When the screen is left for another window (a menu command) or closed while the box
// holds the refused text, the box shows the stored value again.
TEST_F(ApplicationInputBindingsTest, ARefusedValueKeepsTheFocusAndGivesWayToTheStoredValueWhenTheScreenIsLeft)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        // A first minimum of 150 fills the nominal and the maximum, and stored keeps the nominal's
        // display of that value.
        enter(w.minimum_pressure_text(), "150");
        const std::string stored = w.nominal_pressure_text().text();
        count_boxes();
        EXPECT_TRUE(driver::type_into(w.nominal_pressure_text(), "abc"));
        // The click on another box is refused: the focus returns to the nominal with "abc"
        // selected.
        EXPECT_TRUE(driver::click(w.maximum_pressure_text()));
        EXPECT_EQ(new_boxes(), std::vector<std::string>{numeric_message});
        EXPECT_EQ(focus(), &w.nominal_pressure_text());
        EXPECT_EQ(w.nominal_pressure_text().selected_text(), "abc");
        // A click on Close while the refused text stays is refused too, which is the second
        // message, and the window stays open.
        EXPECT_TRUE(driver::click(w.close_button()));
        EXPECT_EQ(new_boxes().size(), 2u);
        EXPECT_TRUE(w.is_visible());

        // Leaving the screen for another window shows a third message, and the box then shows its
        // stored value again. The stored nominal is untouched.
        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(new_boxes().size(), 3u);
        EXPECT_EQ(w.nominal_pressure_text().text(), stored);
        EXPECT_EQ(application().pressure().nominal_value(), 150.0);

        // Opening the screen again returns the same window object, not a new one.
        EXPECT_EQ(&open_screen(), &w);
        // "1,50" is not a thousands grouping, so Tab is refused and the focus stays in the maximum
        // box.
        EXPECT_TRUE(driver::type_into(w.maximum_pressure_text(), "1,50"));
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(new_boxes().size(), 4u);
        EXPECT_EQ(focus(), &w.maximum_pressure_text());
        w.close_by_button();
        // Closing with the button shows a fifth message and hides the window. The maximum box then
        // reverts to its stored value; that value was filled from 150 and so shows the same text
        // as the nominal did.
        EXPECT_EQ(new_boxes().size(), 5u);
        EXPECT_FALSE(w.is_visible());
        EXPECT_EQ(w.maximum_pressure_text().text(), stored);
    });
    EXPECT_EQ(run(), 0);
}

// A specific gravity must be above 0, for every fluid whose box shows it: the empty box, 0 and a
// negative value are refused with the numeric-value box, and the stored value stays.
TEST_F(ApplicationInputBindingsTest, ASpecificGravityOfZeroOrBelowIsRefused)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        // A generic gas shows the specific gravity box only as an ideal gas, hence the extra
        // choice for "Gas".
        for (const char* fluid_type : {"Natural Gas", "Other Liquid (not water)", "Gas"}) {
            SCOPED_TRACE(fluid_type);
            choose(w.data_type_box(), fluid_type);
            if (std::string(fluid_type) == "Gas")
                choose(w.real_gas_name_box(), "Ideal Gas");
            TextBox& box = w.specific_gravity_text();
            ASSERT_TRUE(shown(box));
            enter(box, "0.6");
            EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.6f);
            // Each refused text is counted from its own mark, so each must give exactly one
            // message while the box keeps the focus and the text.
            for (const char* refused : {"", "0", "-1"}) {
                count_boxes();
                enter(box, refused);
                EXPECT_EQ(new_boxes(), std::vector<std::string>{numeric_message}) << '"' << refused << '"';
                EXPECT_FLOAT_EQ(fluid().specific_gravity(), 0.6f);
                EXPECT_EQ(box.text(), refused);
                EXPECT_EQ(focus(), &box);
            }
            // Leaves the box with an accepted value before the next fluid type is chosen.
            enter(box, "0.6");
        }
    });
    EXPECT_EQ(run(), 0);
}

// A comma is taken only between groups of three digits of the whole number; any other comma is
// refused with the numeric-value box, not read as a number without it.
TEST_F(ApplicationInputBindingsTest, ACommaIsTakenOnlyAsAThousandsSeparator)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        // A first minimum of 10 fills the row, so the nominal entries below are stored as typed
        // and do not trigger that fill.
        enter(w.minimum_flow_rate_text(), "10");
        const struct {
            const char* text;
            double value;
        } accepted[] = {{"1,500", 1500.0}, {"12,345.6", 12345.6}, {"1,234,567", 1234567.0}};
        for (const auto& a : accepted) {
            enter(w.nominal_flow_rate_text(), a.text);
            EXPECT_EQ(application().flow_rate().nominal_value(), a.value) << a.text;
        }
        count_boxes();
        // None of these commas separates full groups of three, so each is refused. The nominal
        // keeps 1234567 from the last accepted entry.
        for (const char* refused : {"2,5", "1,50", ",5", "1,,000"}) {
            enter(w.nominal_flow_rate_text(), refused);
            EXPECT_EQ(w.nominal_flow_rate_text().text(), refused);
            EXPECT_EQ(application().flow_rate().nominal_value(), 1234567.0) << refused;
        }
        EXPECT_EQ(new_boxes(), std::vector<std::string>(4, numeric_message));
    });
    EXPECT_EQ(run(), 0);
}

// Temperature boxes hidden while the fluid was saturated steam show the data when the row comes
// back, and leaving them stores nothing.
TEST_F(ApplicationInputBindingsTest, TemperaturesShownAgainShowTheDataNotAnEarlierVisitsText)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        enter(w.minimum_temperature_text(), "70");
        // The screen is closed before the fluid changes, so the saturated-steam state is set up in
        // the model with no window shown.
        w.close_by_button();

        // With saturated steam the model takes minimum pressure and flow rate, and the calculation
        // runs, before the screen is shown again.
        application().fluid_factory().fluid_type().select_by_text_and_notify("Saturated Steam");
        application().pressure().set_minimum_from_text("150");
        application().flow_rate().set_minimum_from_text("100");
        SizingSpecification::current()->calculate();
        CustomerApplicationWindow& again = open_screen();
        EXPECT_EQ(&again, &w);
        // The temperature group stays bound, but its boxes are hidden, and the flow-rate label
        // moves up to label row 11.
        EXPECT_EQ(groups<TemperatureInterface>(w).size(), 1u);
        EXPECT_FALSE(shown(w.minimum_temperature_text()));
        EXPECT_EQ(w.flow_rate_label().y(), DataWindow::label_y(11));

        // Choosing Water brings the temperature row back. Its boxes show the model's current texts
        // and not what was typed before the steam was chosen.
        choose(w.data_type_box(), "Water");
        const TripleTemperature& t = application().temperature();
        EXPECT_TRUE(shown(w.minimum_temperature_text()));
        EXPECT_EQ(w.minimum_temperature_text().text(), t.displayed_minimum_text());
        EXPECT_EQ(w.nominal_temperature_text().text(), t.displayed_value_text());
        EXPECT_EQ(w.maximum_temperature_text().text(), t.displayed_maximum_text());
        const double minimum = t.minimum_value();
        // Tabbing through the three temperature boxes without typing must leave the stored minimum
        // unchanged.
        w.minimum_temperature_text().set_focus();
        driver::tab();
        driver::tab();
        driver::tab();
        EXPECT_EQ(t.minimum_value(), minimum);
    });
    EXPECT_EQ(run(), 0);
}

// The gas-name box is bound again at every display, and the rows follow a gas choice made while
// the screen was closed.
TEST_F(ApplicationInputBindingsTest, TheIdealGasNameIsBoundAgainWhenTheScreenIsShownAgain)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Gas");
        choose(w.real_gas_name_box(), "Ideal Gas");
        // Closing and reopening rebinds the name box, which the stored "Biogas" shows.
        w.close_by_button();
        open_screen();
        EXPECT_TRUE(shown(w.name_of_gas_text()));
        enter(w.name_of_gas_text(), "Biogas");
        EXPECT_EQ(gas().ideal_gas_name(), "Biogas");

        choose(w.real_gas_name_box(), "Argon");
        w.close_by_button();
        // The gas becomes ideal in the model while the screen is closed. On opening, the rows
        // follow it: the name row is shown and the pipe size is at row 5.
        gas().set_real_gas_name("Ideal Gas");
        open_screen();
        EXPECT_TRUE(shown(w.name_of_gas_text()));
        EXPECT_EQ(w.pipe_size_box_1().y(), row_y(5));
        enter(w.name_of_gas_text(), "Syngas");
        EXPECT_EQ(gas().ideal_gas_name(), "Syngas");
    });
    EXPECT_EQ(run(), 0);
}

// A new name for an ideal gas is stored as the box is left, and the key that left it goes on
// from it as from any other box: the rows do not change under it.
TEST_F(ApplicationInputBindingsTest, TheKeyThatLeavesANewIdealGasNameMovesTheFocusOn)
{
    // The key pressed after typing a name, how to press it, and the box the focus should land in,
    // in the ideal-gas layout.
    struct Case {
        const char* key;
        bool (*press)();
        platform::Window& (*destination)(CustomerApplicationWindow&);
    } cases[] = {
        {"Tab", driver::tab,
            [](CustomerApplicationWindow& w) -> platform::Window& { return w.specific_gravity_text(); }},
        {"Enter", driver::enter,
            [](CustomerApplicationWindow& w) -> platform::Window& { return w.specific_gravity_text(); }},
        {"Shift+Tab", driver::shift_tab,
            [](CustomerApplicationWindow& w) -> platform::Window& { return w.real_gas_name_box(); }},
    };
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Gas");
        choose(w.real_gas_name_box(), "Ideal Gas");
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            // A different name on each pass ("My gas 1", "My gas 2", ...) makes each pass store a
            // change.
            const std::string name = "My gas " + std::to_string(++n);
            w.name_of_gas_text().set_focus();
            ASSERT_EQ(focus(), &w.name_of_gas_text());
            EXPECT_TRUE(driver::type(name));
            EXPECT_TRUE(c.press());
            EXPECT_EQ(gas().ideal_gas_name(), name);
            EXPECT_TRUE(gas().is_ideal_gas());
            EXPECT_EQ(focus(), &c.destination(w));
            EXPECT_TRUE(shown(w.name_of_gas_text()));
            // Storing the name keeps the ideal-gas layout, so the specific gravity stays in row 4.
            EXPECT_EQ(w.specific_gravity_text().y(), row_y(4));
        }
        // What is typed next lands in the box the key went to.
        w.name_of_gas_text().set_focus();
        EXPECT_TRUE(driver::type("Flue gas"));
        EXPECT_TRUE(driver::tab());
        EXPECT_TRUE(driver::type("0.9"));
        EXPECT_TRUE(driver::tab());
        EXPECT_FLOAT_EQ(gas().specific_gravity(), 0.9f);
        EXPECT_EQ(gas().ideal_gas_name(), "Flue gas");
    });
    EXPECT_EQ(run(), 0);
}

// An ideal gas named as a table gas is that table gas, on the screen as in the file.
TEST_F(ApplicationInputBindingsTest, AnIdealGasNamedAsATableGasBecomesThatGas)
{
    // The saved file goes in the test's working folder.
    const std::string file = working.text() + "methane.siz";
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Gas");
        choose(w.real_gas_name_box(), "Ideal Gas");
        // A name that matches a listed gas turns the fluid into that real gas. The drop-down shows
        // it and the ideal-gas rows are removed.
        enter(w.name_of_gas_text(), "Methane");
        // The rows of the name and the specific gravity went with Tab: it goes on to the next box.
        EXPECT_EQ(focus(), &w.pipe_size_box_1());
        EXPECT_TRUE(gas().is_real_gas());
        EXPECT_EQ(gas().fluid_name(), "Methane");
        EXPECT_EQ(w.real_gas_name_box().text(), "Methane");
        EXPECT_FALSE(shown(w.name_of_gas_text()));
        // The screen's texts with the real gas, to be compared after the file is saved and opened
        // again.
        const std::string shown_before = screen_texts(w);

        backend().answer_file_dialog(file);
        EXPECT_TRUE(menu(file_save_as));
        // file_new clears the data before the same file is opened, so the comparison shows what
        // the file restored.
        menu_discarding(file_new);
        backend().answer_file_dialog(file);
        menu_discarding(file_open);
        EXPECT_TRUE(gas().is_real_gas());
        EXPECT_EQ(screen_texts(open_screen()), shown_before);
    });
    EXPECT_EQ(run(), 0);
}

TEST_F(ApplicationInputBindingsTest, AStepToMeterTypeWithoutAFluidOpensThisScreenWithTheMissingData)
{
    then([&] {
        // The screen is opened and closed once so that it exists before the meter-type step.
        open_screen().close_by_button();
        // Index 0 leaves the data-type box showing an empty text, which is the case with no fluid
        // type chosen.
        application().fluid_factory().fluid_type().select_and_notify(0);
        // The meter-type step opens this screen, and the insufficient-data list holds the single
        // fluid-type message.
        EXPECT_TRUE(menu(window_meter_type));
        ASSERT_NE(find_screen(), nullptr);
        EXPECT_TRUE(find_screen()->is_visible());
        EXPECT_EQ(find_screen()->data_type_box().text(), "");
        EXPECT_EQ(SizingSpecification::insufficient_data_list().messages(),
            std::vector<std::string>{"Some fluid type must be selected."});
    });
    EXPECT_EQ(run(), 0);
}

// Straight to the screen after opening a sizing file: it shows the file's values; and a screen
// closed from its frame is built again and works.
TEST_F(ApplicationInputBindingsTest, AnOpenedFileShowsAtOnceAndAWindowClosedFromItsFrameIsBuiltAgain)
{
    then([&] {
        // The dialog is answered before the menu command so that Open reads the test file.
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
        CustomerApplicationWindow* w = &open_screen();
        const CustomerApplication& a = application();
        // Each box is compared with the model's displayed text, so the values read from the file
        // are shown as soon as the screen opens.
        EXPECT_EQ(w->data_type_box().text(), a.fluid_factory().selected_fluid_name());
        EXPECT_EQ(w->pipe_size_box_1().text(), a.pipe().nominal_size()->selected_option_text());
        EXPECT_EQ(w->minimum_pressure_text().text(), a.pressure().displayed_minimum_text());
        EXPECT_EQ(w->units_pressure_text().text(), a.pressure().unit_abbreviation_text());
        EXPECT_EQ(w->nominal_temperature_text().text(), a.temperature().displayed_value_text());
        EXPECT_EQ(w->maximum_flow_rate_text().text(), a.flow_rate().displayed_maximum_text());
        EXPECT_EQ(w->units_flow_rate_1_text().text(), a.flow_rate().unit_abbreviation_text());

        // The window is closed from its frame and not with its button. The pointer is then taken
        // again from open_screen, and the rebuilt screen must exist and store what is entered.
        EXPECT_TRUE(driver::close(*w));
        w = &open_screen();
        EXPECT_TRUE(w->exists());
        enter(w->nominal_pressure_text(), "77");
        EXPECT_EQ(application().pressure().nominal_value(), 77.0);
        choose(w->data_type_box(), "Other Liquid (not water)");
        enter(w->name_of_liquid_text(), "Oil");
        EXPECT_EQ(dynamic_cast<OtherLiquidFluid&>(fluid()).other_liquid_name(), "Oil");
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support

namespace korvande::test_support {
namespace {

// Every number box refuses a number followed by letters with the numeric-value box over the
// screen, keeps the text and stores nothing.
TEST_F(ApplicationInputBindingsTest, EveryNumberBoxRefusesLettersWithTheNumericValueBox)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Other Liquid (not water)");
        // The engine results taken before all the refusals, compared at the end to show that
        // nothing was stored.
        const std::string before = engine_results();
        // The specific gravity box and the three boxes of each of the four rows, all shown for an
        // other liquid.
        TextBox* boxes[] = {&w.specific_gravity_text(), &w.minimum_pressure_text(), &w.nominal_pressure_text(),
            &w.maximum_pressure_text(), &w.minimum_temperature_text(), &w.nominal_temperature_text(),
            &w.maximum_temperature_text(), &w.minimum_viscosity_text(), &w.nominal_viscosity_text(),
            &w.maximum_viscosity_text(), &w.minimum_flow_rate_text(), &w.nominal_flow_rate_text(),
            &w.maximum_flow_rate_text()};
        for (TextBox* box : boxes) {
            count_boxes();
            const std::string shown = box->text();
            // "12abc" starts with a number but is refused all the same, with the message owned by
            // the Application Input window.
            enter(*box, "12abc");
            ASSERT_EQ(new_boxes(), std::vector<std::string>{numeric_message});
            EXPECT_EQ(backend().message_boxes().back().owner_text, "Application Input");
            EXPECT_EQ(box->text(), "12abc");
            // The focus is back in the box, its text selected for the correction.
            EXPECT_EQ(focus(), box);
            EXPECT_EQ(box->selected_text(), "12abc");
            // Entering the box's earlier text again adds no message, so the count stays at 1.
            enter(*box, shown);
            EXPECT_EQ(new_boxes().size(), 1u);
        }
        EXPECT_EQ(engine_results(), before);
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support

namespace korvande::test_support {
namespace {

// Item texts of the drop-down in index order; empty when it has no items.
std::vector<std::string> entries(const DropDownBox& box)
{
    std::vector<std::string> texts;
    for (int i = 0; i < box.count(); ++i)
        texts.push_back(box.item_text(i));
    return texts;
}

// The flow units offered follow the fluid: the drop-down is filled again with the new units and
// shows the flow rate's unit.
TEST_F(ApplicationInputBindingsTest, TheFlowUnitsOfferedFollowTheFluid)
{
    then([&] {
        CustomerApplicationWindow& w = open_screen();
        choose(w.data_type_box(), "Water");
        // The units offered for a liquid, kept to be compared after the switch back from gas.
        const std::vector<std::string> liquid_units = entries(w.units_flow_rate_1_text());
        const auto& flow = application().flow_rate();
        choose(w.data_type_box(), "Natural Gas");
        const std::vector<std::string> gas_units = entries(w.units_flow_rate_1_text());
        EXPECT_NE(gas_units, liquid_units);
        // The gas list differs from the liquid list and offers "std cu-ft". It has as many entries
        // as the flow rate's unit list, and the drop-down shows the flow rate's current unit.
        EXPECT_NE(std::find(gas_units.begin(), gas_units.end(), "std cu-ft"), gas_units.end());
        EXPECT_EQ(w.units_flow_rate_1_text().text(), flow.unit_abbreviation_text());
        EXPECT_EQ(static_cast<int>(gas_units.size()), flow.unit_list_count());
        // Choosing a gas unit in the drop-down stores it on the flow rate.
        choose(w.units_flow_rate_1_text(), "std cu-ft");
        EXPECT_EQ(flow.unit_abbreviation_text(), "std cu-ft");
        // Back to Water, the drop-down is filled with the liquid units again, and it shows
        // whatever unit the flow rate now holds.
        choose(w.data_type_box(), "Water");
        EXPECT_EQ(entries(w.units_flow_rate_1_text()), liquid_units);
        EXPECT_EQ(w.units_flow_rate_1_text().text(), flow.unit_abbreviation_text());
    });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
