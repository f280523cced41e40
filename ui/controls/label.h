#pragma once
#include <string_view>

#include "platform/control.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// A static text, 20 pixels high and 15 pixels wide per character of its text (about twice the
// drawn width, so a label's rectangle overlaps its right neighbour), in the bold font.
class Label : public PluvWindowControl<platform::StaticControl> {
public:
    static constexpr int label_height = 20;
    static constexpr int pixels_per_character = 15;

    Label(platform::Window& parent, std::string_view text, int x, int y);

    static int width_for(std::string_view text);
    // The width follows the new text; the height stays.
    void set_text(std::string_view text) override;
};

// A static text of a given width that clips a longer text; it keeps the parent window's font.
// Not an in-house control: no navigation, no bridges.
class ClippedLabel : public platform::StaticControl {
public:
    ClippedLabel(platform::Window& parent, std::string_view text, int x, int y, int width);
};

}  // namespace korvande
