/*
 * Works out the client areas of top-level windows from the system metrics, and keeps a frame
 * window's menu link and its two scroll bars. top_level_client_rect takes off the frame, caption
 * and sizing handle; FrameWindow::client_size then also takes off the menu bar and each visible
 * scroll bar. Scroll changes report changed(WindowChange::scroll), and they invalidate when the
 * visible result moves. Showing or hiding a bar measures the client area before and after, and
 * calls on_size only when it differs.
 */
#include "platform/frame_window.h"

#include <algorithm>

#include "platform/menu.h"
#include "platform/window_system.h"

namespace platform {

Rect top_level_client_rect(const Window& window)
{
    const WindowSystem& system = window_system();
    const std::uint32_t style = window.style();
    int frame_x = 0;
    int frame_y = 0;
    // A sizing frame wins over a thin border; a style with both uses the sizing frame's metrics.
    if (style & WS_THICKFRAME) {
        frame_x = system.system_metric(SM_CXFRAME);
        frame_y = system.system_metric(SM_CYFRAME);
    } else if (style & WS_BORDER) {
        frame_x = system.system_metric(SM_CXBORDER);
        frame_y = system.system_metric(SM_CYBORDER);
    }
    // The style must hold every bit of WS_CAPTION, so a style with only some of its bits gets no
    // caption height.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? system.system_metric(SM_CYCAPTION) : 0;
    const int top = frame_y + caption;
    // For example, with the headless metrics (frame 3, caption 20), a sizable 200 by 150 window
    // with handle height h gives {3, 23, 197, 147 - h}.
    const int bottom = frame_y + ((style & WS_THICKFRAME) ? system.sizing_handle_height() : 0);
    // The max keeps right at least left and bottom at least top, so a window smaller than its
    // frame yields an empty rect and not a negative size.
    return {frame_x, top, std::max(frame_x, window.width() - frame_x), std::max(top, window.height() - bottom)};
}

Size top_level_client_size(const Window& window)
{
    const Rect client = top_level_client_rect(window);
    return {client.width(), client.height()};
}

// The window starts hidden whatever the style says, because WS_VISIBLE is stripped; the rect is
// built from origin and size.
FrameWindow::FrameWindow(std::string_view title, int x, int y, int width, int height, std::uint32_t style)
    : Window(WindowKind::frame, nullptr, "FRAME", title, style & ~WS_VISIBLE, Rect{x, y, x + width, y + height}, 0)
{
}

FrameWindow::~FrameWindow()
{
    if (menu_ != nullptr)
        menu_->frame_ = nullptr;
}

// The old menu's back pointer is cleared before the new one is linked, so a dropped menu no longer
// points at this frame; null removes the menu.
void FrameWindow::set_menu(Menu* menu)
{
    if (!exists())
        return;
    if (menu_ != nullptr)
        menu_->frame_ = nullptr;
    menu_ = menu;
    if (menu_ != nullptr)
        menu_->frame_ = this;
    menu_changed();
}

void FrameWindow::menu_changed()
{
    if (exists())
        changed(WindowChange::menu);
}

Size FrameWindow::client_size() const
{
    const WindowSystem& system = window_system();
    Size size = top_level_client_size(*this);
    // With the headless metrics, a 194 by 124 inner area with a menu, a vertical bar and a
    // horizontal bar gives 178 by 88.
    if (menu_ != nullptr)
        size.height -= system.system_metric(SM_CYMENU);
    if (vertical_.visible)
        size.width -= system.system_metric(SM_CXVSCROLL);
    if (horizontal_.visible)
        size.height -= system.system_metric(SM_CYHSCROLL);
    // Clamped at zero so a tiny window reports an empty client area.
    return {std::max(0, size.width), std::max(0, size.height)};
}

void FrameWindow::show_scroll_bar(int which, bool show)
{
    if (!exists() || bar(which).visible == show)
        return;
    const Size before = client_size();
    bar(which).visible = show;
    changed(WindowChange::scroll);
    invalidate();
    const Size after = client_size();
    if (after != before)
        on_size(SIZE_RESTORED, after.width, after.height);
}

void FrameWindow::set_scroll_range(int which, int minimum, int maximum)
{
    if (!exists())
        return;
    ScrollBar& b = bar(which);
    b.minimum = minimum;
    // A maximum below the minimum is raised to it, and the old position is pulled into the new
    // range without a repaint.
    b.maximum = std::max(minimum, maximum);
    b.position = std::clamp(b.position, b.minimum, b.maximum);
    changed(WindowChange::scroll);
}

void FrameWindow::set_scroll_position(int which, int position)
{
    if (!exists())
        return;
    ScrollBar& b = bar(which);
    const int clamped = std::clamp(position, b.minimum, b.maximum);
    // An unchanged position sends no change and causes no repaint.
    if (clamped == b.position)
        return;
    b.position = clamped;
    changed(WindowChange::scroll);
    invalidate();
}

void FrameWindow::set_scroll_steps(int which, int line, int page)
{
    ScrollBar& b = bar(which);
    // Steps never fall below 1, so a line or page scroll always moves when there is room.
    b.line = std::max(1, line);
    b.page = std::max(1, page);
}

void FrameWindow::default_scroll(int which, int code, int position)
{
    const ScrollBar& b = bar(which);
    // A hidden bar ignores scroll codes; scroll_target decides whether the code yields a new
    // position at all.
    if (!b.visible)
        return;
    if (const std::optional<int> target = scroll_target(b, code, position))
        set_scroll_position(which, *target);
}

Point FrameWindow::content_origin() const
{
    // Drawing shifts up and left by the positions; a hidden bar adds no offset even if its
    // position is not zero.
    return {horizontal_.visible ? -horizontal_.position : 0, vertical_.visible ? -vertical_.position : 0};
}

PopupWindow::PopupWindow(Window* owner, std::string_view title, int x, int y, int width, int height,
    std::uint32_t style, std::string class_name)
    : Window(WindowKind::popup, owner, std::move(class_name), title, style & ~WS_VISIBLE,
        Rect{x, y, x + width, y + height}, 0)
{
}

Size PopupWindow::client_size() const { return top_level_client_size(*this); }

}  // namespace platform
