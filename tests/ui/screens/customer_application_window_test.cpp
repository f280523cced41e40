/*
 * Builds CustomerApplicationWindow directly on a StateCustomerApplicationInterface, without the
 * shell, and checks its title, captions and creation (Tab) order, and the layout of every control
 * for each fluid choice. It also checks that the window, once enabled, rearranges itself in place
 * to match a freshly built window, and that Tab skips hidden rows. Two tables drive the tests.
 * controls lists each control with its accessor, kind, text, x, width and group. layouts gives,
 * for each fluid, the row of each group, or 0 for hidden. A visible control's y follows from its
 * row: 28 * row - 10 for labels and 28 * row - 13 for boxes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window_system.h"
#include "ui/screens/application_input_fixture.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/state_customer_application_interface.h"

namespace korvande::testing {
namespace {

using Window = CustomerApplicationWindow;

// Indexes LayoutCase::rows. group_count must stay last, since it gives the size of that array.
enum Group {
    app_data,
    name_fluid,
    name_liquid,
    name_gas,
    gravity,
    pipe,
    headings,
    pressure,
    temperature,
    viscosity,
    flow,
    group_count
};
// Decides which control class and which height a row of controls is checked against.
enum class Kind { label, drop_down, text_box, number_box };

// One control: its accessor, what it is, its expected text, x and width, and the group whose row
// sets its y.
struct ControlRow {
    const char* name;
    PluvControl& (*get)(Window&);
    Kind kind;
    const char* text;
    int x;
    int width;  // labels: 15 pixels a character
    Group group;
};

// Writes the name twice: once as the string, and once as a lambda that calls the window accessor
// of that name as a PluvControl&.
#define CONTROL(name) #name, [](Window & w) -> PluvControl& { return w.name(); }

// The window's controls in creation order, as the screen is drawn.
const ControlRow controls[] = {
    {CONTROL(application_data_for), Kind::label, "Application Data for", 30, 300, app_data},
    {CONTROL(data_type_box), Kind::drop_down, "", 200, 250, app_data},
    {CONTROL(name_of_fluid), Kind::label, "Name of Fluid", 30, 195, name_fluid},
    {CONTROL(real_gas_name_box), Kind::drop_down, "", 200, 250, name_fluid},
    {CONTROL(name_of_liquid), Kind::label, "Name of Liquid", 30, 210, name_liquid},
    {CONTROL(name_of_liquid_text), Kind::text_box, "", 200, 200, name_liquid},
    {CONTROL(name_of_gas), Kind::label, "Name of Gas", 30, 165, name_gas},
    {CONTROL(name_of_gas_text), Kind::text_box, "", 200, 200, name_gas},
    {CONTROL(specific_gravity), Kind::label, "Specific Gravity", 30, 240, gravity},
    {CONTROL(specific_gravity_text), Kind::number_box, "", 200, 100, gravity},
    {CONTROL(pipe_size), Kind::label, "Pipe Size", 30, 135, pipe},
    {CONTROL(pipe_size_box_1), Kind::drop_down, "", 200, 200, pipe},
    {CONTROL(pipe_size_box_2), Kind::number_box, "", 405, 100, pipe},
    {CONTROL(minimum_label), Kind::label, "minimum", 215, 105, headings},
    {CONTROL(nominal_label), Kind::label, "nominal", 335, 105, headings},
    {CONTROL(maximum_label), Kind::label, "maximum", 455, 105, headings},
    {CONTROL(units_label), Kind::label, "units", 575, 75, headings},
    {CONTROL(pressure_label), Kind::label, "Pressure", 30, 120, pressure},
    {CONTROL(minimum_pressure_text), Kind::number_box, "", 200, 100, pressure},
    {CONTROL(nominal_pressure_text), Kind::number_box, "", 320, 100, pressure},
    {CONTROL(maximum_pressure_text), Kind::number_box, "", 440, 100, pressure},
    {CONTROL(units_pressure_text), Kind::drop_down, "", 560, 110, pressure},
    {CONTROL(gage_abs_text), Kind::drop_down, "", 680, 80, pressure},
    {CONTROL(temperature_label), Kind::label, "Temperature", 30, 165, temperature},
    {CONTROL(minimum_temperature_text), Kind::number_box, "", 200, 100, temperature},
    {CONTROL(nominal_temperature_text), Kind::number_box, "", 320, 100, temperature},
    {CONTROL(maximum_temperature_text), Kind::number_box, "", 440, 100, temperature},
    {CONTROL(degrees_label), Kind::label, "degrees", 560, 105, temperature},
    {CONTROL(units_temperature_text), Kind::drop_down, "", 635, 50, temperature},
    {CONTROL(viscosity_label), Kind::label, "Viscosity", 30, 135, viscosity},
    {CONTROL(minimum_viscosity_text), Kind::number_box, "", 200, 100, viscosity},
    {CONTROL(nominal_viscosity_text), Kind::number_box, "", 320, 100, viscosity},
    {CONTROL(maximum_viscosity_text), Kind::number_box, "", 440, 100, viscosity},
    {CONTROL(viscosity_uom_label), Kind::label, "centipoise", 560, 150, viscosity},
    {CONTROL(flow_rate_label), Kind::label, "Flow Rate", 30, 135, flow},
    {CONTROL(minimum_flow_rate_text), Kind::number_box, "", 200, 100, flow},
    {CONTROL(nominal_flow_rate_text), Kind::number_box, "", 320, 100, flow},
    {CONTROL(maximum_flow_rate_text), Kind::number_box, "", 440, 100, flow},
    {CONTROL(units_flow_rate_1_text), Kind::drop_down, "", 560, 110, flow},
    {CONTROL(per_symbol_label), Kind::label, " / ", 670, 45, flow},
    {CONTROL(units_flow_rate_2_text), Kind::drop_down, "", 685, 75, flow},
};
#undef CONTROL

// The row of each group by fluid; 0: hidden.
struct LayoutCase {
    // The fluid chosen before the window is built.
    FluidChoice fluid;
    // One entry per Group, in enum order.
    std::array<int, group_count> rows;
};

// Example: for Water, the pipe group is at row 2, so the "Pipe Size" label stands at y = 28 * 2 -
// 10 = 46 and its boxes at 43. Viscosity is shown only for the Ideal Gas entry and the other
// liquid.
const LayoutCase layouts[] = {
    //                                    data fluid liquid gas  SG  pipe head pres temp visc flow
    {{"no fluid type", 0}, {1, 0, 0, 0, 0, 2, 9, 10, 11, 0, 12}},
    {{"Saturated Steam", 1}, {1, 0, 0, 0, 0, 2, 9, 10, 0, 0, 11}},
    {{"Superheated Steam", 2}, {1, 0, 0, 0, 0, 2, 9, 10, 11, 0, 12}},
    {{"Air", 3}, {1, 0, 0, 0, 0, 2, 9, 10, 11, 0, 12}},
    {{"Natural Gas", 4}, {1, 0, 0, 0, 2, 3, 9, 10, 11, 0, 12}},
    {{"Gas, nothing chosen", 5}, {1, 2, 0, 0, 0, 3, 9, 10, 11, 0, 12}},
    {{"Gas, Methane", 5, "Methane"}, {1, 2, 0, 0, 0, 3, 9, 10, 11, 0, 12}},
    {{"Gas, Ideal Gas", 5, "Ideal Gas"}, {1, 2, 0, 3, 4, 5, 9, 10, 11, 12, 13}},
    {{"Water", 6}, {1, 0, 0, 0, 0, 2, 9, 10, 11, 0, 12}},
    {{"Other Liquid (not water)", 7}, {1, 0, 2, 0, 3, 4, 9, 10, 11, 12, 13}},
};

// Builds windows for whatever fluid was chosen last with choose().
class CustomerApplicationWindowTest : public ApplicationInputTest {
protected:
    std::shared_ptr<Window> make_window()
    {
        // Each call makes a new state interface and keeps it in the fixture, so the member always
        // holds the latest one.
        screen = std::make_shared<StateCustomerApplicationInterface>(*main, *sizing);
        // Gives the state the captions that become the Back and Next button texts.
        screen->set_state_manager(captions);
        return std::make_shared<Window>(*main, *screen);
    }

    // What the user sees of each control: hidden, or where it stands.
    static std::string appearance(Window& w)
    {
        std::ostringstream out;
        for (const ControlRow& c : controls) {
            platform::Window& control = c.get(w).control_window();
            out << c.name << ": ";
            if (!control.is_visible())
                out << "hidden";
            else
                out << control.x() << "," << control.y() << " " << control.width() << "x" << control.height();
            out << "\n";
        }
        DropDownWithReadOnlyOption& unit = w.pipe_size_box_3();
        out << "pipe_size_box_3: " << unit.text_box().x() << "," << unit.text_box().y() << " "
            << unit.drop_down_box().x() << "," << unit.drop_down_box().y() << "\n";
        return out.str();
    }

    std::shared_ptr<StateCustomerApplicationInterface> screen;
};

TEST_F(CustomerApplicationWindowTest, TitleCaptionsAndControlsInCreationOrder)
{
    auto w = make_window();
    EXPECT_EQ(w->text(), "Application Input");
    ASSERT_NE(w->back_button(), nullptr);
    ASSERT_NE(w->next_button(), nullptr);
    EXPECT_EQ(w->back_button()->text(), "Customer Information");
    EXPECT_EQ(w->next_button()->text(), "Meter Type");
    // A new window does not rearrange itself until enable_position_adjustment is called.
    EXPECT_FALSE(w->adjust_positions_enabled());

    // The buttons first, then the controls in the order of the table (the Tab order).
    std::vector<const platform::Window*> order;
    for (const ControlRow& c : controls)
        order.push_back(&c.get(*w).control_window());
    const auto& children = w->children();
    auto position = [&](const platform::Window* child) {
        return std::find(children.begin(), children.end(), child) - children.begin();
    };
    // Each control must come after the one before it in the table.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(position(order[i - 1]), position(order[i])) << controls[i].name;
    // The close button comes before every control in the table.
    EXPECT_LT(position(&w->close_button()), position(order.front()));
    // The two parts of pipe_size_box_3 fall between pipe_size_box_2 and the column headings.
    EXPECT_LT(position(&w->pipe_size_box_2()), position(&w->pipe_size_box_3().drop_down_box()));
    EXPECT_LT(position(&w->pipe_size_box_3().text_box()), position(&w->minimum_label()));
}

// Every control of every fluid's layout: its kind, text, place and size; hidden rows hidden,
// their boxes disabled and inactive.
TEST_F(CustomerApplicationWindowTest, LayoutOfEveryFluid)
{
    for (const LayoutCase& layout : layouts) {
        SCOPED_TRACE(layout.fluid.name);
        // The fluid is chosen before the window is built, so the window is laid out for it.
        choose(layout.fluid);
        auto w = make_window();
        for (const ControlRow& c : controls) {
            SCOPED_TRACE(c.name);
            PluvControl& control = c.get(*w);
            platform::Window& window = control.control_window();
            const int row = layout.rows[c.group];
            switch (c.kind) {
            case Kind::label:
                EXPECT_NE(dynamic_cast<Label*>(&control), nullptr);
                EXPECT_EQ(window.height(), 20);
                break;
            case Kind::drop_down:
                EXPECT_NE(dynamic_cast<DropDownBox*>(&control), nullptr);
                EXPECT_EQ(window.height(), 240);
                break;
            case Kind::text_box:
                EXPECT_NE(dynamic_cast<TextBox*>(&control), nullptr);
                EXPECT_EQ(dynamic_cast<TextBoxRightJustify*>(&control), nullptr);
                EXPECT_EQ(window.height(), 25);
                break;
            case Kind::number_box:
                EXPECT_NE(dynamic_cast<TextBoxRightJustify*>(&control), nullptr);
                EXPECT_EQ(window.height(), 25);
                break;
            }
            EXPECT_EQ(window.text(), c.text);
            EXPECT_EQ(window.x(), c.x);
            EXPECT_EQ(window.width(), c.width);
            const bool is_label = c.kind == Kind::label;
            // Row 0 means hidden. Hidden labels are only invisible, while other controls are also
            // disabled and inactive.
            if (row == 0) {
                EXPECT_FALSE(window.is_visible());
                if (!is_label) {
                    EXPECT_FALSE(window.is_enabled());
                    EXPECT_FALSE(control.is_active());
                }
            } else {
                EXPECT_TRUE(window.is_visible());
                EXPECT_TRUE(window.is_enabled());
                EXPECT_TRUE(control.is_active());
                // Example: a flow row of 12 gives y = 28 * 12 - 10 = 326 for the label and 28 * 12
                // - 13 = 323 for the boxes.
                EXPECT_EQ(window.y(), is_label ? 28 * row - 10 : 28 * row - 13);
            }
        }
        // The inside-diameter unit: a drop-down and, 15 pixels narrower, the read-only text shown.
        DropDownWithReadOnlyOption& unit = w->pipe_size_box_3();
        // The unit sits on the pipe row: for example, Natural Gas's row 3 gives y = 28 * 3 - 13 =
        // 71.
        const int y = 28 * layout.rows[pipe] - 13;
        EXPECT_TRUE(unit.is_read_only());
        EXPECT_EQ(unit.drop_down_box().x(), 510);
        EXPECT_EQ(unit.drop_down_box().y(), y);
        EXPECT_EQ(unit.drop_down_box().width(), 60);
        EXPECT_EQ(unit.text_box().x(), 510);
        EXPECT_EQ(unit.text_box().y(), y);
        EXPECT_EQ(unit.text_box().width(), 45);
        EXPECT_TRUE(unit.text_box().is_visible());
    }
}

// A change of fluid rearranges the window in place into the layout a new window has for that
// fluid, from every fluid to every other; a second rearrangement changes nothing.
TEST_F(CustomerApplicationWindowTest, RearrangingMatchesANewWindowFromEveryFluidToEveryOther)
{
    // The appearance of a freshly built window for each fluid, in table order.
    std::vector<std::string> fresh;
    for (const LayoutCase& layout : layouts) {
        choose(layout.fluid);
        fresh.push_back(appearance(*make_window()));
    }
    for (const LayoutCase& from : layouts) {
        choose(from.fluid);
        auto w = make_window();
        // Enabled once; the window is then rearranged through every fluid in turn, from the one it
        // was built for.
        w->enable_position_adjustment();
        for (std::size_t to = 0; to < std::size(layouts); ++to) {
            SCOPED_TRACE(std::string(from.fluid.name) + " to " + layouts[to].fluid.name);
            choose(layouts[to].fluid);
            w->adjust_positions_if_enabled();
            EXPECT_EQ(appearance(*w), fresh[to]);
            // The second rearrangement, called without the check, must leave the appearance as it
            // was.
            w->adjust_positions();
            EXPECT_EQ(appearance(*w), fresh[to]);
        }
    }
}

TEST_F(CustomerApplicationWindowTest, RearrangingWaitsUntilEnabled)
{
    choose({"Water", 6});
    auto w = make_window();
    const std::string water = appearance(*w);
    choose({"Saturated Steam", 1});
    // Not yet enabled, so the window keeps its Water layout.
    w->adjust_positions_if_enabled();
    EXPECT_EQ(appearance(*w), water);
    w->enable_position_adjustment();
    w->adjust_positions_if_enabled();
    EXPECT_FALSE(w->minimum_temperature_text().is_visible());
    // Saturated steam puts the flow rate at row 11: 28 * 11 - 10 = 298.
    EXPECT_EQ(w->flow_rate_label().y(), 28 * 11 - 10);
}

// Keyboard movement never lands in a hidden row: from the last pressure box Tab goes past the
// hidden temperature and viscosity rows of saturated steam to the flow rate.
TEST_F(CustomerApplicationWindowTest, TabSkipsHiddenRows)
{
    choose({"Saturated Steam", 1});
    auto w = make_window();
    w->show();
    w->gage_abs_text().set_focus();
    driver::tab();
    EXPECT_EQ(focus(), &w->minimum_flow_rate_text());
    // Shift+Tab skips the same hidden rows going back.
    driver::shift_tab();
    EXPECT_EQ(focus(), &w->gage_abs_text());
}

}  // namespace
}  // namespace korvande::testing
