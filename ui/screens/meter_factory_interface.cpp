/*
 * Binds the meter-type drop-down to the order and drives the Next button with a transition machine
 * whose test is whether the order has an order code. The drop-down bridge reads the order's
 * current option and passes chosen text to select_meter_type. This interface listens to the same
 * dispatcher and steps the machine on each notification.
 */
#include "ui/screens/meter_factory_interface.h"

#include <string>

#include "sizing/meters/meter_type_option.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/bridges/active_drop_down_bridge.h"
#include "ui/screens/meter_type_window.h"

namespace korvande {

// The machine gets the test, then the enabling action, then the disabling action. All three
// capture this, and they cannot outlive it because the machine is a member.
MeterFactoryInterface::MeterFactoryInterface(MeterTypeWindow& window, ZavoOrder& order)
    : ChildInterface(window, order)
    , window_(&window)
    , order_(&order)
    , enable_next_button_transition_([this] { return order_->has_order_code(); }, [this] { enable_next_button(); },
          [this] { disable_next_button(); })
{
}

MeterFactoryInterface::~MeterFactoryInterface() = default;

void MeterFactoryInterface::make_bridges()
{
    // The pointer is copied into a local so the lambdas capture the order itself rather than this.
    ZavoOrder* order = order_;
    Bridge::make<ActiveDropDownBridge>(
        *this, window_->meter_type_box(), order->meter_type_option_dispatcher(),
        [order]() -> std::unique_ptr<Option> { return order->meter_type_option(); },
        [order](std::string_view text) { order->select_meter_type(text); });
}

void MeterFactoryInterface::manufacture_meter_type()
{
    register_with(order_->meter_type_option_dispatcher());
    order_->manufacture_meter_type();
}

void MeterFactoryInterface::on_notification() { enable_next_button_transition_.step(); }

void MeterFactoryInterface::enable_next_button()
{
    // The window may have no Next button, so each toggle checks for null first.
    if (window_->next_button() != nullptr)
        window_->next_button()->enable();
}

void MeterFactoryInterface::disable_next_button()
{
    if (window_->next_button() != nullptr)
        window_->next_button()->disable();
}

void MeterFactoryInterface::close()
{
    // The base closes first, and only then does this stop listening to the order's choice
    // dispatcher.
    ChildInterface::close();
    unregister();
}

}  // namespace korvande
