/*
 * Checks that the program's main window opens centred at 800 by 600 with its title shown, then
 * that File > Exit ends the program with status 0.
 */
#include <X11/keysym.h>

#include "program_fixture.h"

namespace screen_test {
namespace {

using platform::Window;

TEST_F(ProgramOnScreen, MainWindowIsCentredTitledAndClosesFromTheFileMenu)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("the main window as the screen shows it", [&] {
        const Window& main = *main_window();
        const WindowGeometry g = geometry(main);
        EXPECT_EQ(g.width, 800);
        EXPECT_EQ(g.height, 600);
        // On a 1024 by 768 screen the centred window's left edge is (1024 - 800) / 2 = 112 and its
        // top is (768 - 600) / 2 = 84.
        EXPECT_EQ(g.x, (1024 - 800) / 2);
        EXPECT_EQ(g.y, (768 - 600) / 2);
        EXPECT_EQ(title(main), main.text());
        EXPECT_TRUE(main.text().starts_with("ZAVO Sizing Program")) << main.text();
        screenshot("main_window", main);
    });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    // With the File menu opened by Alt+F, the X key chooses Exit.
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
    // Either the main window is gone or it no longer exists.
    EXPECT_FALSE(main_window() != nullptr && main_window()->exists());
}

}  // namespace
}  // namespace screen_test
