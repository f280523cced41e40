#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <string>

#include "foundation/records/customer.h"
#include "platform/control.h"
#include "ui/controls/drop_down_box.h"
#include "platform/window_system.h"
#include "foundation/data/notifications_list.h"
#include "sizing/meters/meter_type.h"
#include "sizing/application/sizing.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/shell/notifications_window.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_data_window.h"

namespace screen_test {
namespace {

using platform::Window;

// Where the keyboard goes as windows open and close, as a user finds it: the window the program
// gives the focus to is the active one, with the keyboard, without a click.
class KeyboardFocusOnScreen : public ProgramOnScreen {
protected:
    void wait_for_keyboard(const std::string& title)
    {
        robot().wait_until(title + " with the keyboard", [this, title] { return has_keyboard(shown_popup(title)); });
    }
    // A dialog on the screen: under a window manager it takes the keyboard once it is mapped.
    void wait_for_dialog(const std::string& name)
    {
        robot().wait_until(name + " with the keyboard", [this] {
            Fl_Window* dialog = Fl::modal();
            return dialog != nullptr && dialog->shown()
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
        });
    }
    korvande::CustomerMaintenanceWindow& customer_information() const
    {
        return dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup("Customer Information"));
    }
    void click_into(const platform::Window& control)
    {
        const platform::Rect r = screen_rect(control);
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static bool pull_down_open() { return Fl::grab() != nullptr; }
    // The program starts with a vortex meter far out of range: its Meter Type screen brings
    // notes up.
    void write_vortex_out_of_range() const
    {
        std::string sizing = test_file_with("METER   ,", "In-Line Vortex");
        for (const auto& [keyword, value] : {std::pair{"FMIN    ,", "0.001"}, std::pair{"PMAX    ,", "99999"}}) {
            const std::size_t at = sizing.find(keyword);
            ASSERT_NE(at, std::string::npos) << keyword;
            sizing.replace(at, sizing.find("\r\n", at) - at, std::string(keyword) + value);
        }
        write_file(data_directory() + "/default.siz", sizing);
    }
    // Steps: from the start, Window > Application Input, then Window > Meter Type for a vortex
    // meter far out of range, until its notes have the keyboard.
    void meter_type_with_notes()
    {
        write_vortex_out_of_range();
        robot().wait_until("the main window on the screen", [this] { return on_screen(main_window()); });
        wait_for_keyboard("Customer Information");
        window_item(XK_a, "Application Input");
        wait_for_keyboard("Application Input");
        window_item(XK_m, "Meter Type");
        wait_for_keyboard("Meter Type Notes");
    }
    // Steps: an item of the Window menu, from the keyboard.
    void window_item(KeySym letter, const std::string& title)
    {
        robot().act("Window > " + title, [this] { alt_key(XK_w); });
        robot().act("", [this, letter] { press_key(display(), letter); });
    }
    korvande::ZavoPrintPreviewControl& preview_text() const
    {
        return dynamic_cast<korvande::PreviewReportWindow&>(*shown_popup(korvande::PreviewReportWindow::title))
            .edit_box();
    }
};

// A file chosen in the open dialog: what is typed next lands in the first box of "Customer
// Information", with no click in between.
TEST_F(KeyboardFocusOnScreen, TypingRightAfterFileOpenLandsInTheFirstBoxOfCustomerInformation)
{
    write_file(data_directory() + "/opened.siz", test_file_with("CUSTNAME,", "Opened Works"));
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("a click into the Contact box", [&] { click_into(customer_information().contact_name_text()); });
    robot().act("File > Open", [&] {
        EXPECT_TRUE(customer_information().contact_name_text().has_focus());
        alt_key(XK_f);
    });
    robot().act("", [&] { press_key(display(), XK_o); });
    wait_for_dialog("the open dialog");
    robot().act("the file's name typed, Enter", [&] {
        type_text(display(), "opened.siz");
        press_key(display(), XK_Return);
    });
    robot().wait_until("the file opened",
        [&] { return korvande::SizingSpecification::customer().customer_name().text() == "Opened Works"; });
    robot().act(
        "the focus in the first box", [&] { EXPECT_TRUE(customer_information().customer_name_text().has_focus()); });
    wait_for_keyboard("Customer Information");
    robot().act("a name typed at once", [&] { type_text(display(), "Typed at once"); });
    robot().wait_until("the name in the first box",
        [&] { return customer_information().customer_name_text().text() == "Typed at once"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// A dialog chosen from the main window's menu with the mouse, which makes the main window the
// active one: once the dialog is gone, the screen typed in is active again, with its box.
TEST_F(KeyboardFocusOnScreen, AfterADialogTheScreenTypedInHasTheKeyboardAgainWithItsBox)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("a click into the Contact box, a name typed", [&] {
        click_into(customer_information().contact_name_text());
        type_text(display(), "Lee");
    });
    robot().act("a click on the File menu", [&] {
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        click(display(), g.x + 20, g.y + 12);
    });
    robot().wait_until("the menu pulled down", [&] { return Fl::grab() != nullptr; });
    robot().act("Save As", [&] { press_key(display(), XK_a); });
    wait_for_dialog("the save dialog");
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the dialog gone", [&] { return Fl::modal() == nullptr; });
    wait_for_keyboard("Customer Information");
    robot().act("typing on", [&] {
        EXPECT_TRUE(customer_information().contact_name_text().has_focus());
        EXPECT_EQ(korvande::SizingSpecification::customer().contact_name().text(), "Lee");
        type_text(display(), "Lee Okafor");
    });
    robot().wait_until("the name in the Contact box",
        [&] { return customer_information().contact_name_text().text() == "Lee Okafor"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// Next shows "Application Input" with the keyboard in its first box (the fluid's drop-down list,
// which Down opens); Back gives "Customer Information" the keyboard in the box last typed in.
TEST_F(KeyboardFocusOnScreen, AScreenReachedByNextOrBackTakesTheKeyboardInABox)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("a click into the Contact box, a name typed", [&] {
        click_into(customer_information().contact_name_text());
        type_text(display(), "Lee");
    });
    robot().act("Next", [&] { click_button(customer_information(), "Application Input"); });
    wait_for_keyboard("Application Input");
    robot().act("Down", [&] { press_key(display(), XK_Down); });
    robot().wait_until("the first box's list dropped down", [&] {
        auto& screen = dynamic_cast<korvande::ZavoDataWindow&>(*shown_popup("Application Input"));
        auto* first
            = dynamic_cast<korvande::DropDownBox*>(platform::next_tab_item(screen, &screen.close_button(), false));
        return first != nullptr && first->has_focus() && first->dropped();
    });
    robot().act("Escape, Back", [&] {
        press_key(display(), XK_Escape);
        click_button(*shown_popup("Application Input"), "Customer Information");
    });
    wait_for_keyboard("Customer Information");
    robot().act("typing on", [&] {
        EXPECT_TRUE(customer_information().contact_name_text().has_focus());
        type_text(display(), "Lee Okafor");
    });
    robot().wait_until("the name in the Contact box",
        [&] { return customer_information().contact_name_text().text() == "Lee Okafor"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// A notification window shown over a screen has the keyboard on OK, drawn focused; Return,
// Escape and Space each close it, and what is typed next goes into the screen's box that had the
// keyboard.
TEST_F(KeyboardFocusOnScreen, ANotificationWindowClosedByAKeyGivesTheKeyboardBackToTheScreensBox)
{
    const std::string notes_title = "Meter Type Notes";
    struct Case {
        const char* name;
        KeySym key;
        const char* typed;
    };
    const Case cases[] = {{"Return", XK_Return, "Ann"}, {"Escape", XK_Escape, "Bea"}, {"Space", XK_space, "Cid"}};
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    for (const Case& c : cases) {
        robot().act(std::string("a note shown, to be closed by ") + c.name, [&] {
            korvande::NotificationsList& notes = korvande::MeterType::meter_type_notes();
            notes.add_message("Flow ranges are for the nominal density.");
            notes.display();
        });
        wait_for_keyboard(notes_title);
        robot().act(c.name, [&] {
            auto& notes = dynamic_cast<korvande::NotificationsWindow&>(*shown_popup(notes_title));
            EXPECT_TRUE(notes.ok_button().has_focus());
            if (c.key == XK_Return)
                screenshot("notes_ok_focused", notes);
            press_key(display(), c.key);
        });
        robot().wait_until("the notes closed", [&] { return shown_popup(notes_title) == nullptr; });
        wait_for_keyboard("Customer Information");
        robot().act("typing on", [&] {
            EXPECT_TRUE(customer_information().customer_name_text().has_focus());
            type_text(display(), c.typed);
        });
        robot().wait_until(std::string("the name typed after ") + c.name,
            [&] { return customer_information().customer_name_text().text() == c.typed; });
    }
    robot().act("", [] { korvande::MeterType::meter_type_notes().clear_messages(); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// From a screen, with the pointer on it: Alt+F pulls File down and S saves (the save dialog of a
// new sizing) with the name typed in the screen; F10 pulls File down too, Escape closes it, and
// the screen's box has the keyboard all along.
TEST_F(KeyboardFocusOnScreen, FromAScreenAltFSavesAndF10OpensFile)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("a click into the Contact box, a name typed", [&] {
        click_into(customer_information().contact_name_text());
        type_text(display(), "Lee");
    });
    // Alt+F with the pointer where the click left it (alt_key puts it on the main window's menu bar).
    robot().act("Alt+F", [&] { press_key_with_alt(display(), XK_f); });
    robot().wait_until("File pulled down", [&] { return pull_down_open(); });
    robot().act("S: Save", [&] {
        screenshot("file_menu_from_a_screen", *main_window());
        press_key(display(), XK_s);
    });
    wait_for_dialog("the save dialog");
    robot().act("a name, Return", [&] {
        type_text(display(), "keys.siz");
        press_key(display(), XK_Return);
    });
    robot().wait_until("the dialog gone", [&] { return Fl::modal() == nullptr; });
    robot().act("the sizing saved with the name typed",
        [&] { EXPECT_NE(read_file(data_directory() + "/keys.siz").find("Lee"), std::string::npos); });
    wait_for_keyboard("Customer Information");
    robot().act("F10", [&] {
        EXPECT_TRUE(customer_information().contact_name_text().has_focus());
        press_key(display(), XK_F10);
    });
    robot().wait_until("File pulled down", [&] { return pull_down_open(); });
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the menu closed", [&] { return !pull_down_open(); });
    wait_for_keyboard("Customer Information");
    robot().act("typing on", [&] { type_text(display(), "Ann"); });
    robot().wait_until(
        "the name in the Contact box", [&] { return customer_information().contact_name_text().text() == "Ann"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// The preview opens with its text focused, so that Page Down scrolls it at once; chosen again
// while a screen stands over it, it comes to the front with the keyboard.
TEST_F(KeyboardFocusOnScreen, ThePreviewTakesTheKeyboardWhenItOpensAndWhenItIsChosenAgain)
{
    const std::string preview_title = korvande::PreviewReportWindow::title;
    int scrolled_to = 0;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    wait_for_keyboard(preview_title);
    robot().act("Page Down", [&] {
        EXPECT_TRUE(preview_text().has_focus());
        EXPECT_EQ(preview_text().first_visible_line(), 0);
        press_key(display(), XK_Next);
    });
    robot().wait_until("the text scrolled", [&] { return preview_text().first_visible_line() > 0; });
    robot().act("Window > Customer Information, over the preview", [&] {
        // The first page turned, from the top where the view stood: the caret is not at the end.
        EXPECT_LT(preview_text().caret(), preview_text().length());
        alt_key(XK_w);
    });
    robot().act("", [&] { press_key(display(), XK_c); });
    wait_for_keyboard("Customer Information");
    robot().act("Report > Preview Report again", [&] {
        EXPECT_TRUE(stands_above(display(), x_window(customer_information()), x_window(*shown_popup(preview_title))));
        alt_key(XK_r);
    });
    robot().act("", [&] { press_key(display(), XK_v); });
    wait_for_keyboard(preview_title);
    robot().act("Page Down again", [&] {
        EXPECT_TRUE(preview_text().has_focus());
        EXPECT_TRUE(stands_above(display(), x_window(*shown_popup(preview_title)), x_window(customer_information())));
        scrolled_to = preview_text().first_visible_line();
        press_key(display(), XK_Next);
    });
    robot().wait_until("the text scrolled again", [&] { return preview_text().first_visible_line() > scrolled_to; });
    robot().act("the preview closed", [&] { click_button(*shown_popup(preview_title), "Close"); });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// The preview's buttons from the keyboard: Ctrl+Tab leaves the text for Print, Tab goes on round
// the buttons and back into the text, Ctrl+Shift+Tab reaches Close, and Space presses it.
TEST_F(KeyboardFocusOnScreen, CtrlTabReachesThePreviewsButtonsAndSpacePressesOne)
{
    const std::string preview_title = korvande::PreviewReportWindow::title;
    const auto preview = [&]() -> korvande::PreviewReportWindow& {
        return dynamic_cast<korvande::PreviewReportWindow&>(*shown_popup(preview_title));
    };
    const auto focused = [](const platform::Window& w) { return platform::window_system().focus() == &w; };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    wait_for_keyboard("Customer Information");
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    wait_for_keyboard(preview_title);
    robot().act("Ctrl+Tab", [&] { press_key_with_control(display(), XK_Tab); });
    robot().wait_until("Print focused", [&] { return focused(preview().print_button()); });
    robot().act("Tab three times", [&] {
        for (int i = 0; i < 3; ++i)
            press_key(display(), XK_Tab);
    });
    robot().wait_until("the text focused again", [&] { return focused(preview().edit_box()); });
    robot().act("Ctrl+Shift+Tab", [&] { press_key_with_control(display(), XK_Tab, true); });
    robot().wait_until("Close focused", [&] { return focused(preview().close_button()); });
    robot().act("Space", [&] {
        screenshot("preview_close_focused", preview());
        press_key(display(), XK_space);
    });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    // The keyboard is back in the box of the screen the preview was opened from.
    wait_for_keyboard("Customer Information");
    robot().act("typing on", [&] {
        EXPECT_TRUE(customer_information().customer_name_text().has_focus());
        type_text(display(), "Ann");
    });
    robot().wait_until(
        "the name in the first box", [&] { return customer_information().customer_name_text().text() == "Ann"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// Meter Type reached for a meter type far out of range brings Meter Type Notes up over it: the
// notes are the active window with the keyboard on OK, Escape closes them, and the screen's box
// has the keyboard: Alt+Down opens its list.
TEST_F(KeyboardFocusOnScreen, MeterTypeNotesShownWithTheScreenHaveTheKeyboard)
{
    const auto meter_type = [] { return &dynamic_cast<korvande::MeterTypeWindow&>(*shown_popup("Meter Type")); };
    meter_type_with_notes();
    robot().act("Escape", [&] {
        auto& notes = dynamic_cast<korvande::NotificationsWindow&>(*shown_popup("Meter Type Notes"));
        EXPECT_TRUE(notes.ok_button().has_focus());
        EXPECT_TRUE(stands_above(display(), x_window(notes), x_window(*meter_type())));
        press_key(display(), XK_Escape);
    });
    robot().wait_until("the notes closed", [&] { return shown_popup("Meter Type Notes") == nullptr; });
    wait_for_keyboard("Meter Type");
    robot().act("Alt+Down", [&] {
        EXPECT_TRUE(meter_type()->meter_type_box().has_focus());
        press_key_with_alt(display(), XK_Down);
    });
    robot().wait_until("the list open", [&] { return meter_type()->meter_type_box().dropped(); });
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the list closed", [&] { return !meter_type()->meter_type_box().dropped(); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// File > New from Customer Information with Meter Type open beneath: Meter Type goes, no notes
// come up, and what is typed lands in the first box of Customer Information.
TEST_F(KeyboardFocusOnScreen, NewFromCustomerInformationClosesTheScreensBeneathWithoutNotes)
{
    meter_type_with_notes();
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    wait_for_keyboard("Meter Type");
    window_item(XK_c, "Customer Information");
    wait_for_keyboard("Customer Information");
    robot().act("File > New", [&] {
        EXPECT_NE(shown_popup("Meter Type"), nullptr) << "Meter Type is open beneath";
        alt_key(XK_f);
    });
    robot().act("", [&] { press_key(display(), XK_n); });
    robot().wait_until("Meter Type gone", [&] { return shown_popup("Meter Type") == nullptr; });
    wait_for_keyboard("Customer Information");
    robot().act("a name typed", [&] {
        EXPECT_EQ(shown_popup("Meter Type Notes"), nullptr);
        EXPECT_EQ(shown_popup("Application Input"), nullptr);
        screenshot("after_new_with_screens_beneath", *main_window());
        type_text(display(), "Acme");
    });
    robot().wait_until(
        "the name in the first box", [&] { return customer_information().customer_name_text().text() == "Acme"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
