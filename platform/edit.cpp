#include "platform/edit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/window_system.h"

namespace platform {

Edit::Edit(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "EDIT", "", style, Rect{x, y, x + width, y + height}, control_id)
{
}

void Edit::set_text(std::string_view text)
{
    if (!exists())
        return;
    selection_start_ = selection_end_ = 0;
    Window::set_text(text);
}

void Edit::set_read_only(bool read_only) { set_style(read_only ? (style() | ES_READONLY) : (style() & ~ES_READONLY)); }

void Edit::select(int start, int end)
{
    if (!exists())
        return;
    const int length = text_length();
    if (start < 0) {
        selection_start_ = selection_end_;
        return;
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    selection_start_ = std::min(start, end);
    selection_end_ = std::max(start, end);
    changed(WindowChange::content);
}

std::string Edit::selected_text() const
{
    return text().substr(
        static_cast<std::size_t>(selection_start_), static_cast<std::size_t>(selection_end_ - selection_start_));
}

void Edit::replace_selection(std::string_view inserted)
{
    if (!exists())
        return;
    std::string t = text();
    t.replace(static_cast<std::size_t>(selection_start_), static_cast<std::size_t>(selection_end_ - selection_start_),
        inserted);
    const int caret_at = selection_start_ + static_cast<int>(inserted.size());
    Window::set_text(t);
    selection_start_ = selection_end_ = caret_at;
}

void Edit::default_char(char character)
{
    if (is_read_only())
        return;
    if (character == '\b') {
        if (selection_start_ == selection_end_ && selection_start_ > 0)
            --selection_start_;
        replace_selection("");
        return;
    }
    // Control characters (Tab, Enter, Escape) insert nothing in a single-line box.
    if (static_cast<unsigned char>(character) < 32 || character == 127)
        return;
    if (has_style(ES_UPPERCASE)) {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    replace_selection(std::string_view(&character, 1));
}

void Edit::default_key_down(int virtual_key)
{
    const int length = text_length();
    int caret_at = selection_end_;
    switch (virtual_key) {
    case VK_LEFT:
        caret_at = selection_start_ != selection_end_ ? selection_start_ : std::max(0, caret_at - 1);
        break;
    case VK_RIGHT:
        caret_at = selection_start_ != selection_end_ ? selection_end_ : std::min(length, caret_at + 1);
        break;
    case VK_HOME:
        caret_at = 0;
        break;
    case VK_END:
        caret_at = length;
        break;
    case VK_DELETE:
        if (is_read_only())
            return;
        if (selection_start_ == selection_end_ && selection_end_ < length)
            ++selection_end_;
        replace_selection("");
        return;
    default:
        return;
    }
    selection_start_ = selection_end_ = caret_at;
    changed(WindowChange::content);
}

int Edit::caret_from_x(int x) const
{
    Surface& surface = window_system().backend().measuring_surface();
    const LogFont& lf = font().log_font();
    const std::string t = text();
    constexpr int margin = 2;
    const int total = surface.text_width(lf, t);
    const int left = has_style(ES_RIGHT) ? client_width() - margin - total : margin;
    int best = 0;
    int best_distance = std::abs(x - left);
    for (int i = 1; i <= static_cast<int>(t.size()); ++i) {
        const int edge = left + surface.text_width(lf, std::string_view(t).substr(0, static_cast<std::size_t>(i)));
        if (std::abs(x - edge) < best_distance) {
            best = i;
            best_distance = std::abs(x - edge);
        }
    }
    return best;
}

void Edit::default_click(Point where)
{
    const std::string clicked = text();
    if (!take_focus_for_click())
        return;
    // The focus loss of the control left may have rewritten this box (a row filled from its first
    // value): the click fell on a text that is gone, so the box keeps the selection it took with
    // the focus, and typing replaces the new text.
    if (text() != clicked)
        return;
    // The press puts the caret where it falls, as a native box does after it took the focus.
    selection_start_ = selection_end_ = caret_from_x(where.x);
    changed(WindowChange::content);
}

}  // namespace platform
