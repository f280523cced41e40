#pragma once
#include <string>
#include <string_view>

#include "ui/controls/drop_down_box.h"
#include "ui/controls/text_box.h"

namespace korvande {

// A drop-down box and a read-only text box at the same place, only one of them shown: the text
// box (15 pixels narrower) in read-only mode, the initial one, the drop-down in selectable mode.
// It has no window of its own: its text is the shown part's, its commands are the drop-down's.
// The screens fill and select drop_down_box() and write text_box() directly.
//
// Making it turns the program-wide command dispatch off; every bridge turns it on again when it
// connects, so it must be made before the bridges of its window connect.
class DropDownWithReadOnlyOption : public PluvControl {
public:
    static constexpr int text_box_narrowing = 15;

    DropDownWithReadOnlyOption(platform::Window& parent, int x, int y, int width);

    DropDownBox& drop_down_box() { return drop_down_box_; }
    TextBox& text_box() { return text_box_; }

    bool is_read_only() const { return text_box_.is_active(); }
    // Each does nothing in its own mode.
    void show_read_only();
    void show_selectable();
    // Moves both parts to y, keeping x.
    void set_y(int y);

    platform::Window& control_window() override { return drop_down_box_; }
    std::string text() const override;
    void set_text(std::string_view text) override;
    // Always the text box's.
    int text_length() const { return text_box_.text_length(); }
    int height() const { return text_box_.height(); }

private:
    DropDownBox drop_down_box_;
    TextBox text_box_;
};

}  // namespace korvande
