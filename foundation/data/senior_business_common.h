#pragma once

namespace korvande {

class ViewParentWindow;

// What every senior business terminal shares for the run: the main window that parents their
// windows. Null until the application sets it.
class SeniorBusinessCommon {
public:
    ViewParentWindow* main_window() const { return main_window_; }
    void set_main_window(ViewParentWindow* w) { main_window_ = w; }

private:
    ViewParentWindow* main_window_ = nullptr;
};

}  // namespace korvande
