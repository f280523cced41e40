#pragma once
#include <optional>

namespace platform {

// The state of a scroll bar: positions from minimum to maximum (the last position the view can
// take, not the content's length), the steps of a line and of a page.
struct ScrollBar {
    bool visible = false;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    int line = 1;  // step of a line up or down
    int page = 10;  // step of a page up or down
};

// Lines a notch of the mouse wheel scrolls.
inline constexpr int wheel_scroll_lines = 3;

// The position a scroll request (SB_LINEUP ... SB_BOTTOM; thumb: the position SB_THUMBPOSITION
// asks for) moves the bar to, within its range; nothing for a code that does not move it.
std::optional<int> scroll_target(const ScrollBar& bar, int code, int thumb);

}  // namespace platform
