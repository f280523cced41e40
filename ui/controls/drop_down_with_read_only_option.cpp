/*
 * Keeps a drop-down and a read-only text box at one spot, with one of them active. Text reads and
 * writes go to the active part. The mode is read from whether the text box is active.
 */
#include "ui/controls/drop_down_with_read_only_option.h"

#include "foundation/errors/korvande_error.h"

namespace korvande {

namespace {

// Making the composite turns the command dispatch off for every window; a bridge already
// connected in the window would then stay dead until another bridge connects.
platform::Window& parent_without_commands(platform::Window& parent)
{
    for (const platform::Window* child : parent.children()) {
        if (child->has_command(platform::WM_KILLFOCUS) || child->has_command(platform::WM_COMMAND)) {
            throw KorvandeError("DropDownWithReadOnlyOption: made after the bridges of its window connected");
        }
    }
    return parent;
}

}  // namespace

// The check runs in the first member initializer, before either part is created.
DropDownWithReadOnlyOption::DropDownWithReadOnlyOption(platform::Window& parent, int x, int y, int width)
    : drop_down_box_(parent_without_commands(parent), x, y, width)
    , text_box_(parent, x, y, width - text_box_narrowing)
{
    // Starts in read-only mode, with the text box active and not editable.
    drop_down_box_.deactivate();
    text_box_.activate();
    text_box_.set_read_only();
    // Done once both parts exist.
    platform::Window::disable_commands();
}

void DropDownWithReadOnlyOption::show_read_only()
{
    if (is_read_only())
        return;
    drop_down_box_.deactivate();
    text_box_.activate();
}

void DropDownWithReadOnlyOption::show_selectable()
{
    if (!is_read_only())
        return;
    drop_down_box_.activate();
    text_box_.deactivate();
}

void DropDownWithReadOnlyOption::set_y(int y)
{
    drop_down_box_.move(drop_down_box_.x(), y);
    text_box_.move(text_box_.x(), y);
}

std::string DropDownWithReadOnlyOption::text() const
{
    // Reads only the active part, so a text written while read-only is not seen after switching to
    // selectable.
    return is_read_only() ? text_box_.text() : drop_down_box_.text();
}

void DropDownWithReadOnlyOption::set_text(std::string_view text)
{
    if (is_read_only()) {
        text_box_.set_text(text);
    } else {
        drop_down_box_.set_text(text);
    }
}

}  // namespace korvande
