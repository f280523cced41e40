/*
 * Bridges a drop-down box to an option reached only through two callbacks: a query asked afresh on
 * each use, and a setter for the chosen text. refresh fills an empty list once, then reselects
 * only when the box's selection differs from the data. is_valid checks the box's text against the
 * option, and control_to_data passes it to the setter. detach drops both callbacks, after which
 * every method finds no option.
 */
#include "ui/bridges/active_drop_down_bridge.h"

#include <utility>

namespace korvande {

ActiveDropDownBridge::ActiveDropDownBridge(ui::Interface& interface, DropDownBox& drop_down_box,
    DataDispatcher& dispatcher, OptionQuery read_only_option, SetStringProcedure set_string_procedure)
    : DropDownBoxBridge(interface, drop_down_box, dispatcher)
    , read_only_option_(std::move(read_only_option))
    , set_string_procedure_(std::move(set_string_procedure))
{
}

std::unique_ptr<Option> ActiveDropDownBridge::option() const
{
    // Null once detach has cleared the query.
    return read_only_option_ ? read_only_option_() : nullptr;
}

void ActiveDropDownBridge::refresh()
{
    const std::unique_ptr<Option> shown = option();
    DropDownBox* box = drop_down_box();
    // Without an option or a box, nothing is filled or selected.
    if (shown == nullptr || box == nullptr)
        return;
    if (box->count() == 0)
        shown->fill_combo_box(*box);
    if (!selection_differs_from_data())
        return;
    box->select_item(shown->selected_option_number());
}

std::optional<std::string> ActiveDropDownBridge::data_string() const
{
    const std::unique_ptr<Option> shown = option();
    if (shown == nullptr)
        return std::nullopt;
    return shown->selected_option_text();
}

bool ActiveDropDownBridge::is_valid() const
{
    const std::unique_ptr<Option> shown = option();
    return shown != nullptr && shown->has_option_text(control_text());
}

void ActiveDropDownBridge::control_to_data()
{
    // With no setter, nothing is stored and after_transfer_to_data is not called either.
    if (!set_string_procedure_)
        return;
    set_string_procedure_(control_text());
    after_transfer_to_data();
}

void ActiveDropDownBridge::detach()
{
    DropDownBoxBridge::detach();
    read_only_option_ = nullptr;
    set_string_procedure_ = nullptr;
}

}  // namespace korvande
