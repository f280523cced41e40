#pragma once
#include <string>

#include "ui/bridges/bridge.h"
#include "ui/controls/drop_down_box.h"

namespace korvande {

// The two-way bridge of a drop-down list: the box runs it (WM_COMMAND) when the user changes the
// selection, and it acts only when the message comes from its own box. The heirs fill the list,
// select the entry of the data and store the chosen entry's text.
class DropDownBoxBridge : public TwoWayBridge {
public:
    unsigned command_message() const override { return platform::WM_COMMAND; }

    // transfer_to_data when the argument is this bridge's drop-down; other sources are ignored.
    void on_control_message(platform::Window* argument) override;
    // The selected entry's text; empty when nothing is selected.
    std::string control_text() const override;

    // Null after detach.
    DropDownBox* drop_down_box() const { return static_cast<DropDownBox*>(window_control()); }

protected:
    DropDownBoxBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
        : TwoWayBridge(interface, drop_down_box, dispatcher)
    {
    }

    // True when the box has to select the data's entry: its text differs from the data's, or it
    // selects nothing while its blank first entry stands for the same empty text.
    bool selection_differs_from_data() const;

    // Selects the entry at a place of the list counted from 1 with its blank first entry, as the
    // unit and time-unit lists number their entries; place 0 clears the selection.
    void select_list_place(int place);
};

}  // namespace korvande
