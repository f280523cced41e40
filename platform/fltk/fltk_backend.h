#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/fltk/fltk_surface.h"
#include "platform/fltk/window_manager.h"

class Fl_Window;

namespace platform::fltk {

class NativeWindow;

// The on-screen backend: every top-level window of the core is an FLTK window inside the frame
// and caption that the window manager draws (the system metrics give their sizes as the window
// manager reports them, 0 without one), so that a window stands on the screen where the core
// places it, frame included; the frame's menu bar and scroll bars are FLTK widgets; the child
// controls are drawn from the core's state and take their input through the core, so that they
// behave as under the test backend. Message boxes and the file and print dialogs are FLTK's,
// each transient for its owner: above it, and given the keyboard.
class FltkBackend : public Backend {
public:
    static constexpr int menu_height = 24;
    static constexpr int scroll_bar_size = 16;

    FltkBackend();
    ~FltkBackend() override;

    int system_metric(int index) const override;
    int sizing_handle_height() const override { return sizing_handle_; }
    Surface& window_surface(Window& window) override;
    Surface& measuring_surface() override { return measuring_; }
    int message_box(const MessageBoxRequest& request) override;
    // A message box of the request placed over one of the backend's own dialogs (over; null:
    // over the request's owner), modal and transient for FLTK's first window; the button pressed.
    int show_box(const MessageBoxRequest& request, const Fl_Window* over) const;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    std::optional<PrintSetup> print_dialog(const PrintDialogRequest& request) override;
    std::unique_ptr<Surface> printer(const PrintSetup& setup) override;
    // The wait box: its text over a Cancel button, which Space and Escape press too; Return does
    // not, so that a key held from the dialog before it gives nothing up.
    // An exception that a handler throws meanwhile leaves the box, and is thrown again from here.
    void wait_box(const WaitBoxRequest& request, const std::function<bool()>& over) override;
    bool wait_for_input() override;
    void window_changed(Window& window, WindowChange change) override;
    void cursor_changed(int cursor_id) override;
    // The X clipboard (Ctrl+C, Ctrl+V) and the primary selection, in UTF-8 with line feeds.
    void put_clipboard_text(Clipboard which, std::string_view text) override;
    // With no owner of the clipboard, nothing comes: the request is answered with no text.
    void request_clipboard_text(Window& target, Clipboard which) override;
    bool clipboard_has_text(Clipboard which) override;
    // FLTK's timeouts, which expire from its waits (the loop's and a dialog's).
    void start_timer(int id, std::chrono::milliseconds delay) override;
    void stop_timer(int id) override;
    // A timeout of this backend expired: the core's action runs, and FLTK's wait that ran it
    // returns (wake_wait).
    void timer_expired(int id);
    // An FLTK pop-up menu where the mouse was last pressed.
    int popup_menu(Window& window, Point where, const std::vector<PopupMenuItem>& items) override;
    // The frame's FLTK menu bar pulls the pop-up down, over whichever window has the keyboard.
    int pull_down_menu(FrameWindow& frame, int position) override;

    // Print dialogs are confirmed at once with this PostScript file, on A4, instead of showing
    // (for runs without a user, as the tests are); cleared, the print dialog shows again.
    void set_print_file(std::string path) { print_file_ = std::move(path); }
    void clear_print_file() { print_file_.reset(); }

    // The FLTK window of a top-level window; null when it has none (yet).
    NativeWindow* native(const Window& top_level) const;
    // What the core painted on a window; null when nothing was.
    const ScreenSurface* painted(const Window& window) const;

    // Runs an input handler: an exception leaves FLTK's callbacks and is thrown again from
    // wait_for_input, outside them.
    void guarded(const std::function<void()>& handler);

    // Makes the shown FLTK window of a window's top level FLTK's first window, of which the next
    // dialog or pop-up FLTK shows is made transient.
    void put_first(Window* window) const;
    // The window manager's frame around a decorated window, as measured at the start.
    const FrameExtents& frame_extents() const { return frame_; }

private:
    void redraw(const Window& window);
    void make_native(Window& window);
    // A control's change may show, move or hide its scroll bar.
    void mirror_control_scroll_bars(Window& window);
    void forget(Window& window);
    void rethrow_pending();
    // Makes FLTK's wait return at once, also when called from its timeouts: FLTK runs the
    // timeouts due before it sleeps, then sleeps to the next input or timeout without letting the
    // loop around it look again at what they changed.
    void wake_wait();

    std::map<int, NativeWindow*> natives_;
    std::map<int, std::unique_ptr<ScreenSurface>> surfaces_;
    // Surfaces of destroyed windows: a paint in progress may still draw on them.
    std::vector<std::unique_ptr<ScreenSurface>> retired_;
    ScreenSurface measuring_{nullptr};
    std::exception_ptr pending_;
    std::optional<std::string> print_file_;
    FrameExtents frame_;
    int sizing_handle_ = 0;
    // A pipe to itself that FLTK watches: a byte written ends FLTK's wait.
    int wake_read_ = -1;
    int wake_write_ = -1;
    // The timers started and not yet expired or stopped.
    std::set<int> timers_;
};

// Opens the X display that DISPLAY names as FLTK's connection; false when DISPLAY is not set or
// the display does not answer. The one connection serves the program from then on: an X server
// resets itself when its last client leaves, so a connection closed before FLTK opened its own
// could leave FLTK's to meet the reset, and end the program.
bool open_display();

// Installs the on-screen backend; the display must be available.
FltkBackend& install_fltk_backend();

}  // namespace platform::fltk
