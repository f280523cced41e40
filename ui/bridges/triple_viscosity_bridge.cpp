/*
 * Reaches the viscosity through data object, customer application and current fluid. Each step
 * gives null when the one before it is missing or of another type.
 */
#include "ui/bridges/triple_viscosity_bridge.h"

#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"

namespace korvande {

CustomerApplication* TripleViscosityBridge::customer_application() const
{
    return dynamic_cast<CustomerApplication*>(data_object());
}

Fluid* TripleViscosityBridge::fluid() const
{
    const CustomerApplication* application = customer_application();
    return application ? application->fluid() : nullptr;
}

Viscosity* TripleViscosityBridge::viscosity() const
{
    Fluid* current = fluid();
    return current ? &current->viscosity() : nullptr;
}

}  // namespace korvande
