#include "ui/shell/notifications_window.h"

#include "ui/shell/notifications_interface.h"

namespace korvande {

NotificationsEditBox::NotificationsEditBox(platform::Window& parent)
    : PluvRichEdit(parent, 5, 5, 283, 400)
{
}

void NotificationsEditBox::fit_to_parent()
{
    const platform::Window& window = parent_window();
    resize(window.width() - 17, window.height() - 100);
}

namespace {

// The left or the right of the main window, from its outer size (not its place).
int window_x(const platform::Window& parent, bool left_side) { return left_side ? 15 : parent.width() - 315; }
int window_y(const platform::Window& parent) { return parent.height() - 560; }

}  // namespace

NotificationsWindow::NotificationsWindow(platform::Window& parent, NotificationsInterface& owner)
    : DataWindow(parent, &owner, owner.list_title())
    , edit_box_(*this)
    , button_block_(*this)
    , ok_button_(button_block_)
    , print_button_(button_block_, "Print")
{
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

void NotificationsWindow::on_size(int size_type, int client_width, int client_height)
{
    DataWindow::on_size(size_type, client_width, client_height);
    fit_contents();
}

}  // namespace korvande
