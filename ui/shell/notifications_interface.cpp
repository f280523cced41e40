#include "ui/shell/notifications_interface.h"

#include "platform/print_dialog.h"
#include "ui/shell/print_job.h"
#include "ui/bridges/bridge.h"
#include "ui/bridges/command_button_bridge.h"
#include "ui/bridges/display_only_text_bridge.h"
#include "ui/shell/notifications_window.h"

namespace korvande {

NotificationsInterface::NotificationsInterface(platform::Window& parent_window, NotificationsList& list)
    : ui::TopInterface(parent_window, list)
    , list_(&list)
{
}

NotificationsEditBox* NotificationsInterface::edit_box() const
{
    auto* window = window_terminal_as<NotificationsWindow>();
    return window ? &window->edit_box() : nullptr;
}

std::shared_ptr<ui::InterfaceWindow> NotificationsInterface::make_window()
{
    return std::make_shared<NotificationsWindow>(parent_window(), *this);
}

void NotificationsInterface::make_bridges()
{
    auto* window = window_terminal_as<NotificationsWindow>();
    if (window == nullptr)
        return;
    NotificationsList* list = list_;
    Bridge::make<ActiveDisplayOnlyTextBridge>(
        *this, window->edit_box(), list->full_notification_text_dispatcher(), [list] { return list->full_text(); });
    Bridge::make<ActiveSimpleCommandButtonBridge>(
        *this, window->print_button(), dummy_dispatcher_, [this] { print(); });
}

void NotificationsInterface::print()
{
    auto* window = window_terminal_as<NotificationsWindow>();
    if (window == nullptr)
        return;
    platform::PrintDialog dialog;
    if (!dialog.show(window))
        return;
    // Whatever the list's title.
    run_print_job("print", dialog,
        [window](platform::PrinterDc& dc) { return window->edit_box().print_pages(dc, "Exceptions"); });
}

void NotificationsInterface::redisplay()
{
    if (auto* window = window_terminal_as<NotificationsWindow>(); window != nullptr && window->window_exists())
        window->note_where_the_keyboard_is();
    ui::TopInterface::redisplay();
}

void NotificationsInterface::close()
{
    // A window closed by OK is never shown again: it goes at once, and the next display of the
    // list builds a new one.
    const std::shared_ptr<ui::InterfaceWindow> window = window_terminal();
    // The keyboard, when the window has it, goes back to the window it came from (the screen's box
    // that opened the list), not to the main window.
    if (auto* notifications = window_terminal_as<NotificationsWindow>();
        notifications != nullptr && notifications->has_keyboard()) {
        if (platform::Window* back = notifications->keyboard_came_from(); back != nullptr && back->accepts_input())
            back->set_focus();
    }
    ui::TopInterface::close();
    if (window)
        window->platform_window().destroy();
}

}  // namespace korvande
