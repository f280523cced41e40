#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/geometry.h"
#include "platform/pending_work.h"

namespace platform {

class Window;
class WindowWatch;
class FrameWindow;
class ComboBox;

// How a wait for pending work ended.
enum class WaitEnd { done, given_up, timed_out };

// What moves the keyboard focus: a key (Tab, Enter, an arrow), a click, or the program itself
// (a menu command, a window shown, hidden or closed, a control asking for it).
enum class FocusCause { program, keyboard, click };

// The state the whole window system shares: the backend, every live window, the keyboard focus,
// the modal state, the command switch, the cursor and the quit request. It also holds the input
// calls through which a backend delivers what the user does, so that both backends share one
// set of rules:
//
//  - A control's focus loss runs (with its WM_KILLFOCUS command) before a menu command, a click
//    or a window close is handled, so a value being typed is never lost.
//  - A focus request made while a focus loss runs replaces the move in progress. The focus loss
//    can ask what moves the focus (a key, a click or the program) and where it is going.
//  - A menu command, or a close that is refused, leaves the keyboard where it found it: when the
//    command leaves the focus at the window of the control whose focus loss it ran, that control
//    gets the focus back.
//  - A modal box takes no focus from the program's windows: opening it inside a focus-loss
//    command does not run that command again. When it closes, the focus goes to the window
//    that was receiving it when the box opened (the one a focus move was going to, else the one
//    holding it: a control, or a window itself), else to that control's window, else to the
//    box's owner; the backend gives the keyboard back to that window.
//  - A top-level window hidden or destroyed while it has the keyboard gives it back to the
//    top-level window that had it when this one was shown, else to the front-most pop-up still
//    shown (a topmost one aside), else to its owner; a top-level window gets it back on the
//    control that last had it there, while that control can take it.
//  - While a modal box shows, every window refuses input (application-modal).
//  - Any handler may delete or destroy any window, also the one the input went to, its parent
//    or the focused control; the input then goes no further with it.
class WindowSystem {
public:
    static WindowSystem& instance();

    // Installs a backend and starts from a clean state. Only while no window exists.
    void install(std::unique_ptr<Backend> backend);
    bool has_backend() const { return backend_ != nullptr; }
    Backend& backend();

    int system_metric(int index) const;
    int sizing_handle_height() const;

    // The current cursor; setting returns the previous one.
    int set_cursor(int cursor_id);
    int cursor() const { return cursor_; }

    Window* focus() const { return focus_; }
    void set_focus(Window* target);
    // While a focus loss runs: what moves the focus away, and where it is going (null when it goes
    // to no window). Outside a focus loss: program and null.
    FocusCause focus_move_cause() const { return focus_changing_ ? move_cause_ : FocusCause::program; }
    Window* focus_destination() const { return focus_changing_ ? pending_focus_ : nullptr; }
    bool shift_down() const { return shift_down_; }
    // While a press is delivered: 2 for the second press of a double-click, else 1.
    int click_count() const { return click_count_; }
    bool control_down() const { return control_down_; }

    bool commands_enabled() const { return commands_enabled_; }
    void set_commands_enabled(bool enabled) { commands_enabled_ = enabled; }

    // Modal requests (message boxes, file and print dialogs) run through here.
    bool is_modal() const { return modal_depth_ > 0; }
    int modal_count() const { return modal_count_; }
    void run_modal(Window* owner, const std::function<void()>& request);

    // Waits for the work with a wait box over the window that has the keyboard (else the main
    // window), modal as a message box is: the program repaints and answers the clipboard, the box
    // takes the keys. The work is taken on every work_check_interval; when the user gives up, or
    // time_limit passes first, it is stopped.
    WaitEnd wait_for(
        PendingWork& work, const std::string& title, const std::string& text, std::chrono::milliseconds time_limit);
    static constexpr std::chrono::milliseconds work_check_interval{20};

    // What the print dialogs of this run confirmed last; nothing before the first.
    std::optional<PrintSetup>& kept_print_setup() { return kept_print_setup_; }

