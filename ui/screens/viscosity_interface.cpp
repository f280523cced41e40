/*
 * Binds the viscosity row of the customer application window to the current fluid's viscosity,
 * with one bridge each for the minimum, nominal and maximum values, each tied to that value's
 * dispatcher. refresh_all_bridges passes on only while viscosity_is_entered holds.
 * after_minimum_refresh moves the focus to the minimum flow rate box once every value is set to
 * the minimum.
 */
#include "ui/screens/viscosity_interface.h"

#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "ui/bridges/maximum_viscosity_bridge.h"
#include "ui/bridges/minimum_viscosity_bridge.h"
#include "ui/bridges/nominal_viscosity_bridge.h"

namespace korvande {

ViscosityInterface::ViscosityInterface(CustomerApplicationWindow& window, CustomerApplication& customer_application)
    : FluidInterface(window, customer_application)
    , data_window_(&window)
{
}

bool ViscosityInterface::viscosity_is_entered() const { return customer_application().viscosity_is_entered(); }

void ViscosityInterface::make_bridges()
{
    Fluid* current = fluid();
    // Without a fluid no bridges are made.
    if (current == nullptr)
        return;
    Viscosity& viscosity = current->viscosity();
    TextBox& minimum = data_window().minimum_viscosity_text();
    Bridge::make<MinimumViscosityBridge>(*this, minimum, viscosity.minimum_value_dispatcher());
    Bridge::make<NominalViscosityBridge>(
        *this, data_window().nominal_viscosity_text(), viscosity.nominal_value_dispatcher());
    Bridge::make<MaximumViscosityBridge>(
        *this, data_window().maximum_viscosity_text(), viscosity.maximum_value_dispatcher());
}

void ViscosityInterface::refresh_all_bridges()
{
    // When no viscosity is entered, the bridges are left showing what they showed before.
    if (viscosity_is_entered())
        FluidInterface::refresh_all_bridges();
}

void ViscosityInterface::after_minimum_refresh()
{
    Fluid* current = fluid();
    // Focus moves only when the fluid exists and all three values are at the minimum.
    if (current != nullptr && current->viscosity().all_set_to_minimum()) {
        data_window().minimum_flow_rate_text().set_focus();
    }
}

}  // namespace korvande
