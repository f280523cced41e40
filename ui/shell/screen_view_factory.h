#pragma once
#include <memory>

namespace platform {
class Window;
}

namespace korvande {

class SizingSpecification;
class StateManagerInterface;

// Where the state manager gets the view of each of the five screens: a new top interface at every
// opening, on the main window and showing the sizing. The screens implement it; main() hands it
// to the program at start.
class ScreenViewFactory {
public:
    virtual ~ScreenViewFactory() = default;

    // Screen indexes: 1 "Customer Information", 2 "Application Input", 3 "Meter Type",
    // 4 "Order Code Buildup", 5 "Calibration Info". The view's interface id is the index.
    virtual std::shared_ptr<StateManagerInterface> make_screen_view(
        int screen_index, platform::Window& main_window, SizingSpecification& sizing)
        = 0;
};

}  // namespace korvande
