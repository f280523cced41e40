/*
 * Builds controls as child windows of a parent that still exists, and walks the tab order among a
 * parent's children.
 */
#include "platform/control.h"

#include "platform/platform_error.h"

namespace platform {

namespace {

Window& checked_parent(Window& parent)
{
    if (!parent.exists())
        throw PlatformError("a control cannot be made in a window that no longer exists");
    return parent;
}

bool is_tab_stop(const Window& w) { return w.exists() && w.has_style(WS_TABSTOP) && w.is_visible() && w.is_enabled(); }

}  // namespace

// Whatever style the caller passes, WS_CHILD is forced on and WS_POPUP is taken off.
Control::Control(
    Window& parent, std::string class_name, std::string_view text, std::uint32_t style, Rect rect, int control_id)
    : Window(WindowKind::control, &checked_parent(parent), std::move(class_name), text, (style | WS_CHILD) & ~WS_POPUP,
        rect, control_id)
{
}

StaticControl::StaticControl(
    Window& parent, std::string_view text, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "STATIC", text, style, Rect{x, y, x + width, y + height}, control_id)
{
}

Window* next_tab_item(Window& parent, Window* from, bool previous)
{
    const auto& children = parent.children();
    const int n = static_cast<int>(children.size());
    // When from is null or not a child, start sits just outside the range, so the first step lands
    // on the first child going forward or the last going back.
    int start = previous ? n : -1;
    for (int i = 0; i < n; ++i) {
        if (children[static_cast<std::size_t>(i)] == from)
            start = i;
    }
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps negative indices in range: with n 4, start 0 and previous,
        // (0-1)%4 is -1, and (-1+4)%4 is 3.
        const int index = ((previous ? start - step : start + step) % n + n) % n;
        Window* candidate = children[static_cast<std::size_t>(index)];
        if (candidate != from && is_tab_stop(*candidate))
            return candidate;
    }
    return from != nullptr && is_tab_stop(*from) ? from : nullptr;
}

}  // namespace platform
