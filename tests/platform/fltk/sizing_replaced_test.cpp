/*
 * Drives the running program through robot steps (menu keys, Next buttons, typing into the file
 * dialog) and checks that windows tied to a sizing leave the screen when that sizing is replaced:
 * by a restart after a failure, by File > Open or by File > New. The SizingReplacedOnScreen
 * fixture adds a list of FLTK's shown windows by title and a File > Open of the test file. Each
 * test brings up a screen or the preview, replaces the sizing and waits until the old windows are
 * gone. It then keeps a screenshot and exits discarding changes, expecting exit code 0.
 */
#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <X11/keysym.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/records/customer.h"
#include "sizing/application/sizing.h"
#include "ui/shell/preview_report_window.h"

namespace screen_test {
namespace {

// What goes off the screen with a sizing that is replaced, as a user sees it.
class SizingReplacedOnScreen : public ProgramOnScreen {
protected:
    // The titles of the FLTK windows on the screen.
    static std::vector<std::string> shown_windows()
    {
        // Walks FLTK's own list of windows and keeps a title only for a window that is both shown
        // and visible. A closed or hidden pop-up no longer counts, and a window without a label is
        // listed with an empty title.
        std::vector<std::string> titles;
        for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
            if (w->shown() && w->visible())
                titles.emplace_back(w->label() != nullptr ? w->label() : "");
        }
        return titles;
    }
    bool shows(const std::string& title) const
    {
        // Takes a fresh list on every call, so a wait_until predicate that uses it sees windows
        // appear and go. When two windows share a title, it stays true while either of them is up.
        for (const std::string& shown : shown_windows()) {
            if (shown == title)
                return true;
        }
        return false;
    }
    void open_test_file()
    {
        // The menu is opened with Alt+F and the item is chosen with O in a separate step.
        robot().act("File > Open", [this] { alt_key(XK_f); });
        robot().act("", [this] { press_key(display(), XK_o); });
        // Typing waits until FLTK has a modal window that is shown, which is the open dialog;
        // otherwise the keys would reach the screen behind it.
        robot().wait_until("the open dialog", [] { return Fl::modal() != nullptr && Fl::modal()->shown(); });
        robot().act("the test file's name typed, Enter", [this] {
            type_text(display(), "air_insertion_turbine.siz");
            press_key(display(), XK_Return);
        });
        // A closed dialog alone is not enough: the wait also needs the customer name read from the
        // file, so the sizing has really been replaced before the next step.
        robot().wait_until("the file opened", [] {
            return Fl::modal() == nullptr
                && korvande::SizingSpecification::customer().customer_name().text() == "Northfield Compressor Works";
        });
    }
};

// A failure that restarts the program takes the screens and the preview off the screen: no
// window is left whose buttons reach the sizing the restart replaced.
TEST_F(SizingReplacedOnScreen, ARestartLeavesNoScreenOrPreviewOnTheScreen)
{
    // Lives outside the robot's steps, so its value survives the restart that repeats the failing
    // step.
    bool failed = false;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().wait_until("Customer Information", [&] { return on_screen(shown_popup("Customer Information")); });
    open_test_file();
    robot().act("Next", [&] { click_button(*shown_popup("Customer Information"), "Application Input"); });
    robot().wait_until("Application Input", [&] { return on_screen(shown_popup("Application Input")); });
    robot().act("Next", [&] { click_button(*shown_popup("Application Input"), "Meter Type"); });
    robot().wait_until("Meter Type", [&] { return on_screen(shown_popup("Meter Type")); });
    // With Meter Type up, the preview is opened as well, so the restart has both a screen and the
    // preview to take down.
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview", [&] { return shows(korvande::PreviewReportWindow::title); });
    robot().act("a failure in the program", [&] {
        // Once: the step is taken again after the restart, and then passes.
        if (!failed) {
            // Checked just before the throw, so Meter Type is known to be up at the failure and
            // its absence afterwards comes from the restart.
            EXPECT_TRUE(shows("Meter Type"));
            failed = true;
            throw std::runtime_error("scripted failure");
        }
    });
    // Exactly one shown window, and it is the main window: every pop-up and the preview have gone.
    robot().wait_until(
        "the main window alone on the screen", [&] { return shown_windows().size() == 1 && on_screen(main_window()); });
    robot().act("the screen kept", [&] {
        screenshot("after_restart", *main_window());
        EXPECT_EQ(shown_popup("Meter Type"), nullptr);
        EXPECT_EQ(shown_popup("Application Input"), nullptr);
        // An empty customer name shows that the sizing after the restart is a fresh one, not the
        // file opened before.
        EXPECT_EQ(korvande::SizingSpecification::customer().customer_name().text(), "");
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// The preview of a sizing goes when File > Open replaces the sizing.
TEST_F(SizingReplacedOnScreen, ThePreviewGoesWhenAnotherSizingIsOpened)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().wait_until("Customer Information", [&] { return on_screen(shown_popup("Customer Information")); });
    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview", [&] { return shows(korvande::PreviewReportWindow::title); });
    open_test_file();
    // The test never closes the preview itself; it must go as a result of the Open.
    robot().wait_until("the preview gone", [&] { return !shows(korvande::PreviewReportWindow::title); });
    robot().act("the screen kept", [&] {
        screenshot("after_open", *main_window());
        EXPECT_EQ(shown_popup(korvande::PreviewReportWindow::title), nullptr);
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// Insufficient Data, up for a sizing without a fluid, goes when File > New or File > Open
// replaces that sizing, and the keyboard is back in Customer Information.
TEST_F(SizingReplacedOnScreen, InsufficientDataGoesWithNewAndOpen)
{
    // The sizing text is the test file with the meter set to In-Line Vortex; below, both fluid
    // entries are emptied.
    std::string sizing = test_file_with("METER   ,", "In-Line Vortex");
    for (const char* keyword : {"FLUID   ,", "FLUIDNAM,"}) {
        const std::size_t at = sizing.find(keyword);
        // A keyword missing from the test file stops the test, since the sizing would then not
        // lack its fluid.
        ASSERT_NE(at, std::string::npos) << keyword;
        // Replaces the keyword and its value, up to but not including the CRLF that ends the line,
        // with the keyword alone, so "FLUID   ,value\r\n" becomes "FLUID   ,\r\n".
        sizing.replace(at, sizing.find("\r\n", at) - at, keyword);
    }
    // New starts from it again.
    write_file(data_directory() + "/default.siz", sizing);
    const std::string notes = "Insufficient Data";
    // Walks from Customer Information through Application Input with Next until Insufficient Data
    // appears; step only tells the waits apart in their descriptions.
    const auto insufficient_data_up = [&](const std::string& step) {
        robot().wait_until(
            "Customer Information " + step, [&] { return on_screen(shown_popup("Customer Information")); });
        robot().act("Next", [&] { click_button(*shown_popup("Customer Information"), "Application Input"); });
        robot().wait_until("Application Input", [&] { return on_screen(shown_popup("Application Input")); });
        robot().act("Next", [&] { click_button(*shown_popup("Application Input"), "Meter Type"); });
        robot().wait_until(notes, [&] { return on_screen(shown_popup(notes)); });
    };
    const auto gone = [&](const std::string& step) {
        robot().wait_until("Insufficient Data gone " + step, [&] { return !shows(notes); });
        robot().wait_until("the keyboard in Customer Information " + step,
            [&] { return has_keyboard(shown_popup("Customer Information")); });
        // step is copied into the action, so the action's use of it does not depend on the
        // caller's string still existing when the action runs.
        robot().act("the screen kept " + step, [&, step] {
            screenshot("insufficient_data_after_" + step, *main_window());
            EXPECT_EQ(shown_popup(notes), nullptr);
            EXPECT_EQ(shown_popup("Application Input"), nullptr);
        });
    };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    // The program starts from the default.siz written above, so the sizing without a fluid is the
    // first one on the screen.
    insufficient_data_up("at the start");
    // File > New replaces the sizing while Insufficient Data is up; the new sizing comes from the
    // same default.siz, so the notes can be raised again afterwards.
    robot().act("File > New", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_n); });
    gone("new");
    insufficient_data_up("after New");
    // Open replaces the sizing a second time, now with the test file.
    open_test_file();
    gone("open");
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
