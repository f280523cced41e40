/*
 * Implements a drop-down list with no native list behind it. The entries, the selection, the entry
 * marked in the open list and the first row shown are all held in the object, and each layout call
 * (list_rect, entry_rect, entry_at) recomputes its result from them and the font's measurements.
 * Clicks open and close the list, and keys move either the mark or the selection. Only choose()
 * reports a new selection through on_selection_change. Each state change calls
 * changed(WindowChange::content).
 */
#include "platform/combo_box.h"

#include <algorithm>
#include <cctype>

#include "platform/platform_error.h"
#include "platform/window_system.h"

namespace platform {

namespace {

// Every width and height used for layout is measured on the backend's measuring surface, not on a
// device context.
Surface& measuring() { return window_system().backend().measuring_surface(); }

}  // namespace

int entry_starting_with(std::span<const std::string> entries, int from, char character)
{
    const int count = static_cast<int>(entries.size());
    // Characters up to the space, and DEL, never move the selection; with no entries there is
    // nothing to search.
    if (static_cast<unsigned char>(character) <= ' ' || character == 127 || count == 0)
        return -1;
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (int step = 1; step <= count; ++step) {
        // std::max(from, -1) makes any negative from start the search at entry 0. Steps 1 to count
        // visit each entry once and end on from itself; for example, count 3 and from 1 visit 2,
        // 0, 1.
        const int index = (std::max(from, -1) + step) % count;
        const std::string& entry = entries[static_cast<std::size_t>(index)];
        if (!entry.empty() && folded(entry.front()) == folded(character))
            return index;
    }
    return -1;
}

ComboBox::ComboBox(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "COMBOBOX", "", style, Rect{x, y, x + width, y + height}, control_id)
{
}

std::string ComboBox::text() const { return selection_ >= 0 ? items_[static_cast<std::size_t>(selection_)] : ""; }

int ComboBox::add_string(std::string_view text)
{
    items_.emplace_back(text);
    // Setting widest_ to -1 marks the cached width stale, so the next list_rect measures the
    // entries again.
    widest_ = -1;
    changed(WindowChange::content);
    return count() - 1;
}

void ComboBox::reset_content()
{
    items_.clear();
    selection_ = highlight_ = -1;
    top_index_ = 0;
    widest_ = -1;
    changed(WindowChange::content);
    invalidate();
}

std::string ComboBox::item_text(int index) const
{
    if (index < 0 || index >= count())
        throw PlatformError("drop-down entry " + std::to_string(index) + " out of range");
    return items_[static_cast<std::size_t>(index)];
}

int ComboBox::find_string_exact(std::string_view text) const
{
    for (int i = 0; i < count(); ++i) {
        if (items_[static_cast<std::size_t>(i)] == text)
            return i;
    }
    return -1;
}

void ComboBox::set_selection(int index)
{
    if (!exists())
        return;
    // An index out of range clears the selection instead of throwing, and the mark follows, so an
    // open list marks the new entry.
    selection_ = index >= 0 && index < count() ? index : -1;
    highlight_ = selection_;
    if (dropped_ && highlight_ >= 0)
        move_highlight(highlight_);
    changed(WindowChange::content);
    invalidate();
}

void ComboBox::show_dropdown(bool show)
{
    if (!exists() || dropped_ == show)
        return;
    dropped_ = show;
    highlight_ = selection_;
    // The list opens with the selected entry at its top, or as near to it as the list allows.
    if (show)
        top_index_ = std::clamp(selection_, 0, std::max(0, count() - visible_rows()));
    changed(WindowChange::content);
}

int ComboBox::item_height() const { return measuring().text_metrics(font().log_font()).height + 2; }

int ComboBox::visible_rows() const
{
    // room is the control's height less the closed box and the list's 2-pixel frame. For example,
    // height 124 with 20-pixel rows gives (124-24-2)/20 = 4 rows; the result is clamped between 1
    // and the entry count.
    const int room = height() - std::min(height(), selection_field_height) - 2;  // the list's frame
    return std::clamp(room / item_height(), 1, std::max(1, count()));
}

int ComboBox::widest_entry() const
{
    if (widest_ < 0) {
        widest_ = 0;
        for (const std::string& item : items_)
            widest_ = std::max(widest_, measuring().text_width(font().log_font(), item));
    }
    return widest_;
}

Rect ComboBox::list_rect() const
{
    const int rows = visible_rows();
    // The scroll bar's width is added only when there are more entries than rows.
    const int bar = count() > rows ? window_system().system_metric(SM_CXVSCROLL) : 0;
    const int list_width = std::max(width(), widest_entry() + 2 * text_margin + 2 + bar);
    const int list_height = rows * item_height() + 2;
    int left = x();
    int top = y() + std::min(height(), selection_field_height);
    // With no parent, the room is the list's own extent, so neither the flip nor the shift below
    // happens.
    const Size room = parent() != nullptr ? parent()->client_size() : Size{list_width, top + list_height};
    // The list moves above the box only when it overflows the parent's bottom and fits above it;
    // otherwise it stays below, even if cut off.
    if (top + list_height > room.height && y() - list_height >= 0)
        top = y() - list_height;
    // A list too wide for the parent is shifted left, but never past x 0.
    if (left + list_width > room.width)
        left = std::max(0, room.width - list_width);
    return {left, top, left + list_width, top + list_height};
}

Rect ComboBox::list_scroll_bar_rect() const
{
    if (count() <= visible_rows())
        return {};
    const Rect r = list_rect();
    return {r.right - 1 - window_system().system_metric(SM_CXVSCROLL), r.top + 1, r.right - 1, r.bottom - 1};
}

ScrollBar ComboBox::list_scroll_bar() const
{
    const int rows = visible_rows();
    // The scroll range runs from 0 to count-rows, with a line of 1 entry and a page of one screen
    // of rows.
    return {count() > rows, 0, std::max(0, count() - rows), top_index_, 1, rows};
}

Rect ComboBox::entry_rect(int index) const
{
    if (index < top_index_ || index >= top_index_ + visible_rows() || index >= count())
        return {};
    const Rect r = list_rect();
    const Rect bar = list_scroll_bar_rect();
    // Rows start inside the 1-pixel frame, and end at the scroll bar's left edge when there is
    // one.
    const int top = r.top + 1 + (index - top_index_) * item_height();
    return {r.left + 1, top, bar.is_empty() ? r.right - 1 : bar.left, top + item_height()};
}

int ComboBox::entry_at(Point where) const
{
    if (!dropped_)
        return -1;
    for (int index = top_index_; index < top_index_ + visible_rows() && index < count(); ++index) {
        if (entry_rect(index).contains(where))
            return index;
    }
    return -1;
}

void ComboBox::set_top_index(int index)
{
    // The clamp keeps the last screen full of rows: top never goes past count-rows.
    const int top = std::clamp(index, 0, std::max(0, count() - visible_rows()));
    if (top == top_index_)
        return;
    top_index_ = top;
    changed(WindowChange::content);
}

void ComboBox::move_highlight(int index)
{
    if (count() == 0)
        return;
    // The clamp makes Up at the first entry and Down at the last stay put; the scroll then brings
    // the mark into the shown rows.
    highlight_ = std::clamp(index, 0, count() - 1);
    if (highlight_ < top_index_) {
        set_top_index(highlight_);
    } else if (highlight_ >= top_index_ + visible_rows()) {
        set_top_index(highlight_ - visible_rows() + 1);
    }
    changed(WindowChange::content);
}

void ComboBox::set_font(const Font& font, bool redraw)
{
    Control::set_font(font, redraw);
    // A new font makes the cached longest width invalid.
    widest_ = -1;
}

void ComboBox::choose(int index)
{
    if (!exists())
        return;
    show_dropdown(false);
    // The list closes even when nothing changes; choosing the entry already selected reports
    // nothing.
    if (index < 0 || index >= count() || index == selection_)
        return;
    set_selection(index);
    on_selection_change();
}

void ComboBox::on_selection_change() { run_command(WM_COMMAND, this); }

void ComboBox::default_click(Point)
{
    if (!take_focus_for_click())
        return;
    show_dropdown(!dropped_);
}

void ComboBox::default_key_down(int virtual_key)
{
    if (count() == 0)
        return;
    if (dropped_) {
        const int page = std::max(1, visible_rows() - 1);
        switch (virtual_key) {
        case VK_UP:
            move_highlight(highlight_ - 1);
            break;
        case VK_DOWN:
            move_highlight(highlight_ + 1);
            break;
        case VK_PRIOR:
            move_highlight(highlight_ - page);
            break;
        case VK_NEXT:
            // std::max(highlight_, 0) makes Page Down with no mark land a full page in. For
            // example, with 5 rows the page is 4, and -1 goes to 4.
            move_highlight(std::max(highlight_, 0) + page);
            break;
        case VK_HOME:
            move_highlight(0);
            break;
        case VK_END:
            move_highlight(count() - 1);
            break;
        case VK_RETURN:
            choose(highlight_);
            break;
        case VK_ESCAPE:
            show_dropdown(false);
            break;
        default:
            break;
        }
        return;
    }
    switch (virtual_key) {
    case VK_UP:
        // Closed list: Up with no selection chooses entry 0 (std::max(0, -2)); Up or Down at
        // either end re-chooses the same entry, which reports nothing.
        choose(std::max(0, selection_ - 1));
        break;
    case VK_DOWN:
        choose(std::min(count() - 1, selection_ + 1));
        break;
    case VK_F4:
        show_dropdown(true);
        break;
    default:
        break;
    }
}

void ComboBox::default_char(char character)
{
    // In the open list the search starts from the mark, so typing the same letter again steps
    // through the entries that begin with it.
    const int index = entry_starting_with(items_, dropped_ ? highlight_ : selection_, character);
    if (index < 0)
        return;
    if (dropped_) {
        move_highlight(index);
    } else {
        choose(index);
    }
}

void ComboBox::default_focus_lost() { show_dropdown(false); }

void ComboBox::default_scroll(int bar, int code, int position)
{
    if (!dropped_ || bar != SB_VERT)
        return;
    const ScrollBar list = list_scroll_bar();
    if (!list.visible)
        return;
    // When scroll_target gives no position, the list stays where it is.
    if (const std::optional<int> target = scroll_target(list, code, position))
        set_top_index(*target);
}

void ComboBox::default_wheel(int notches)
{
    // Each notch moves wheel_scroll_lines rows; set_top_index clamps the result into range.
    if (dropped_)
        set_top_index(top_index_ + notches * wheel_scroll_lines);
}

}  // namespace platform
