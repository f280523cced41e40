#pragma once
#include "foundation/data/data_dispatcher.h"
#include "ui/bridges/child_interface.h"

namespace korvande {

class CustomerApplication;
class Fluid;

// A view of controls bound to the customer application's current fluid. Choosing another fluid
// type replaces the fluid object, so the view listens to the fluid-type option and, at every
// choice, builds its bridges anew on the fluid that is current then.
class FluidInterface : public ChildInterface, public Notifiable {
public:
    FluidInterface(ControlGroup& control_group, CustomerApplication& customer_application);
    ~FluidInterface() override;

    CustomerApplication& customer_application() const { return *customer_application_; }
    // The application's current fluid; null while it has none.
    Fluid* fluid() const;

    // The bridges of the old fluid go, new ones are bound to the current fluid.
    void on_notification() override;
    // Also stops listening to the fluid-type option.
    void close() override;

private:
    CustomerApplication* customer_application_;
};

}  // namespace korvande
