/*
 * Implements the push button and check box clicks. A mouse click, the space key and click() all
 * end in on_clicked, which by default runs the command the button registered for WM_COMMAND, with
 * the button as its argument.
 */
#include "platform/button.h"

namespace platform {

Button::Button(
    Window& parent, std::string_view text, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Button(parent, text, Rect{x, y, x + width, y + height}, style, control_id)
{
}

Button::Button(Window& parent, std::string_view text, Rect rect, std::uint32_t style, int control_id)
    : Control(parent, "BUTTON", text, style, rect, control_id)
{
}

void Button::click()
{
    // click() skips the focus step, so it checks exists() itself: a button whose window is gone
    // reports nothing.
    if (exists())
        on_clicked();
}

void Button::on_clicked() { run_command(WM_COMMAND, this); }

void Button::default_click(Point)
{
    if (take_focus_for_click())
        on_clicked();
}

void Button::default_key_down(int virtual_key)
{
    if (virtual_key == VK_SPACE)
        on_clicked();
}

CheckBox::CheckBox(
    Window& parent, std::string_view text, int x, int y, int width, int height, std::uint32_t style, int control_id)
    : Button(parent, text, Rect{x, y, x + width, y + height}, style, control_id)
{
}

void CheckBox::set_checked(bool checked)
{
    if (!exists() || checked_ == checked)
        return;
    checked_ = checked;
    changed(WindowChange::content);
    invalidate();
}

void CheckBox::default_click(Point)
{
    if (!take_focus_for_click())
        return;
    // The toggle comes before on_clicked, so the command already reads the new is_checked() value.
    set_checked(!checked_);
    on_clicked();
}

void CheckBox::default_key_down(int virtual_key)
{
    if (virtual_key != VK_SPACE)
        return;
    set_checked(!checked_);
    on_clicked();
}

}  // namespace platform
