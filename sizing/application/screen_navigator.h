#pragma once

namespace korvande {

// The state manager as the SizingSpecification sees it: where the screens' Back, Next and Close
// lead. The user interface implements it.
class ScreenNavigator {
public:
    virtual ~ScreenNavigator() = default;

    virtual void show_prior_window() = 0;
    virtual void show_next_window() = 0;
    virtual void close_current_window() = 0;
};

// The application object as the SizingSpecification sees it: the holder of the state manager.
class ScreenNavigatorHolder {
public:
    virtual ~ScreenNavigatorHolder() = default;

    // Null while the application has none.
    virtual ScreenNavigator* state_manager() = 0;
};

}  // namespace korvande
