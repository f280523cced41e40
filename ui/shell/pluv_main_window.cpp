/*
 * Sets up the main frame window and passes its menu commands and paints on to the application.
 * During each paint the device context and invalid rectangle are held in fields, so that drawing
 * code reached through the application can use them through drawing_dc. Scroll bars are sized from
 * the text's measurements.
 */
#include "ui/shell/pluv_main_window.h"

#include "platform/win32_constants.h"
#include "ui/shell/pluv_application.h"

#include <algorithm>

namespace korvande {

namespace {

constexpr int steps_per_page = 10;

}  // namespace

PluvMainWindow::PluvMainWindow(
    PluvApplication& application, std::string_view title, int x, int y, int width, int height)
    : platform::FrameWindow(title, x, y, width, height, platform::WS_OVERLAPPEDWINDOW)
    , application_(&application)
{
    set_background_brush(platform::COLOR_WINDOW + 1);
    set_menu(application.main_menu());
    enable_commands();
}

void PluvMainWindow::process_menu_command(int id)
{
    if (application_ != nullptr)
        application_->on_menu_command(id);
}

void PluvMainWindow::on_paint(platform::DeviceContext& dc, const platform::Rect& invalid)
{
    // The context lives only for this paint: it is forgotten on every way out.
    struct Forget {
        platform::DeviceContext*& dc;
        // The destructor clears current_dc_ on any way out of on_paint, an exception included, so
        // no stale context outlives the paint.
        ~Forget() { dc = nullptr; }
    } forget{current_dc_};
    current_dc_ = &dc;
    current_invalid_ = invalid;
    if (application_ != nullptr)
        application_->on_paint();
}

void PluvMainWindow::make_scroller()
{
    // A text with no width or height gets no bars; any earlier bars are left as they were.
    if (text_width() <= 0 || text_height() <= 0)
        return;
    show_scroll_bar(platform::SB_HORZ, true);
    show_scroll_bar(platform::SB_VERT, true);
    set_scroll_range(platform::SB_HORZ, 0, text_width());
    set_scroll_range(platform::SB_VERT, 0, text_height());
    // The arrows move one character or one line; a page is ten of them, so a line height of 16
    // pages by 160.
    set_scroll_steps(platform::SB_HORZ, character_width(), steps_per_page * character_width());
    set_scroll_steps(platform::SB_VERT, line_height(), steps_per_page * line_height());
}

void PluvMainWindow::fit_horizontal_scroller_to_drawn_width()
{
    const platform::ScrollBar& bar = scroll_bar(platform::SB_HORZ);
    // Text drawn 900 wide in a client area 600 wide gives a maximum of 300; text narrower than the
    // client area gives 0.
    const int maximum = std::max(0, drawn_width() - client_width());
    if (!bar.visible || bar.maximum == maximum)
        return;
    const int position = bar.position;
    set_scroll_range(platform::SB_HORZ, 0, maximum);
    // A position the narrower range moved shows another part of the text.
    if (bar.position != position)
        invalidate(true);
}

void PluvMainWindow::remove_scroller()
{
    show_scroll_bar(platform::SB_HORZ, false);
    show_scroll_bar(platform::SB_VERT, false);
}

}  // namespace korvande
