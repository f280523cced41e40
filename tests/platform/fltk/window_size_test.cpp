/*
 * Checks that windows with a sizing border take a size asked for through X, that the program's
 * core geometry follows, and that the screen and the report preview lay out their controls again.
 * Small X helpers read a window's WM size hints, resize its own area as a border drag would, and
 * ask the window manager to maximize. The WindowSizes fixture compares X geometry with the core's
 * and checks the button row and boxed controls against a screen grab. The test resizes the main
 * window, Application Input and the preview in turn. With a window manager it also shrinks the
 * preview below its limits and maximizes the main window.
 */
#include "program_fixture.h"

#include "platform/fltk/native_window.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "ui/shell/button_block.h"
#include "ui/shell/command_button.h"
#include "ui/shell/preview_report_window.h"

namespace screen_test {
namespace {

using platform::Window;

// The grey on which boxed controls are drawn, passed to the outline check as the background.
constexpr Pixel grey_background{212, 208, 200};

// The size limits a window gives the window manager.
struct SizeLimits {
    // The defaults stand for hints that set no limit: no minimum, and INT_MAX as no maximum.
    int min_width = 0;
    int min_height = 0;
    int max_width = INT_MAX;  // no limit
    int max_height = INT_MAX;
};

SizeLimits size_limits(Display* display, ::Window window)
{
    XSizeHints hints{};
    long supplied = 0;
    SizeLimits out;
    // A window without WM_NORMAL_HINTS keeps the defaults; otherwise only the limits whose flag is
    // set are copied.
    if (XGetWMNormalHints(display, window, &hints, &supplied) == 0)
        return out;
    if (hints.flags & PMinSize) {
        out.min_width = hints.min_width;
        out.min_height = hints.min_height;
    }
    if (hints.flags & PMaxSize) {
        out.max_width = hints.max_width;
        out.max_height = hints.max_height;
    }
    return out;
}

// What a drag of the window's border asks for: the window's own area (the frame aside) so big.
void size_by_user(Display* display, ::Window window, int width, int height)
{
    // XResizeWindow sizes the client window without its frame. Under a window manager the request
    // goes to it and its limits apply; without one the server applies the size as given. XFlush
    // sends the request now, and callers wait for the new size.
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display);
}

// The maximize box of the window manager's frame.
void maximize(Display* display, ::Window window)
{
    constexpr long add = 1;
    constexpr long from_an_application = 1;
    // An EWMH _NET_WM_STATE message: action 1 adds both maximized states, and the last item is
    // source indication 1, a normal application. It goes to the root with the substructure masks
    // so that the window manager receives it; without one nothing changes.
    send_client_message(display, DefaultRootWindow(display), window, "_NET_WM_STATE",
        {add, static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
            static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), from_an_application},
        SubstructureNotifyMask | SubstructureRedirectMask);
}

class WindowSizes : public ProgramOnScreen {
protected:
    // The window's own area on the screen is so big.
    bool has_own_size(const Window& window, int width, int height) const
    {
        const WindowGeometry g = window_geometry(display(), x_window(window));
        // Compares only the size of the window's own area, frame aside, as the X server has it;
        // the position is not checked.
        return g.width == width && g.height == height;
    }

    // The screen shows the window's own area where and as big as the core has it.
    void expect_core_geometry(const Window& window) const
    {
        const WindowGeometry own = window_geometry(display(), x_window(window));
        // native_rect is the core's view of the same area; each mismatch is reported with the
        // window's text to tell windows apart.
        const platform::Rect core_own = platform::fltk::native_rect(window);
        EXPECT_EQ(own.x, core_own.left) << window.text();
        EXPECT_EQ(own.y, core_own.top) << window.text();
        EXPECT_EQ(own.width, core_own.width()) << window.text();
        EXPECT_EQ(own.height, core_own.height()) << window.text();
    }

