/*
 * Drives the headless window system through its frame, pop-up and control classes and checks the
 * window tree they build. Each test creates windows inside the HeadlessTest fixture and reads back
 * geometry, parent and owner links, z-order or style bits. headless::driver resizes or closes a
 * window from outside the object, so on_size and on_close_request see the same path a user action
 * takes. A window object and its platform window live separately: destroy() ends the platform
 * side, while the C++ object stays and can still be queried.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/platform_error.h"

namespace platform::testing {
namespace {

using WindowTreeTest = HeadlessTest;

TEST_F(WindowTreeTest, ClientAreasFollowFrameCaptionMenuAndScrollBars)
{
    FrameWindow frame("Main", 112, 84, 800, 600);
    EXPECT_EQ(frame.client_size(), (Size{794, 574}));  // frame 3 each side, caption 20
    Menu bar;
    bar.append_popup("&File").append_string("&New", 1);
    frame.set_menu(&bar);
    // The menu bar takes 20 more pixels of height (574 to 554) and none of the width.
    EXPECT_EQ(frame.client_size(), (Size{794, 554}));
    frame.show_scroll_bar(SB_VERT, true);
    frame.show_scroll_bar(SB_HORZ, true);
    // Each scroll bar takes 16 pixels: the vertical one from the width (794 to 778) and the
    // horizontal one from the height (554 to 538).
    EXPECT_EQ(frame.client_size(), (Size{778, 538}));

    // An owned pop-up of the screens' geometry: 800 by 600 - (menu + caption + 2).
    PopupWindow popup(&frame, "Screen", 112, 126, 800, 558);
    // The default pop-up style has the same 3-pixel frame and 20-pixel caption as the frame: 800 -
    // 6 = 794 and 558 - 6 - 20 = 532.
    EXPECT_EQ(popup.client_size(), (Size{794, 532}));
    PopupWindow plain(&frame, "Plain", 0, 0, 300, 200, WS_POPUP | WS_BORDER);
    // With WS_BORDER alone there is no caption, only a 1-pixel border: 300 - 2 and 200 - 2.
    EXPECT_EQ(plain.client_size(), (Size{298, 198}));
}

TEST_F(WindowTreeTest, ControlsKeepCreationOrderAndDestroyGoesDownTheTree)
{
    FrameWindow frame("Main", 0, 0, 800, 600);
    PopupWindow popup(&frame, "Screen", 0, 42, 800, 558);
    StaticControl label(popup, "Pipe ID", 10, 18, 105, 20);
    Edit box(popup, 120, 15, 100, 25);
    Button button(popup, "Next", 300, 500, 200, 28);
    // Children are listed in construction order, not by position.
    ASSERT_EQ(popup.children(), (std::vector<Window*>{&label, &box, &button}));
    EXPECT_EQ(&box.parent_window(), &popup);
    EXPECT_EQ(popup.owner(), &frame);
    // top_level() stops at the pop-up rather than its owner frame, because ownership is not
    // parenthood.
    EXPECT_EQ(&button.top_level(), &popup);

    const int popup_handle = popup.handle();
    box.set_text("12.5");
    // Destroying the frame takes down its owned pop-up and, through the pop-up, every control, as
    // the loop checks.
    frame.destroy();
    for (Window* w : std::vector<Window*>{&frame, &popup, &label, &box, &button})
        EXPECT_FALSE(w->exists());
    // The old handle is no longer known to the window system.
    EXPECT_FALSE(window_system().is_window(popup_handle));
    // The objects outlive their platform windows: they answer their last state and ignore changes.
    EXPECT_EQ(box.text(), "12.5");
    box.set_text("99");
    box.move(1, 1);
    box.show();
    EXPECT_EQ(box.text(), "12.5");
    // move() after destruction keeps the last position, 120.
    EXPECT_EQ(box.x(), 120);
    EXPECT_FALSE(box.is_visible());
}

TEST_F(WindowTreeTest, AControlObjectLeavesItsParentWhenDestroyed)
{
    FrameWindow frame("Main", 0, 0, 800, 600);
    auto first = std::make_unique<Edit>(frame, 0, 0, 10, 25);
    Edit second(frame, 0, 30, 10, 25);
    // Destroying the Edit object takes it out of its parent's child list, so only the second
    // remains.
    first.reset();
    EXPECT_EQ(frame.children(), std::vector<Window*>{&second});
    PopupWindow gone(&frame, "Gone", 0, 0, 10, 10);
    gone.destroy();
    // A control cannot be built on a parent whose platform window is gone; the constructor throws
    // PlatformError.
    EXPECT_THROW(Edit(gone, 0, 0, 1, 1), PlatformError);
}

TEST_F(WindowTreeTest, StyleWritesActOnVisibilityAndEnabledState)
{
    FrameWindow frame("Main", 0, 0, 800, 600);
    frame.show();
    Edit box(frame, 0, 0, 100, 25);
    // is_shown() depends on the parent being shown as well, while is_visible() reads only the
    // window's own WS_VISIBLE bit, as the end of this test shows.
    EXPECT_TRUE(box.is_shown());
    // Writing the style word without WS_VISIBLE makes the box invisible.
    box.set_style(box.style() & ~WS_VISIBLE);
    EXPECT_FALSE(box.is_visible());
    box.set_style(box.style() | WS_VISIBLE | WS_DISABLED | ES_RIGHT);
    EXPECT_TRUE(box.is_visible());
    // WS_DISABLED set through the style disables the box, and a disabled box accepts no input even
    // while it is visible.
    EXPECT_FALSE(box.is_enabled());
    EXPECT_TRUE(box.has_style(ES_RIGHT));
    EXPECT_FALSE(box.accepts_input());
    frame.hide();
    // Hiding the frame leaves the box's own visible bit set, but the box is no longer shown.
    EXPECT_TRUE(box.is_visible());
    EXPECT_FALSE(box.is_shown());
}

TEST_F(WindowTreeTest, ResizeReportsTheNewClientSize)
{
    struct Sized : PopupWindow {
        using PopupWindow::PopupWindow;
        std::vector<Size> sizes;
        // Records each client size passed to on_size; the first argument is not used here.
        void on_size(int, int w, int h) override { sizes.push_back({w, h}); }
    };
    FrameWindow frame("Main", 0, 0, 800, 600);
    Sized popup(&frame, "Notes", 485, 40, 300, 500);
    // A move keeps the size, so no on_size arrives.
    popup.move(15, 40);
    EXPECT_TRUE(popup.sizes.empty());
    EXPECT_TRUE(headless::driver::resize(popup, 320, 510));
    ASSERT_EQ(popup.sizes.size(), 1u);
    // The outer 320 by 510, less the 3-pixel frame on each side and the 20-pixel caption, gives
    // 314 by 484.
    EXPECT_EQ(popup.sizes[0], (Size{314, 484}));
}

TEST_F(WindowTreeTest, TopmostWindowsStayInFrontOfOthers)
{
    FrameWindow frame("Main", 0, 0, 800, 600);
    frame.show();
    PopupWindow notes(&frame, "Notes", 485, 40, 300, 500);
    notes.set_topmost(true);
    notes.show();
    PopupWindow screen(&frame, "Screen", 0, 42, 800, 558);
    screen.show();
    // z_order runs front to back: the topmost pop-up stays first even though the screen was shown
    // after it.
    EXPECT_EQ(window_system().z_order(), (std::vector<Window*>{&notes, &screen, &frame}));
    EXPECT_TRUE(notes.is_topmost());
}

TEST_F(WindowTreeTest, CloseBoxDestroysByDefaultAndAHandlerMayKeepTheWindow)
{
    struct Guarded : PopupWindow {
        using PopupWindow::PopupWindow;
        bool allow = false;
        int destroyed = 0;
        // Returning false refuses the close request and keeps the window.
        bool on_close_request() override { return allow; }
        void on_destroy() override { ++destroyed; }
    };
    FrameWindow frame("Main", 0, 0, 800, 600);
    Guarded popup(&frame, "Screen", 0, 42, 800, 558);
    popup.show();
    // close() reports true while the window exists to receive the request, whether or not the
    // handler keeps it.
    EXPECT_TRUE(headless::driver::close(popup));
    EXPECT_TRUE(popup.exists());
    popup.allow = true;
    EXPECT_TRUE(headless::driver::close(popup));
    EXPECT_FALSE(popup.exists());
    // on_destroy runs exactly once for the accepted close.
    EXPECT_EQ(popup.destroyed, 1);
    // A destroyed window cannot be closed again, so close() returns false.
    EXPECT_FALSE(headless::driver::close(popup));
}

}  // namespace
}  // namespace platform::testing
