#pragma once
#include <optional>

#include "platform/geometry.h"
#include "platform/scroll_bar.h"

namespace platform {
class Window;
class ComboBox;
}  // namespace platform

namespace platform::fltk {

class FltkBackend;

// Draws a window's controls from the core's state on the current FLTK window, the window's
// client area starting at origin: the static texts first (their rectangles are wider than
// their texts and overlap their neighbours, so they lie below the other controls and keep a
// transparent background), then the other controls in creation order, then an open drop-down
// list above everything.
void paint_controls(const Window& parent, Point origin, const FltkBackend& backend);

// The control a mouse press at a point of the parent's client area goes to: an open drop-down
// list first, then the other controls from the last made; static texts take no clicks. Null
// when the press falls on the window itself.
Window* control_at(const Window& parent, Point where);

// The open drop-down list of the window's controls; null when no list is open.
ComboBox* open_list(const Window& parent);

// A scroll bar a control shows: a rich edit's, an open drop-down list's. Its rectangle is in the
// parent's client coordinates.
struct ControlScrollBar {
    Rect rect;
    ScrollBar state;
};
std::optional<ControlScrollBar> control_scroll_bar(const Window& control);

}  // namespace platform::fltk
