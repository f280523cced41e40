#pragma once
#include <string_view>

#include "platform/button.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A check box with its text, 25 pixels high, in the system font (no font is set). A tab stop;
// its bridge runs on the focus loss (WM_KILLFOCUS). is_checked and set_checked come from the
// platform's check box.
class PluvCheckBox : public PluvWindowControl<platform::CheckBox> {
public:
    static constexpr int box_height = 25;

    PluvCheckBox(platform::Window& parent, std::string_view text, int x, int y, int width);
};

}  // namespace korvande
