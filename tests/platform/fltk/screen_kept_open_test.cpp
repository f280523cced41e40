/*
 * Two tests drive the program through its Window menu with a Robot and check that an "Order Code
 * Buildup" screen left open goes away when a choice on an earlier screen changes what it would
 * show. Each test writes a default.siz made by test_file_with with "Insertion Turbine" for its
 * METER entry. It then opens screens in an order that leaves the buildup screen under the one
 * where the choice is made. The lambdas only queue steps, and those steps run from FLTK's loop
 * once run_program starts it. run_program is called within the test body, so the locals the steps
 * capture by reference outlive them.
 */
#include "program_fixture.h"

#include <X11/keysym.h>

#include <string>

#include "platform/fltk/fltk_text.h"
#include "sizing/application/sizing.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/meter_type_window.h"

namespace screen_test {
namespace {

// "Order Code Buildup" left open under "Meter Type" while another technology is chosen there: it
// leaves the screen with the meter type it showed, and Window > Order Code Buildup shows the new
// one's rows, its order code and no way on to "Calibration Info".
TEST_F(ProgramOnScreen, AnOrderCodeScreenLeftOpenShowsTheTechnologyChosenOverIt)
{
    // The turbine is the starting meter, so picking "In-Line Vortex" later changes the technology.
    write_file(data_directory() + "/default.siz", test_file_with("METER   ,", "Insertion Turbine"));

    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    show_from_window_menu(XK_a, "Application Input");
    show_from_window_menu(XK_m, "Meter Type");
    show_from_window_menu(XK_o, "Order Code Buildup");
    // Meter Type is asked for a second time after Order Code Buildup, so it comes to the front
    // with the buildup screen still shown beneath it.
    show_from_window_menu(XK_m, "Meter Type");
    // A function rather than a stored pointer: the popup is looked up at each call, because the
    // steps run long after this line, when the window exists.
    const auto technologies
        = [] { return &dynamic_cast<korvande::MeterTypeWindow&>(*shown_popup("Meter Type")).meter_type_box(); };
    robot().act("Down on the technologies' list", [&] {
        EXPECT_NE(shown_popup("Order Code Buildup"), nullptr) << "left open under Meter Type";
        EXPECT_TRUE(technologies()->has_focus());
        // The next step waits until the list reports that it is dropped open after this key.
        press_key(display(), XK_Down);
    });
    robot().wait_until("the list open", [&] { return technologies()->dropped(); });
    robot().act("a click on \"In-Line Vortex\"", [&] {
        korvande::DropDownBox& list = *technologies();
        EXPECT_EQ(list.item_text(1), "In-Line Vortex");
        const platform::Rect box = screen_rect(list);
        // An entry is the font's line height plus 2 pixels. The click goes 24 + 1 pixels below the
        // box's top, one entry further, then half an entry, which is the middle of item 1. With a
        // 14-pixel line, entries are 16 high and the click lands at top + 25 + 16 + 8 = top + 49.
        const int entry_height = platform::fltk::measure_metrics(list.font().log_font()).height + 2;
        click(display(), box.left + 40, box.top + 24 + 1 + entry_height + entry_height / 2);
    });
    // No step closes the buildup screen: the choice alone has to take it away.
    robot().wait_until(
        "Order Code Buildup gone with the turbine", [&] { return shown_popup("Order Code Buildup") == nullptr; });
    show_from_window_menu(XK_o, "Order Code Buildup");
    robot().act("the vortex's rows", [&] {
        auto& screen = dynamic_cast<korvande::CodeBuildupWindow&>(*shown_popup("Order Code Buildup"));
        screenshot("order_code_after_another_technology", screen);
        // The current order now holds the vortex, so its categories and order code are what the
        // reopened screen must match.
        korvande::MeterType& vortex = *korvande::SizingSpecification::current()->order().meter_type();
        EXPECT_EQ(screen.meter_type_box().text(), "In-Line Vortex");
        EXPECT_EQ(screen.control_group(1).label().text(), vortex.category_array().front()->category_name());
        EXPECT_EQ(screen.order_code_box().text(), vortex.order_code());
        ASSERT_NE(screen.next_button(), nullptr);
        // The Next button exists but stays disabled: the vortex offers no way on to "Calibration
        // Info".
        EXPECT_FALSE(screen.next_button()->is_enabled());
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// With the file shown in the main window, Water chosen on "Application Input" replaces the turbine's
// rotors: "Order Code Buildup" goes at the choice, and shown again it offers the liquid's rotor.
TEST_F(ProgramOnScreen, AnOrderCodeScreenGoesWhenAFluidOfTheOtherKindIsChosen)
{
    write_file(data_directory() + "/default.siz", test_file_with("METER   ,", "Insertion Turbine"));
    // Alt with the menu's letter opens the menu in one step. The item's letter goes in a later
    // step, once the menu is drawn and the screen has settled.
    const auto menu_item = [&](KeySym menu, KeySym letter, const std::string& what) {
        robot().act(what, [&, menu] { alt_key(menu); });
        robot().act("", [&, letter] { press_key(display(), letter); });
    };
    const auto window_item = [&](KeySym letter, const std::string& title) {
        menu_item(XK_w, letter, "Window > " + title);
        // A window counts as shown only once it holds the keyboard, not merely once it is mapped.
        robot().wait_until(title + " on the screen", [&, title] { return has_keyboard(shown_popup(title)); });
    };

    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    // File Display is turned on first, so the file is shown in the main window during the choice.
    menu_item(XK_d, XK_f, "Display > File Display");
    window_item(XK_a, "Application Input");
    window_item(XK_m, "Meter Type");
    window_item(XK_o, "Order Code Buildup");
    window_item(XK_a, "Application Input");
    const auto fluids = [] {
        return &dynamic_cast<korvande::CustomerApplicationWindow&>(*shown_popup("Application Input")).data_type_box();
    };
    robot().act("W on the fluids' list", [&] {
        EXPECT_NE(shown_popup("Order Code Buildup"), nullptr) << "left open under Application Input";
        // The focus is set on the control's window directly. The next step waits for it to arrive
        // before any key is pressed.
        fluids()->control_window().set_focus();
    });
    robot().wait_until("the fluids' list has the keyboard", [&] { return fluids()->has_focus(); });
    // The next wait expects this W to leave "Water" as the fluids list's text.
    robot().act("", [&] { press_key(display(), XK_w); });
    robot().wait_until("Water chosen", [&] { return fluids()->text() == "Water"; });
    robot().wait_until(
        "Order Code Buildup gone with the gas rotors", [&] { return shown_popup("Order Code Buildup") == nullptr; });
    window_item(XK_o, "Order Code Buildup");
    robot().act("the liquid's rotor", [&] {
        auto& screen = dynamic_cast<korvande::CodeBuildupWindow&>(*shown_popup("Order Code Buildup"));
        EXPECT_EQ(screen.control_group(3).text_box().text(), "L1");
        // The screen's order code must be the one the current order now holds.
        EXPECT_EQ(screen.order_code_box().text(), korvande::SizingSpecification::current()->order().order_code());
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
