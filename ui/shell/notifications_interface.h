#pragma once
#include <memory>
#include <string>

#include "foundation/data/data_dispatcher.h"
#include "foundation/data/notifications_list.h"
#include "ui/bridges/top_interface.h"

namespace korvande {

class NotificationsEditBox;

// The view of a notification list: its window shows the list's full text and prints it. The
// interface id stays 0, so a list is shown in at most one window. The main window makes it
// (ViewParentWindow::make_notifications_interface); the list registers and displays it.
// OK and the list's own close destroy the window; the next display builds a new one. A window
// closed while it has the keyboard gives it back to the window it came from, while that one can
// take it.
class NotificationsInterface : public ui::TopInterface {
public:
    NotificationsInterface(platform::Window& parent_window, NotificationsList& list);

    std::string list_title() const { return list_->title(); }
    bool list_left_side() const { return list_->left_side(); }
    // The window's text box; null while no window is shown.
    NotificationsEditBox* edit_box() const;

    // The print dialog over the window; when confirmed, the text is printed as "Exceptions".
    void print();

    // An open window brought forward takes note of where the keyboard was, to give it back.
    void redisplay() override;
    void close() override;

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_bridges() override;

private:
    NotificationsList* list_;
    // The Print button's data item; nothing ever notifies it.
    DataDispatcher dummy_dispatcher_;
};

}  // namespace korvande
