#pragma once
#include <optional>
#include <string>

#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

class TripleFlowRate;

// The time-unit drop-down of the flow rate that is its interface's data object; made with the
// flow rate's denominator_dispatcher. The empty list is filled with the time-unit abbreviations
// and the current time unit is selected at every notice. A choice is stored by its abbreviation.
class TripleFlowRateDenominatorBridge : public DropDownBoxBridge {
public:
    TripleFlowRateDenominatorBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
        : DropDownBoxBridge(interface, drop_down_box, dispatcher)
    {
    }

    // The interface's data object as the flow rate; null when it is something else.
    TripleFlowRate* flow_rate() const;
    BusinessTerminal* data_object() const override;

    void refresh() override;
    std::optional<std::string> data_string() const override;
    void control_to_data() override;
};

}  // namespace korvande