    // The window's buttons stand in one row centred along its bottom edge, and the screen shows
    // each of its boxed controls where the core placed it (so many of them, unless -1).
    void expect_laid_out(const Window& window, int boxed_controls) const
    {
        int left = INT_MAX;
        int right = INT_MIN;
        for (const Window* control : controls_of(window)) {
            const auto* button = dynamic_cast<const korvande::CommandButton*>(control);
            // Only command buttons that belong to a button block form the row; other controls are
            // skipped.
            if (button == nullptr || button->block() == nullptr)
                continue;
            left = std::min(left, button->x());
            right = std::max(right, button->x() + button->width());
            // Each button's bottom edge must sit bottom_margin above the bottom of the client
            // area.
            EXPECT_EQ(button->y() + button->height(), window.client_height() - korvande::ButtonBlock::bottom_margin)
                << button->text();
        }
        // left stays INT_MAX and right INT_MIN when no button was found, so this stops the check.
        ASSERT_LT(left, right) << window.text() << " has no buttons";
        // Centring allows one pixel of rounding: in a 900-wide window, buttons spanning 300 to 600
        // leave 300 on each side.
        EXPECT_LE(std::abs(left - (window.width() - right)), 1) << window.text() << ": " << left << ", " << right;
        const Image screen = grab_screen(display());
        const std::vector<platform::Rect> boxes = boxed_rects(window);
        // Counts the shown controls whose outline on the grabbed screen matches where the core
        // placed them, judged against the grey background and the window's boxes.
        int checked = 0;
        for (const Window* control : controls_of(window)) {
            if (control->is_shown()
                && expect_outline_at(screen, screen_rect(*control), *control, grey_background, boxes))
                ++checked;
        }
        // -1 skips the count, for a window whose number of boxed controls the test does not fix.
        if (boxed_controls >= 0) {
            EXPECT_EQ(checked, boxed_controls) << window.text();
        }
    }
};

