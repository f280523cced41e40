#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "platform/fltk/native_window.h"
#include "platform/frame_window.h"
#include "platform/menu.h"
#include "platform/window_system.h"

namespace screen_test {
namespace {

using platform::Window;

constexpr int window_menu = 1;  // the Window pop-up's place in the menu bar
constexpr int order_code_buildup = 3;  // and that of its item "Order Code Buildup"

class MenuOnScreen : public ProgramOnScreen {
protected:
    // A point of the main window given from its own area's top left corner (the menu bar's).
    void click_at(int x, int y)
    {
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        click(display(), g.x + x, g.y + y);
    }
    void move_to(int x, int y)
    {
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        move_pointer(display(), g.x + x, g.y + y);
    }
    void wheel_at(int x, int y, int notches)
    {
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        turn_wheel(display(), g.x + x, g.y + y, notches);
    }

    static platform::Menu& core_window_menu()
    {
        auto* frame = dynamic_cast<platform::FrameWindow*>(main_window());
        return *frame->menu()->popup_menu(window_menu);
    }

    // The item of the main window's FLTK menu bar whose label is this text ("&" marks included).
    const Fl_Menu_Item* shown_item(const std::string& label)
    {
        const Fl_Menu_Bar* bar = menu_bar();
        for (const Fl_Menu_Item* item = bar != nullptr ? bar->menu() : nullptr; item != nullptr; ++item) {
            if (item->text == nullptr && (item + 1)->text == nullptr)
                break;
            if (item->text != nullptr && label == item->text)
                return item;
        }
        ADD_FAILURE() << "the menu bar shows no item " << label;
        return nullptr;
    }
    const Fl_Menu_Bar* menu_bar()
    {
        const platform::fltk::NativeWindow* native = backend().native(*main_window());
        for (int i = 0; native != nullptr && i < native->children(); ++i) {
            if (const auto* bar = dynamic_cast<const Fl_Menu_Bar*>(native->child(i)))
                return bar;
        }
        return nullptr;
    }

    static std::vector<std::string> texts_of(const Window& window)
    {
        std::vector<std::string> out;
        for (const Window* control : controls_of(window))
            out.push_back(control->text());
        return out;
    }

