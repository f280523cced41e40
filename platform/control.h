#pragma once
#include <string>
#include <string_view>

#include "platform/window.h"

namespace platform {

// A child control: a window inside a parent window's client area, at a place given in the
// parent's client coordinates. Notifications are delivered to the control object itself, so
// controls need no distinct ids.
class Control : public Window {
public:
    Window& parent_window() const { return *parent(); }

protected:
    Control(
        Window& parent, std::string class_name, std::string_view text, std::uint32_t style, Rect rect, int control_id);
};

// Static text ("STATIC"): takes neither focus nor clicks.
class StaticControl : public Control {
public:
    StaticControl(Window& parent, std::string_view text, int x, int y, int width, int height,
        std::uint32_t style = WS_CHILD | WS_VISIBLE | SS_LEFT, int control_id = -1);
};

// The next (or previous) control of parent after from in tab order: the parent's children in
// creation order that have WS_TABSTOP and are visible and enabled, wrapping at either end.
// from itself is the answer when no other control qualifies; null when none does.
Window* next_tab_item(Window& parent, Window* from, bool previous);

}  // namespace platform
