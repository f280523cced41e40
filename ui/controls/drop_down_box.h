#pragma once
#include <string>

#include "foundation/data/drop_down_list.h"
#include "platform/combo_box.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A drop-down list, 240 pixels high with its list open, in the bold font. Entries are addressed
// by option number (1-based); a blank first entry counts as option 0. A change of selection by
// the user runs the command registered for WM_COMMAND with the box as argument, while the
// program-wide command dispatch is on.
class DropDownBox : public PluvWindowControl<platform::ComboBox>, public DropDownList {
public:
    static constexpr int box_height = 240;
    static constexpr std::uint32_t drop_down_style = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_VSCROLL
        | platform::WS_GROUP | platform::WS_TABSTOP | platform::CBS_DROPDOWNLIST | platform::CBS_AUTOHSCROLL;

    DropDownBox(platform::Window& parent, int x, int y, int width);

    // Appends an entry (the data objects fill the list through DropDownList).
    void add_string(const std::string& text) override;

    // The list has at least one entry and the first one is "" exactly.
    bool has_blank_first_item() const;
    // Selects option n: entry n with a blank first entry, else entry n - 1; select_item(0) without
    // a blank entry (or a number past the list) clears the selection.
    void select_item(int n);
    // The option number of the selection; 0 when nothing (or the blank entry) is selected.
    int selected_item() const;

protected:
    // Tab moves to the next or previous field (default processing goes on). With the list closed,
    // Enter, Up and Down open it instead of changing the selection; with the list open every other
    // key moves in it as usual.
    platform::Default on_key_down(int virtual_key) override;
};

}  // namespace korvande