    static bool pull_down_open() { return Fl::grab() != nullptr; }
    static bool box_open() { return Fl::modal() != nullptr && Fl::modal()->shown(); }
};

// The sequence that ended the program in the pull-down's code: the Window menu pulled down over
// a grayed item, keys typed into it, the pointer moved off it by the wheel, then BackSpace. The
// keys all go to the open menu; a letter at the end chooses a screen, which opens.
TEST_F(MenuOnScreen, KeysTypedIntoAnOpenMenuAfterThePointerLeftItLeaveTheProgramRunning)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Window > Application Input", [&] { click_at(78, 10); });
    robot().act("", [&] { click_at(179, 55); });
    robot().wait_until("Application Input", [&] { return on_screen(shown_popup("Application Input")); });
    std::vector<std::string> texts_before;
    robot().act("its boxes", [&] { texts_before = texts_of(*shown_popup("Application Input")); });
    robot().act("a click low on the screen", [&] { click_at(629, 551); });
    robot().act("Window", [&] { click_at(78, 10); });
    robot().wait_until("the Window menu pulled down", [&] { return pull_down_open(); });
    robot().act("its grayed Order Code Buildup", [&] {
        EXPECT_FALSE(core_window_menu().is_item_enabled(order_code_buildup));
        click_at(87, 97);
    });
    const auto key = [&](const std::string& name, KeySym symbol, bool shift = false) {
        robot().act(name, [this, symbol, shift] { press_key(display(), symbol, shift); });
    };
    const auto type
        = [&](const std::string& text) { robot().act("type " + text, [this, text] { type_text(display(), text); }); };
    robot().act("the menu is still down", [&] { EXPECT_TRUE(pull_down_open()); });
    key("Home", XK_Home);
    key("Shift+End", XK_End, true);
    key("BackSpace", XK_BackSpace);
    type("1.500,25");
    key("Tab", XK_Tab);
    key("PgUp", XK_Prior);
    robot().act("the wheel up twice, off the menu", [&] { wheel_at(434, 257, -2); });
    key("Home", XK_Home);
    key("Shift+End", XK_End, true);
    key("BackSpace", XK_BackSpace);
    type("abc");
    // A letter chose a screen and the menu closed (which letter the menu takes with the pointer
    // off it depends on when the wheel's moves arrive): Return goes to the screen shown once the
    // window manager has given it the keyboard.
    robot().wait_until("the menu closed", [&] { return !pull_down_open(); });
    robot().wait_until("the screen chosen with the keyboard", [&] {
        Window* focus = platform::window_system().focus();
        return focus != nullptr && has_keyboard(&focus->top_level());
    });
    key("Return", XK_Return);
    robot().act("the program as the keys left it", [&] {
        EXPECT_FALSE(box_open());
        // No key reached a box of the sizing.
        const Window* input = nullptr;
        for (const Window* w : platform::window_system().z_order()) {
            if (w->text() == "Application Input")
                input = w;
        }
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(texts_of(*input), texts_before);
        screenshot("keys_into_open_menu", *main_window());
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// The keys with which the pull-down lost its menu, each with the pointer off the open menu; the
// menu stays down until Escape, and then the program goes on.
TEST_F(MenuOnScreen, KeysThatMoveInAMenuThePointerLeftAreHarmless)
{
    struct Case {
        const char* name;
        int title_x;  // the title pulled down
        std::vector<std::pair<KeySym, bool>> keys;  // with Shift or not
    };
    const std::vector<Case> cases = {
        {"BackSpace", 78, {{XK_BackSpace, false}}},
        {"Shift+Tab", 78, {{XK_Tab, true}}},
        {"Tab past the last title, then Up", 218, {{XK_Tab, false}, {XK_Up, false}}},
        {"BackSpace twice", 218, {{XK_BackSpace, false}, {XK_BackSpace, false}}},
    };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    for (const Case& c : cases) {
        robot().act(std::string(c.name) + ": the menu pulled down", [&] { click_at(c.title_x, 10); });
        robot().wait_until("", [&] { return pull_down_open(); });
        robot().act("the pointer off it", [&] { move_to(434, 257); });
        robot().act("the keys", [&] {
            for (const auto& [symbol, shift] : c.keys)
                press_key(display(), symbol, shift);
        });
        robot().act("", [&] {
            EXPECT_TRUE(pull_down_open()) << c.name;
            press_key(display(), XK_Escape);
        });
        robot().wait_until("the menu closed", [&] { return !pull_down_open(); });
    }
    // Escape and BackSpace at once: the pull-down has ended, the keys still come to it.
    robot().act("Window, then Escape and BackSpace at once", [&] { click_at(78, 10); });
    robot().wait_until("", [&] { return pull_down_open(); });
    robot().act("", [&] {
        move_to(434, 257);
        press_key(display(), XK_Escape);
        press_key(display(), XK_BackSpace);
    });
    robot().wait_until("the menu closed", [&] { return !pull_down_open(); });
    // The menu still chooses.
    robot().act("Window > Application Input", [&] { click_at(78, 10); });
    robot().act("", [&] { click_at(179, 55); });
    robot().wait_until("Application Input", [&] { return on_screen(shown_popup("Application Input")); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// A change of the menu while it is pulled down leaves the open pull-down its items, and shows
// once it has closed; the items enable and gray as the screens need.
TEST_F(MenuOnScreen, AMenuChangedWhilePulledDownShowsOnceItCloses)
{
    const Fl_Menu_Item* items_shown = nullptr;
    const char* label_shown = nullptr;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("the Window menu as the core has it", [&] {
        EXPECT_TRUE(core_window_menu().is_item_enabled(0));
        EXPECT_FALSE(core_window_menu().is_item_enabled(order_code_buildup));
        EXPECT_EQ(shown_item("&Customer Information")->active(), 1);
        EXPECT_EQ(shown_item("&Order Code Buildup")->active(), 0);
    });
    robot().act("Window", [&] { click_at(78, 10); });
    robot().wait_until("the Window menu pulled down", [&] { return pull_down_open(); });
    robot().act("Customer Information grayed, Order Code Buildup enabled, while it is down", [&] {
        items_shown = menu_bar()->menu();
        label_shown = shown_item("&Customer Information")->text;
        core_window_menu().disable_item(0);
        core_window_menu().enable_item(order_code_buildup);
        EXPECT_EQ(menu_bar()->menu(), items_shown);
        EXPECT_EQ(shown_item("&Customer Information")->active(), 1);
        EXPECT_STREQ(label_shown, "&Customer Information");
    });
    // The pull-down draws its items again as the pointer goes over them.
    robot().act("the pointer over the items", [&] { move_to(120, 35); });
    robot().act("", [&] { move_to(120, 55); });
    robot().act("", [&] { move_to(120, 75); });
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the menu closed", [&] { return !pull_down_open(); });
    robot().act("the change shown", [&] {
        EXPECT_EQ(shown_item("&Customer Information")->active(), 0);
        EXPECT_EQ(shown_item("&Order Code Buildup")->active(), 1);
        core_window_menu().enable_item(0);
        core_window_menu().disable_item(order_code_buildup);
        EXPECT_EQ(shown_item("&Customer Information")->active(), 1);
        EXPECT_EQ(shown_item("&Order Code Buildup")->active(), 0);
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
