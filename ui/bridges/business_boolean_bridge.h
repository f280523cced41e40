#pragma once
#include <optional>
#include <string>

#include "foundation/data/business_boolean.h"
#include "ui/bridges/bridge.h"
#include "ui/controls/pluv_check_box.h"

namespace korvande {

// A check box bound to a business boolean: ticked at every notice as the value says, stored when
// the box loses the focus (not at the click). No text is compared.
class BusinessBooleanBridge : public TwoWayBridge {
public:
    BusinessBooleanBridge(ui::Interface& interface, PluvCheckBox& check_box, BusinessBoolean& business_boolean)
        : TwoWayBridge(interface, check_box, business_boolean)
    {
    }

    unsigned command_message() const override { return platform::WM_KILLFOCUS; }
    // Null after detach or once the boolean is gone.
    BusinessBoolean* business_boolean() const;
    PluvCheckBox* check_box() const { return static_cast<PluvCheckBox*>(window_control()); }

    // Ticks or clears the box at every notice, then after_refresh.
    void refresh() override;
    std::optional<std::string> data_string() const override { return std::nullopt; }
    std::string control_text() const override { return std::string(); }
    // Whether the box is ticked differs from the value.
    bool control_differs_from_data() const override;
    // The boolean takes whether the box is ticked (and notifies).
    void control_to_data() override;
};

}  // namespace korvande
