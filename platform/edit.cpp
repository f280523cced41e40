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
    selection_ = {};
    dragging_ = false;
    Window::set_text(text);
}

void Edit::set_read_only(bool read_only) { set_style(read_only ? (style() | ES_READONLY) : (style() & ~ES_READONLY)); }

void Edit::select(int start, int end)
{
    if (!exists())
        return;
    const int length = text_length();
    if (start < 0) {
        selection_.anchor = selection_.caret;
    } else {
        selection_.anchor = std::min(start, length);
        selection_.caret = end < 0 || end > length ? length : end;
    }
    changed(WindowChange::content);
}

std::string Edit::selected_text() const
{
    return text().substr(
        static_cast<std::size_t>(selection_start()), static_cast<std::size_t>(selection_end() - selection_start()));
}

void Edit::replace_selection(std::string_view inserted)
{
    if (!exists())
        return;
    std::string t = text();
    const int start = selection_start();
    t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(selection_end() - start), inserted);
    Window::set_text(t);
    selection_.move(start + static_cast<int>(inserted.size()), false);
}

void Edit::selection_changed(bool by_user)
{
    changed(WindowChange::content);
    if (by_user)
        offer_as_selection(selected_text());
}

namespace {

// What a character types in a single-line box: nothing for a control character (Tab, Enter,
// Escape), upper case in an ES_UPPERCASE box.
char typed(char character, bool upper_case)
{
    if (static_cast<unsigned char>(character) < 32 || character == 127)
        return 0;
    return upper_case ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
}

}  // namespace

void Edit::default_char(char character)
{
    if (is_read_only())
        return;
    if (character == '\b') {
        if (selection_.empty() && selection_.caret > 0)
            selection_.anchor = selection_.caret - 1;
        replace_selection("");
        return;
    }
    if (const char c = typed(character, has_style(ES_UPPERCASE)); c != 0)
        replace_selection(std::string_view(&c, 1));
}

void Edit::default_paste(std::string_view pasted)
{
    if (is_read_only())
        return;
    // A single-line box keeps the first line, as it would have been typed.
    pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
    std::string text;
    for (const char character : pasted) {
        if (const char c = typed(character, has_style(ES_UPPERCASE)); c != 0)
            text += c;
    }
    replace_selection(text);
}

void Edit::default_key_down(int virtual_key)
{
    WindowSystem& system = window_system();
    const bool shift = system.shift_down();
    const bool control = system.control_down();
    if (run_edit_command(*this, virtual_key, shift, control))
        return;
    const std::string t = text();
    const int length = static_cast<int>(t.size());
    const int caret_at = selection_.caret;
    int to = caret_at;
    switch (virtual_key) {
    case VK_LEFT:
        if (control) {
            to = previous_word_start(t, caret_at);
        } else {
            to = !shift && !selection_.empty() ? selection_start() : std::max(0, caret_at - 1);
        }
        break;
    case VK_RIGHT:
        if (control) {
            to = next_word_start(t, caret_at);
        } else {
            to = !shift && !selection_.empty() ? selection_end() : std::min(length, caret_at + 1);
        }
        break;
    case VK_HOME:
        to = 0;
        break;
    case VK_END:
        to = length;
        break;
    case VK_DELETE:
        if (is_read_only())
            return;
        if (selection_.empty() && caret_at < length)
            selection_.anchor = caret_at + 1;
        replace_selection("");
        return;
    default:
        return;
    }
    selection_.move(to, shift);
    selection_changed(shift);
}

namespace {

constexpr int text_margin = 2;  // pixels between the client area's edges and the text

}  // namespace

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

int Edit::caret_from_x(int x) const
{
    Surface& surface = window_system().backend().measuring_surface();
    const LogFont& lf = font().log_font();
    const std::string t = text();
    constexpr int margin = text_margin;
    const int total = surface.text_width(lf, t);
    const int room = client_width() - 2 * margin;
    const int left = has_style(ES_RIGHT) && total <= room ? client_width() - margin - total : margin - text_scroll();
    const auto edge = [&](int i) {
        return left + surface.text_width(lf, std::string_view(t).substr(0, static_cast<std::size_t>(i)));
    };
    // The edges grow with i: the first at or right of x, found by halving (a text may be long),
    // or the one before it, whichever is nearer.
    int low = 0;
    int high = static_cast<int>(t.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (edge(middle) < x) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low > 0 && std::abs(x - edge(low - 1)) <= std::abs(x - edge(low)))
        return low - 1;
    return low;
}

void Edit::default_click(Point where)
{
    const std::string clicked = text();
    dragging_ = false;
    if (!take_focus_for_click())
        return;
    // The focus loss of the control left may have rewritten this box (a row filled from its first
    // value): the click fell on a text that is gone, so the box keeps the selection it took with
    // the focus, and typing replaces the new text.
    if (text() != clicked)
        return;
    WindowSystem& system = window_system();
    const int at = caret_from_x(where.x);
    if (system.click_count() > 1) {
        const TextSpan word = word_at(clicked, at);
        selection_ = {word.start, word.end};
        selection_changed(true);
        return;
    }
    // The press puts the caret where it falls, as a native box does after it took the focus;
    // with Shift the selection reaches there from its anchor.
    selection_.move(at, system.shift_down());
    dragging_ = true;
    selection_changed(system.shift_down());
}

void Edit::default_drag(Point where)
{
    if (!dragging_ || !has_focus())
        return;
    const int at = caret_from_x(where.x);
    if (at == selection_.caret)
        return;
    selection_.move(at, true);
    changed(WindowChange::content);
}

void Edit::default_release(Point where)
{
    if (!dragging_)
        return;
    // The release ends the drag where it is: a quick drag may bring no move before it.
    default_drag(where);
    dragging_ = false;
    if (has_focus())
        offer_as_selection(selected_text());
}

}  // namespace platform
