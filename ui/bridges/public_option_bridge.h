#pragma once
#include <optional>
#include <string>

#include "foundation/data/public_option.h"
#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

// A drop-down list bound to a public option, which is both the option and its data item. The
// first refresh that finds the list empty fills it; the selected option's entry is selected, and
// with nothing selected the box shows the empty text. A choice is stored by its text and the
// option notifies at every choice.
class PublicOptionBridge : public DropDownBoxBridge {
public:
    PublicOptionBridge(ui::Interface& interface, DropDownBox& drop_down_box, PublicOption& public_option)
        : DropDownBoxBridge(interface, drop_down_box, public_option)
    {
    }

    // Null after detach or once the option is gone.
    PublicOption* public_option() const;

    void refresh() override;
    // The option's selected text; empty when nothing is selected.
    std::optional<std::string> data_string() const override;
    // The option itself is the data object.
    bool is_connected() const override;
    // The option selects the chosen text (0 when absent) and notifies; then after_transfer_to_data.
    void control_to_data() override;
};

}  // namespace korvande
