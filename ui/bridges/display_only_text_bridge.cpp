/*
 * Display-only bridges refresh by writing the data string only when the control shows something
 * else. The active variant takes that string from a query and counts as connected only while the
 * query is set.
 */
#include "ui/bridges/display_only_text_bridge.h"

#include <utility>

namespace korvande {

void DisplayOnlyTextBridge::refresh() { write_data_string(); }

std::string DisplayOnlyTextBridge::control_text() const
{
    return window_control() ? window_control()->text() : std::string();
}

ActiveDisplayOnlyTextBridge::ActiveDisplayOnlyTextBridge(
    ui::Interface& interface, PluvControl& text_control, DataDispatcher& dispatcher, StringQuery string_query)
    : DisplayOnlyTextBridge(interface, text_control, dispatcher)
    , string_query_(std::move(string_query))
{
}

std::optional<std::string> ActiveDisplayOnlyTextBridge::data_string() const
{
    return string_query_ ? string_query_() : std::nullopt;
}

bool ActiveDisplayOnlyTextBridge::is_connected() const
{
    return DisplayOnlyTextBridge::is_connected() && static_cast<bool>(string_query_);
}

void ActiveDisplayOnlyTextBridge::detach()
{
    DisplayOnlyTextBridge::detach();
    // Clearing the query also makes is_connected false from here on.
    string_query_ = nullptr;
}

}  // namespace korvande
