#pragma once
#include "screen_session.h"

#include <FL/Fl_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "platform/fltk/fltk_backend.h"
#include "platform/geometry.h"
#include "platform/window.h"
#include "screen_session.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/zavo_starter.h"

namespace screen_test {

// The on-screen backend, freshly installed, and a Robot to drive it.
class OnScreen : public ::testing::Test {
protected:
    void SetUp() override;

    platform::fltk::FltkBackend& backend() { return *backend_; }
    Robot& robot() { return robot_; }
    Display* display() const { return robot_.display(); }

    // The program's windows.
    static platform::Window* main_window();
    static platform::Window* shown_popup(const std::string& title);
    bool on_screen(const platform::Window* top_level) const;
    // The window is on the screen with the keyboard: under a window manager, the active window.
    bool has_keyboard(const platform::Window* top_level) const;
    // Where the top-level window stands, with the window manager's frame.
    WindowGeometry geometry(const platform::Window& top_level) const;
    // The screen rectangles, frames included, of the program's shown top-level windows that stand
    // above this one (a notification window stays above the screens).
    std::vector<platform::Rect> rects_above(const platform::Window& top_level) const;
    // The X window that shows the top-level window; 0 while it is not shown.
    ::Window x_window(const platform::Window& top_level) const;
    std::string title(const platform::Window& top_level) const;
    // A control's rectangle on the screen, as the core places it.
    platform::Rect screen_rect(const platform::Window& control) const;
    // A top-level window's client-area rectangle on the screen.
    platform::Rect client_screen_rect(const platform::Window& top_level) const;

    // Input: a click into the middle of the window's button with this caption (the test fails
    // when there is none); a key with Alt held over the main window (the menu bar's mnemonics), a screenshot kept as an
    // artifact.
    void click_button(const platform::Window& window, const std::string& caption);
    // The screen rectangles of the window's visible controls other than static texts.
    std::vector<platform::Rect> boxed_rects(const platform::Window& window) const;
    void alt_key(KeySym key);
    // Steps: Window > the item of this letter, and the window of this title shown with the keyboard.
    void show_from_window_menu(KeySym letter, const std::string& title);
    Image screenshot(const std::string& name, const platform::Window& top_level) const;

private:
    platform::fltk::FltkBackend* backend_ = nullptr;
    Robot robot_;
};

// The whole program on the on-screen backend, on a copy of its data files, driven by a Robot.
class ProgramOnScreen : public OnScreen {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program until it ends (the robot's last step should end it); its exit status.
    int run_program();
    // Steps: File > Exit, then No when the program asks to save the sizing.
    void exit_discarding();
    // The bytes of the test sizing (air through an insertion turbine) with the line of one
    // keyword ("CUSTNAME,") given another value.
    std::string test_file_with(const std::string& keyword, const std::string& value) const;
    // Clears what one run of the program leaves in the process's shared objects.
    static void reset_program_state();
    const std::string& data_directory() const { return data_directory_; }
    std::string print_file() const { return data_directory_ + "/printed.ps"; }

private:
    korvande::KorvandeScreenViews screens_;
    std::unique_ptr<korvande::ZavoStarter> starter_;
    std::string data_directory_;
};

// A file's bytes; a file made of bytes.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// Checks on the screen that a boxed control (text box, drop-down box, button, list, rich edit)
// stands where the core placed it: along each edge of its rectangle the screen shows its frame,
// and just outside it the window's background. A drop-down box is checked on its closed box's
// top, left and right edges, a list on its whole rows. Outside an edge, the places that other controls cover
// (neighbours, in the same screen coordinates) are not looked at. Controls without a frame (static texts, check boxes)
// are skipped; false when the control was one of them.
bool expect_outline_at(const Image& screen, const platform::Rect& rect, const platform::Window& control,
    Pixel background, const std::vector<platform::Rect>& neighbours);

// True when the two rectangles share a pixel (a pixel of their one-pixel surroundings included).
bool overlap(const platform::Rect& a, const platform::Rect& b);

// The controls of a window and of its children, in creation order.
std::vector<const platform::Window*> controls_of(const platform::Window& window);

}  // namespace screen_test
