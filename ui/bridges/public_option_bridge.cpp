/*
 * Binds a drop-down to the PublicOption that is the bridge's dispatcher, so the option and its
 * data item are one object reached by a cast. Once that cast yields null, every method returns
 * early and is_connected is false.
 */
#include "ui/bridges/public_option_bridge.h"

namespace korvande {

PublicOption* PublicOptionBridge::public_option() const { return dynamic_cast<PublicOption*>(dispatcher()); }

void PublicOptionBridge::refresh()
{
    const PublicOption* option = public_option();
    DropDownBox* box = drop_down_box();
    if (option == nullptr || box == nullptr)
        return;
    if (box->count() == 0)
        option->fill_combo_box(*box);
    if (!selection_differs_from_data())
        return;
    // select_item(0) selects the blank entry, or clears the selection in a list without one: both
    // show the empty text.
    box->select_item(option->has_selection() ? option->selected_option_number() : 0);
    after_refresh();
}

std::optional<std::string> PublicOptionBridge::data_string() const
{
    const PublicOption* option = public_option();
    if (option == nullptr)
        return std::nullopt;
    return option->selected_option_text();
}

bool PublicOptionBridge::is_connected() const
{
    // Asks for the option itself, found through the dispatcher, along with the interface and the
    // control.
    return interface() != nullptr && window_control() != nullptr && public_option() != nullptr;
}

void PublicOptionBridge::control_to_data()
{
    PublicOption* option = public_option();
    if (option == nullptr)
        return;
    // after_transfer_to_data runs once the option has stored the text and notified, so an heir's
    // reaction sees the new selection.
    option->select_by_text_and_notify(control_text());
    after_transfer_to_data();
}

}  // namespace korvande
