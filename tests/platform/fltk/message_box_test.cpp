#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/fltk/visible_text.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/win32_constants.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/shell/korvande_application.h"

namespace screen_test {
namespace {

// A message box's wrapping, every character one unit wide: the blanks where a line breaks go, as
// many as there are, and a line made by a break neither starts with one nor is left empty; blanks
// within a line, at a paragraph's start and the text's own empty lines stay.
TEST(MessageBoxWrapping, BlanksAtABreakGoAndOthersStay)
{
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"abc  def", 5, {"abc", "def"}},
        {"abc  def", 4, {"abc", "def"}},
        {"abc  def", 3, {"abc", "def"}},
        {"abc  def", 8, {"abc  def"}},
        {"abc def", 7, {"abc def"}},
        {"one two  three four", 9, {"one two", "three", "four"}},
        {"No models qualify.  ", 20, {"No models qualify.  "}},
        {"No models qualify.  ", 18, {"No models qualify."}},
        {"  abc def", 5, {"  abc", "def"}},
        {"a\r\n\r\nb  ", 1, {"a", "", "b"}},
        {"", 5, {""}},
        // A word wider than a line is cut after a separator past half the line, else where it fills it.
        {"/abc/defgh/ij", 6, {"/abc/", "defgh/", "ij"}},
        {"abc  /abcdefgh", 5, {"abc", "/abcd", "efgh"}},
        {"abcdefg  hi", 4, {"abcd", "efg", "hi"}},
        {"\xc3\xa9\xc3\xa9\xc3\xa9  \xc3\xa9\xc3\xa9", 4, {"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::fltk::wrap_lines(c.text, c.width, [](unsigned) { return 1.0; }), c.lines)
            << '"' << c.text << "\" in " << c.width;
    }
}

// The modal box FLTK shows now; null when none.
Fl_Window* shown_box()
{
    Fl_Window* box = Fl::modal();
    return box != nullptr && box->shown() ? box : nullptr;
}

// The buttons of the box, left to right.
std::vector<Fl_Button*> buttons_of(Fl_Window& box)
{
    std::vector<Fl_Button*> buttons;
    for (int i = 0; i < box.children(); ++i) {
        if (auto* button = dynamic_cast<Fl_Button*>(box.child(i)))
            buttons.push_back(button);
    }
    return buttons;
}

std::string focused_label()
{
    const Fl_Widget* focus = Fl::focus();
    return focus != nullptr && focus->label() != nullptr ? focus->label() : "";
}

struct Key {
    KeySym symbol;
    bool shift = false;
};

// Message boxes over a frame window, shown from FLTK's loop as the program shows them.
class BoxOnScreen : public OnScreen {
protected:
    void SetUp() override
    {
        OnScreen::SetUp();
        frame_ = std::make_unique<platform::FrameWindow>("Boxes", 112, 84, 800, 600);
    }
    void TearDown() override { frame_.reset(); }