    void set_main_window(Window* window) { main_window_ = window; }
    Window* main_window() const { return main_window_; }
    void post_quit() { quit_posted_ = true; }
    bool quit_posted() const { return quit_posted_; }
    void clear_quit() { quit_posted_ = false; }

    const std::vector<Window*>& windows() const { return windows_; }
    Window* find_window(int handle) const;  // null unless the window exists
    bool is_window(int handle) const { return find_window(handle) != nullptr; }
    // The window object with this handle, destroyed or not; null once it has been deleted.
    Window* window_object(int handle) const;
    // Top-level windows that exist, front first; topmost ones stand before the others.
    std::vector<Window*> z_order() const;
    void bring_to_front(Window& top_level);

    // Paints every window that needs it.
    void process_pending();

    // Input, as the user gives it. Each returns false when the input was refused (a modal box
    // is open, or the target cannot take input now).
    //
    // F10, and Alt with the letter a pop-up's title marks, pull that menu of the main window down
    // (F10 its first), from whichever window has the keyboard; a command chosen there runs as a
    // menu command, after the focus loss of the control being left. A key is offered to the
    // focused window's top-level window (on_dialog_key) before it goes to the focused window.
    // Alt+Down on a closed drop-down list opens it, as F4 does; other keys with Alt are refused:
    // the program gives them no meaning.
    bool key(int virtual_key, bool shift, char character, bool control = false, bool alt = false);
    // The left button pressed on the target (with Shift held, the second of a double-click);
    // drag and release follow it, each at a point of the target's client area.
    bool click(Window& target, Point where, bool shift = false, bool double_click = false);
    bool drag(Window& target, Point where);
    bool release(Window& target, Point where);
    // The middle button and the right button pressed on the target, at a point of its client area.
    bool middle_click(Window& target, Point where);
    bool context_menu(Window& target, Point where);
    // The clipboard's text, asked for by the target (request_paste). It is delivered only while
    // the target has kept the focus since it asked: a paste lands where it was asked for, or
    // nowhere. An empty text pastes nothing.
    bool paste(Window& target, std::string_view text);
    bool choose_menu_item(FrameWindow& frame, int id);
    bool menu_command(Window& target, int id);
    bool close_request(Window& top_level);
    bool resize_request(Window& top_level, int width, int height);
    bool scroll_request(Window& target, int bar, int code, int position);
    // The mouse wheel turned over the target by notches, towards the user when positive.
    bool wheel(Window& target, int notches);
    bool choose_list_item(ComboBox& box, int index);

    // Asks the backend for the clipboard's text for the target, which has the focus. One paste at
    // a time: while one is awaited, another request is not made. A paste not answered within
    // paste_wait is given up, so that a clipboard owner that never answers leaves the keys to
    // paste working.
    void request_paste(Window& target, Clipboard which);
    bool paste_pending() const { return paste_target_ != 0; }
    static constexpr std::chrono::milliseconds paste_wait{3000};

    // The selection of a text control changed: when the input has been handled (or the program
    // goes idle), the selection of the focused control whose selection changed, if it still has
    // the focus and its selection is not empty, is offered as X's primary selection. A selection
    // that a press makes and the same press undoes (the focus gained selects the text, the middle
    // button then places the caret) is not offered, so the middle button pastes what another
    // program offers.
    void selection_changed(Window& control);

    // Timers: the action runs once, when the delay has passed by the backend's clock, unless the
    // timer is stopped before; it may run while a modal box shows.
    int start_timer(std::chrono::milliseconds delay, std::function<void()> action);
    void stop_timer(int id);
    // Called by the backend when a timer's delay has passed.
    void timer_expired(int id);
    // A pop-up menu for the window at a point of its client area; modal while it shows. The
    // chosen entry's index, or -1.
    int popup_menu(Window& window, Point where, const std::vector<PopupMenuItem>& items);
    // The main window's menu bar with the pop-up at that position pulled down, modal while it
    // shows; the command chosen runs (choose_menu_item). False when there is no such menu or the
    // main window cannot take input.
    bool pull_down_menu(int position);

