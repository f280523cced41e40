/*
 * Carries the behaviour shared by the in-house controls, each step acting on control_window().
 * Command calls forward to that window, and the two fonts are built once and shared. Activation,
 * style and font changes apply to that window, and the keyboard moves pass the focus to the
 * parent's neighbouring tab stop. The only state kept here is the inactive flag.
 */
#include "ui/controls/pluv_control.h"

#include "platform/window_system.h"

namespace korvande {

void PluvControl::put_command(unsigned message, platform::Command& command)
{
    control_window().put_command(message, command);
}

bool PluvControl::has_command(unsigned message) const { return control_window().has_command(message); }

platform::Command* PluvControl::command(unsigned message) const { return control_window().command(message); }

void PluvControl::forget_commands() { control_window().forget_commands(); }

const platform::Font& PluvControl::bold_font()
{
    // Built on the first call and kept until the program ends; every control is handed a reference
    // to this same font.
    static const platform::Font font(platform::LogFont{.height = 16, .width = 7, .weight = 600, .face = "Arial"});
    return font;
}

const platform::Font& PluvControl::regular_font()
{
    static const platform::Font font(platform::LogFont{.height = 16, .width = 7, .weight = 400, .face = "Arial"});
    return font;
}

void PluvControl::set_default_font()
{
    platform::Window& window = control_window();
    window.set_font(uses_bold_font() ? bold_font() : regular_font(), true);
    window.invalidate();
}

void PluvControl::activate()
{
    platform::Window& window = control_window();
    window.enable();
    window.show();
    // The flag is set after the window calls, and it is all that is_active reads; the window's own
    // visibility is never consulted.
    inactive_ = false;
}

void PluvControl::deactivate()
{
    platform::Window& window = control_window();
    window.hide();
    window.disable();
    inactive_ = true;
}

void PluvControl::set_style(std::uint32_t bits)
{
    platform::Window& window = control_window();
    const std::uint32_t style = window.style() | bits;
    // Example: adding WS_TABSTOP to a style that already has it leaves the value unchanged, so
    // nothing is written.
    if (style != window.style())
        window.set_style(style);
}

void PluvControl::clear_style(std::uint32_t bits)
{
    platform::Window& window = control_window();
    const std::uint32_t style = window.style() & ~bits;
    if (style != window.style())
        window.set_style(style);
}

void PluvControl::focus_next()
{
    platform::Window& window = control_window();
    if (window.parent() == nullptr)
        return;
    // next_tab_item may find no tab stop; the focus then stays where it is.
    if (platform::Window* next = platform::next_tab_item(*window.parent(), &window, false))
        next->set_focus();
}

void PluvControl::focus_previous()
{
    platform::Window& window = control_window();
    if (window.parent() == nullptr)
        return;
    if (platform::Window* previous = platform::next_tab_item(*window.parent(), &window, true))
        previous->set_focus();
}

platform::Default PluvControl::navigation_key_down(int virtual_key)
{
    switch (virtual_key) {
    case platform::VK_TAB:
        // Shift is read as the key is handled, so Shift+Tab goes back one field.
        platform::window_system().shift_down() ? focus_previous() : focus_next();
        return platform::Default::suppress;
    case platform::VK_RETURN:
    case platform::VK_DOWN:
        focus_next();
        return platform::Default::suppress;
    case platform::VK_UP:
        focus_previous();
        return platform::Default::suppress;
    default:
        return platform::Default::process;
    }
}

platform::Default PluvControl::stray_char_filter() const
{
    // Checked when the character arrives: if the key down has already sent the focus elsewhere,
    // this control no longer has it and the character is dropped.
    return control_window().has_focus() ? platform::Default::process : platform::Default::suppress;
}

}  // namespace korvande
