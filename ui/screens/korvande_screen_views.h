#pragma once
#include <memory>

#include "ui/shell/screen_view_factory.h"

namespace korvande {

// The five data-entry screens of the program: a new view of the asked screen at every opening.
class KorvandeScreenViews : public ScreenViewFactory {
public:
    std::shared_ptr<StateManagerInterface> make_screen_view(
        int screen_index, platform::Window& main_window, SizingSpecification& sizing) override;
};

}  // namespace korvande
