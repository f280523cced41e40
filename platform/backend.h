#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_setup.h"
#include "platform/surface.h"

namespace platform {

class Window;
class FrameWindow;

struct MessageBoxRequest {
    Window* owner = nullptr;  // null: the box has no owner
    std::string text;
    std::string title;
    unsigned style = 0;  // MB_* button set and icon
    int language = 0;
    int sublanguage = 0;
};

struct FileFilter {
    std::string description;  // "KORVANDE Report (*.RTF)"
    std::string pattern;  // "*.rtf"
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

struct FileDialogRequest {
    enum class Kind { open, save };
    Kind kind = Kind::open;
    Window* owner = nullptr;
    std::string title;
    std::vector<FileFilter> filters;
    std::string default_extension;
    std::string initial_directory;
    std::string initial_file_name;
};

struct PrintDialogRequest {
    Window* owner = nullptr;
    // What the dialog shows first; a file's path there is a full one.
    PrintSetup setup;
    // False until a print dialog of this run was confirmed: the dialog then offers the spooler's
    // default printer, whatever setup.printer says.
    bool destination_chosen = false;
};

// A box that says what the program is waiting for, with a way to give up.
struct WaitBoxRequest {
    Window* owner = nullptr;  // null: over the screen's middle
    std::string title;
    std::string text;
};

// What changed on a window, so that an on-screen backend can mirror it into its native window.
enum class WindowChange {
    created,
    destroyed,
    text,
    geometry,
    style,
    visibility,
    enabled,
    font,
    focus,
    z_order,
    menu,
    scroll,
    content,  // items, check state, selection, rich text
};

// The desktop's clipboard, and the primary selection that X programs offer what the user
// selects in.
enum class Clipboard { clipboard, primary };

// An entry of a pop-up menu (the edit menu); an empty label is a separator.
struct PopupMenuItem {
    std::string label;
    bool enabled = true;
};

// What a backend supplies: native windows that mirror the core's state, input turned into the
// core's input calls (see WindowSystem), measuring and drawing, and the answers of modal
// requests. All semantics live in the core.
class Backend {
public:
    virtual ~Backend() = default;

    virtual int system_metric(int index) const = 0;
    // How much deeper the window manager's frame is below a window that can be resized than below
    // one of a fixed size (a handle to size it by): 0 where the two frames are alike.
    virtual int sizing_handle_height() const { return 0; }
    // The drawing surface of a window's client area (paint and get_dc).
    virtual Surface& window_surface(Window& window) = 0;
    // A surface that only measures, for layout outside any paint.
    virtual Surface& measuring_surface() = 0;

    // Modal requests: each returns only when the user has answered.
    virtual int message_box(const MessageBoxRequest& request) = 0;
    // The path that file_dialog_step (platform/file_dialog.h) took for a name given in the
    // dialog, or nothing when the dialog was cancelled. The dialog opens in starting_folder.
    virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;
    // The setup the user confirmed (a file's path as typed), or nothing when the dialog was
    // cancelled.
    virtual std::optional<PrintSetup> print_dialog(const PrintDialogRequest& request) = 0;
    // The wait box: modal, with the text over a Cancel button, shown until over() answers true or
    // the user gives up (Cancel, Escape, the close box). over is asked again as soon as a timer's
    // action, which the box's wait runs, has run, and each box asks only its own: a box shown
    // within another's wait leaves the other open. Meanwhile the program's windows repaint and
    // the clipboard is answered.
    virtual void wait_box(const WaitBoxRequest& request, const std::function<bool()>& over) = 0;
    // The device of a confirmed setup (a file's path full). Its failures to reach the file or the
    // printer come as PrintError from its document calls.
    virtual std::unique_ptr<Surface> printer(const PrintSetup& setup) = 0;

    // Waits for input and delivers it through the core's input calls; false when no more input
    // will ever come (the session has ended).
    virtual bool wait_for_input() = 0;

    // The clipboard: a text (the program's 8-bit text, CR LF line ends) put on it, and a request
    // for its text, which comes to the target through WindowSystem::paste, at once or later (an
    // empty text when there is none). The core asks once at a time (WindowSystem::request_paste).
    virtual void put_clipboard_text(Clipboard, std::string_view) { }
    virtual void request_clipboard_text(Window&, Clipboard) { }
    // Whether the clipboard holds a text to paste, as far as can be told without waiting.
    virtual bool clipboard_has_text(Clipboard) { return false; }

    // The core's timers (WindowSystem::start_timer): when the delay has passed, the backend calls
    // WindowSystem::timer_expired with the id, from its wait for input or a modal request's; that
    // wait then ends its turn, so that whatever waits around it sees what the action changed.
    virtual void start_timer(int, std::chrono::milliseconds) { }
    virtual void stop_timer(int) { }

    // A pop-up menu at a point of the window's client area, shown until the user chooses or
    // dismisses it: the chosen entry's index, or -1.
    virtual int popup_menu(Window&, Point, const std::vector<PopupMenuItem>&) { return -1; }
    // The frame's menu bar with the pop-up at that position pulled down, as the keyboard opens it,
    // until the user chooses a command (also from another pop-up of the bar) or dismisses it: the
    // chosen command's id, or -1.
    virtual int pull_down_menu(FrameWindow&, int) { return -1; }

    virtual void window_changed(Window&, WindowChange) { }
    virtual void cursor_changed(int) { }
};

}  // namespace platform
