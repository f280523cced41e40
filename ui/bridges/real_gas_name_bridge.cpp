/*
 * Binds the other gas's real-gas drop-down and reports when the gas turns to or from "Ideal Gas".
 * The gas is the interface's data object cast to OtherGasFluid. The constructor checks the owner
 * and records the starting state. OptionStateBridge then drives the three hooks, and each forwards
 * to the IdealGasNameOwner while it can still be reached.
 */
#include "ui/bridges/real_gas_name_bridge.h"

#include "sizing/fluids/other_gas_fluid.h"

namespace korvande {

RealGasNameBridge::RealGasNameBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
    : OptionStateBridge(interface, drop_down_box, dispatcher)
{
    require_owner<IdealGasNameOwner>("RealGasNameBridge");
    // Sets both flags to the gas's state and calls no hook; a gas missing at this point counts as
    // not ideal.
    start_state();
}

OtherGasFluid* RealGasNameBridge::gas() const { return dynamic_cast<OtherGasFluid*>(data_object()); }

std::unique_ptr<Option> RealGasNameBridge::data_option() const
{
    const OtherGasFluid* shown = gas();
    return shown ? shown->real_gas_option() : nullptr;
}

void RealGasNameBridge::control_to_data()
{
    OtherGasFluid* shown = gas();
    if (shown == nullptr)
        return;
    shown->set_real_gas_name(control_text());
    // Compares the states after the gas has taken the name, so a turn to "Ideal Gas" adds the name
    // binding and then moves the focus.
    after_transfer_to_data();
}

std::optional<bool> RealGasNameBridge::state_of_data() const
{
    const OtherGasFluid* shown = gas();
    return shown ? std::optional<bool>(shown->is_ideal_gas()) : std::nullopt;
}

void RealGasNameBridge::on_state_on()
{
    if (auto* owner = owner_as<IdealGasNameOwner>())
        owner->add_ideal_gas_name_bridge();
}

void RealGasNameBridge::on_state_off()
{
    if (auto* owner = owner_as<IdealGasNameOwner>())
        owner->remove_ideal_gas_name_bridge();
}

void RealGasNameBridge::focus_after_state_on()
{
    if (auto* owner = owner_as<IdealGasNameOwner>())
        owner->focus_ideal_gas_name();
}

}  // namespace korvande
