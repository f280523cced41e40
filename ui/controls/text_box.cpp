/*
 * Builds the single-line boxes from one style plus a variant bit, keeps the tab-stop bit in step
 * with read-only, and selects the text on focus.
 */
#include "ui/controls/text_box.h"

namespace korvande {

TextBox::TextBox(platform::Window& parent, int x, int y, int width)
    : TextBox(parent, x, y, width, 0)
{
}

TextBox::TextBox(platform::Window& parent, int x, int y, int width, std::uint32_t extra_style)
    : PluvWindowControl(parent, x, y, width, box_height, text_box_style | extra_style, -1)
{
    set_default_font();
}

void TextBox::set_read_only()
{
    // Qualified because TextBox::set_read_only() hides the base's functions of that name, so an
    // unqualified call taking true would not compile.
    platform::Edit::set_read_only(true);
    clear_style(platform::WS_TABSTOP);
}

void TextBox::set_read_write()
{
    platform::Edit::set_read_only(false);
    set_style(platform::WS_TABSTOP);
}

void TextBox::on_set_focus()
{
    if (!is_empty() && !is_read_only())
        select_all();
}

TextBoxRightJustify::TextBoxRightJustify(platform::Window& parent, int x, int y, int width)
    : TextBox(parent, x, y, width, platform::ES_RIGHT)
{
}

TextBoxUpperCase::TextBoxUpperCase(platform::Window& parent, int x, int y, int width)
    : TextBox(parent, x, y, width, platform::ES_UPPERCASE)
{
}

}  // namespace korvande
