#pragma once
#include "foundation/data/transition_machine.h"
#include "ui/bridges/child_interface.h"
#include "ui/bridges/fluid_type_option_bridge.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class FluidFactory;
class StateCustomerApplicationInterface;

// The fluid-type drop-down. After every change of fluid type it replaces the groups that depend
// on the fluid (other gas, other liquid, specific gravity) and rearranges the window's rows. The
// transitions record the choice current when the interface is made; the screen adds the groups
// of that choice itself.
class FluidFactoryInterface : public ChildInterface, public FluidGroupsOwner {
public:
    FluidFactoryInterface(CustomerApplicationWindow& window, FluidFactory& fluid_factory);

    FluidFactory& fluid_factory() const { return *fluid_factory_; }
    // The screen's interface; null when the window's owner is another.
    StateCustomerApplicationInterface* top_interface() const { return top_interface_; }

    // Every removal before any addition, so that a group added for the new fluid is never removed
    // for the old one; then the window's rows.
    void update_fluid_groups() override;

protected:
    void make_bridges() override;

private:
    CustomerApplicationWindow* window_;
    StateCustomerApplicationInterface* top_interface_;
    FluidFactory* fluid_factory_;
    TransitionMachine gas_transition_;
    TransitionMachine other_liquid_transition_;
    TransitionMachine natural_gas_transition_;
};

}  // namespace korvande
