#pragma once
#include <cstdint>

#include "platform/edit.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A single-line text box, 25 pixels high, empty at creation, in the bold font. Its bridge runs on
// the focus loss (the command for WM_KILLFOCUS). Focusing a box that holds text and is not
// read-only selects all its text, so that typing replaces it.
class TextBox : public PluvWindowControl<platform::Edit> {
public:
    static constexpr int box_height = 25;
    static constexpr std::uint32_t text_box_style = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_BORDER
        | platform::WS_GROUP | platform::WS_TABSTOP | platform::ES_AUTOHSCROLL;

    TextBox(platform::Window& parent, int x, int y, int width);

    // Read-only boxes are no tab stops, so Tab and the arrows skip them.
    void set_read_only();
    void set_read_write();
    bool is_empty() const { return text_length() < 1; }

protected:
    TextBox(platform::Window& parent, int x, int y, int width, std::uint32_t extra_style);
    void on_set_focus() override;
};

// Numbers: the text stands at the right edge.
class TextBoxRightJustify : public TextBox {
public:
    TextBoxRightJustify(platform::Window& parent, int x, int y, int width);
};

// Codes: typed letters become capitals.
class TextBoxUpperCase : public TextBox {
public:
    TextBoxUpperCase(platform::Window& parent, int x, int y, int width);
};

}  // namespace korvande
