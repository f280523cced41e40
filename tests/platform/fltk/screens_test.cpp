/*
 * Screen tests for the sizing screens. Each test queues Robot steps that reach a screen through
 * the menus or Next buttons, then type, click, drag and scroll through the X server. The steps
 * then check the values the program's core holds and what the screen shows. ScreensOnScreen adds
 * look_at_screen, which waits until a screen is shown and fully painted, compares its geometry and
 * title on the server with the window's own, saves a screenshot and checks the outlines of its
 * controls. click_into and application_input serve the steps. Every test ends by declining to
 * save, either by hand or through exit_discarding, runs the program and expects status 0.
 */
#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "foundation/measures/triple_pressure.h"
#include "platform/fltk/native_window.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "ui/screens/customer_application_window.h"
#include "ui/shell/pluv_message_box.h"

namespace screen_test {
namespace {

using platform::Window;

// The background colour that expect_outline_at compares each control's outline against.
constexpr Pixel grey_background{212, 208, 200};

// The customer application held by the sizing specification, which the checks read after each
// input.
korvande::CustomerApplication& application() { return korvande::SizingSpecification::customer_application(); }

class ScreensOnScreen : public ProgramOnScreen {
protected:
    // Steps: wait for the screen's window, keep its screenshot and check that every boxed
    // control stands where the core placed it.
    void look_at_screen(const std::string& title, const std::string& shot)
    {
        // title is captured by value because the step runs after this call has returned.
        robot().wait_until(title + " on the screen", [this, title] { return on_screen(shown_popup(title)); });
        // Painted, with nothing left to paint: the window it replaced has gone from the screen and
        // every exposure that left has been drawn.
        robot().wait_until(title + " painted", [this, title] {
            const Window* w = shown_popup(title);
            if (!on_screen(w))
                return false;
            // XSync first, so events the server still holds reach FLTK before Fl::ready is asked.
            XSync(display(), False);
            // Fl::ready() at zero means no event is waiting, and zero damage on the native window
            // means it has nothing left to redraw.
            return Fl::ready() == 0 && backend().native(*w)->damage() == 0;
        });
        robot().act(title + " as the screen shows it", [this, title, shot] {
            const Window& screen_window = *shown_popup(title);
            const WindowGeometry g = geometry(screen_window);
            // The window's size on the server must equal the size the program gave it.
            EXPECT_EQ(g.width, screen_window.width());
            EXPECT_EQ(g.height, screen_window.height());
            EXPECT_EQ(this->title(screen_window), title);
            screenshot(shot, screen_window);
            const Image screen = grab_screen(display());
            int boxed = 0;
            const std::vector<platform::Rect> boxes = boxed_rects(screen_window);
            // A notification window stays in front of the screens: what it covers is not looked at.
            const std::vector<platform::Rect> above = rects_above(screen_window);
            for (const Window* control : controls_of(screen_window)) {
                const platform::Rect r = screen_rect(*control);
                // A control under such a window is skipped and counts neither way.
                if (std::any_of(above.begin(), above.end(), [&](const platform::Rect& a) { return overlap(a, r); }))
                    continue;
                if (expect_outline_at(screen, r, *control, grey_background, boxes))
                    ++boxed;
            }
            // More than three outlined controls are needed, so a screen drawn blank or only partly
            // drawn fails.
            EXPECT_GT(boxed, 3) << title;
        });
    }
    void click_into(const Window& control)
    {
        const platform::Rect r = screen_rect(control);
        // The middle of the control in screen coordinates: a control from 100 to 200 across is
        // clicked at 150.
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    korvande::CustomerApplicationWindow& application_input()
    {
        return dynamic_cast<korvande::CustomerApplicationWindow&>(*shown_popup("Application Input"));
    }
};

TEST_F(ScreensOnScreen, ApplicationInputTakesTypedValuesIntoTheSizingAndRefusesLetters)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Window > Application Input", [&] { alt_key(XK_w); });
    // The item's letter goes in its own step, after the menu has been drawn.
    robot().act("", [&] { press_key(display(), XK_a); });
    look_at_screen("Application Input", "application_input_air");
    robot().act("a click into the minimum pressure, Tab", [&] {
        click_into(application_input().minimum_pressure_text());
        // Tab from the minimum must land in the nominal pressure, which the next step checks.
        press_key(display(), XK_Tab);
    });
    robot().act("a nominal pressure, Tab", [&] {
        EXPECT_TRUE(application_input().nominal_pressure_text().has_focus());
        type_text(display(), "77");
        press_key(display(), XK_Tab);
    });
    // Later steps capture this by reference. run_program runs within this function, so it outlives
    // them.
    double maximum_before = 0;
    robot().act("letters in the maximum pressure, Tab", [&] {
        EXPECT_EQ(application().pressure().nominal_value(), 77.0);
        EXPECT_TRUE(application_input().maximum_pressure_text().has_focus());
        maximum_before = application().pressure().maximum_value();
        // Letters make the text invalid. Tab tries to leave the field, and the next step waits for
        // the modal box this brings up.
        type_text(display(), "12abc");
        press_key(display(), XK_Tab);
    });
    robot().wait_until("the numeric-value box", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
    robot().act("Enter in the box", [&] {
        Fl_Window* box = Fl::modal();
        EXPECT_EQ(window_title(display(), fl_xid(box)), korvande::PluvNumericValueMessage::title);
        const WindowGeometry g = window_geometry(display(), fl_xid(box));
        // The grab is cropped to the box's geometry on the server, so the screenshot shows only
        // the box.
        grab_screen(display()).crop(g.x, g.y, g.width, g.height).save_png(screenshot_path("field_validation"));
        press_key(display(), XK_Return);
    });
    // Under a window manager the keyboard comes back to the screen a moment after the box goes.
    robot().wait_until("the box gone, Application Input with the keyboard",
        [&] { return Fl::modal() == nullptr && has_keyboard(shown_popup("Application Input")); });
    robot().act("the letters typed over, Tab", [&] {
        // The refused text left the maximum as it was before the letters.
        EXPECT_EQ(application().pressure().maximum_value(), maximum_before) << "letters change nothing";
        // The focus is back in the refused box, its text selected: typing replaces it.
        EXPECT_TRUE(application_input().maximum_pressure_text().has_focus());
        EXPECT_EQ(application_input().maximum_pressure_text().selected_text(), "12abc");
        type_text(display(), "90");
        press_key(display(), XK_Tab);
    });
    robot().act("Next", [&] {
        EXPECT_EQ(application().pressure().maximum_value(), 90.0);
        // The button is found by "Meter Type", the screen it leads to, and look_at_screen then
        // waits for that screen.
        click_button(application_input(), "Meter Type");
    });
    look_at_screen("Meter Type", "meter_type_air");
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().wait_until("the question to save", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
    // N answers No to the question to save, so the test file stays as it was.
    robot().act("No", [&] { press_key(display(), XK_n); });
    EXPECT_EQ(run_program(), 0);
}

// A click into another box while leaving the first minimum of an empty row: the row fills, and the
// focus goes where the user clicked, so what is typed next lands there.
TEST_F(ScreensOnScreen, AClickAfterAFirstMinimumPutsTheFocusWhereTheUserClicked)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Window > Application Input", [&] { alt_key(XK_w); });
    robot().act("", [&] { press_key(display(), XK_a); });
    robot().wait_until("Application Input on the screen", [&] { return on_screen(shown_popup("Application Input")); });
    robot().act("80 into the empty minimum pressure", [&] {
        // The minimum starts empty, which makes this the first minimum of an empty row.
        EXPECT_TRUE(application().pressure().minimum_is_null());
        click_into(application_input().minimum_pressure_text());
        type_text(display(), "80");
    });
    robot().act("a click into the maximum, 120", [&] {
        // The click leaves the minimum while the row fills, and the typing goes wherever the focus
        // lands.
        click_into(application_input().maximum_pressure_text());
        type_text(display(), "120");
    });
    robot().act("Tab", [&] {
        // The focus is still in the maximum after the click and the typing, so "120" landed there.
        EXPECT_TRUE(application_input().maximum_pressure_text().has_focus());
        press_key(display(), XK_Tab);
    });
    robot().act("File > Exit", [&] {
        EXPECT_EQ(application().pressure().minimum_value(), 80.0);
        // The row filled from the first minimum, giving the nominal 80 as well, while the maximum
        // kept the typed 120.
        EXPECT_EQ(application().pressure().nominal_value(), 80.0);
        EXPECT_EQ(application().pressure().maximum_value(), 120.0);
        screenshot("click_after_first_minimum", application_input());
        alt_key(XK_f);
    });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().wait_until("the question to save", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
    robot().act("No", [&] { press_key(display(), XK_n); });
    EXPECT_EQ(run_program(), 0);
}

// The pipe sizes run past what the open list shows: its scroll bar and the wheel reach the last
// size, which a click chooses.
TEST_F(ScreensOnScreen, ThePipeSizeListScrollsToItsLastEntryWhichAClickChooses)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("Window > Application Input", [&] { alt_key(XK_w); });
    robot().act("", [&] { press_key(display(), XK_a); });
    robot().wait_until("Application Input on the screen", [&] { return on_screen(shown_popup("Application Input")); });
    // Returns a reference that is looked up at each call, since the window exists only once the
    // steps run.
    const auto pipe_sizes = [this]() -> platform::ComboBox& { return application_input().pipe_size_box_1(); };
    // The list's scroll bar on the screen.
    const auto bar_on_screen = [this, pipe_sizes] {
        // The bar's rect is relative to the client area, so the client's screen corner is added: a
        // client at x 300 and a bar at left 150 give 450.
        const platform::Rect client = client_screen_rect(application_input());
        const platform::Rect bar = pipe_sizes().list_scroll_bar_rect();
        return platform::Rect{
            client.left + bar.left, client.top + bar.top, client.left + bar.right, client.top + bar.bottom};
    };
    robot().act("a click on the pipe-size box", [&] {
        const platform::Rect r = screen_rect(pipe_sizes());
        // The click lands half a selection field below the box's top, inside the field that opens
        // the list.
        click(display(), (r.left + r.right) / 2, r.top + platform::ComboBox::selection_field_height / 2);
    });
    int last_top = 0;
    robot().act("the scroll bar's thumb dragged to its end", [&] {
        platform::ComboBox& box = pipe_sizes();
        ASSERT_TRUE(box.dropped());
        EXPECT_EQ(box.top_index(), 0) << "the list opens on the selection, the first entry";
        // The highest top index. With 30 sizes and 10 visible rows it is 20, and above zero means
        // the list must scroll.
        last_top = box.count() - box.visible_rows();
        EXPECT_GT(last_top, 0);
        screenshot("pipe_size_list_open", application_input());
        const platform::Rect bar = bar_on_screen();
        ASSERT_FALSE(bar.is_empty());
        // Outside its arrows the bar is the slider's trough and thumb, not the list's white.
        const Image screen = grab_screen(display());
        const Pixel middle = screen.at((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
        // The bar's middle is not white, so the bar is drawn there and not the list's rows.
        EXPECT_NE(middle, (Pixel{255, 255, 255}));
        // The thumb starts below the up arrow, as high as the bar is wide.
        press_button(display(), (bar.left + bar.right) / 2, bar.top + bar.width() + 3);
    });
    // The press, both moves and the release go in separate steps, so the list handles each before
    // the next.
    robot().act("", [&] {
        const platform::Rect bar = bar_on_screen();
        move_pointer(display(), (bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2);
    });
    robot().act("", [&] {
        const platform::Rect bar = bar_on_screen();
        // The pointer moves 40 pixels past the bar's bottom, so the thumb reaches its end however
        // long the list is.
        move_pointer(display(), (bar.left + bar.right) / 2, bar.bottom + 40);
    });
    robot().act("", [&] { release_button(display()); });
    robot().act("the wheel up over the list", [&] {
        platform::ComboBox& box = pipe_sizes();
        EXPECT_EQ(box.top_index(), last_top);
        const platform::Rect bar = bar_on_screen();
        // Two notches up, 40 pixels left of the bar, over the list's rows. Each notch scrolls
        // wheel_scroll_lines rows.
        turn_wheel(display(), bar.left - 40, (bar.top + bar.bottom) / 2, -2);
    });
    robot().act("a click on the bar's down arrow", [&] {
        // The arrow's square is the bar's width high, so its middle lies half a width above the
        // bottom. With 3 lines a notch and last_top 20, the top is now 14.
        EXPECT_EQ(pipe_sizes().top_index(), last_top - 2 * platform::wheel_scroll_lines);
        const platform::Rect bar = bar_on_screen();
        click(display(), (bar.left + bar.right) / 2, bar.bottom - bar.width() / 2);
    });
    robot().act("the wheel down to the end", [&] {
        // The down arrow scrolled one row.
        EXPECT_EQ(pipe_sizes().top_index(), last_top - 2 * platform::wheel_scroll_lines + 1);
        const platform::Rect bar = bar_on_screen();
        // Five notches always exceed the 2 * wheel_scroll_lines - 1 rows left, so the list stops
        // at last_top.
        turn_wheel(display(), bar.left - 40, (bar.top + bar.bottom) / 2, 5);
    });
    std::string last_entry;
    robot().act("a click on the last entry", [&] {
        platform::ComboBox& box = pipe_sizes();
        EXPECT_EQ(box.top_index(), last_top);
        last_entry = box.item_text(box.count() - 1);
        screenshot("pipe_size_list_end", application_input());
        const platform::Rect client = client_screen_rect(application_input());
        const platform::Rect row = box.entry_rect(box.count() - 1);
        ASSERT_FALSE(row.is_empty());
        // entry_rect is relative to the client area as well. The click lands 20 pixels into the
        // last row, at its middle height.
        click(display(), client.left + row.left + 20, client.top + (row.top + row.bottom) / 2);
    });
    robot().act("the box shows the last size", [&] {
        platform::ComboBox& box = pipe_sizes();
        EXPECT_FALSE(box.dropped());
        EXPECT_EQ(box.text(), last_entry);
        // The choice reached the sizing: the pipe's nominal size holds the same text.
        EXPECT_EQ(application().pipe().nominal_size()->selected_option_text(), last_entry);
        screenshot("pipe_size_last_chosen", application_input());
    });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().wait_until("the question to save", [&] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
    robot().act("No", [&] { press_key(display(), XK_n); });
    EXPECT_EQ(run_program(), 0);
}

// The five screens in turn, each reached with its predecessor's Next button, on the sizing of
// an in-house calibrated insertion turbine (the only meter with a "Calibration Info" screen).
TEST_F(ScreensOnScreen, EveryScreenShowsItsControlsWhereTheCorePlacesThem)
{
    // The insertion-turbine file replaces any default.siz, so the program starts on a sizing that
    // has all five screens.
    std::filesystem::copy_file(data_directory() + "/air_insertion_turbine.siz", data_directory() + "/default.siz",
        std::filesystem::copy_options::overwrite_existing);
    struct Screen {
        const char* title;
        const char* shot;
    };
    const Screen screens[] = {{"Customer Information", "screen_1_customer_information"},
        {"Application Input", "screen_2_application_input"}, {"Meter Type", "screen_3_meter_type"},
        {"Order Code Buildup", "screen_4_order_code_buildup"}, {"Calibration Info", "screen_5_calibration_info"}};
    // Queues a look at each screen, followed, except after the last, by a click on the button
    // named for the next screen.
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        look_at_screen(screens[i].title, screens[i].shot);
        if (i + 1 < std::size(screens)) {
            // Copied into strings because the lambda runs after the loop has ended.
            const std::string here = screens[i].title;
            const std::string next = screens[i + 1].title;
            robot().act("Next: " + next, [this, here, next] { click_button(*shown_popup(here), next); });
        }
    }
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
