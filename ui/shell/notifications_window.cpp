/*
 * Builds the notes window: the edit box and button block are sized from the window's outer size,
 * and the window is placed against its parent and kept topmost. Keyboard handling follows a
 * dialog's: on_control_focused remembers the last control, on_set_focus hands the focus back to
 * it, and on_dialog_key maps Escape and Return to OK. A counter shared by every notes window
 * stamps each window whenever it is made or brought forward. displayed_since uses these stamps to
 * find the latest one shown.
 */
#include "ui/shell/notifications_window.h"

#include "platform/button.h"
#include "platform/window_system.h"
#include "ui/shell/notifications_interface.h"

namespace korvande {

NotificationsEditBox::NotificationsEditBox(platform::Window& parent)
    : PluvRichEdit(parent, 5, 5, 283, 400)
{
}

void NotificationsEditBox::fit_to_parent()
{
    const platform::Window& window = parent_window();
    // With the 300 by 500 window this gives 283 by 400, the size the constructor starts with.
    resize(window.width() - 17, window.height() - 100);
}

namespace {

// The left or the right of the main window, from its outer size (not its place).
int window_x(const platform::Window& parent, bool left_side) { return left_side ? 15 : parent.width() - 315; }
// A parent 800 high puts the window at 240; window_x likewise uses the parent's width, so a parent
// 1000 wide gives 685 on the right.
int window_y(const platform::Window& parent) { return parent.height() - 560; }

// The window that has the keyboard, or that the focus move in progress gives it to.
platform::Window* keyboard_window()
{
    const platform::WindowSystem& system = platform::window_system();
    // Between the loss of the focus and its arrival focus() is null, so the window about to get it
    // counts.
    return system.focus() != nullptr ? system.focus() : system.focus_destination();
}

}  // namespace

NotificationsWindow::NotificationsWindow(platform::Window& parent, NotificationsInterface& owner)
    : DataWindow(parent, &owner, owner.list_title())
    , edit_box_(*this)
    , button_block_(*this)
    , ok_button_(button_block_)
    , print_button_(button_block_, "Print")
{
    // Runs first, while the keyboard is still outside, so the window the user was in is recorded;
    // it also stamps the first display number.
    note_where_the_keyboard_is();
    move_and_resize(window_x(parent, owner.list_left_side()), window_y(parent), window_width, window_height);
    set_topmost(true);
    fit_contents();
}

NotificationsWindow::~NotificationsWindow() = default;

void NotificationsWindow::fit_contents()
{
    edit_box_.fit_to_parent();
    button_block_.arrange();
}

bool NotificationsWindow::has_keyboard() const
{
    const platform::Window* focus = platform::window_system().focus();
    return focus != nullptr && contains(*focus);
}

void NotificationsWindow::note_where_the_keyboard_is()
{
    // Pre-increment: the first display is 1, so a count of 0 passed to displayed_since matches any
    // display.
    display_number_ = ++display_count_;
    platform::Window* keyboard = keyboard_window();
    // When the keyboard is inside this window, the window recorded earlier is kept.
    if (keyboard != nullptr && !contains(*keyboard))
        keyboard_came_from_ = platform::WindowWatch(keyboard);
}

void NotificationsWindow::take_keyboard()
{
    if (has_keyboard() || !accepts_input())
        return;
    note_where_the_keyboard_is();
    set_focus();
}

NotificationsWindow* NotificationsWindow::displayed_since(std::uint64_t count)
{
    NotificationsWindow* latest = nullptr;
    for (platform::Window* window : platform::window_system().windows()) {
        auto* notes = dynamic_cast<NotificationsWindow*>(window);
        // Strictly later displays only: for count 3 and shown windows stamped 2 and 4, plus a
        // hidden one stamped 5, the result is the one stamped 4.
        if (notes != nullptr && notes->display_number_ > count && notes->is_shown()
            && (latest == nullptr || notes->display_number_ > latest->display_number_))
            latest = notes;
    }
    return latest;
}

void NotificationsWindow::on_set_focus()
{
    platform::Window* control = last_control_.window();
    // Falls back to OK when the remembered control is gone, has moved out of this window or is
    // disabled.
    if (control == nullptr || !contains(*control) || !control->accepts_input())
        control = &ok_button_;
    control->set_focus();
}

void NotificationsWindow::on_control_focused(platform::Window& control)
{
    last_control_ = platform::WindowWatch(&control);
}

platform::Default NotificationsWindow::on_dialog_key(int virtual_key)
{
    // Return on a button is that button's; elsewhere it presses OK, the default button.
    const bool on_button = dynamic_cast<platform::Button*>(platform::window_system().focus()) != nullptr;
    // Escape closes by way of OK's click, so it runs the same path as pressing OK.
    if (virtual_key == platform::VK_ESCAPE || (virtual_key == platform::VK_RETURN && !on_button)) {
        // OK may close and release this window: nothing of it is used afterwards.
        ok_button_.click();
        return platform::Default::suppress;
    }
    return platform::Default::process;
}

void NotificationsWindow::on_size(int size_type, int client_width, int client_height)
{
    DataWindow::on_size(size_type, client_width, client_height);
    // The base handler runs first, so the children are fitted to the window's new size.
    fit_contents();
}

}  // namespace korvande
