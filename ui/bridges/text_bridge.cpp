#include "ui/bridges/text_bridge.h"

#include "ui/shell/pluv_message_box.h"

namespace korvande {

void TextBridge::refresh()
{
    if (write_data_string())
        after_refresh();
}

std::string TextBridge::control_text() const { return text_box() ? text_box()->text() : std::string(); }

void TextBridge::refuse_numeric_value()
{
    PluvNumericValueMessage().show(control_parent());
    after_refusal();
}

}  // namespace korvande