// The main window, a screen and the report preview have a sizing border: each takes the size
// given to it (the window manager's limits let it), the core follows, and the screen and the
// preview lay out their controls again. Maximized, the main window fills the work area, and the
// pop-ups stay where they are, above it.
TEST_F(WindowSizes, WindowsWithASizingBorderTakeTheSizeGivenAndLayOutTheirControlsAgain)
{
    const std::string screen_title = "Application Input";
    const std::string preview_title = korvande::PreviewReportWindow::title;
    platform::Point screen_place;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("the main window sized 900 by 640", [&] {
        const SizeLimits limits = size_limits(display(), x_window(*main_window()));
        // A maximum above the minimum shows that the main window can be resized at all.
        EXPECT_GT(limits.max_width, limits.min_width);
        EXPECT_GT(limits.max_height, limits.min_height);
        size_by_user(display(), x_window(*main_window()), 900, 640);
    });
    robot().wait_until("the main window at its new size", [&] { return has_own_size(*main_window(), 900, 640); });
    robot().act("the core's main window", [&] { expect_core_geometry(*main_window()); });

    robot().act("Window > Application Input", [&] { alt_key(XK_w); });
    robot().act("", [&] { press_key(display(), XK_a); });
    robot().wait_until("the screen on the screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("the screen sized 900 by 560", [&] {
        const Window& screen = *shown_popup(screen_title);
        // The place before resizing, to show afterwards that the resize does not move the screen.
        screen_place = {screen.x(), screen.y()};
        size_by_user(display(), x_window(screen), 900, 560);
    });
    robot().wait_until(
        "the screen at its new size", [&] { return has_own_size(*shown_popup(screen_title), 900, 560); });
    robot().act("the screen's buttons centred again", [&] {
        const Window& screen = *shown_popup(screen_title);
        expect_core_geometry(screen);
        EXPECT_EQ(screen.x(), screen_place.x);
        EXPECT_EQ(screen.y(), screen_place.y);
        // Boxed controls are checked here but not counted.
        expect_laid_out(screen, -1);
        screenshot("screen_sized", screen);
    });
    robot().act("the screen's Close", [&] { click_button(*shown_popup(screen_title), "Close"); });
    robot().wait_until("the screen gone", [&] { return shown_popup(screen_title) == nullptr; });

    robot().act("Report > Preview Report", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview on the screen", [&] { return on_screen(shown_popup(preview_title)); });
    robot().act("the preview sized 620 by 400", [&] {
        const Window& preview = *shown_popup(preview_title);
        // Not smaller than its text area and its buttons need.
        const SizeLimits limits = size_limits(display(), x_window(preview));
        const platform::Rect inside = platform::top_level_client_rect(preview);
        // The hints hold the inside size, while the core's minimum includes the frame. For
        // example, a minimum width of 400 with a frame of 8 (width 600, inside 592) gives a hint
        // of 392.
        EXPECT_EQ(limits.min_width, preview.minimum_size().width - (preview.width() - inside.width()));
        EXPECT_EQ(limits.min_height, preview.minimum_size().height - (preview.height() - inside.height()));
        EXPECT_GT(limits.min_width, 3 * korvande::CommandButton::button_width);
        EXPECT_GT(limits.max_width, limits.min_width);
        size_by_user(display(), x_window(preview), 620, 400);
    });
    robot().wait_until(
        "the preview at its new size", [&] { return has_own_size(*shown_popup(preview_title), 620, 400); });
    robot().act("the preview's text and buttons follow", [&] {
        auto& preview = dynamic_cast<korvande::PreviewReportWindow&>(*shown_popup(preview_title));
        expect_core_geometry(preview);
        // The text area keeps fixed margins: 17 pixels narrower and 100 pixels shorter than the
        // client area.
        EXPECT_EQ(preview.edit_box().width(), preview.client_width() - 17);
        EXPECT_EQ(preview.edit_box().height(), preview.client_height() - 100);
        // Four boxed controls are expected on the preview after the resize.
        expect_laid_out(preview, 4);
        screenshot("preview_sized", preview);
    });
    // The minimum size is enforced, and maximize handled, only by a window manager, so these steps
    // need one.
    if (VirtualScreen::has_window_manager()) {
        robot().act("the preview sized smaller than it allows",
            [&] { size_by_user(display(), x_window(*shown_popup(preview_title)), 20, 20); });
        robot().wait_until("the preview at its smallest", [&] {
            const Window& preview = *shown_popup(preview_title);
            const SizeLimits limits = size_limits(display(), x_window(preview));
            // The limits are read again on each try and compared with the window's own size.
            return has_own_size(preview, limits.min_width, limits.min_height);
        });
        robot().act("the preview keeps its buttons", [&] {
            const Window& preview = *shown_popup(preview_title);
            expect_core_geometry(preview);
            expect_laid_out(preview, 4);
            // The preview's place before maximizing, to show afterwards that the pop-up is not
            // moved.
            screen_place = {preview.x(), preview.y()};
            maximize(display(), x_window(*main_window()));
        });
        robot().wait_until("the main window maximized", [&] {
            int x = 0, y = 0, w = 0, h = 0;
            Fl::screen_work_area(x, y, w, h);
            const WindowGeometry g = geometry(*main_window());
            // The main window counts as maximized when its geometry equals FLTK's work area
            // exactly.
            return g.x == x && g.y == y && g.width == w && g.height == h;
        });
        robot().act("the core's main window fills the work area, under the preview", [&] {
            expect_core_geometry(*main_window());
            const Window& preview = *shown_popup(preview_title);
            EXPECT_EQ(preview.x(), screen_place.x);
            EXPECT_EQ(preview.y(), screen_place.y);
            // The preview must still be stacked above the maximized main window.
            EXPECT_TRUE(stands_above(display(), x_window(preview), x_window(*main_window())));
            screenshot("main_window_maximized", *main_window());
        });
    }
    robot().act("the preview's Close", [&] { click_button(*shown_popup(preview_title), "Close"); });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    // Leaves through File > Exit rather than exit_discarding, still expecting exit code 0.
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
