/*
 * Keeps a row screen from outliving the meter type whose rows it shows. The rebuild watch is
 * registered with the order's rebuild dispatcher only once the screen is displayed, and it is
 * unregistered before anything else on close, so a rebuild while the screen is closed leaves it
 * alone.
 */
#include "ui/screens/row_screen_interface.h"

#include <memory>

#include "foundation/data/senior_business_terminal.h"
#include "sizing/application/sizing.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/labelled_row.h"

namespace korvande {

RowScreenInterface::RowScreenInterface(platform::Window& parent_window, SizingSpecification& sizing)
    : StateManagerInterface(parent_window, sizing)
    , order_(&sizing.order())
{
}

void RowScreenInterface::display()
{
    StateManagerInterface::display();
    rebuild_watch_.register_with(order_->meter_type_rebuild_dispatcher());
}

void RowScreenInterface::close()
{
    rebuild_watch_.unregister();
    // Taken before the base close, so the window's rows can still be reached and hidden after it
    // has run.
    const std::shared_ptr<ui::InterfaceWindow> window = window_terminal();
    StateManagerInterface::close();
    // A window closed from its frame is gone with its rows.
    if (auto* rows = dynamic_cast<LabelledRowWindow*>(window.get()); rows != nullptr && window->window_exists()) {
        rows->hide_rows();
    }
}

void RowScreenInterface::on_meter_type_rebuild()
{
    // Only a screen still bound to a data object closes; nothing may follow this call, since the
    // interface can be released by it.
    if (business_terminal() != nullptr)
        close_and_notify(event_constants::window_closed_event);
}

}  // namespace korvande
