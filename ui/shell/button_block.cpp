#include "ui/shell/button_block.h"

#include <cmath>

#include "ui/shell/command_button.h"

namespace korvande {

int ButtonBlock::button_height() const { return button_list_.empty() ? 0 : button_list_.front()->height(); }

int ButtonBlock::total_width() const {
  int total = 0;
  for (const CommandButton* button : button_list_) total += button->width();
  if (button_list_.size() > 1) total += button_spacing * static_cast<int>(button_list_.size() - 1);
  return total;
}

int ButtonBlock::top_y() const { return window_->client_height() - (bottom_margin + button_height()); }

void ButtonBlock::arrange() {
  // Half of a difference of two ints: finite and within range, so the rounded value fits an int.
  const double centre = (window_->width() - total_width()) * 0.5;
  int x = static_cast<int>(centre >= 0 ? std::floor(centre + 0.5) : -std::floor(-centre + 0.5));
  const int y = top_y();
  for (CommandButton* button : button_list_) {
    button->move(x, y);
    x += button->width() + button_spacing;
  }
}

}  // namespace korvande
