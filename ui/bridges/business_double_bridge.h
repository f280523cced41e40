#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/business_double.h"
#include "ui/bridges/bridge.h"
#include "ui/controls/text_box.h"

namespace korvande {

// A text box bound to a business double (the calibration constant): rewritten with the number's
// formatted text at every notice, stored from the text when the box loses the focus. The text
// must be a number; the formatted text's "," between thousands and blanks are allowed, the empty
// text is not. A refused text gets the "Invalid input..." box and stays as typed, and the focus
// goes back to the box.
class BusinessDoubleBridge : public TwoWayBridge {
public:
    static constexpr std::string_view invalid_number_message
        = "A valid calibration constant needs to \nbe a number  such as 1.279035.";

    BusinessDoubleBridge(ui::Interface& interface, TextBox& text_box, BusinessDouble& business_double)
        : TwoWayBridge(interface, text_box, business_double)
    {
    }

    unsigned command_message() const override { return platform::WM_KILLFOCUS; }
    // Null after detach or once the number is gone.
    BusinessDouble* business_double() const;
    TextBox* text_box() const { return static_cast<TextBox*>(window_control()); }

    // Writes the formatted text at every notice, equal or not, then after_refresh.
    void refresh() override;
    // None: the box is compared with the formatted text.
    std::optional<std::string> data_string() const override { return std::nullopt; }
    std::string control_text() const override;
    bool control_differs_from_data() const override;
    bool is_valid() const override;
    void on_invalid() override;
    // The number reads the text (and notifies).
    void control_to_data() override;

protected:
    void show_data_again() override;
};

}  // namespace korvande
