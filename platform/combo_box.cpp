#include "platform/combo_box.h"

#include <algorithm>

#include "platform/platform_error.h"

namespace platform {

ComboBox::ComboBox(Window& parent, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Control(parent, "COMBOBOX", "", style, Rect{x, y, x + width, y + height}, control_id)
{
}

std::string ComboBox::text() const { return selection_ >= 0 ? items_[static_cast<std::size_t>(selection_)] : ""; }

int ComboBox::add_string(std::string_view text)
{
    items_.emplace_back(text);
    changed(WindowChange::content);
    return count() - 1;
}

void ComboBox::reset_content()
{
    items_.clear();
    selection_ = highlight_ = -1;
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
    selection_ = index >= 0 && index < count() ? index : -1;
    highlight_ = selection_;
    changed(WindowChange::content);
    invalidate();
}

void ComboBox::show_dropdown(bool show)
{
    if (!exists() || dropped_ == show)
        return;
    dropped_ = show;
    highlight_ = selection_;
    changed(WindowChange::content);
}

void ComboBox::choose(int index)
{
    if (!exists())
        return;
    show_dropdown(false);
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
        switch (virtual_key) {
        case VK_UP:
            highlight_ = std::max(0, highlight_ - 1);
            break;
        case VK_DOWN:
            highlight_ = std::min(count() - 1, highlight_ + 1);
            break;
        case VK_RETURN:
            choose(highlight_);
            return;
        case VK_ESCAPE:
            show_dropdown(false);
            return;
        default:
            return;
        }
        changed(WindowChange::content);
        return;
    }
    switch (virtual_key) {
    case VK_UP:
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

void ComboBox::default_focus_lost() { show_dropdown(false); }

}  // namespace platform
