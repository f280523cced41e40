#include "ui/controls/label.h"

namespace korvande {

namespace {
constexpr std::uint32_t label_style
    = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_GROUP | platform::SS_LEFT;
}

Label::Label(platform::Window& parent, std::string_view text, int x, int y)
    : PluvWindowControl(parent, text, x, y, width_for(text), label_height, label_style, -1)
{
    set_default_font();
}

int Label::width_for(std::string_view text)
{
    // A label's text is a caption of the program's own; a width that no int holds is no label.
    return static_cast<int>(text.size()) * pixels_per_character;
}

void Label::set_text(std::string_view text)
{
    resize(width_for(text), height());
    PluvWindowControl::set_text(text);
}

ClippedLabel::ClippedLabel(platform::Window& parent, std::string_view text, int x, int y, int width)
    : StaticControl(parent, text, x, y, width, Label::label_height, label_style, -1)
{
}

}  // namespace korvande
