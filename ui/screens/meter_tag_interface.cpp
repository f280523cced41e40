/*
 * Binds the meter-type window's tag box to the order's tag through one text bridge.
 */
#include "ui/screens/meter_tag_interface.h"

#include "sizing/order_code/zavo_order.h"
#include "ui/bridges/public_static_text_bridge.h"
#include "ui/screens/meter_type_window.h"

namespace korvande {

MeterTagInterface::MeterTagInterface(MeterTypeWindow& window, ZavoOrder& order)
    : ChildInterface(window, order)
    , window_(&window)
{
}

void MeterTagInterface::make_bridges()
{
    // If the data object is no longer a ZavoOrder, no bridge is made and the tag box stays
    // unbound.
    if (auto* order = dynamic_cast<ZavoOrder*>(business_terminal())) {
        Bridge::make<PublicStaticTextBridge>(*this, window_->tag_box(), order->tag());
    }
}

}  // namespace korvande
