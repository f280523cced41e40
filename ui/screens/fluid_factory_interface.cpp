/*
 * Adds and removes the fluid-dependent groups of the Application Input window as the fluid type
 * changes. Three TransitionMachines each pair a FluidFactory query with an add and a remove
 * command on the screen's StateCustomerApplicationInterface. That interface is found by a
 * dynamic_cast of the window's owner; for any other owner the pointer is null and the commands do
 * nothing. update_fluid_groups runs the machines, refreshes temperatures if needed and then
 * repositions the rows.
 */
#include "ui/screens/fluid_factory_interface.h"

#include "sizing/fluids/fluid_factory.h"
#include "ui/screens/state_customer_application_interface.h"

namespace korvande {

namespace {

// A transition whose commands go to the screen's interface, when there is one.
TransitionMachine transition(const FluidFactory* factory, bool (FluidFactory::*query)() const,
    StateCustomerApplicationInterface* top, void (StateCustomerApplicationInterface::*add)(),
    void (StateCustomerApplicationInterface::*remove)())
{
    // The query runs through a member pointer each time the machine asks, so it reads the
    // factory's choice of that moment.
    return TransitionMachine([factory, query] { return (factory->*query)(); },
        [top, add] {
            // Checked inside each command because top_interface_ is null whenever the owner is not
            // the screen's interface.
            if (top != nullptr)
                (top->*add)();
        },
        [top, remove] {
            if (top != nullptr)
                (top->*remove)();
        });
}

}  // namespace

// The transitions receive top_interface_ as already set, because it is declared before them;
// reordering the members would hand them an uninitialised pointer.
FluidFactoryInterface::FluidFactoryInterface(CustomerApplicationWindow& window, FluidFactory& fluid_factory)
    : ChildInterface(window, fluid_factory)
    , window_(&window)
    , top_interface_(dynamic_cast<StateCustomerApplicationInterface*>(window.owner()))
    , fluid_factory_(&fluid_factory)
    , gas_transition_(transition(&fluid_factory, &FluidFactory::is_other_gas_selected, top_interface_,
          &StateCustomerApplicationInterface::add_other_gas_interface,
          &StateCustomerApplicationInterface::remove_other_gas_interface))
    , other_liquid_transition_(transition(&fluid_factory, &FluidFactory::is_other_liquid_selected, top_interface_,
          &StateCustomerApplicationInterface::add_other_liquid_interface,
          &StateCustomerApplicationInterface::remove_other_liquid_interface))
    , natural_gas_transition_(transition(&fluid_factory, &FluidFactory::is_natural_gas_selected, top_interface_,
          &StateCustomerApplicationInterface::add_specific_gravity_interface,
          &StateCustomerApplicationInterface::remove_specific_gravity_interface))
{
}

void FluidFactoryInterface::make_bridges()
{
    Bridge::make<FluidTypeOptionBridge>(*this, window_->data_type_box(), fluid_factory_->fluid_type());
}

void FluidFactoryInterface::update_fluid_groups()
{
    // The new state is recorded only after both passes, so each pass compares against the previous
    // choice. For example, going from other gas to natural gas removes the other-gas group in the
    // first pass and adds specific gravity in the second.
    TransitionMachine* machines[] = {&gas_transition_, &other_liquid_transition_, &natural_gas_transition_};
    for (TransitionMachine* machine : machines)
        machine->run_false_transition();
    for (TransitionMachine* machine : machines)
        machine->run_true_transition();
    for (TransitionMachine* machine : machines)
        machine->record_state();
    // Temperature boxes hidden while the fluid took no temperatures may hold texts of an earlier
    // visit: they show the data before they are shown again.
    if (top_interface_ != nullptr && !window_->minimum_temperature_text().is_active()
        && window_->temperature_needed()) {
        top_interface_->refresh_temperature_interface();
    }
    // Last, so the rows are placed around the groups as they now stand.
    window_->adjust_positions_if_enabled();
}

}  // namespace korvande