    // Steps: the frame on the screen.
    void show_frame()
    {
        robot().act("the frame shown", [this] { frame_->show(); });
        robot().wait_until("the frame on the screen", [this] { return on_screen(frame_.get()); });
    }
    // A box opens at the next turn of the loop; its answer goes to answer.
    void open_box(unsigned style, int& answer)
    {
        answer = 0;
        show_box_ = [this, style, &answer] {
            answer = platform::MessageBox().show(
                frame_.get(), "Save changes?", "Question", style | platform::MB_ICONQUESTION);
        };
        Fl::add_timeout(
            0.0, [](void* f) { (*static_cast<std::function<void()>*>(f))(); }, &show_box_);
    }
    // Runs the steps until the last, which closes the frame.
    void run()
    {
        robot().act("the frame closed", [this] { frame_->destroy(); });
        robot().start();
        platform::Application application;
        application.run(*frame_);
        EXPECT_TRUE(robot().finished());
    }

private:
    std::unique_ptr<platform::FrameWindow> frame_;
    std::function<void()> show_box_;
};

// The keys of a message box, as on the desktop: the first button has the keyboard when the box
// opens; Tab, Shift+Tab and the arrows move it round the buttons; Return and Space press the
// button that has it; a button's underlined letter presses that button; Escape answers as the
// close box does where the box has one, and does nothing in a question. No key but the last
// answers: the box stays on the screen until then.
TEST_F(BoxOnScreen, AMessageBoxAnswersWithTheButtonThatHasTheKeyboard)
{
    struct Case {
        const char* name;
        unsigned style;
        std::vector<Key> keys;
        int answer;
    };
    const std::vector<Case> cases{
        {"Return", platform::MB_YESNO, {{XK_Return}}, platform::IDYES},
        {"Tab, Return", platform::MB_YESNO, {{XK_Tab}, {XK_Return}}, platform::IDNO},
        {"Tab, Space", platform::MB_YESNO, {{XK_Tab}, {XK_space}}, platform::IDNO},
        {"Tab, keypad Enter", platform::MB_YESNO, {{XK_Tab}, {XK_KP_Enter}}, platform::IDNO},
        {"Right, Return", platform::MB_YESNO, {{XK_Right}, {XK_Return}}, platform::IDNO},
        {"Down, Up, Space", platform::MB_YESNO, {{XK_Down}, {XK_Up}, {XK_space}}, platform::IDYES},
        {"Tab, Tab, Return", platform::MB_YESNO, {{XK_Tab}, {XK_Tab}, {XK_Return}}, platform::IDYES},
        {"Shift+Tab, Return", platform::MB_YESNO, {{XK_Tab, true}, {XK_Return}}, platform::IDNO},
        {"Tab, Y", platform::MB_YESNO, {{XK_Tab}, {XK_y}}, platform::IDYES},
        {"N", platform::MB_YESNO, {{XK_n}}, platform::IDNO},
        {"Escape in a question, then Tab, Return", platform::MB_YESNO, {{XK_Escape}, {XK_Tab}, {XK_Return}},
            platform::IDNO},
        {"OK/Cancel: Tab, Return", platform::MB_OKCANCEL, {{XK_Tab}, {XK_Return}}, platform::IDCANCEL},
        {"OK/Cancel: Return", platform::MB_OKCANCEL, {{XK_Return}}, platform::IDOK},
        {"OK/Cancel: Escape", platform::MB_OKCANCEL, {{XK_Escape}}, platform::IDCANCEL},
        {"OK: Escape", platform::MB_OK, {{XK_Escape}}, platform::IDOK},
        {"OK: Space", platform::MB_OK, {{XK_space}}, platform::IDOK},
    };
    int answer = 0;
    show_frame();
    for (const Case& c : cases) {
        robot().act(std::string("a box for ") + c.name, [&] { open_box(c.style, answer); });
        robot().wait_until("the box with the keyboard", [&] {
            return shown_box() != nullptr
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(shown_box())));
        });
        robot().act(std::string("the first button has the keyboard: ") + c.name, [&] {
            const std::vector<Fl_Button*> buttons = buttons_of(*shown_box());
            ASSERT_FALSE(buttons.empty());
            EXPECT_EQ(Fl::focus(), buttons.front()) << c.name << ": " << focused_label();
        });
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            robot().act(std::string(c.name) + ": key " + std::to_string(i + 1),
                [&, i] { press_key(display(), c.keys[i].symbol, c.keys[i].shift); });
            if (i + 1 < c.keys.size()) {
                robot().act(std::string(c.name) + ": the box stays",
                    [&, i] { EXPECT_NE(shown_box(), nullptr) << c.name << ": answered by key " << i + 1; });
            }
        }
        robot().wait_until(
            std::string(c.name) + ": the box gone", [&] { return shown_box() == nullptr && answer != 0; });
        robot().act(std::string(c.name) + ": the answer", [&] { EXPECT_EQ(answer, c.answer) << c.name; });
    }
    run();
}

