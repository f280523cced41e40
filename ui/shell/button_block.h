#pragma once
#include <vector>

#include "platform/window.h"

namespace korvande {

class CommandButton;

// A row of buttons centred along a window's bottom edge, 15 pixels apart, their bottom edge 17
// pixels above the bottom of the client area. The buttons belong to the window; the block only
// places them, in the order they were made.
class ButtonBlock {
public:
    static constexpr int bottom_margin = 17;
    static constexpr int button_spacing = 15;

    explicit ButtonBlock(platform::Window& window)
        : window_(&window)
    {
    }
    ButtonBlock(const ButtonBlock&) = delete;
    ButtonBlock& operator=(const ButtonBlock&) = delete;

    platform::Window& window() const { return *window_; }
    const std::vector<CommandButton*>& button_list() const { return button_list_; }

    // Done by the button's own creation.
    void add_button(CommandButton& button) { button_list_.push_back(&button); }

    // The first button's outer height; 0 without buttons.
    int button_height() const;
    // The buttons' outer widths and the gaps between them.
    int total_width() const;
    // Client height - (bottom margin + button height).
    int top_y() const;
    // From x = round((the window's outer width - total width) / 2), halves away from zero, at top_y.
    // The window's minimum size then holds the row.
    void arrange();

private:
    platform::Window* window_;
    std::vector<CommandButton*> button_list_;
};

}  // namespace korvande
