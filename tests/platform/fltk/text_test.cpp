#include "program_fixture.h"

#include <FL/Fl.H>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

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

// A user at a keyboard of its own: waits for a top-level window that was not on the screen when
// it was made (a file dialog, which may run another toolkit's loop, so that the program's loop
// and its robot stand still while it shows), gives it the keyboard and types into it. It talks
// to the server on a connection of its own and touches nothing of the program.
class DialogTypist {
public:
    using Typing = std::function<void(Display*)>;

    explicit DialogTypist(Typing typing)
        : display_(XOpenDisplay(nullptr))
    {
        if (display_ == nullptr)
            throw std::runtime_error("no display for the typist");
        const std::set<::Window> before = top_levels();
        thread_ = std::thread([this, before, typing = std::move(typing)] {
            // About thirty seconds.
            for (int tries = 0; tries < 600; ++tries) {
                for (::Window w : top_levels()) {
                    if (!before.contains(w)) {
                        type_into(w, typing);
                        return;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~DialogTypist()
    {
        thread_.join();
        XCloseDisplay(display_);
    }
    DialogTypist(const DialogTypist&) = delete;
    DialogTypist& operator=(const DialogTypist&) = delete;

private:
    // The windows the user sees: no menus or tips, which bypass the window manager.
    std::set<::Window> top_levels() const
    {
        std::set<::Window> out;
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
            return out;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display_, children[i], &a) != 0 && a.map_state == IsViewable
                && a.override_redirect == False)
                out.insert(children[i]);
        }
        XFree(children);
        return out;
    }
    // Under a window manager a top-level window is its frame; the client inside carries WM_STATE.
    ::Window client_inside(::Window w) const
    {
        const Atom wm_state = XInternAtom(display_, "WM_STATE", False);
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, w, wm_state, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data);
        if (data != nullptr)
            XFree(data);
        if (type != None)
            return w;
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        ::Window found = 0;
        if (XQueryTree(display_, w, &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && found == 0; ++i)
                found = client_inside(children[i]);
            XFree(children);
        }
        return found;
    }
    void type_into(::Window w, const Typing& typing)
    {
        // The dialog fills its lists first.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const ::Window client = client_inside(w);
        XRaiseWindow(display_, w);
        XSetInputFocus(display_, client != 0 ? client : w, RevertToParent, CurrentTime);
        const WindowGeometry g = window_geometry(display_, w);
        move_pointer(display_, g.x + g.width / 2, g.y + g.height / 2);
        XSync(display_, False);
        typing(display_);
        XSync(display_, False);
    }

    Display* display_;
    std::thread thread_;
};

void type_slowly(Display* display, const std::string& ascii)
{
    for (char c : ascii) {
        type_text(display, std::string(1, c));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// A folder named "Zürich": the open dialog gives its path as the file system's bytes (UTF-8),
// the file opens, and the caption shows the name in the program's text.
TEST_F(ProgramOnScreen, AFileInAFolderWithANonAsciiNameOpensThroughTheFileDialog)
{
    // The dialogs give the path without "..".
    const std::string directory = std::filesystem::canonical(data_directory()).string();
    const std::string folder = directory + "/Z\xC3\xBCrich";
    std::filesystem::create_directory(folder);
    write_file(folder + "/x.siz", test_file_with("CUSTNAME,", "Z\xFCrich Works"));
    std::unique_ptr<DialogTypist> typist;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Open, and a user who types the path into the dialog", [&] {
        typist = std::make_unique<DialogTypist>([directory](Display* d) {
            type_slowly(d, directory + "/Z");
            press_symbol(d, XK_udiaeresis);
            type_slowly(d, "rich/x.siz");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            press_key(d, XK_Return);
        });
        alt_key(XK_f);
    });
    robot().act("", [&] { press_key(display(), XK_o); });
    robot().wait_until("the file opened",
        [&] { return korvande::SizingSpecification::customer().customer_name().text() == "Z\xFCrich Works"; });
    robot().act("the caption", [&] {
        EXPECT_EQ(main_window()->text(), "ZAVO Sizing Program: " + directory + "/Z\xFCrich/x.siz");
        EXPECT_EQ(title(*main_window()), "ZAVO Sizing Program: " + directory + "/Z\xC3\xBCrich/x.siz");
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
    typist.reset();
}

}  // namespace
}  // namespace screen_test
