/*
 * Keeps the program-wide window registry and drives input, focus, painting, timers and modal boxes
 * over an installed Backend. Handles map back to window objects, so callers can check a window
 * again after running handlers. Input entry points refuse while a modal box runs and go through
 * deliver(), which runs the command, the handler and then the default processing, checking the
 * window between steps. set_focus runs focus-loss handlers with focus_changing_ set; requests made
 * meanwhile only replace pending_focus_, which destruction, hiding and modal boxes also redirect
 * before the move completes.
 */
#include "platform/window_system.h"

#include <algorithm>
#include <utility>

#include "foundation/data/value_guard.h"
#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/frame_window.h"
#include "platform/menu.h"
#include "platform/platform_error.h"
#include "platform/text_editor.h"
#include "platform/window.h"

namespace platform {

namespace {

using korvande::FlagGuard;
using korvande::ValueGuard;
using CauseGuard = ValueGuard<FocusCause>;

}  // namespace

// A function-local static, created on first use and shared by every window.
WindowSystem& WindowSystem::instance()
{
    static WindowSystem system;
    return system;
}

// Throws while any window is registered, because those windows belong to the old backend.
// Otherwise it resets the per-backend state, so handles and timer ids restart at 1.
void WindowSystem::install(std::unique_ptr<Backend> backend)
{
    if (!windows_.empty())
        throw PlatformError("install: windows of the previous backend still exist");
    backend_ = std::move(backend);
    z_order_.clear();
    next_handle_ = 1;
    focus_ = nullptr;
    pending_focus_ = nullptr;
    focus_changing_ = false;
    input_cause_ = FocusCause::program;
    move_cause_ = FocusCause::program;
    shift_down_ = false;
    control_down_ = false;
    click_count_ = 1;
    paste_target_ = 0;
    paste_timer_ = 0;
    selection_changed_ = 0;
    timers_.clear();
    next_timer_ = 1;
    modal_depth_ = 0;
    modal_count_ = 0;
    commands_enabled_ = false;
    cursor_ = IDC_ARROW;
    main_window_ = nullptr;
    quit_posted_ = false;
    kept_print_setup_.reset();
}

Backend& WindowSystem::backend()
{
    if (!backend_)
        throw PlatformError("no window-system backend is installed");
    return *backend_;
}

int WindowSystem::system_metric(int index) const
{
    if (!backend_)
        throw PlatformError("no window-system backend is installed");
    return backend_->system_metric(index);
}

int WindowSystem::sizing_handle_height() const
{
    if (!backend_)
        throw PlatformError("no window-system backend is installed");
    return backend_->sizing_handle_height();
}

// Returns the previous cursor; without a backend it only records the new one.
int WindowSystem::set_cursor(int cursor_id)
{
    const int previous = cursor_;
    cursor_ = cursor_id;
    if (backend_)
        backend_->cursor_changed(cursor_id);
    return previous;
}

// Top-level windows join the z-order at the back; bring_to_front moves them forward later.
int WindowSystem::register_window(Window& window)
{
    windows_.push_back(&window);
    if (window.is_top_level())
        z_order_.push_back(&window);
    by_handle_[next_handle_] = &window;
    return next_handle_++;
}

void WindowSystem::unregister_window(Window& window)
{
    std::erase(windows_, &window);
    by_handle_.erase(window.handle());
    std::erase(z_order_, &window);
    if (focus_ == &window)
        focus_ = nullptr;
    if (pending_focus_ == &window)
        pending_focus_ = nullptr;
    if (main_window_ == &window)
        main_window_ = nullptr;
}

// Unlike window_object, this also drops objects whose window was destroyed but not deleted.
Window* WindowSystem::find_window(int handle) const
{
    Window* w = window_object(handle);
    return w != nullptr && w->exists() ? w : nullptr;
}

Window* WindowSystem::window_object(int handle) const
{
    const auto it = by_handle_.find(handle);
    return it == by_handle_.end() ? nullptr : it->second;
}

// Front first, leaving out destroyed windows that are still registered.
std::vector<Window*> WindowSystem::z_order() const
{
    std::vector<Window*> result;
    for (Window* w : z_order_) {
        if (w->exists())
            result.push_back(w);
    }
    return result;
}

// Example: with [T (topmost), A, B], bringing B forward gives [T, B, A], while a topmost window
// goes to index 0.
void WindowSystem::bring_to_front(Window& top_level)
{
    std::erase(z_order_, &top_level);
    auto at = z_order_.begin();
    if (!top_level.is_topmost()) {
        at = std::find_if(z_order_.begin(), z_order_.end(), [](Window* w) { return !w->is_topmost(); });
    }
    z_order_.insert(at, &top_level);
    if (backend_)
        backend_->window_changed(top_level, WindowChange::z_order);
}

bool WindowSystem::can_focus(const Window* window) const { return window != nullptr && window->accepts_input(); }

// Null is always accepted and clears the focus. Otherwise focus_ is cleared and the target is
// parked in pending_focus_, so handlers see no focus and can redirect the move. The old window's
// WM_KILLFOCUS, on_kill_focus and default_focus_lost each run only while it still exists. Whatever
// pending_focus_ holds at the end is checked again, becomes its top level's last control, and gets
// WM_SETFOCUS, on_set_focus and on_control_focused, each only while it still holds the focus.
void WindowSystem::set_focus(Window* target)
{
    if (target != nullptr && !can_focus(target))
        return;
    if (focus_changing_) {
        // A request made while a focus loss runs replaces the move in progress.
        pending_focus_ = target;
        return;
    }
    if (target == focus_)
        return;
    // A paste asked for goes nowhere once the focus moves.
    drop_paste();
    // The focus loss may delete or destroy any window, the one losing the focus included; a
    // window deleted or destroyed meanwhile leaves the move in progress (see move_focus_out_of).
    const WindowWatch old(focus_);
    focus_ = nullptr;
    pending_focus_ = target;
    {
        focus_changing_ = true;
        // When the block ends, the guards put focus_changing_ back to false and move_cause_ back
        // to program.
        FlagGuard guard(focus_changing_, false);
        // The cause of the input that started the move, read by replacement_focus while the
        // handlers run.
        move_cause_ = input_cause_;
        CauseGuard cause_guard(move_cause_, FocusCause::program);
        if (Window* w = old.window())
            w->run_command(WM_KILLFOCUS, nullptr);
        if (Window* w = old.window())
            w->on_kill_focus();
        if (Window* w = old.window())
            w->default_focus_lost();
    }
    Window* next = pending_focus_;
    pending_focus_ = nullptr;
    if (!can_focus(next))
        next = nullptr;
    focus_ = next;
    if (next != nullptr && !next->is_top_level())
        next->top_level().last_focused_control_ = next->handle();
    // object() rather than window(): the backend also hears of a destroyed but still undeleted
    // window losing the focus.
    if (Window* w = old.object(); w != nullptr && backend_)
        backend_->window_changed(*w, WindowChange::focus);
    if (next == nullptr)
        return;
    bring_to_front(next->top_level());
    if (backend_)
        backend_->window_changed(*next, WindowChange::focus);
    const WindowWatch receiving(next);
    next->run_command(WM_SETFOCUS, nullptr);
    if (Window* w = receiving.window(); w != nullptr && focus_ == w)
        w->on_set_focus();
    if (Window* w = receiving.window(); w != nullptr && focus_ == w && !w->is_top_level())
        w->top_level().on_control_focused(*w);
}

// Moves the focus from a control to its top-level window, so the control's focus-loss handlers
// run; with a scope, this happens only when the control lies inside that scope. If the top level
// cannot take the focus, the focus is cleared.
void WindowSystem::commit_focus(const Window* scope)
{
    if (focus_ == nullptr || focus_->is_top_level())
        return;
    if (scope != nullptr && !scope->contains(*focus_))
        return;
    Window& top = focus_->top_level();
    if (can_focus(&top)) {
        set_focus(&top);
    } else {
        set_focus(nullptr);
    }
}

// Records only while a menu command or close request runs; their guards reset refused_handle_ to 0
// afterwards.
void WindowSystem::report_refusal(Window& control)
{
    if (command_depth_ == 0)
        return;
    refused_handle_ = control.handle();
    refused_text_ = control.text();
}

Window* WindowSystem::refused_control() const
{
    Window* control = refused_handle_ != 0 ? window_object(refused_handle_) : nullptr;
    return control != nullptr && control->exists() ? control : nullptr;
}

// Example: for a control in pop-up P owned by frame F, with P disabled, P is tried first, then F.
// A frame leaving gives null.
Window* WindowSystem::fallback_focus(Window& leaving) const
{
    // A control's window, else a pop-up's owner, then that one's owner and so on.
    Window* candidate = leaving.is_top_level() ? leaving.parent() : &leaving.top_level();
    while (candidate != nullptr && !can_focus(candidate)) {
        candidate = candidate->is_top_level() ? candidate->parent() : nullptr;
    }
    return candidate;
}

// A leaving top-level window hands the keyboard first to the window it came from when shown.
// Failing that, it goes to the front-most non-topmost pop-up outside it, and then to its owner
// chain. keyboard_place restores that window's last focused control.
Window* WindowSystem::focus_after(Window& leaving) const
{
    if (!leaving.is_top_level())
        return fallback_focus(leaving);
    const auto usable = [&](Window* w) { return w != nullptr && !leaving.holds(*w) && can_focus(w); };
    if (Window* came_from = find_window(leaving.keyboard_came_from_); usable(came_from))
        return keyboard_place(*came_from);
    // Pop-ups stand above their owner: the front-most one is the window the user sees on top.
    for (Window* w : z_order_) {
        if (w->kind() == WindowKind::popup && !w->is_topmost() && usable(w))
            return keyboard_place(*w);
    }
    return fallback_focus(leaving);
}

Window* WindowSystem::keyboard_place(Window& top_level) const
{
    Window* control = find_window(top_level.last_focused_control_);
    return control != nullptr && top_level.contains(*control) && can_focus(control) ? control : &top_level;
}

// Stores a handle rather than a pointer, and 0 when the keyboard was nowhere or already inside
// this window or its owned pop-ups.
void WindowSystem::window_shown(Window& top_level)
{
    Window* had = focus_changing_ ? pending_focus_ : focus_;
    top_level.keyboard_came_from_ = had != nullptr && !top_level.holds(*had) ? had->top_level().handle() : 0;
}

// While a move runs, only its target is redirected, because set_focus will finish the move;
// otherwise the focus moves now. with_owned also covers owned pop-ups, as destruction needs, while
// hiding and disabling pass false.
void WindowSystem::move_focus_out_of(Window& window, bool with_owned)
{
    const auto inside
        = [&](const Window* w) { return w != nullptr && (with_owned ? window.holds(*w) : window.contains(*w)); };
    if (focus_changing_) {
        if (inside(pending_focus_))
            pending_focus_ = replacement_focus(*pending_focus_, window);
        return;
    }
    if (inside(focus_))
        set_focus(focus_after(window));
}

// When the focus is being moved by a key and the control it was headed for is taken away, the tab
// item next to that control, in the direction Shift gives, is tried before focus_after.
Window* WindowSystem::replacement_focus(Window& destination, Window& leaving) const
{
    // A key's move goes on in its direction past a control taken away under it, so that the
    // keyboard stays among the controls.
    if (move_cause_ == FocusCause::keyboard && !destination.is_top_level() && destination.parent() != nullptr) {
        Window* next = next_tab_item(*destination.parent(), &destination, shift_down_);
        if (next != &destination && can_focus(next))
            return next;
    }
    return focus_after(leaving);
}

void WindowSystem::window_hidden_or_disabled(Window& window) { move_focus_out_of(window, false); }

// Destroying the main window posts a quit before the focus leaves it.
void WindowSystem::window_destroying(Window& window)
{
    if (main_window_ == &window)
        post_quit();
    move_focus_out_of(window, true);
}

void WindowSystem::windows_destroyed(Window& root)
{
    // A focus loss run as the windows went may have asked for the focus inside them again.
    if (focus_changing_) {
        if (pending_focus_ != nullptr && !pending_focus_->exists())
            pending_focus_ = focus_after(root);
        return;
    }
    if (focus_ != nullptr && !focus_->exists())
        set_focus(focus_after(root));
}

// This runs from a destructor, so focus_ is set directly instead of through set_focus and no
// handler runs; only the backend hears of the change.
void WindowSystem::windows_deleted(Window& root)
{
    if (main_window_ == &root)
        post_quit();
    if (pending_focus_ != nullptr && !pending_focus_->exists())
        pending_focus_ = fallback_focus(root);
    if (focus_ == nullptr || focus_->exists())
        return;
    Window* old = focus_;
    focus_ = fallback_focus(root);
    if (backend_)
        backend_->window_changed(*old, WindowChange::focus);
    if (focus_ == nullptr)
        return;
    bring_to_front(focus_->top_level());
    if (backend_)
        backend_->window_changed(*focus_, WindowChange::focus);
}

// Candidates for the focus after the box, in order: the control, its top-level window, then the
// owner. The first that can take the focus wins.
void WindowSystem::run_modal(Window* owner, const std::function<void()>& request)
{
    // Where the focus goes when the box closes: the window receiving it now (a control, or a
    // window itself), else that control's window, else the owner. Each may be deleted while the
    // box shows.
    Window* receiving = focus_changing_ ? pending_focus_ : focus_;
    const WindowWatch control(receiving);
    const WindowWatch active(receiving != nullptr ? &receiving->top_level() : nullptr);
    const WindowWatch box_owner(owner);
    // modal_depth_ counts boxes open now and is restored on an exception; modal_count_ only grows,
    // letting callers such as take_focus_for_click notice that a box opened.
    ++modal_depth_;
    ++modal_count_;
    try {
        request();
    } catch (...) {
        --modal_depth_;
        throw;
    }
    --modal_depth_;
    Window* next = nullptr;
    for (const WindowWatch* candidate : {&control, &active, &box_owner}) {
        next = candidate->window();
        if (can_focus(next))
            break;
    }
    if (!can_focus(next))
        return;
    if (focus_changing_) {
        // The move in progress goes on to it; the focus loss that opened the box may still ask
        // for another place.
        pending_focus_ = next;
        return;
    }
    set_focus(next);
    // The box had the backend's keyboard: its window takes it back, also when the focus stayed.
    if (focus_ != nullptr && backend_)
        backend_->window_changed(*focus_, WindowChange::focus);
}

// Returns the focus to the control that commit_focus took it from, but only while the focus still
// sits exactly on that control's top-level window and no move runs, so a handler that moved the
// focus elsewhere wins.
void WindowSystem::give_focus_back(const WindowWatch& control)
{
    Window* w = control.window();
    if (w == nullptr || w->is_top_level() || focus_changing_ || focus_ != &w->top_level() || !can_focus(w))
        return;
    set_focus(w);
}

// Handles are copied first and each is looked up again, because paint handlers may create or
// delete windows. A window invalidated during its own paint is painted in the next pass; after
// four passes any remaining paint stays pending.
void WindowSystem::process_pending()
{
    if (!backend_)
        return;
    offer_selection();
    // A paint that invalidates again is painted again, a few times at most.
    for (int pass = 0; pass < 4; ++pass) {
        bool painted = false;
        std::vector<int> handles;
        for (const Window* w : windows_)
            handles.push_back(w->handle());
        for (int handle : handles) {
            Window* w = find_window(handle);
            if (w == nullptr || !w->needs_paint_ || !w->is_shown())
                continue;
            w->needs_paint_ = false;
            const bool erase = w->erase_;
            w->erase_ = false;
            // The erase happens before the viewport origin is moved, so it covers the client area
            // from 0,0 whatever the scroll position.
            DeviceContext dc(backend_->window_surface(*w));
            const Size client = w->client_size();
            const Rect whole{0, 0, client.width, client.height};
            if (erase)
                dc.erase(whole);
            dc.set_viewport_origin(w->content_origin());
            w->run_command(WM_PAINT, nullptr);
            if (Window* still = find_window(handle))
                still->on_paint(dc, whole);
            painted = true;
        }
        if (!painted)
            break;
    }
}

// The handler runs only if the window survived the command, and the default runs only if the
// handler returned process and the window still exists. offer_selection then passes any selection
// change from these steps to the primary clipboard.
template <typename Handler, typename DefaultProcessing>
void WindowSystem::deliver(Window& target, unsigned message, Handler handler, DefaultProcessing default_processing)
{
    const WindowWatch watch(&target);
    target.run_command(message, nullptr);
    if (watch.window() != nullptr && handler(target) == Default::process && watch.window() != nullptr)
        default_processing(target);
    offer_selection();
}

// Menu keys come first, even with nothing focused; Alt+Down on a closed drop-down list is handled
// as F4. Otherwise false means the system did not take the key: a box is up, Alt is down, or no
// window has the focus.
bool WindowSystem::key(int virtual_key, bool shift, char character, bool control, bool alt)
{
    if (is_modal())
        return false;
    if (const int position = menu_for_key(virtual_key, shift, control, alt); position >= 0)
        return pull_down_menu(position);
    // Alt+Down opens a closed drop-down list, as F4 does.
    if (auto* box = dynamic_cast<ComboBox*>(focus_);
        alt && !control && virtual_key == VK_DOWN && box != nullptr && box->exists() && !box->dropped())
        return key(VK_F4, false, '\0');
    if (alt || focus_ == nullptr || !focus_->exists())
        return false;
    Window& target = *focus_;
    // Shift, Control and the keyboard cause hold only for this key; the guards restore them on
    // return.
    shift_down_ = shift;
    FlagGuard guard(shift_down_, false);
    CauseGuard cause_guard(input_cause_, input_cause_);
    input_cause_ = FocusCause::keyboard;
    control_down_ = control;
    FlagGuard control_guard(control_down_, false);
    const WindowWatch watch(&target);
    // A key the window acts on as a dialog does (Escape, Return for its default button) goes no
    // further, its character neither.
    if (target.top_level().on_dialog_key(virtual_key) == Default::suppress || watch.window() == nullptr)
        return true;
    deliver(
        target, WM_KEYDOWN, [&](Window& w) { return w.on_key_down(virtual_key); },
        [&](Window& w) { w.default_key_down(virtual_key); });
    // The character goes to the window that had the key, even when the key moved the focus; when
    // the key destroyed that window, it goes nowhere.
    if (character == 0 || watch.window() == nullptr)
        return true;
    deliver(
        target, WM_CHAR, [&](Window& w) { return w.on_char(character); },
        [&](Window& w) { w.default_char(character); });
    return true;
}

// A double click sets click_count_ to 2 for default_click to read; the guard puts it back to 1
// afterwards.
bool WindowSystem::click(Window& target, Point where, bool shift, bool double_click)
{
    if (is_modal() || !target.accepts_input())
        return false;
    CauseGuard cause_guard(input_cause_, input_cause_);
    input_cause_ = FocusCause::click;
    shift_down_ = shift;
    FlagGuard shift_guard(shift_down_, false);
    click_count_ = double_click ? 2 : 1;
    ValueGuard<int> count_guard(click_count_, 1);
    deliver(
        target, WM_LBUTTONDOWN, [&](Window& w) { return w.on_left_button_down(where); },
        [&](Window& w) { w.default_click(where); });
    return true;
}

bool WindowSystem::drag(Window& target, Point where)
{
    if (is_modal() || !target.accepts_input())
        return false;
    deliver(
        target, WM_MOUSEMOVE, [](Window&) { return Default::process; }, [&](Window& w) { w.default_drag(where); });
    return true;
}

bool WindowSystem::release(Window& target, Point where)
{
    // A release is delivered while the window exists, so a drag that a box interrupted ends.
    if (is_modal() || !target.exists())
        return false;
    deliver(
        target, WM_LBUTTONUP, [](Window&) { return Default::process; }, [&](Window& w) { w.default_release(where); });
    return true;
}

bool WindowSystem::middle_click(Window& target, Point where) { return other_button(target, WM_MBUTTONDOWN, where); }

bool WindowSystem::context_menu(Window& target, Point where) { return other_button(target, WM_CONTEXTMENU, where); }

bool WindowSystem::other_button(Window& target, unsigned message, Point where)
{
    if (is_modal() || !target.accepts_input())
        return false;
    CauseGuard cause_guard(input_cause_, input_cause_);
    input_cause_ = FocusCause::click;
    deliver(
        target, message, [](Window&) { return Default::process; },
        [&](Window& w) {
            if (message == WM_MBUTTONDOWN) {
                w.default_middle_click(where);
            } else {
                w.default_context_menu(where);
            }
        });
    return true;
}

// Only the focused window may ask, and only one request at a time. The backend may answer inside
// the call, and paste() then clears paste_target_, so the timer starts only if the request is
// still waiting.
void WindowSystem::request_paste(Window& target, Clipboard which)
{
    if (!backend_ || paste_target_ != 0 || focus_ != &target)
        return;
    const int handle = target.handle();
    paste_target_ = handle;
    backend_->request_clipboard_text(target, which);
    // Not answered at once: given up after a while.
    if (paste_target_ == handle && paste_timer_ == 0) {
        paste_timer_ = start_timer(paste_wait, [this] {
            paste_timer_ = 0;
            paste_target_ = 0;
        });
    }
}

void WindowSystem::drop_paste()
{
    paste_target_ = 0;
    if (paste_timer_ != 0)
        stop_timer(std::exchange(paste_timer_, 0));
}

void WindowSystem::selection_changed(Window& control)
{
    // A control without the focus offers nothing, and takes nothing from the one that has it.
    if (&control == focus_)
        selection_changed_ = control.handle();
}

// Only a TextEditor that still has the focus offers its selection, and an empty selection leaves
// the primary clipboard as it was.
void WindowSystem::offer_selection()
{
    if (selection_changed_ == 0)
        return;
    const auto* editor = dynamic_cast<const TextEditor*>(find_window(std::exchange(selection_changed_, 0)));
    if (editor == nullptr || editor != focus_ || !backend_)
        return;
    if (const std::string text = editor->selected_text(); !text.empty())
        backend_->put_clipboard_text(Clipboard::primary, text);
}

int WindowSystem::start_timer(std::chrono::milliseconds delay, std::function<void()> action)
{
    const int id = next_timer_++;
    timers_.emplace(id, std::move(action));
    if (backend_)
        backend_->start_timer(id, delay);
    return id;
}

void WindowSystem::stop_timer(int id)
{
    if (timers_.erase(id) > 0 && backend_)
        backend_->stop_timer(id);
}

// The action is moved out and erased before it runs, so it may start or stop timers, including a
// new one for itself as wait_for's check does. An unknown or already stopped id is ignored.
void WindowSystem::timer_expired(int id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    const std::function<void()> action = std::move(it->second);
    timers_.erase(it);
    action();
}

// The work is tried once, then a wait box runs while a self-restarting timer polls it and a second
// timer stops it at time_limit. Either timer sets end, which ends the box. A box closed otherwise
// counts as given_up and stops the work, and StopTimers clears both timers on every exit,
// exceptions included.
WaitEnd WindowSystem::wait_for(
    PendingWork& work, const std::string& title, const std::string& text, std::chrono::milliseconds time_limit)
{
    if (work.advance())
        return WaitEnd::done;
    // The owner is the focused window's top level, else the main window; a hidden or destroyed
    // owner falls back to the main window while it exists, else to null.
    Window* owner = focus_ != nullptr ? &focus_->top_level() : main_window_;
    if (owner != nullptr && (!owner->exists() || !owner->is_shown()))
        owner = main_window_ != nullptr && main_window_->exists() ? main_window_ : nullptr;
    std::optional<WaitEnd> end;
    int check_timer = 0;
    std::function<void()> check = [&] {
        check_timer = 0;
        if (end)
            return;
        if (work.advance())
            end = WaitEnd::done;
        else
            check_timer = start_timer(work_check_interval, check);
    };
    check_timer = start_timer(work_check_interval, check);
    const int limit_timer = start_timer(time_limit, [&] {
        if (end)
            return;
        work.stop();
        end = WaitEnd::timed_out;
    });
    struct StopTimers {
        WindowSystem& system;
        int& check;
        int limit;
        ~StopTimers()
        {
            if (check != 0)
                system.stop_timer(check);
            system.stop_timer(limit);
        }
    } stop_timers{*this, check_timer, limit_timer};
    try {
        run_modal(owner, [&] {
            backend().wait_box(WaitBoxRequest{owner, title, text}, [&] { return end.has_value(); });
        });
    } catch (...) {
        if (!end)
            work.stop();
        throw;
    }
    if (!end) {
        work.stop();
        end = WaitEnd::given_up;
    }
    return *end;
}

int WindowSystem::popup_menu(Window& window, Point where, const std::vector<PopupMenuItem>& items)
{
    if (!backend_ || is_modal() || !window.exists())
        return -1;
    int chosen = -1;
    run_modal(&window, [&] { chosen = backend_->popup_menu(window, where, items); });
    return chosen;
}

// Returns a menu-bar position or -1. F10 without Alt or Shift gives the first pop-up, and Alt with
// a letter or digit gives its mnemonic; Control always gives -1.
int WindowSystem::menu_for_key(int virtual_key, bool shift, bool control, bool alt) const
{
    const auto* frame = dynamic_cast<const FrameWindow*>(main_window_);
    const Menu* bar = frame != nullptr ? frame->menu() : nullptr;
    if (bar == nullptr || control)
        return -1;
    if (virtual_key == VK_F10 && !alt && !shift)
        return bar->first_popup();
    // Letters and digits have their own character as virtual key.
    const bool letter_or_digit
        = (virtual_key >= 'A' && virtual_key <= 'Z') || (virtual_key >= '0' && virtual_key <= '9');
    if (alt && letter_or_digit)
        return bar->mnemonic_popup(static_cast<char>(virtual_key));
    return -1;
}

// The item picked still goes through choose_menu_item, which checks that its command is enabled
// and that the frame survived the menu.
bool WindowSystem::pull_down_menu(int position)
{
    auto* frame = dynamic_cast<FrameWindow*>(main_window_);
    Menu* bar = frame != nullptr ? frame->menu() : nullptr;
    if (!backend_ || is_modal() || bar == nullptr || !frame->accepts_input() || position < 0 || position >= bar->count()
        || bar->popup_menu(position) == nullptr || !bar->is_item_enabled(position))
        return false;
    const WindowWatch watch(frame);
    int chosen = -1;
    // The keyboard stays where it was while the menu is down, and comes back there when it closes.
    run_modal(frame, [&] { chosen = backend_->pull_down_menu(*frame, position); });
    if (chosen >= 0 && watch.window() != nullptr)
        choose_menu_item(*frame, chosen);
    return true;
}

// Any answer for the awaited window ends the wait, even one refused below; an answer that arrives
// after the focus moved is dropped.
bool WindowSystem::paste(Window& target, std::string_view text)
{
    // Only the paste awaited, for the control that asked and has kept the focus since.
    const bool awaited = paste_target_ != 0 && paste_target_ == target.handle() && focus_ == &target;
    if (paste_target_ == target.handle())
        drop_paste();
    if (!awaited || text.empty() || is_modal() || !target.accepts_input())
        return false;
    deliver(
        target, WM_PASTE, [](Window&) { return Default::process; }, [&](Window& w) { w.default_paste(text); });
    return true;
}

bool WindowSystem::choose_menu_item(FrameWindow& frame, int id)
{
    if (is_modal() || !frame.exists() || frame.menu() == nullptr)
        return false;
    if (!frame.menu()->is_command_enabled(id))
        return false;
    return menu_command(frame, id);
}

// commit_focus first lets the focused control store its value before the command runs.
// command_depth_ marks the span in which report_refusal records, and had_focus lets
// give_focus_back return the keyboard to that control afterwards.
bool WindowSystem::menu_command(Window& target, int id)
{
    if (is_modal() || !target.exists())
        return false;
    const ValueGuard<int> depth_guard(command_depth_, command_depth_);
    const ValueGuard<int> refused_guard(refused_handle_, 0);
    ++command_depth_;
    refused_handle_ = 0;
    const WindowWatch watch(&target);
    const WindowWatch had_focus(focus_);
    commit_focus(nullptr);
    if (watch.window() != nullptr) {
        target.run_command(WM_COMMAND, nullptr);
        if (watch.window() != nullptr)
            target.on_menu_command(id);
    }
    give_focus_back(had_focus);
    return true;
}

bool WindowSystem::close_request(Window& top_level)
{
    if (is_modal() || !top_level.exists() || !top_level.is_top_level())
        return false;
    const ValueGuard<int> depth_guard(command_depth_, command_depth_);
    const ValueGuard<int> refused_guard(refused_handle_, 0);
    ++command_depth_;
    refused_handle_ = 0;
    const WindowWatch watch(&top_level);
    const WindowWatch had_focus(focus_);
    // The value being typed is stored first, in whichever window it is: closing the main window
    // asks about the unsaved sizing, which must include it.
    commit_focus(nullptr);
    if (watch.window() == nullptr)
        return true;
    top_level.run_command(WM_CLOSE, nullptr);
    if (watch.window() != nullptr && top_level.on_close_request() && watch.window() != nullptr)
        top_level.destroy();
    // A close refused goes on where it left off.
    give_focus_back(had_focus);
    return true;
}

// resize() clamps negative sizes to 0 and runs the size handlers only on a real change.
bool WindowSystem::resize_request(Window& top_level, int width, int height)
{
    if (is_modal() || !top_level.exists())
        return false;
    top_level.resize(width, height);
    return true;
}

bool WindowSystem::scroll_request(Window& target, int bar, int code, int position)
{
    if (is_modal() || !target.accepts_input())
        return false;
    deliver(
        target, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, [&](Window& w) { return w.on_scroll(bar, code, position); },
        [&](Window& w) { w.default_scroll(bar, code, position); });
    return true;
}

bool WindowSystem::wheel(Window& target, int notches)
{
    if (is_modal() || !target.accepts_input() || notches == 0)
        return false;
    deliver(
        target, WM_MOUSEWHEEL, [](Window&) { return Default::process; }, [&](Window& w) { w.default_wheel(notches); });
    return true;
}

// A box without the focus is clicked as the user would click it; one with the focus that is closed
// is opened directly. Nothing is chosen unless the box still exists, has the focus and shows its
// list.
bool WindowSystem::choose_list_item(ComboBox& box, int index)
{
    if (is_modal() || !box.accepts_input() || index < 0 || index >= box.count())
        return false;
    const WindowWatch watch(&box);
    if (!box.has_focus()) {
        click(box, {box.width() / 2, 12});
    } else if (!box.dropped()) {
        box.show_dropdown(true);
    }
    // The click's focus loss may have opened a box, which took the mouse, or taken the list
    // away: nothing is chosen.
    if (watch.window() == nullptr || !box.has_focus() || !box.dropped())
        return false;
    box.choose(index);
    return true;
}

}  // namespace platform