    // Runs the focus loss of the focused control when it lies inside scope (anywhere when scope
    // is null): the focus moves to the control's top-level window.
    void commit_focus(const Window* scope);

    // A focus loss that refused its control's text, after telling the user, reports it. During the
    // menu command or close request whose focus loss that was, refused_control names the control
    // (null when none refused, or it is gone) and refused_text the text refused, so that the
    // command can stop there and give the text back.
    void report_refusal(Window& control);
    Window* refused_control() const;
    const std::string& refused_text() const { return refused_text_; }

    // Called by Window only.
    int register_window(Window& window);
    void unregister_window(Window& window);
    void window_shown(Window& top_level);
    void window_hidden_or_disabled(Window& window);
    void window_destroying(Window& window);
    // After root's tree is gone: the focus (or the move in progress) leaves it. windows_deleted
    // moves the focus without running any handler.
    void windows_destroyed(Window& root);
    void windows_deleted(Window& root);

private:
    WindowSystem() = default;
    bool can_focus(const Window* window) const;
    // Gives the focus back to the control when it sits at the control's window.
    void give_focus_back(const WindowWatch& control);
    Window* fallback_focus(Window& leaving) const;
    // Where the keyboard goes when it leaves the window: for a top-level window, back where it came
    // from (see above); for a control, fallback_focus.
    Window* focus_after(Window& leaving) const;
    // The control of the top-level window that last had the keyboard, while it can take it; else
    // the window itself.
    Window* keyboard_place(Window& top_level) const;
    // The middle button (WM_MBUTTONDOWN) or the right one (WM_CONTEXTMENU) pressed on the target.
    bool other_button(Window& target, unsigned message, Point where);
    // The paste awaited is given up.
    void drop_paste();
    // Offers the selection that selection_changed noted, as it stands now.
    void offer_selection();
    // The main window's pop-up that a key opens (F10, or Alt with a title's letter); -1 for none.
    int menu_for_key(int virtual_key, bool shift, bool control, bool alt) const;
    // Where a focus move goes instead of its destination, which is leaving the screen.
    Window* replacement_focus(Window& destination, Window& leaving) const;
    // Moves the focus (or the move in progress) out of the window, and with owned out of the
    // pop-ups it owns too.
    void move_focus_out_of(Window& window, bool with_owned);
    // The command for the message, then the handler, then unless it suppressed it the default
    // processing, each only while the window exists.
    template <typename Handler, typename DefaultProcessing>
    void deliver(Window& target, unsigned message, Handler handler, DefaultProcessing default_processing);

    std::unique_ptr<Backend> backend_;
    std::vector<Window*> windows_;
    std::unordered_map<int, Window*> by_handle_;
    std::vector<Window*> z_order_;
    int next_handle_ = 1;
    Window* focus_ = nullptr;
    Window* pending_focus_ = nullptr;
    bool focus_changing_ = false;
    // The input being delivered, and what started the focus move in progress.
    FocusCause input_cause_ = FocusCause::program;
    FocusCause move_cause_ = FocusCause::program;
    bool shift_down_ = false;
    bool control_down_ = false;
    int click_count_ = 1;
    // The control a paste was asked for (by handle), while it is awaited, and the timer that gives
    // it up.
    int paste_target_ = 0;
    int paste_timer_ = 0;
    // The control whose selection changed since the last offer (by handle), or 0.
    int selection_changed_ = 0;
    std::unordered_map<int, std::function<void()>> timers_;
    int next_timer_ = 1;
    // Menu commands and close requests being handled, and the refusal reported in the latest.
    int command_depth_ = 0;
    int refused_handle_ = 0;
    std::string refused_text_;
    int modal_depth_ = 0;
    int modal_count_ = 0;
    bool commands_enabled_ = false;
    int cursor_ = 32512;
    Window* main_window_ = nullptr;
    std::optional<PrintSetup> kept_print_setup_;
    bool quit_posted_ = false;
};

inline WindowSystem& window_system() { return WindowSystem::instance(); }

}  // namespace platform
