/*
 * Two on-screen tests that drive the program's FLTK controls and message boxes through the X
 * server with simulated mouse and keyboard input. Each test queues its steps with robot().act and
 * robot().wait_until, calls robot().start(), and then runs the application's event loop on a frame
 * window until a step destroys that frame. Checks on what a step did sit at the start of the next
 * act, once the events from the earlier step have been handled. robot().finished() then confirms
 * the whole script ran. The controls test builds a form and hooks commands onto its fields. The
 * message box test opens error boxes whose text is too long, then checks how they wrap, scroll and
 * fit on the screen.
 */
#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/command.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/message_text.h"
#include "platform/fltk/visible_text.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/label.h"
#include "ui/controls/text_box.h"
#include "ui/shell/command_button.h"
#include "ui/shell/pluv_popup_window.h"

namespace screen_test {
namespace {

using platform::Window;

// A form of the program's own controls on a grey pop-up over a frame window, driven with the
// mouse and the keyboard through the X server. The keys take the program's way: Tab and Enter
// move between fields, an upper-case box shows capitals, a value reaches its field's focus-loss
// command, the drop-down list opens on Down and takes a click on an entry, Enter on a button
// clicks it, and its question box answers Yes to Enter.
TEST_F(OnScreen, FieldsTakeTypedValuesTabEnterAndClicksAsTheProgramDefinesThem)
{
    platform::FrameWindow frame("Controls", 112, 84, 800, 600);
    korvande::GrayWindow form(frame, "Fields");
    korvande::Label name_label(form, "Name", 20, 18);
    korvande::TextBoxUpperCase name(form, 200, 15, 225);
    korvande::Label value_label(form, "Flow rate", 20, 46);
    korvande::TextBoxRightJustify value(form, 200, 43, 225);
    korvande::DropDownBox units(form, 200, 71, 225);
    // The empty first entry takes index 0, so "LPM" is the third entry (index 2), which is the one
    // the click further down aims at.
    for (const char* entry : {"", "GPM", "LPM", "m3/h"})
        units.add_string(entry);
    korvande::CommandButton ask(form, "Ask", 200, 330);

    std::string committed_value;
    std::string chosen_unit;
    int answer = 0;
    // These commands capture locals by reference. That is valid because application.run returns
    // before the test body leaves scope.
    platform::FunctionCommand value_left([&](Window*) { committed_value = value.text(); });
    platform::FunctionCommand unit_chosen([&](Window*) { chosen_unit = units.text(); });
    platform::FunctionCommand ask_clicked([&](Window*) {
        platform::MessageBox box;
        answer = box.show_question(&form, "Keep the value?", "Question");
    });
    // The value is recorded only when the box loses focus, so the Enter that moves focus on is
    // what fills committed_value.
    value.put_command(platform::WM_KILLFOCUS, value_left);
    units.put_command(platform::WM_COMMAND, unit_chosen);
    ask.put_command(platform::WM_COMMAND, ask_clicked);
    Window::enable_commands();

    // Integer midpoint of the control's screen rectangle; for example, left 200 and right 425 give
    // x 312.
    const auto centre_of = [&](const Window& control) {
        const platform::Rect r = screen_rect(control);
        return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    robot().act("the form shown", [&] { form.show(); });
    robot().wait_until("the form on the screen", [&] { return on_screen(&form); });
    robot().act("a click into the name", [&] {
        const platform::Point p = centre_of(name);
        click(display(), p.x, p.y);
    });
    robot().act("typing", [&] { type_text(display(), "abc"); });
    robot().act("Tab", [&] {
        EXPECT_TRUE(name.has_focus());
        press_key(display(), XK_Tab);
    });
    robot().act("a value, then Enter", [&] {
        EXPECT_EQ(name.text(), "ABC");
        EXPECT_TRUE(value.has_focus());
        type_text(display(), "12.5");
        press_key(display(), XK_Return);
    });
    robot().act("Down on the closed list", [&] {
        EXPECT_EQ(committed_value, "12.5");
        EXPECT_EQ(value.text(), "12.5") << "Enter adds no character";
        EXPECT_TRUE(units.has_focus());
        screenshot("controls_typed", form);
        press_key(display(), XK_Down);
    });
    robot().act("a click on the third entry", [&] {
        EXPECT_TRUE(units.dropped());
        EXPECT_EQ(units.selection(), -1) << "Down opens the list without choosing";
        screenshot("controls_list_open", form);
        const platform::Rect box = screen_rect(units);
        // Each list entry is the font's height plus 2 pixels. With a height of 16, entries are 18
        // pixels and the click lands at top + 25 + 36 + 9 = top + 70, the middle of the third
        // entry.
        const int entry_height = platform::fltk::measure_metrics(units.font().log_font()).height + 2;
        click(display(), box.left + 40, box.top + 24 + 1 + 2 * entry_height + entry_height / 2);
    });
    robot().act("Tab to the button, Enter", [&] {
        EXPECT_FALSE(units.dropped());
        EXPECT_EQ(chosen_unit, "LPM");
        press_key(display(), XK_Tab);
        press_key(display(), XK_Return);
    });
    // show_question blocks inside the button's command, so its box can only be reached as FLTK's
    // modal window, and only once it is shown.
    robot().wait_until("the question box", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
    robot().act("Enter in the box", [&] {
        EXPECT_TRUE(ask.has_focus());
        Fl_Window* box = Fl::modal();
        EXPECT_EQ(window_title(display(), fl_xid(box)), "Question");
        const WindowGeometry g = window_geometry(display(), fl_xid(box));
        // Only the box's own window area is cropped from the full screen grab before saving.
        grab_screen(display()).crop(g.x, g.y, g.width, g.height).save_png(screenshot_path("message_box"));
        press_key(display(), XK_Return);
    });
    robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    robot().act("the frame closed", [&] {
        // Enter in the question box must produce the Yes answer, which the command stored in
        // answer.
        EXPECT_EQ(answer, platform::IDYES);
        EXPECT_TRUE(ask.has_focus()) << "the focus returns where it was";
        frame.destroy();
    });
    // Steps run only after start and while run drives the loop; run returns once the last step
    // destroys the frame.
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

// Searches only the box's direct children and returns the first MessageText among them, or null
// when there is none.
const platform::fltk::MessageText* message_text_of(const Fl_Window& box)
{
    for (int i = 0; i < box.children(); ++i) {
        if (auto* found = dynamic_cast<const platform::fltk::MessageText*>(box.child(i)))
            return found;
    }
    return nullptr;
}

// A message box keeps its text inside it: a file name too long for a line (a path without a
// blank, with "@" and "&" as file names may have) wraps within the box's width, every character
// drawn as it is; a text too long for the screen gives a box no larger than the screen, where the
// text scrolls to its last line under the mouse wheel.
TEST_F(OnScreen, AMessageBoxWrapsALongPathWithinItsWidthAndStaysOnTheScreen)
{
    // Grows the path until it is at least 300 characters, with no blank in it, so wrapping has to
    // break inside the path itself.
    std::string path = "/home/anna@works/Sizings&Quotes";
    while (path.size() < 300)
        path += "/plant_" + std::to_string(path.size());
    struct Case {
        const char* name;
        std::string text;
        bool scrolls;
    };
    std::string many_lines;
    // 200 short lines, enough to make the box taller than the screen so its text scrolls.
    for (int i = 0; i < 200; ++i)
        many_lines += "Line " + std::to_string(i) + " of a long report of what went wrong.\n";
    // At least 5000 characters with no blank: longer than the screen even once wrapped.
    std::string missing_folder = "/home/anna/missing";
    while (missing_folder.size() < 5000)
        missing_folder += "/folder_" + std::to_string(missing_folder.size());
    const std::vector<Case> cases{
        {"long_path", "The file " + path + ".siz could not be written: Permission denied", false},
        {"long_text", many_lines + "The last line.", true},
        {"path_longer_than_the_screen", missing_folder + "\nThe folder does not exist.", true},
    };
    platform::FrameWindow frame("Boxes", 112, 84, 800, 600);
    // show_box lives outside the act because the zero-delay timeout calls it later through a
    // pointer. The act therefore returns at once and the blocking show_error runs from the event
    // loop.
    std::function<void()> show_box;
    robot().act("the frame shown", [&] { frame.show(); });
    robot().wait_until("the frame on the screen", [&] { return on_screen(&frame); });
    for (const Case& c : cases) {
        robot().act(std::string("a box with ") + c.name, [&] {
            show_box = [&] { platform::MessageBox().show_error(&frame, c.text, "File Error"); };
            Fl::add_timeout(
                0.0, [](void* f) { (*static_cast<std::function<void()>*>(f))(); }, &show_box);
        });
        robot().wait_until("the box", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
        robot().act(std::string("the lines of ") + c.name, [&] {
            SCOPED_TRACE(c.name);
            Fl_Window* box = Fl::modal();
            const platform::fltk::MessageText* message = message_text_of(*box);
            ASSERT_NE(message, nullptr);
            EXPECT_LE(message->x() + message->w(), box->w());
            // Sets the message's own font and size so text_advance measures each line as the box
            // draws it.
            fl_font(platform::fltk::MessageText::text_font, platform::fltk::MessageText::text_size);
            std::string joined;
            EXPECT_EQ(message->scrolls(), c.scrolls);
            for (const std::string& line : message->lines()) {
                EXPECT_LE(platform::fltk::text_advance(line), message->lines_width()) << line;
                joined += line;
            }
            // Nothing is lost but the blanks and line ends where lines break.
            std::string expected = platform::fltk::to_utf8(c.text);
            for (std::string* text : {&joined, &expected})
                text->erase(std::remove_if(text->begin(), text->end(), [](char ch) { return ch == ' ' || ch == '\n'; }),
                    text->end());
            EXPECT_EQ(joined, expected);
            // Screen bounds are checked on the outer frame, while screenshots crop the inner
            // window.
            const WindowGeometry g = frame_geometry(display(), fl_xid(box));
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            EXPECT_LE(g.x + g.width, DisplayWidth(display(), DefaultScreen(display())));
            EXPECT_LE(g.y + g.height, DisplayHeight(display(), DefaultScreen(display())));
            const WindowGeometry inside = window_geometry(display(), fl_xid(box));
            grab_screen(display())
                .crop(inside.x, inside.y, inside.width, inside.height)
                .save_png(screenshot_path(std::string("message_box_") + c.name));
        });
        // Called again and again until it is true. Each call that does not yet see the last line
        // turns the wheel 5 steps over the middle of the text. For a box that does not scroll,
        // every line is already shown, so it is true at once.
        robot().wait_until(std::string("the last line of ") + c.name + " in sight", [&] {
            Fl_Window* box = Fl::modal();
            const platform::fltk::MessageText* message = message_text_of(*box);
            // The second value of the shown range is compared with the line count, so this is true
            // once that range reaches the last line.
            if (message->lines_shown().second == message->lines().size())
                return true;
            const WindowGeometry inside = window_geometry(display(), fl_xid(box));
            turn_wheel(
                display(), inside.x + message->x() + message->w() / 2, inside.y + message->y() + message->h() / 2, 5);
            return false;
        });
        robot().act(std::string("the end of ") + c.name, [&] {
            Fl_Window* box = Fl::modal();
            const WindowGeometry inside = window_geometry(display(), fl_xid(box));
            grab_screen(display())
                .crop(inside.x, inside.y, inside.width, inside.height)
                .save_png(screenshot_path(std::string("message_box_end_of_") + c.name));
            // Enter closes the box, and the wait below keeps the next case from finding this box
            // through Fl::modal.
            press_key(display(), XK_Return);
        });
        robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    }
    // Destroying the frame is what ends application.run.
    robot().act("the frame closed", [&] { frame.destroy(); });
    robot().start();
    platform::Application application;
    application.run(frame);
    EXPECT_TRUE(robot().finished());
}

}  // namespace
}  // namespace screen_test
