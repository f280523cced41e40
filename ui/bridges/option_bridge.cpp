/*
 * Shows an option of the data object in a drop-down. refresh fills an empty list once, then
 * rewrites the selection only when it differs from the data. after_refresh runs only after such a
 * rewrite.
 */
#include "ui/bridges/option_bridge.h"

namespace korvande {

void OptionBridge::refresh()
{
    const std::unique_ptr<Option> option = data_option();
    DropDownBox* box = drop_down_box();
    if (option == nullptr || box == nullptr)
        return;
    if (box->count() == 0)
        option->fill_combo_box(*box);
    if (!selection_differs_from_data())
        return;
    box->select_item(option->has_selection() ? option->selected_option_number() : option->default_option_number());
    after_refresh();
}

std::optional<std::string> OptionBridge::data_string() const
{
    const std::unique_ptr<Option> option = data_option();
    if (option == nullptr)
        return std::nullopt;
    return option->selected_option_text();
}

}  // namespace korvande
