#pragma once
#include <string>
#include <string_view>

#include "platform/frame_window.h"

namespace korvande {

// The pop-up windows owned by the main window (screens and notification windows). They share one
// geometry, computed at the first window's creation from the screen size and the system metrics:
// with the main window at its start place (800 by 600, centred) a pop-up covers its client area.
class PluvPopupWindow : public platform::PopupWindow {
public:
    struct Geometry {
        int caption_and_menu_height = 0;  // menu bar + caption + 2
        int x = 0;  // (screen width - 800) / 2
        int y = 0;  // (screen height - 600) / 2 + caption_and_menu_height
        int width = 800;
        int height = 0;  // 600 - caption_and_menu_height
    };
    static constexpr int outer_width = 800;
    static constexpr int outer_height = 600;

    // Computed once per run, at the first call.
    static const Geometry& geometry();
    // Test hook: the next call computes the geometry again.
    static void reset_geometry_for_testing();

protected:
    // At the shared geometry, with the platform's pop-up style, owned by parent.
    PluvPopupWindow(platform::Window& parent, std::string_view title, std::string class_name);
};

// A pop-up of the window class "GRAY_WINDOW", on the system's menu colour.
class GrayWindow : public PluvPopupWindow {
public:
    GrayWindow(platform::Window& parent, std::string_view title);
    // Shows the window.
    virtual void display() { show(); }
};

}  // namespace korvande
