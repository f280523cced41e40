/*
 * Binds the gage/absolute drop-down to the pressure that its interface's data object is. Each
 * refresh asks the pressure for a gage option, fills an empty list from it and selects the
 * option's number; a choice is stored by its text.
 */
#include "ui/bridges/triple_pressure_gage_bridge.h"

#include "foundation/measures/triple_pressure.h"

namespace korvande {

TriplePressure* TriplePressureGageBridge::pressure() const
{
    return interface() ? dynamic_cast<TriplePressure*>(interface()->business_terminal()) : nullptr;
}

BusinessTerminal* TriplePressureGageBridge::data_object() const { return pressure(); }

void TriplePressureGageBridge::refresh()
{
    const TriplePressure* shown = pressure();
    DropDownBox* box = drop_down_box();
    if (shown == nullptr || box == nullptr)
        return;
    // The option object is owned here and released when refresh returns.
    const std::unique_ptr<GageOption> gage = shown->gage_option();
    if (box->count() == 0)
        gage->fill_combo_box(*box);
    box->select_item(gage->selected_option_number());
}

std::optional<std::string> TriplePressureGageBridge::data_string() const
{
    const TriplePressure* shown = pressure();
    if (shown == nullptr)
        return std::nullopt;
    return shown->gage_option()->selected_option_text();
}

void TriplePressureGageBridge::control_to_data()
{
    TriplePressure* shown = pressure();
    if (shown == nullptr)
        return;
    shown->set_gage_reference(control_text());
    after_transfer_to_data();
}

}  // namespace korvande
