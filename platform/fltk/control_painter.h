#pragma once
#include "platform/geometry.h"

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

// The entry of an open drop-down list at a point of the box's own coordinates; -1 when the
// point is not on an entry.
int dropped_entry_at(const ComboBox& box, Point where);

}  // namespace platform::fltk
