/*
 * Wraps a combo box so that positions are option numbers, mapped around an optional blank first
 * entry. It also reshapes the box's keyboard handling.
 */
#include "ui/controls/drop_down_box.h"

#include "platform/window_system.h"

namespace korvande {

DropDownBox::DropDownBox(platform::Window& parent, int x, int y, int width)
    : PluvWindowControl(parent, x, y, width, box_height, drop_down_style, -1)
{
    set_default_font();
}

void DropDownBox::add_string(const std::string& text) { platform::ComboBox::add_string(text); }

bool DropDownBox::has_blank_first_item() const { return count() > 0 && item_text(0).empty(); }

// Example: with the list "", "a", "b", option 2 is entry 2; with the list "a", "b", option 2 is
// entry 1.
void DropDownBox::select_item(int n) { set_selection(has_blank_first_item() ? n : n - 1); }

int DropDownBox::selected_item() const
{
    const int index = selection();
    if (index < 0)
        return 0;
    // A negative selection means none and is reported as 0. Without a blank entry, entry 0 is
    // option 1.
    return has_blank_first_item() ? index : index + 1;
}

platform::Default DropDownBox::on_key_down(int virtual_key)
{
    if (virtual_key == platform::VK_TAB) {
        platform::window_system().shift_down() ? focus_previous() : focus_next();
        return platform::Default::process;
    }
    if (dropped())
        return platform::Default::process;
    if (virtual_key == platform::VK_RETURN || virtual_key == platform::VK_UP || virtual_key == platform::VK_DOWN) {
        show_dropdown(true);
        return platform::Default::suppress;
    }
    return platform::Default::process;
}

}  // namespace korvande
