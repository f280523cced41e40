/*
 * Base for views bound to the application's current fluid. It listens to the fluid-type option
 * from construction until close, and rebuilds its bridges at each notification.
 */
#include "ui/screens/fluid_interface.h"

#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"

namespace korvande {

FluidInterface::FluidInterface(ControlGroup& control_group, CustomerApplication& customer_application)
    : ChildInterface(control_group, customer_application)
    , customer_application_(&customer_application)
{
    register_with(customer_application.fluid_factory().fluid_type());
}

FluidInterface::~FluidInterface() = default;

Fluid* FluidInterface::fluid() const { return customer_application_->fluid(); }

void FluidInterface::on_notification()
{
    // Before the view has a terminal there are no controls to bind.
    if (!has_business_terminal())
        return;
    // The old bridges stop sending before they are dropped. The new ones show the data before they
    // are connected.
    disconnect_all_bridges();
    detach_all_bridges();
    make_bridges();
    refresh_all_bridges();
    connect_all_bridges();
}

void FluidInterface::close()
{
    ChildInterface::close();
    unregister();
}

}  // namespace korvande
