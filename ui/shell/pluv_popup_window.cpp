/*
 * Every pop-up of the main window uses one shared geometry, worked out on the first call to
 * geometry() and kept in a function-local optional that reset_geometry_for_testing empties. The
 * constructor reads it for place and size. GrayWindow adds only a window class name and a
 * menu-coloured background.
 */
#include "ui/shell/pluv_popup_window.h"

#include <optional>

#include "platform/window_system.h"
#include "ui/shell/autocenter.h"

namespace korvande {

namespace {

std::optional<PluvPopupWindow::Geometry>& shared_geometry()
{
    // Stays empty until the first geometry() call, so the system metrics are read once per run.
    static std::optional<PluvPopupWindow::Geometry> geometry;
    return geometry;
}

}  // namespace

const PluvPopupWindow::Geometry& PluvPopupWindow::geometry()
{
    std::optional<Geometry>& geometry = shared_geometry();
    if (!geometry) {
        const platform::WindowSystem& system = platform::window_system();
        Geometry g;
        // With a menu bar of 20 and a caption of 23 this gives 45, so the client height is 600 -
        // 45 = 555.
        g.caption_and_menu_height
            = system.system_metric(platform::SM_CYMENU) + system.system_metric(platform::SM_CYCAPTION) + 2;
        g.width = outer_width;
        g.height = outer_height - g.caption_and_menu_height;
        g.x = Autocenter::centred_x(system.system_metric(platform::SM_CXSCREEN), outer_width);
        // Adding the caption height puts the pop-up's top below the caption and menu of a centred
        // 800 by 600 frame.
        g.y = Autocenter::centred_y(system.system_metric(platform::SM_CYSCREEN), outer_height)
            + g.caption_and_menu_height;
        geometry = g;
    }
    return *geometry;
}

void PluvPopupWindow::reset_geometry_for_testing() { shared_geometry().reset(); }

PluvPopupWindow::PluvPopupWindow(platform::Window& parent, std::string_view title, std::string class_name)
    : PopupWindow(&parent, title, geometry().x, geometry().y, geometry().width, geometry().height,
        PopupWindow::default_style, std::move(class_name))
{
}

GrayWindow::GrayWindow(platform::Window& parent, std::string_view title)
    : PluvPopupWindow(parent, title, "GRAY_WINDOW")
{
    // The menu's system colour index plus one, the form the platform takes for a system colour as
    // a background brush.
    set_background_brush(platform::COLOR_MENU + 1);
}

}  // namespace korvande
