/*
 * Builds the main window centred on the screen from the system metrics and registers it as the
 * shared main window for the data windows until it is destroyed; its close requests are routed to
 * the application.
 */
#include "ui/shell/korvande_main_window.h"

#include "foundation/data/senior_business_terminal.h"
#include "platform/window_system.h"
#include "ui/shell/notifications_interface.h"
#include "ui/shell/pluv_application.h"

namespace korvande {

const std::string& KorvandeMainWindow::title()
{
    static const std::string text = "ZAVO Sizing Program";
    return text;
}

KorvandeMainWindow::KorvandeMainWindow(PluvApplication& application)
    : PluvMainWindow(application, title(),
        centred_x(platform::window_system().system_metric(platform::SM_CXSCREEN), window_width),
        centred_y(platform::window_system().system_metric(platform::SM_CYSCREEN), window_height), window_width,
        window_height)
{
    set_icon_id(main_resource_id);
    SeniorBusinessTerminal::shared_common().set_main_window(this);
}

KorvandeMainWindow::~KorvandeMainWindow()
{
    // The window is cleared only while it is still the registered one, so a main window registered
    // since then stays.
    if (SeniorBusinessTerminal::shared_common().main_window() == this)
        SeniorBusinessTerminal::shared_common().set_main_window(nullptr);
}

void KorvandeMainWindow::process_menu_command(int id)
{
    // This id destroys the window without asking the application, unlike the close box, which goes
    // through on_close_request.
    if (id == close_command_id) {
        destroy();
        return;
    }
    PluvMainWindow::process_menu_command(id);
}

std::shared_ptr<TopInterface> KorvandeMainWindow::make_notifications_interface(NotificationsList& list)
{
    return std::make_shared<NotificationsInterface>(*this, list);
}

bool KorvandeMainWindow::on_close_request()
{
    // Without an application, closing is always allowed.
    return application() == nullptr || application()->may_close_main_window();
}

}  // namespace korvande
