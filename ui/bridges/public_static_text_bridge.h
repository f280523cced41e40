#pragma once
#include <optional>
#include <string>

#include "foundation/data/business_string.h"
#include "ui/bridges/text_bridge.h"

namespace korvande {

// A text box bound to a business string, which is both the text and its data item. Every text is
// accepted; storing it notifies the string's listeners.
class PublicStaticTextBridge : public TextBridge {
public:
    PublicStaticTextBridge(ui::Interface& interface, TextBox& text_box, BusinessString& business_string)
        : TextBridge(interface, text_box, business_string)
    {
    }

    // Null after detach or once the string is gone.
    BusinessString* business_string() const;

    std::optional<std::string> data_string() const override;
    // The string takes the box's text (and notifies), then after_transfer_to_data.
    void control_to_data() override;
};

}  // namespace korvande
