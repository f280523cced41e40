#pragma once
#include <string>

#include "ui/bridges/bridge.h"
#include "ui/controls/text_box.h"

namespace korvande {

// The two-way bridge of a text box: the box runs it when it loses the keyboard focus. The heir
// gives the data string and stores the text (control_to_data).
class TextBridge : public TwoWayBridge {
public:
    unsigned command_message() const override { return platform::WM_KILLFOCUS; }

    // Writes the data string (or the empty text) when the box shows something else, then
    // after_refresh; nothing, and no after_refresh, when they are equal.
    void refresh() override;
    std::string control_text() const override;
    // A text the user changed is first cut to what the sizing file's reader would give back (no
    // blanks or tabs at its start or end), in the box too, so that a saved value reopens as it
    // was stored.
    void transfer_to_data() override;

    // Null after detach.
    TextBox* text_box() const { return static_cast<TextBox*>(window_control()); }

protected:
    TextBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TwoWayBridge(interface, text_box, dispatcher)
    {
    }

    // The refusal of the number boxes: "Please enter the numeric value again." over the box's
    // window, then after_refusal.
    void refuse_numeric_value();
};

}  // namespace korvande