// The keyboard's place shows: the button that has it is drawn with a mark, and Tab moves the mark.
TEST_F(BoxOnScreen, AMessageBoxShowsWhichButtonHasTheKeyboard)
{
    std::vector<Image> before;
    int answer = 0;
    show_frame();
    robot().act("a question", [&] { open_box(platform::MB_YESNO, answer); });
    robot().wait_until("the box", [&] { return shown_box() != nullptr; });
    const auto button_images = [&](const std::string& name) {
        Fl_Window* box = shown_box();
        const WindowGeometry inside = window_geometry(display(), fl_xid(box));
        const Image screen = grab_screen(display());
        screen.crop(inside.x, inside.y, inside.width, inside.height).save_png(screenshot_path(name));
        std::vector<Image> images;
        for (const Fl_Button* b : buttons_of(*box))
            images.push_back(screen.crop(inside.x + b->x(), inside.y + b->y(), b->w(), b->h()));
        return images;
    };
    robot().act("the box as it opens", [&] {
        before = button_images("message_box_focus_on_yes");
        press_key(display(), XK_Tab);
    });
    robot().act("the mark moved", [&] {
        const std::vector<Image> after = button_images("message_box_focus_on_no");
        ASSERT_EQ(before.size(), 2u);
        ASSERT_EQ(after.size(), 2u);
        EXPECT_NE(before[0], after[0]) << "Yes looks the same with the keyboard and without";
        EXPECT_NE(before[1], after[1]) << "No looks the same with the keyboard and without";
        press_key(display(), XK_n);
    });
    robot().wait_until("the box gone", [&] { return shown_box() == nullptr; });
    run();
}

class MessageBoxInProgram : public ProgramOnScreen {
protected:
    void wait_for_box(const std::string& title)
    {
        robot().wait_until("the box " + title, [this, title] {
            Fl_Window* box = shown_box();
            return box != nullptr && window_title(display(), fl_xid(box)) == title
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(box)));
        });
    }
};

// "Save changes?" answered No by Tab, Return: the sizing goes unsaved, its file keeps its bytes.
TEST_F(MessageBoxInProgram, NoByTabAndReturnToSaveChangesKeepsTheFile)
{
    const std::string path = data_directory() + "/" + korvande::KorvandeApplication::test_file_name;
    const std::string bytes = read_file(path);
    const std::string screen_title = korvande::CustomerMaintenanceWindow::title_text;
    robot().wait_until("the first screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    robot().wait_until("the open dialog", [] { return shown_box() != nullptr; });
    robot().act("the test file's name typed, Enter", [&] {
        type_text(display(), korvande::KorvandeApplication::test_file_name);
        press_key(display(), XK_Return);
    });
    robot().wait_until("the file opened", [&] {
        return shown_box() == nullptr
            && main_window()->text().find(korvande::KorvandeApplication::test_file_name) != std::string::npos;
    });
    robot().act("the customer's name changed", [&] {
        auto& screen = dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup(screen_title));
        const platform::Rect r = screen_rect(screen.customer_name_text());
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        type_text(display(), "Acme");
    });
    robot().act("File > New", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_n); });
    wait_for_box("Save changes?");
    robot().act("Tab", [&] { press_key(display(), XK_Tab); });
    robot().act("Return", [&] {
        const Fl_Window* box = shown_box();
        ASSERT_NE(box, nullptr);
        const WindowGeometry inside = window_geometry(display(), fl_xid(box));
        grab_screen(display())
            .crop(inside.x, inside.y, inside.width, inside.height)
            .save_png(screenshot_path("save_changes_no_with_the_keyboard"));
        press_key(display(), XK_Return);
    });
    robot().wait_until("a new sizing", [&] {
        return shown_box() == nullptr
            && main_window()->text().find(korvande::KorvandeApplication::test_file_name) == std::string::npos;
    });
    robot().act("the file kept", [&] { EXPECT_EQ(read_file(path), bytes); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
