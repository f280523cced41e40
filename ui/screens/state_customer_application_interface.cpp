/*
 * Builds and changes the child interfaces of the "Application Input" screen. make_child_interfaces
 * adds the groups for fluid factory, pipe, pressure, temperature, viscosity and flow rate. It then
 * adds at most one fluid-dependent set, chosen by the fluid factory's selection, and lays the
 * window out. The add and remove methods change that set later as the fluid type changes, each
 * finding the window again and doing nothing without one.
 */
#include "ui/screens/state_customer_application_interface.h"

#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "ui/screens/application_data_interface.h"
#include "ui/screens/fluid_factory_interface.h"
#include "ui/screens/fluid_group_interfaces.h"
#include "ui/screens/pipe_interface.h"
#include "ui/screens/viscosity_interface.h"

namespace korvande {

StateCustomerApplicationInterface::StateCustomerApplicationInterface(
    platform::Window& parent_window, SizingSpecification& sizing_specification)
    : StateManagerInterface(parent_window, sizing_specification)
{
    set_interface_id(screen_index);
}

CustomerApplication& StateCustomerApplicationInterface::customer_application()
{
    // Every answer below reads the working application through this static accessor, not through
    // the sizing given to the constructor.
    return SizingSpecification::customer_application();
}

std::shared_ptr<ui::InterfaceWindow> StateCustomerApplicationInterface::make_window()
{
    return std::make_shared<CustomerApplicationWindow>(parent_window(), *this);
}

bool StateCustomerApplicationInterface::fluid_is_other_gas() const
{
    return customer_application().fluid_is_other_gas();
}
bool StateCustomerApplicationInterface::fluid_is_other_liquid() const
{
    return customer_application().fluid_is_other_liquid();
}
bool StateCustomerApplicationInterface::gas_is_ideal() const { return customer_application().is_ideal_other_gas(); }
bool StateCustomerApplicationInterface::specific_gravity_is_entered() const
{
    return customer_application().specific_gravity_is_entered();
}
bool StateCustomerApplicationInterface::temperature_is_entered() const
{
    return customer_application().temperature_is_entered();
}
bool StateCustomerApplicationInterface::viscosity_is_entered() const
{
    return customer_application().viscosity_is_entered();
}

bool StateCustomerApplicationInterface::gas_selected() const
{
    return customer_application().fluid_factory().is_other_gas_selected();
}
bool StateCustomerApplicationInterface::other_liquid_selected() const
{
    return customer_application().fluid_factory().is_other_liquid_selected();
}
bool StateCustomerApplicationInterface::natural_gas_selected() const
{
    return customer_application().fluid_factory().is_natural_gas_selected();
}

void StateCustomerApplicationInterface::make_child_interfaces()
{
    CustomerApplicationWindow& w = *window();
    CustomerApplication& application = customer_application();
    w.add_interface(ChildInterface::make<FluidFactoryInterface>(w, application.fluid_factory()));
    w.add_interface(ChildInterface::make<PipeInterface>(w, application.pipe()));
    w.add_interface(ChildInterface::make<PressureInterface>(w, application.pressure(), application));
    w.add_interface(ChildInterface::make<TemperatureInterface>(w, application.temperature(), application));
    w.add_interface(ChildInterface::make<ViscosityInterface>(w, application));
    w.add_interface(ChildInterface::make<FlowRateInterface>(w, application.flow_rate(), application));
    // Only the first true check adds a set: other gas, then other liquid, then natural gas, which
    // gets just the specific gravity group. Any other selection adds none.
    if (gas_selected()) {
        add_other_gas_interface();
    } else if (other_liquid_selected()) {
        add_other_liquid_interface();
    } else if (natural_gas_selected()) {
        add_specific_gravity_interface();
    }
    // Enabled only once every group is in place, so the adjustment below lays out the complete set
    // of rows.
    w.enable_position_adjustment();
    // A window kept from an earlier visit still has the rows of the fluid it showed then: a fluid
    // changed while the screen was closed (a file opened) is laid out now.
    w.adjust_positions();
}

template <class C, class F>
void StateCustomerApplicationInterface::add_fluid_group()
{
    CustomerApplicationWindow* w = window();
    if (w == nullptr)
        return;
    // The fluid group is added only when the fluid really is an F; the specific gravity group is
    // added in either case.
    if (auto* fluid = dynamic_cast<F*>(customer_application().fluid())) {
        w->add_interface(ChildInterface::make<C>(*w, *fluid));
    }
    add_specific_gravity_interface();
}

void StateCustomerApplicationInterface::add_other_gas_interface()
{
    add_fluid_group<OtherGasFluidInterface, OtherGasFluid>();
}

void StateCustomerApplicationInterface::add_other_liquid_interface()
{
    add_fluid_group<OtherLiquidInterface, OtherLiquidFluid>();
}

void StateCustomerApplicationInterface::add_specific_gravity_interface()
{
    CustomerApplicationWindow* w = window();
    Fluid* fluid = customer_application().fluid();
    // Without a window or a fluid, there is nothing to bind the group to.
    if (w == nullptr || fluid == nullptr)
        return;
    w->add_interface(ChildInterface::make<SpecificGravityInterface>(*w, *fluid));
}

template <class C>
void StateCustomerApplicationInterface::remove_first_child()
{
    CustomerApplicationWindow* w = window();
    if (w == nullptr)
        return;
    // Searched by position. The first match is closed, pruned from the window's list, and ends the
    // loop, so a second group of class C stays and the list is not read after it changed.
    for (std::size_t i = 0; i < w->interface_count(); ++i) {
        if (auto* child = dynamic_cast<C*>(&w->interface_at(i))) {
            child->close();
            w->prune_interface(*child);
            return;
        }
    }
}

void StateCustomerApplicationInterface::remove_other_gas_interface()
{
    remove_first_child<OtherGasFluidInterface>();
    // The specific gravity group was added together with the fluid group, so it is removed with
    // it.
    remove_specific_gravity_interface();
}

void StateCustomerApplicationInterface::remove_other_liquid_interface()
{
    remove_first_child<OtherLiquidInterface>();
    remove_specific_gravity_interface();
}

void StateCustomerApplicationInterface::remove_specific_gravity_interface()
{
    remove_first_child<SpecificGravityInterface>();
}

void StateCustomerApplicationInterface::refresh_temperature_interface()
{
    CustomerApplicationWindow* w = window();
    if (w == nullptr)
        return;
    for (std::size_t i = 0; i < w->interface_count(); ++i) {
        // Every temperature interface in the list is refreshed, not only the first one found.
        if (auto* temperature = dynamic_cast<TemperatureInterface*>(&w->interface_at(i))) {
            temperature->refresh_all_bridges();
        }
    }
}

}  // namespace korvande
