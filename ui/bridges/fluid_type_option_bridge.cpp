/*
 * Refreshes or stores a fluid type like any public option, then asks the owning interface to
 * update its fluid groups. The constructor throws when the interface is not a FluidGroupsOwner.
 */
#include "ui/bridges/fluid_type_option_bridge.h"

namespace korvande {

FluidTypeOptionBridge::FluidTypeOptionBridge(
    ui::Interface& interface, DropDownBox& drop_down_box, PublicOption& fluid_type)
    : PublicOptionBridge(interface, drop_down_box, fluid_type)
{
    require_owner<FluidGroupsOwner>("FluidTypeOptionBridge");
}

void FluidTypeOptionBridge::after_refresh() { update_fluid_groups(); }

void FluidTypeOptionBridge::after_transfer_to_data() { update_fluid_groups(); }

void FluidTypeOptionBridge::update_fluid_groups()
{
    // Null after detach, so a late call does nothing.
    if (auto* owner = owner_as<FluidGroupsOwner>())
        owner->update_fluid_groups();
}

}  // namespace korvande
