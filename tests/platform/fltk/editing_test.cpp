#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <X11/keysym.h>

#include <chrono>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/window_system.h"
#include "clipboard_owner.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/pluv_rich_edit.h"
#include "ui/controls/text_box.h"
#include "ui/shell/pluv_popup_window.h"

namespace screen_test {
namespace {

using platform::Window;

platform::Point centre(const platform::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A clipboard owner answering 1.5 s late: Ctrl+V then Tab at once leaves the text nowhere, not
// in the box left nor in the box reached; Ctrl+V twice in a box that keeps the focus pastes once.
TEST_F(OnScreen, ALatePasteLandsInTheBoxCtrlVWasPressedInOrNowhere)
{
    platform::FrameWindow frame("Paste", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Customer");
    korvande::TextBox name(form, 200, 15, 225);
    korvande::TextBox city(form, 200, 43, 225);
    Window::enable_commands();
    std::unique_ptr<ClipboardOwner> owner;

    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("a slow program holds the clipboard",
        [&] { owner = std::make_unique<ClipboardOwner>("CLIPBOARD", "Acme", std::chrono::milliseconds(1500)); });
    robot().wait_until("the clipboard held", [&] { return owner->owns(); });
    robot().act("a click into the name, Ctrl+V, Tab", [&] {
        const platform::Point p = centre(screen_rect(name));
        click(display(), p.x, p.y);
        press_key_with_control(display(), XK_v);
        press_key(display(), XK_Tab);
    });
    robot().wait_until("the clipboard answered", [&] { return owner->answered() == 1; });
    robot().act("back into the name, Ctrl+V twice", [&] {
        EXPECT_TRUE(city.has_focus());
        const platform::Point p = centre(screen_rect(name));
        click(display(), p.x, p.y);
        press_key_with_control(display(), XK_v);
        press_key_with_control(display(), XK_v);
    });
    robot().wait_until("the text pasted", [&] { return !name.text().empty(); });
    robot().act("the frame closed", [&] {
        EXPECT_EQ(name.text(), "Acme");
        EXPECT_EQ(city.text(), "") << "the late answer went nowhere";
        EXPECT_EQ(owner->answered(), 2);
        EXPECT_FALSE(platform::window_system().paste_pending());
        owner.reset();
        frame.destroy();
    });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

// A clipboard owner that never answers: the paste asked for by Ctrl+V is given up after a while,
// and once another program holds the clipboard, Ctrl+V in the same box pastes its text.
TEST_F(OnScreen, APasteNeverAnsweredIsGivenUpAndCtrlVPastesAgain)
{
    platform::FrameWindow frame("Paste", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Customer");
    korvande::TextBox name(form, 200, 15, 225);
    Window::enable_commands();
    std::unique_ptr<ClipboardOwner> silent;
    std::unique_ptr<ClipboardOwner> answering;
    const auto pending = [] { return platform::window_system().paste_pending(); };

    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("a program that never answers holds the clipboard",
        [&] { silent = std::make_unique<ClipboardOwner>("CLIPBOARD", "Never", std::chrono::hours(1)); });
    robot().wait_until("the clipboard held", [&] { return silent->owns(); });
    robot().act("a click into the name, Ctrl+V", [&] {
        const platform::Point p = centre(screen_rect(name));
        click(display(), p.x, p.y);
        press_key_with_control(display(), XK_v);
    });
    robot().wait_until("the paste asked for", pending);
    robot().wait_until("the paste given up", [&] { return !pending(); });
    robot().act("another program takes the clipboard",
        [&] { answering = std::make_unique<ClipboardOwner>("CLIPBOARD", "Acme", std::chrono::milliseconds(0)); });
    robot().wait_until("the clipboard taken", [&] { return answering->owns(); });
    robot().act("Ctrl+V", [&] {
        EXPECT_TRUE(name.has_focus());
        EXPECT_EQ(name.text(), "");
        press_key_with_control(display(), XK_v);
    });
    robot().wait_until("the text pasted", [&] { return name.text() == "Acme"; });
    robot().act("the frame closed", [&] {
        EXPECT_EQ(silent->answered(), 0);
        silent.reset();
        answering.reset();
        frame.destroy();
    });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

// The middle button pastes the primary selection another program offers; the right button opens
// the edit menu, whose Select All selects; the caret stands at the end of a text wider than the
// box; a letter on a closed drop-down list chooses the next entry beginning with it.
TEST_F(OnScreen, TheEditControlsHabitsWithTheMouseAndTheKeys)
{
    platform::FrameWindow frame("Habits", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Meter");
    korvande::TextBox tag(form, 200, 15, 100);
    korvande::DropDownBox units(form, 200, 43, 120);
    for (const char* unit : {"", "psia", "bar", "psig", "barg"})
        units.add_string(unit);
    Window::enable_commands();
    std::unique_ptr<ClipboardOwner> other_program;
    const auto menu_open = [] { return Fl::grab() != nullptr; };

    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("another program offers a primary selection",
        [&] { other_program = std::make_unique<ClipboardOwner>("PRIMARY", "FT-101", std::chrono::milliseconds(0)); });
    robot().wait_until("the primary selection held", [&] { return other_program->owns(); });
    robot().act("the middle button in the tag", [&] {
        const platform::Point p = centre(screen_rect(tag));
        click(display(), p.x, p.y, 2);
    });
    robot().wait_until("the selection pasted", [&] { return tag.text() == "FT-101"; });
    robot().act("the right button in the tag", [&] {
        EXPECT_TRUE(tag.has_focus());
        const platform::Point p = centre(screen_rect(tag));
        click(display(), p.x, p.y, 3);
    });
    robot().wait_until("the edit menu open", menu_open);
    robot().act("Select All, the menu's last entry", [&] {
        screenshot("edit_menu", form);
        const Fl_Window* menu = Fl::grab();
        click(display(), menu->x() + menu->w() / 2, menu->y() + menu->h() - 8);
    });
    robot().wait_until("the menu closed", [&] { return !menu_open(); });
    robot().act("a text wider than the box typed at its end", [&] {
        EXPECT_EQ(tag.selected_text(), "FT-101");
        other_program.reset();
        press_key(display(), XK_End);
        type_text(display(), std::string(30, 'x'));
    });
    robot().act("the caret checked, Tab to the units", [&] {
        EXPECT_EQ(tag.text(), "FT-101" + std::string(30, 'x'));
        // The caret is a line as high as the text; no letter x is as high.
        const Image screen = grab_screen(display());
        const platform::Rect r = screen_rect(tag);
        int tallest = 0;
        for (int x = r.right - 12; x < r.right; ++x) {
            int dark = 0;
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                dark += screen.at(x, y) == Pixel{0, 0, 0} ? 1 : 0;
            tallest = std::max(tallest, dark);
        }
        screenshot("caret_at_the_end", form);
        EXPECT_GE(tallest, 12) << "the caret shows at the box's right edge";
        press_key(display(), XK_Tab);
    });
    robot().act("b, b", [&] {
        EXPECT_TRUE(units.has_focus());
        press_key(display(), XK_b);
    });
    robot().act("b again", [&] {
        EXPECT_EQ(units.text(), "bar");
        press_key(display(), XK_b);
    });
    robot().act("the frame closed", [&] {
        EXPECT_EQ(units.text(), "barg");
        EXPECT_FALSE(units.dropped());
        frame.destroy();
    });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

// The characters of a rich edit stand where its layout puts them, as the caret does: after
// Ctrl+End at the end of a long line, and after a letter typed there, the caret stands just after
// the last letter drawn, and nothing is drawn beyond it.
TEST_F(OnScreen, TheRichEditsCaretStandsRightAfterTheLastCharacterDrawn)
{
    platform::FrameWindow frame("Rich text", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Report");
    korvande::PluvRichEdit edit(form, 10, 10, 740, 200);
    edit.set_text("Comments:\r\nScaling based on:\t114.70 psiA and 70.000 degrees F, 1,500.0 std cu-ft / min at "
                  "full scale");
    Window::enable_commands();
    // On the caret's line: how far the caret stands right of the last dark pixel left of it, and
    // how many dark pixels lie right of it.
    struct Ink {
        int gap = 0;
        int beyond = 0;
    };
    const auto ink_at_caret = [&] {
        const Image screen = grab_screen(display());
        const platform::Rect control = screen_rect(edit);
        const platform::Rect caret = edit.caret_rect();
        const int caret_x = control.left + caret.left;
        const auto dark = [&](int x, int y) {
            const Pixel p = screen.at(x, y);
            return p.red + p.green + p.blue < 3 * 128;
        };
        Ink ink;
        int last_ink = control.left;
        for (int y = control.top + caret.top; y < control.top + caret.bottom; ++y) {
            for (int x = control.left + edit.formatting_rect().left; x < caret_x; ++x) {
                if (dark(x, y))
                    last_ink = std::max(last_ink, x);
            }
            for (int x = caret_x + 1; x < control.right - 2; ++x)
                ink.beyond += dark(x, y) ? 1 : 0;
        }
        ink.gap = caret_x - last_ink;
        return ink;
    };

    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("a click into the text", [&] {
        const platform::Rect r = screen_rect(edit);
        click(display(), r.left + 20, r.top + 8);
    });
    robot().act("Ctrl+End", [&] {
        EXPECT_TRUE(edit.has_focus());
        press_key_with_control(display(), XK_End);
    });
    robot().act("a letter typed at the end", [&] {
        EXPECT_EQ(edit.caret(), edit.length());
        screenshot("rich_edit_end", form);
        const Ink ink = ink_at_caret();
        EXPECT_LE(ink.gap, 2) << "the caret stands right after the last character";
        EXPECT_EQ(ink.beyond, 0);
        type_text(display(), "X");
    });
    robot().act("the frame closed", [&] {
        EXPECT_TRUE(edit.text().ends_with("scaleX"));
        EXPECT_EQ(edit.line_count(), 2);
        screenshot("rich_edit_typed", form);
        const Ink ink = ink_at_caret();
        EXPECT_LE(ink.gap, 2) << "the caret stands right after the typed letter";
        EXPECT_EQ(ink.beyond, 0);
        frame.destroy();
    });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

}  // namespace
}  // namespace screen_test
