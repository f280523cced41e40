#pragma once
#include <optional>
#include <string>

#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

class TriplePressure;

// The gage/absolute drop-down of the pressure that is its interface's data object; made with the
// pressure's gage_dispatcher. The empty list is filled with "gage" and "abs" (no blank entry) and
// the pressure's reference is selected at every notice. A choice is stored by its text.
class TriplePressureGageBridge : public DropDownBoxBridge {
public:
    TriplePressureGageBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
        : DropDownBoxBridge(interface, drop_down_box, dispatcher)
    {
    }

    // The interface's data object as the pressure; null when it is something else.
    TriplePressure* pressure() const;
    BusinessTerminal* data_object() const override;

    void refresh() override;
    std::optional<std::string> data_string() const override;
    void control_to_data() override;
};

}  // namespace korvande
