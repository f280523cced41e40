/*
 * Behaviour shared by the drop-down bridges: filtering messages, reading the selected text and
 * selecting by list place.
 */
#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

void DropDownBoxBridge::on_control_message(platform::Window* argument)
{
    DropDownBox* box = drop_down_box();
    if (argument == nullptr || box == nullptr || argument != static_cast<platform::Window*>(box))
        return;
    transfer_to_data();
}

std::string DropDownBoxBridge::control_text() const
{
    return drop_down_box() ? drop_down_box()->text() : std::string();
}

bool DropDownBoxBridge::selection_differs_from_data() const
{
    const DropDownBox* box = drop_down_box();
    // Example: with data "" and no selection, the empty texts are equal, yet with a blank first
    // entry this is true, so the blank entry gets selected.
    return control_differs_from_data() || (box != nullptr && box->has_blank_first_item() && box->selection() < 0);
}

void DropDownBoxBridge::select_list_place(int place)
{
    // Place 3 selects index 2; place 0 gives -1, which clears the selection.
    if (DropDownBox* box = drop_down_box())
        box->set_selection(place - 1);
}

}  // namespace korvande
