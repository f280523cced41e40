#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <filesystem>
#include <string>

#include "foundation/records/customer.h"
#include "platform/application.h"
#include "platform/command.h"
#include "platform/fltk/fltk_text.h"
#include "platform/frame_window.h"
#include "sizing/application/sizing.h"
#include "ui/controls/text_box.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/shell/pluv_popup_window.h"

namespace screen_test {
namespace {

using platform::Window;

// What FLTK draws is UTF-8; the program's bytes from 0x80 to 0x9F are Windows-1252's characters
// there, not control codes.
TEST(FltkText, TheProgramsBytesAreDrawnAndTypedAsWindows1252)
{
    EXPECT_EQ(platform::fltk::to_utf8("\x93"
                                      "Dana\x94 \x80 5 Z\xFCrich"),
        "\u201CDana\u201D \u20AC 5 Z\u00FCrich");
    EXPECT_EQ(platform::fltk::from_utf8("\u201CDana\u201D \u20AC 5 Z\u00FCrich"),
        "\x93"
        "Dana\x94 \x80 5 Z\xFCrich");
    EXPECT_EQ(platform::fltk::from_utf8("\u03B1"), "?");
}

// The keypad with Num Lock types its digits and point; keys of characters beyond ASCII type
// their Windows-1252 bytes, a character Windows-1252 lacks types "?".
TEST_F(OnScreen, KeypadAndNonAsciiKeysTypeTheirCharacters)
{
    platform::FrameWindow frame("Keys", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Typing");
    korvande::TextBox value(form, 200, 15, 225);
    korvande::TextBox name(form, 200, 43, 225);
    std::string committed_value;
    platform::FunctionCommand value_left([&](Window*) { committed_value = value.text(); });
    value.put_command(platform::WM_KILLFOCUS, value_left);
    Window::enable_commands();

    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("a click into the value, 12.5 on the keypad, Enter", [&] {
        const platform::Rect r = screen_rect(value);
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        set_num_lock(display(), true);
        for (KeySym key : {XK_KP_1, XK_KP_2, XK_KP_Decimal, XK_KP_5})
            press_key(display(), key);
        press_key(display(), XK_KP_Enter);
    });
    robot().act("letters beyond ASCII", [&] {
        set_num_lock(display(), false);
        EXPECT_EQ(value.text(), "12.5");
        EXPECT_EQ(committed_value, "12.5");
        EXPECT_TRUE(name.has_focus()) << "Enter on the keypad moves on";
        // The curly quotes' symbols are the publishing keysyms 0xAD2 and 0xAD3.
        for (KeySym key : {KeySym{XK_eacute}, KeySym{XK_udiaeresis}, KeySym{XK_EuroSign}, KeySym{0xAD2}, KeySym{0xAD3},
                 KeySym{XK_Greek_alpha}})
            press_symbol(display(), key);
    });
    robot().act("the frame closed", [&] {
        EXPECT_EQ(name.text(), "\xE9\xFC\x80\x93\x94?");
        screenshot("typed_beyond_ascii", form);
        frame.destroy();
    });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

// A customer name of 300,000 characters: the screens and the main window show what fits of it,
// the program goes on and the name stays whole.
TEST_F(ProgramOnScreen, ASizingWithAVeryLongCustomerNameIsShownAndKeptWhole)
{
    const std::string name(300000, 'N');
    write_file(data_directory() + "/default.siz", test_file_with("CUSTNAME,", name));
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().wait_until(
        "Customer Information on the screen", [&] { return on_screen(shown_popup("Customer Information")); });
    robot().act("the name as the screen shows it", [&] {
        EXPECT_EQ(korvande::SizingSpecification::customer().customer_name().text(), name);
        auto& screen_window = dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup("Customer Information"));
        screenshot("long_customer_name", screen_window);
        // The box shows the name's first characters: dark pixels inside its frame.
        const platform::Rect box = screen_rect(screen_window.customer_name_text());
        const Image inside = grab_screen(display()).crop(box.left + 3, box.top + 3, box.width() - 6, box.height() - 6);
        int dark = 0;
        for (int y = 0; y < inside.height(); ++y) {
            for (int x = 0; x < inside.width(); ++x)
                dark += inside.at(x, y).red < 100 ? 1 : 0;
        }
        EXPECT_GT(dark, 100);
    });
    robot().act("Display > File Display", [&] { alt_key(XK_d); });
    robot().act("", [&] { press_key(display(), XK_f); });
    robot().act("the file as the main window shows it", [&] { screenshot("long_customer_name_file", *main_window()); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(korvande::SizingSpecification::customer().customer_name().text().size(), name.size());
}

// A folder named "Zürich": the open dialog gives its path as the file system's bytes (UTF-8),
// the file opens, and the caption shows the name in the program's text.
TEST_F(ProgramOnScreen, AFileInAFolderWithANonAsciiNameOpensThroughTheFileDialog)
{
    const std::string folder = data_directory() + "/Z\xC3\xBCrich";
    std::filesystem::create_directory(folder);
    write_file(folder + "/x.siz", test_file_with("CUSTNAME,", "Z\xFCrich Works"));
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    // Under a window manager the dialog takes the keyboard once it has been mapped: typing waits for that.
    robot().wait_until("the open dialog with the keyboard", [&] {
        Fl_Window* dialog = Fl::modal();
        return dialog != nullptr && dialog->shown()
            && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
    });
    robot().act("the path typed into the dialog, from its folder", [&] {
        type_text(display(), "Z");
        press_symbol(display(), XK_udiaeresis);
        type_text(display(), "rich/x.siz");
    });
    robot().act("Enter", [&] { press_key(display(), XK_Return); });
    robot().wait_until("the file opened",
        [&] { return korvande::SizingSpecification::customer().customer_name().text() == "Z\xFCrich Works"; });
    robot().act("the caption", [&] {
        const std::string caption = main_window()->text();
        EXPECT_TRUE(caption.starts_with("ZAVO Sizing Program: /") && caption.ends_with("/Z\xFCrich/x.siz")) << caption;
        const std::string shown = title(*main_window());
        EXPECT_TRUE(shown.ends_with("/Z\xC3\xBCrich/x.siz")) << shown;
    });
    // The closed dialog hands the keyboard to "Customer Information", where the opened sizing
    // starts, a moment later.
    robot().wait_until("Customer Information with the keyboard", [&] {
        return !VirtualScreen::has_window_manager()
            || has_input_focus(display(), x_window(*shown_popup("Customer Information")));
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
