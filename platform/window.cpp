/*
 * Implements the window object's life cycle and state. Construction registers the window with the
 * window system and mirrors it to the backend. destroy() and the destructor take a whole tree of
 * controls and owned pop-ups off screen before telling the system. Setters act only while the
 * window exists, report each change to the backend through changed(), and leave painting to
 * invalidate(). Calls that run handlers or commands (focus moves, WM_SIZE, WM_DESTROY) hold a
 * WindowWatch and check it again afterwards, because any handler may delete any window.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/window_system.h"

namespace platform {

// handle_ starts at 0 and gets its real value in the body, because the system hands out handles
// only as the window registers.
Window::Window(WindowKind kind, Window* parent, std::string class_name, std::string_view text, std::uint32_t style,
    Rect rect, int control_id)
    : handle_(0)
    , kind_(kind)
    , parent_(parent)
    , class_name_(std::move(class_name))
    , text_(text)
    , style_(style)
    , rect_(rect)
    , control_id_(control_id)
{
    WindowSystem& system = window_system();
    // With no backend installed this throws PlatformError before registration, so a failed
    // construction leaves nothing in the system's lists.
    system.backend();  // a window needs a backend to mirror it
    // Handles count up from 1 after each install, so 0 never names a window; WindowWatch and the
    // keyboard-history fields use 0 for none.
    handle_ = system.register_window(*this);
    // Only controls join the parent's child list, in creation order. A pop-up's parent is its
    // owner, and its owned pop-ups are found by scanning every registered window instead.
    if (kind_ == WindowKind::control && parent_ != nullptr)
        parent_->children_.push_back(this);
    system.backend().window_changed(*this, WindowChange::created);
}

Window::~Window()
{
    WindowSystem& system = window_system();
    if (exists_ && system.has_backend()) {
        // The window goes with its controls and owned pop-ups, but silently: no handler runs from a
        // destructor (the heirs' parts are gone, and an exception could not leave it). Code whose
        // handlers must hear of the end calls destroy() first.
        std::vector<int> tree;
        collect_tree(tree);
        take_off_screen(tree);
        // Unlike windows_destroyed, this moves the focus without running any handler, which is
        // what a destructor needs.
        system.windows_deleted(*this);
    }
    exists_ = false;
    // Controls and owned pop-ups may outlive this object, so their parent pointers are cleared
    // rather than left dangling. An orphaned control then counts as not shown (see is_shown).
    for (Window* child : children_)
        child->parent_ = nullptr;
    if (kind_ == WindowKind::control && parent_ != nullptr)
        std::erase(parent_->children_, this);
    for (Window* w : system.windows()) {
        if (w->parent_ == this)
            w->parent_ = nullptr;  // owned pop-ups lose their owner
    }
    // Unregistering comes last; it also clears the system's focus, pending focus and main window
    // when they point at this object.
    system.unregister_window(*this);
}

// The handle is looked up afresh on each call, so a deleted window gives null. Handle 0 is never
// registered, so a watch made on null always gives null.
Window* WindowWatch::object() const { return window_system().window_object(handle_); }

Window* WindowWatch::window() const
{
    Window* w = object();
    return w != nullptr && w->exists() ? w : nullptr;
}

// Climbs through control parents only and stops at the first frame or pop-up. A control whose
// parent was deleted stops the climb and is its own top level.
Window& Window::top_level()
{
    Window* w = this;
    while (w->kind_ == WindowKind::control && w->parent_ != nullptr)
        w = w->parent_;
    return *w;
}

// Walks up from other through controls but stops at the first top-level window, so controls of an
// owned pop-up are not contained. Example: for button B in pop-up P owned by frame F,
// F.contains(B) is false while F.holds(B) is true.
bool Window::contains(const Window& other) const
{
    for (const Window* w = &other; w != nullptr; w = w->is_top_level() ? nullptr : w->parent_) {
        if (w == this)
            return true;
    }
    return false;
}

bool Window::holds(const Window& other) const
{
    for (const Window* w = &other; w != nullptr; w = w->parent_) {
        if (w == this)
            return true;
    }
    return false;
}

// The order matters. The focus leaves the tree first, then the whole tree is marked gone. The
// system then moves any focus that a handler sent back inside, and only after that do WM_DESTROY
// commands and on_destroy run.
void Window::destroy()
{
    if (!exists_)
        return;
    WindowSystem& system = window_system();
    // The focus leaves first; the focus loss this runs may delete or destroy any window.
    const WindowWatch self(this);
    system.window_destroying(*this);
    // A focus-loss handler deleted or destroyed this window, so the tree was already taken down on
    // that path.
    if (self.window() == nullptr)
        return;
    std::vector<int> tree;
    collect_tree(tree);
    // The whole tree goes before any destroy handler runs, so that the handlers see it gone,
    // whatever they delete.
    take_off_screen(tree);
    system.windows_destroyed(*this);
    // Handles follow collect_tree's order, leaves first. Each one is looked up again before each
    // call, because an earlier handler may have deleted windows later in the list.
    for (int handle : tree) {
        if (Window* w = system.window_object(handle))
            w->run_command(WM_DESTROY, nullptr);
        if (Window* w = system.window_object(handle))
            w->on_destroy();
    }
}

// Post-order: a top-level window's owned pop-ups come first, then its controls, then the window
// itself. Example: frame F owning pop-up P with button B gives the order P, B, F.
void Window::collect_tree(std::vector<int>& handles) const
{
    if (is_top_level()) {
        for (const Window* w : window_system().windows()) {
            if (w != this && w->is_top_level() && w->parent_ == this && w->exists_)
                w->collect_tree(handles);
        }
    }
    for (const Window* child : children_) {
        if (child->exists_)
            child->collect_tree(handles);
    }
    handles.push_back(handle_);
}

// Marks every window gone, hidden and with no paint due, and tells the backend; no handler runs
// here, and every handle must still be registered.
void Window::take_off_screen(const std::vector<int>& tree)
{
    WindowSystem& system = window_system();
    for (int handle : tree) {
        Window* w = system.window_object(handle);
        w->exists_ = false;
        w->style_ &= ~WS_VISIBLE;
        w->needs_paint_ = false;
        system.backend().window_changed(*w, WindowChange::destroyed);
    }
}

void Window::set_text(std::string_view text)
{
    if (!exists_)
        return;
    text_ = text;
    changed(WindowChange::text);
    invalidate();
}

void Window::move(int x, int y) { move_and_resize(x, y, width(), height()); }

void Window::resize(int width, int height) { move_and_resize(x(), y(), width, height); }

// Negative sizes clamp to 0: move_and_resize(10, 20, -5, 30) stores {10, 20, 10, 50}. An unchanged
// rectangle sends nothing, and a pure move reports geometry without running the size handlers.
void Window::move_and_resize(int x, int y, int width, int height)
{
    if (!exists_)
        return;
    const Rect old = rect_;
    rect_ = {x, y, x + std::max(0, width), y + std::max(0, height)};
    if (rect_ == old)
        return;
    changed(WindowChange::geometry);
    apply_size_change(old);
}

// Only a changed width or height invalidates the window and runs WM_SIZE and then on_size, always
// with SIZE_RESTORED. The client size is read before the command runs, so on_size gets the size of
// this change even if the command resizes again.
void Window::apply_size_change(Rect old_rect)
{
    if (old_rect.width() == rect_.width() && old_rect.height() == rect_.height())
        return;
    invalidate();
    const Size client = client_size();
    const WindowWatch self(this);
    run_command(WM_SIZE, nullptr);
    if (self.window() != nullptr)
        on_size(SIZE_RESTORED, client.width, client.height);
}

Size Window::client_size() const { return {width(), height()}; }

void Window::set_flag_style(std::uint32_t bit, bool on) { style_ = on ? (style_ | bit) : (style_ & ~bit); }

// Every bit except WS_VISIBLE and WS_DISABLED is written directly. Those two keep their old values
// here and are then applied through show/hide and enable/disable, so focus moves and invalidation
// happen. Example: a visible window given a word with WS_DISABLED and without WS_VISIBLE is
// hidden, then disabled only if it survived the hide.
void Window::set_style(std::uint32_t style)
{
    if (!exists_)
        return;
    const std::uint32_t flags = WS_VISIBLE | WS_DISABLED;
    const std::uint32_t old = style_;
    style_ = (style & ~flags) | (style_ & flags);
    if (style_ != old)
        changed(WindowChange::style);
    // Showing or hiding moves the focus, whose handlers may delete this window.
    const WindowWatch self(this);
    if ((style & WS_VISIBLE) != (old & WS_VISIBLE)) {
        (style & WS_VISIBLE) ? show() : hide();
    }
    if (self.window() == nullptr)
        return;
    if ((style & WS_DISABLED) != (old & WS_DISABLED)) {
        (style & WS_DISABLED) ? disable() : enable();
    }
}

// Walks the same chain as contains(); each window must exist and be visible, and a control whose
// parent is gone fails. A pop-up's owner does not affect whether the pop-up is shown.
bool Window::is_shown() const
{
    for (const Window* w = this; w != nullptr; w = w->is_top_level() ? nullptr : w->parent_) {
        if (!w->exists_ || !w->is_visible())
            return false;
        if (!w->is_top_level() && w->parent_ == nullptr)
            return false;
    }
    return true;
}

bool Window::accepts_input() const
{
    if (!is_shown())
        return false;
    for (const Window* w = this; w != nullptr; w = w->is_top_level() ? nullptr : w->parent_) {
        if (!w->is_enabled())
            return false;
    }
    return true;
}

// A paint already pending is left as it is; otherwise showing the window invalidates it. For a
// top-level window, window_shown records where the keyboard was before set_focus moves it here.
void Window::show()
{
    if (!exists_ || is_visible())
        return;
    const bool first_paint = !needs_paint_;
    set_flag_style(WS_VISIBLE, true);
    changed(WindowChange::visibility);
    if (first_paint)
        invalidate();
    if (is_top_level()) {
        // Showing a window activates it: it comes to the front and takes the keyboard focus.
        WindowSystem& system = window_system();
        system.window_shown(*this);
        system.bring_to_front(*this);
        if (is_enabled())
            system.set_focus(this);
    }
}

void Window::hide()
{
    if (!exists_ || !is_visible())
        return;
    set_flag_style(WS_VISIBLE, false);
    changed(WindowChange::visibility);
    // Moves the focus out of this window and its controls, but not out of its owned pop-ups.
    window_system().window_hidden_or_disabled(*this);
}

void Window::enable()
{
    if (!exists_ || is_enabled())
        return;
    set_flag_style(WS_DISABLED, false);
    changed(WindowChange::enabled);
    invalidate();
}

void Window::disable()
{
    if (!exists_ || !is_enabled())
        return;
    set_flag_style(WS_DISABLED, true);
    changed(WindowChange::enabled);
    invalidate();
    window_system().window_hidden_or_disabled(*this);
}

bool Window::has_focus() const { return exists_ && window_system().focus() == this; }

void Window::set_focus()
{
    if (exists_)
        window_system().set_focus(this);
}

void Window::put_command(unsigned message, Command& command) { commands_.put(message, command); }

void Window::remove_command(unsigned message) { commands_.remove(message); }

void Window::forget_commands() { commands_.clear(); }

void Window::enable_commands() { window_system().set_commands_enabled(true); }

void Window::disable_commands() { window_system().set_commands_enabled(false); }

bool Window::commands_enabled() { return window_system().commands_enabled(); }

// Returns false when the program-wide switch is off, which is its state after each install until
// enable_commands(), or when no command is registered for the message.
bool Window::run_command(unsigned message, Window* argument)
{
    if (!commands_enabled())
        return false;
    Command* command = commands_.find(message);
    if (command == nullptr)
        return false;
    command->execute(argument);
    return true;
}

void Window::set_font(const Font& font, bool redraw)
{
    if (!exists_)
        return;
    // Only the font's address is kept, so the Font must outlive its use by this window.
    font_ = &font;
    changed(WindowChange::font);
    if (redraw)
        invalidate();
}

// Only sets flags; the painting happens in WindowSystem::process_pending. A requested erase sticks
// until that paint clears it, so invalidate(false) after invalidate(true) still erases.
void Window::invalidate(bool erase)
{
    if (!exists_)
        return;
    needs_paint_ = true;
    erase_ = erase_ || erase;
}

std::unique_ptr<DeviceContext> Window::get_dc()
{
    auto dc = std::make_unique<DeviceContext>(window_system().backend().window_surface(*this));
    dc->set_viewport_origin(content_origin());
    return dc;
}

// bring_to_front places a topmost window at the very front and any other window just behind the
// topmost ones, so clearing the flag also moves the window.
void Window::set_topmost(bool topmost)
{
    if (!exists_ || !is_top_level())
        return;
    extended_style_ = topmost ? (extended_style_ | WS_EX_TOPMOST) : (extended_style_ & ~WS_EX_TOPMOST);
    window_system().bring_to_front(*this);
}

// Example: a minimum of 200 by 100, asked to hold 150 by 120, becomes 200 by 120. The backend
// hears of it only for an existing top-level window.
void Window::require_minimum_size(Size size)
{
    const Size raised{std::max(minimum_size_.width, size.width), std::max(minimum_size_.height, size.height)};
    if (raised.width == minimum_size_.width && raised.height == minimum_size_.height)
        return;
    minimum_size_ = raised;
    if (exists_ && is_top_level())
        changed(WindowChange::geometry);
}

Default Window::on_key_down(int) { return Default::process; }
Default Window::on_char(char) { return Default::process; }
Default Window::on_left_button_down(Point) { return Default::process; }
void Window::on_paint(DeviceContext&, const Rect&) { }
void Window::on_size(int, int, int) { }
void Window::on_menu_command(int) { }
void Window::on_draw_item(DrawItem&) { }
Default Window::on_scroll(int, int, int) { return Default::process; }
void Window::default_key_down(int) { }
void Window::default_char(char) { }

void Window::default_click(Point)
{
    // A click in a window's own client area activates it.
    if (is_top_level())
        set_focus();
}

// modal_count only grows (run_modal counts each box), so a changed count shows that a box opened,
// and perhaps closed, during the focus move.
bool Window::take_focus_for_click()
{
    WindowSystem& system = window_system();
    if (!has_focus()) {
        const int boxes_before = system.modal_count();
        // The previous control's focus loss may delete this window.
        const WindowWatch self(this);
        system.set_focus(this);
        if (self.window() == nullptr || system.modal_count() != boxes_before)
            return false;
    }
    return has_focus();
}

void Window::changed(WindowChange change) { window_system().backend().window_changed(*this, change); }

}  // namespace platform
