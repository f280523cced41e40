/*
 * Passes a box's text to and from two data-side routines; when a routine is empty, its direction
 * does nothing.
 */
#include "ui/bridges/active_text_bridge.h"

#include <utility>

namespace korvande {

ActiveTextBridge::ActiveTextBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher,
    StringQuery string_query, SetStringCommand set_string_command)
    : TextBridge(interface, text_box, dispatcher)
    , string_query_(std::move(string_query))
    , set_string_command_(std::move(set_string_command))
{
}

std::optional<std::string> ActiveTextBridge::data_string() const
{
    return string_query_ ? string_query_() : std::nullopt;
}

void ActiveTextBridge::control_to_data()
{
    if (!set_string_command_)
        return;
    // The string_view refers to a temporary copy of the box's text, which is valid only during
    // this call.
    set_string_command_(control_text());
    after_transfer_to_data();
}

void ActiveTextBridge::detach()
{
    TextBridge::detach();
    string_query_ = nullptr;
    set_string_command_ = nullptr;
}

}  // namespace korvande
