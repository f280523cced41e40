/*
 * Gives a text box's bridge its refresh and its reading of the box, and trims changed text before
 * the inherited transfer to the data.
 */
#include "ui/bridges/text_bridge.h"

#include "foundation/text/white_space.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

void TextBridge::refresh()
{
    if (write_data_string())
        after_refresh();
}

std::string TextBridge::control_text() const { return text_box() ? text_box()->text() : std::string(); }

void TextBridge::transfer_to_data()
{
    TextBox* box = text_box();
    if (box != nullptr && is_connected() && control_differs_from_data()) {
        const std::string text = trimmed(box->text());
        // The box is rewritten only when trimming changed something.
        if (text != box->text())
            box->set_text(text);
    }
    TwoWayBridge::transfer_to_data();
}

void TextBridge::refuse_numeric_value()
{
    PluvNumericValueMessage().show(control_parent());
    after_refusal();
}

}  // namespace korvande
