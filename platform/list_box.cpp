/*
 * Implements a control that holds a list of strings and one selected index. It lays the items out
 * in a single column or in several columns, paints them itself or asks the parent to draw them,
 * and changes the selection on a click or on Up and Down. Each content change goes through
 * changed_items, which reports the change and invalidates the control. selection_ is -1 when
 * nothing is selected and is shifted on insert and delete so that it keeps naming the same item.
 */
#include "platform/list_box.h"

#include <algorithm>

#include "platform/platform_error.h"
#include "platform/window_system.h"

namespace platform {

ListBox::ListBox(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "LISTBOX", "", style, Rect{x, y, x + width, y + height}, control_id)
{
}

void ListBox::changed_items()
{
    changed(WindowChange::content);
    invalidate();
}

int ListBox::add_string(std::string_view text) { return insert_string(-1, text); }

int ListBox::insert_string(int index, std::string_view text)
{
    // An index equal to count appends, a larger one throws, and any negative index appends.
    if (index > count())
        throw PlatformError("list position " + std::to_string(index) + " out of range");
    if (index < 0)
        index = count();
    items_.insert(items_.begin() + index, std::string(text));
    // A selection at or after the insert point moves down: selection 2 with an insert at 1 becomes
    // 3.
    if (selection_ >= index)
        ++selection_;
    changed_items();
    return index;
}

void ListBox::delete_string(int index)
{
    if (index < 0 || index >= count())
        throw PlatformError("list item " + std::to_string(index) + " out of range");
    items_.erase(items_.begin() + index);
    // Deleting the selected item clears the selection; a selection after it moves up one.
    if (selection_ == index)
        selection_ = -1;
    else if (selection_ > index)
        --selection_;
    changed_items();
}

void ListBox::reset_content()
{
    items_.clear();
    selection_ = -1;
    changed_items();
}

std::string ListBox::item_text(int index) const
{
    if (index < 0 || index >= count())
        throw PlatformError("list item " + std::to_string(index) + " out of range");
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::set_item_height(int height)
{
    // Clamped to at least 1, so set_item_height(0) gives rows 1 pixel high rather than the font's
    // height. This also keeps the divisions by item_height from dividing by zero.
    item_height_ = std::max(1, height);
    changed_items();
}

int ListBox::item_height() const
{
    if (item_height_ > 0)
        return item_height_;
    return std::max(1, window_system().backend().measuring_surface().text_metrics(font().log_font()).height);
}

void ListBox::set_column_width(int width)
{
    column_width_ = std::max(1, width);
    changed_items();
}

int ListBox::rows_per_column() const
{
    if (!has_style(LBS_MULTICOLUMN))
        return std::max(1, count());
    // The number of whole rows that fit the client height: 100 / 16 gives 6.
    return std::max(1, client_height() / item_height());
}

int ListBox::shown_height() const
{
    const int border = has_style(WS_BORDER) ? 1 : 0;
    // With height 50, a border and rows of 16: 48/16 = 2 rows, so 32 is shown. With height 10
    // there are no rows, and all 10 are shown.
    const int rows = (height() - 2 * border) / item_height();
    return rows < 1 ? height() : std::min(height(), rows * item_height());
}

Rect ListBox::item_rect(int index) const
{
    const int h = item_height();
    if (!has_style(LBS_MULTICOLUMN))
        return {0, index * h, client_width(), (index + 1) * h};
    const int rows = rows_per_column();
    const int w = column_width_ > 0 ? column_width_ : client_width();
    // Item 7 with 3 rows per column and width 80 is in column 2, row 1: left 160, and top 16 with
    // 16-pixel rows.
    const int left = w * (index / rows);
    const int top = h * (index % rows);
    return {left, top, left + w, top + h};
}

int ListBox::item_from_point(Point where) const
{
    // A linear scan that returns the first item whose rectangle contains the point.
    for (int i = 0; i < count(); ++i) {
        if (item_rect(i).contains(where))
            return i;
    }
    return -1;
}

void ListBox::set_selection(int index)
{
    if (!exists())
        return;
    // An index out of range clears the selection. A change is reported even when the selection
    // stays the same.
    selection_ = index >= 0 && index < count() ? index : -1;
    changed_items();
}

void ListBox::on_selection_change() { run_command(WM_COMMAND, this); }

void ListBox::on_paint(DeviceContext& dc, const Rect&)
{
    const bool owner_drawn = has_style(LBS_OWNERDRAWFIXED);
    // The parent's drawing may delete or destroy the list.
    const WindowWatch self(this);
    for (int i = 0; i < count(); ++i) {
        const Rect r = item_rect(i);
        if (owner_drawn) {
            if (parent() == nullptr)
                return;
            DrawItem request{*this, control_id(), i, r, dc};
            parent()->on_draw_item(request);
            // The loop stops before touching any member once the list is gone.
            if (self.window() == nullptr)
                return;
        } else {
            // The previous font is restored after each item so the device context is left as it
            // was found.
            const Font* previous = dc.select_font(&font());
            dc.draw_text(items_[static_cast<std::size_t>(i)], r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            dc.select_font(previous);
        }
    }
}

void ListBox::default_click(Point where)
{
    if (!take_focus_for_click() || has_style(LBS_NOSEL))
        return;
    const int index = item_from_point(where);
    // A click on empty space or on the already selected item changes nothing and sends no
    // notification.
    if (index < 0 || index == selection_)
        return;
    set_selection(index);
    if (has_style(LBS_NOTIFY))
        on_selection_change();
}

void ListBox::default_key_down(int virtual_key)
{
    if (has_style(LBS_NOSEL) || count() == 0)
        return;
    // With no selection, both Up and Down select item 0. Down on the last item leaves it selected
    // and sends nothing.
    int index = selection_;
    if (virtual_key == VK_UP)
        index = std::max(0, index - 1);
    else if (virtual_key == VK_DOWN)
        index = std::min(count() - 1, index + 1);
    else
        return;
    if (index == selection_)
        return;
    set_selection(index);
    if (has_style(LBS_NOTIFY))
        on_selection_change();
}

}  // namespace platform
