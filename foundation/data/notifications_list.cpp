/*
 * Builds the text of a notifications list and drives its one window over the shared main window:
 * display binds a window view and notifies the text box, refresh_window keeps an open window in
 * step with the list, and close_window closes the first bound view.
 */
#include "foundation/data/notifications_list.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/data/view_parent_window.h"

#include <memory>
#include <utility>

namespace korvande {

NotificationsList::NotificationsList(std::string title)
    : title_(std::move(title))
{
}

std::string NotificationsList::full_text() const
{
    // For title "Checks" and messages "A" and "B" the text is "Checks:", separator, "(1) A",
    // separator, "(2) B", separator.
    std::string text = title_;
    text += ':';
    text += message_separator;
    int number = 0;
    for (const std::string& message : messages_) {
        text += '(';
        text += std::to_string(++number);
        text += ") ";
        text += message;
        text += message_separator;
    }
    return text;
}

void NotificationsList::display()
{
    ViewParentWindow* main_window = shared_common().main_window();
    if (main_window == nullptr)
        throw KorvandeError("NotificationsList::display: no main window to open \"" + title_ + "\" on");
    add_interface_unique(main_window->make_notifications_interface(*this));
    full_notification_text_dispatcher_.notify_all();
}

void NotificationsList::close_window()
{
    if (interface_count() > 0)
        close_window_view_at(0);
}

void NotificationsList::refresh_window()
{
    if (interface_count() == 0)
        return;
    // An emptied list leaves no empty window open.
    if (is_empty())
        close_window();
    else
        full_notification_text_dispatcher_.notify_all();
}

}  // namespace korvande
