#include "ui/shell/button_block.h"

#include <cmath>
#include <limits>

#include "ui/shell/command_button.h"

namespace korvande {

int ButtonBlock::button_height() const { return button_list_.empty() ? 0 : button_list_.front()->height(); }

int ButtonBlock::total_width() const
{
    int total = 0;
    for (const CommandButton* button : button_list_)
        total += button->width();
    if (button_list_.size() > 1)
        total += button_spacing * static_cast<int>(button_list_.size() - 1);
    return total;
}

int ButtonBlock::top_y() const { return window_->client_height() - (bottom_margin + button_height()); }

namespace {

// Rounded to the nearest pixel, halves away from zero; a value that is not a pixel position
// (not finite, or beyond an int) gives 0.
int pixel(double value)
{
    const double rounded = value >= 0 ? std::floor(value + 0.5) : -std::floor(-value + 0.5);
    if (!std::isfinite(rounded) || std::fabs(rounded) > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(rounded);
}

}  // namespace

void ButtonBlock::arrange()
{
    int x = pixel((window_->width() - total_width()) * 0.5);
    const int y = top_y();
    for (CommandButton* button : button_list_) {
        button->move(x, y);
        x += button->width() + button_spacing;
    }
    // The window keeps its buttons whole: the user may not size it smaller than the row with a
    // gap on each side, below a gap under the caption.
    const int frame_height = window_->height() - window_->client_height();
    window_->require_minimum_size(
        {total_width() + 2 * button_spacing, frame_height + button_spacing + button_height() + bottom_margin});
}

}  // namespace korvande
