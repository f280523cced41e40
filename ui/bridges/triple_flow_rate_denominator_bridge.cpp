/*
 * Binds the time-unit drop-down to the flow rate that its interface's data object is. Refresh
 * fills an empty list and selects the current unit, data_string gives the unit's abbreviation, and
 * control_to_data stores the chosen text as the new unit.
 */
#include "ui/bridges/triple_flow_rate_denominator_bridge.h"

#include "sizing/application/triple_flow_rate.h"

namespace korvande {

TripleFlowRate* TripleFlowRateDenominatorBridge::flow_rate() const
{
    return interface() ? dynamic_cast<TripleFlowRate*>(interface()->business_terminal()) : nullptr;
}

BusinessTerminal* TripleFlowRateDenominatorBridge::data_object() const { return flow_rate(); }

void TripleFlowRateDenominatorBridge::refresh()
{
    const TripleFlowRate* shown = flow_rate();
    DropDownBox* box = drop_down_box();
    if (shown == nullptr || box == nullptr)
        return;
    // The list is filled only while it is empty, so repeated notices do not append the
    // abbreviations twice.
    if (box->count() == 0)
        shown->fill_denominator_list(*box);
    select_list_place(shown->denominator_list_position());
}

std::optional<std::string> TripleFlowRateDenominatorBridge::data_string() const
{
    const TripleFlowRate* shown = flow_rate();
    if (shown == nullptr)
        return std::nullopt;
    return shown->denominator_abbreviation_text();
}

void TripleFlowRateDenominatorBridge::control_to_data()
{
    TripleFlowRate* shown = flow_rate();
    if (shown == nullptr)
        return;
    shown->set_denominator_from_abbreviation(control_text());
    after_transfer_to_data();
}

}  // namespace korvande
