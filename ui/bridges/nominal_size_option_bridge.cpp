/*
 * Binds the pipe's nominal-size drop-down and reports when its "Actual" state turns on or off. The
 * constructor checks the owner and records the starting state. OptionStateBridge then compares the
 * states at each list rewrite or stored choice and calls the three hooks below. Each hook forwards
 * to the InsideDiameterEntryOwner while the bridge can still reach it.
 */
#include "ui/bridges/nominal_size_option_bridge.h"

#include "sizing/application/pipe.h"

namespace korvande {

NominalSizeOptionBridge::NominalSizeOptionBridge(
    ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
    : OptionStateBridge(interface, drop_down_box, dispatcher)
{
    require_owner<InsideDiameterEntryOwner>("NominalSizeOptionBridge");
    // Sets both flags to the pipe's state and calls no hook, so a pipe already at "Actual" opens
    // nothing here; a missing pipe counts as false.
    start_state();
}

Pipe* NominalSizeOptionBridge::pipe() const { return dynamic_cast<Pipe*>(data_object()); }

std::unique_ptr<Option> NominalSizeOptionBridge::data_option() const
{
    const Pipe* shown = pipe();
    return shown ? shown->nominal_size() : nullptr;
}

void NominalSizeOptionBridge::control_to_data()
{
    Pipe* shown = pipe();
    if (shown == nullptr)
        return;
    // The pipe notifies before after_transfer_to_data compares states, so a change to "Actual" is
    // already visible and also moves the focus.
    shown->set_nominal_size_by_text(control_text());
    after_transfer_to_data();
}

std::optional<bool> NominalSizeOptionBridge::state_of_data() const
{
    const Pipe* shown = pipe();
    return shown ? std::optional<bool>(shown->is_actual_size()) : std::nullopt;
}

void NominalSizeOptionBridge::on_state_on()
{
    if (auto* owner = owner_as<InsideDiameterEntryOwner>())
        owner->enable_inside_diameter_entry();
}

void NominalSizeOptionBridge::on_state_off()
{
    if (auto* owner = owner_as<InsideDiameterEntryOwner>())
        owner->disable_inside_diameter_entry();
}

void NominalSizeOptionBridge::focus_after_state_on()
{
    if (auto* owner = owner_as<InsideDiameterEntryOwner>())
        owner->focus_inside_diameter();
}

}  // namespace korvande
