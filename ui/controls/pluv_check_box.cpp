#include "ui/controls/pluv_check_box.h"

namespace korvande {

// A tab stop like every button; no font of its own.
PluvCheckBox::PluvCheckBox(platform::Window& parent, std::string_view text, int x, int y, int width)
    : PluvWindowControl(parent, text, x, y, width, box_height,
        platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_TABSTOP | platform::BS_AUTOCHECKBOX, -1)
{
}

}  // namespace korvande
