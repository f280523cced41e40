#include "platform/edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/window_system.h"

namespace platform {

Edit::Edit(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : TextEditor(parent, "EDIT", style, Rect{x, y, x + width, y + height}, control_id)
{
}

void Edit::set_text(std::string_view text)
{
    if (!exists())
        return;
    text_reset();
    Window::set_text(text);
}

std::string Edit::text_range(int start, int end) const
{
    return text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

int Edit::replace_range(int start, int end, std::string_view inserted)
{
    std::string t = text();
    t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), inserted);
    Window::set_text(t);
    return start + static_cast<int>(inserted.size());
}

int Edit::text_scroll() const
{
    Surface& surface = window_system().backend().measuring_surface();
    const LogFont& lf = font().log_font();
    const std::string t = text();
    const int total = surface.text_width(lf, t);
    const int room = client_width() - 2 * text_margin;
    if (total <= room) {
        scroll_ = 0;
        return scroll_;
    }
    // The caret's distance from the text's start; a right-aligned text wider than the box starts
    // at the left margin, as an edit control shows it.
    const int caret_at = surface.text_width(lf, std::string_view(t).substr(0, static_cast<std::size_t>(caret())));
    if (caret_at - scroll_ > room)
        scroll_ = caret_at - room;
    if (caret_at < scroll_)
        scroll_ = caret_at;
    // No room left empty after the text's end while some of its start is hidden.
    scroll_ = std::clamp(scroll_, 0, total - room);
    return scroll_;
}

int Edit::position_at(Point where) const
{
    Surface& surface = window_system().backend().measuring_surface();
    const LogFont& lf = font().log_font();
    const std::string t = text();
    const int total = surface.text_width(lf, t);
    const int room = client_width() - 2 * text_margin;
    const int left
        = has_style(ES_RIGHT) && total <= room ? client_width() - text_margin - total : text_margin - text_scroll();
    const auto edge = [&](int i) {
        return left + surface.text_width(lf, std::string_view(t).substr(0, static_cast<std::size_t>(i)));
    };
    // The edges grow with i: the first at or right of x, found by halving (a text may be long),
    // or the one before it, whichever is nearer.
    int low = 0;
    int high = static_cast<int>(t.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (edge(middle) < where.x) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low > 0 && std::abs(where.x - edge(low - 1)) <= std::abs(where.x - edge(low)))
        return low - 1;
    return low;
}

}  // namespace platform
