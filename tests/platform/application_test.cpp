/*
 * Checks Application::run against the headless window backend. Run calls load_libraries while the
 * main window is still hidden, shows the window, and runs the idle action. It then hands each
 * queued input to the window's menu handler and returns once the window is destroyed. An exception
 * from a handler leaves run, and a new application can run the same window again. The remaining
 * tests cover menus built in code, the wait cursor and system metrics taken from the backend.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/platform_error.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

// Counts its hooks. The idle action turns itself off, so it runs once per run; load_libraries
// records whether the main window was already visible.
class CountingApplication : public Application {
public:
    int idle_runs = 0;
    int libraries_loaded = 0;
    bool shown_when_loading = true;
    Window* main = nullptr;

protected:
    void idle_action() override
    {
        ++idle_runs;
        set_idle_action_enabled(false);
    }
    void load_libraries() override
    {
        ++libraries_loaded;
        // main is null unless the fixture has set it, which counts as not shown.
        shown_when_loading = main != nullptr && main->is_visible();
    }
};

// Records each command it is sent; id 99 throws and id 6 destroys the window, which ends run.
struct MenuFrame : FrameWindow {
    MenuFrame()
        : FrameWindow("ZAVO Sizing Program", 112, 84, 800, 600)
    {
    }
    std::vector<int> commands;
    void on_menu_command(int id) override
    {
        commands.push_back(id);
        if (id == 99)
            throw std::runtime_error("handler failed");
        if (id == 6)
            destroy();
    }
};

class ApplicationTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        // Builds File (New 1, a separator, Exit 6) and Window (7, 9) popups. app.main is set so
        // that load_libraries can see the window.
        HeadlessTest::SetUp();
        frame_holder = std::make_unique<MenuFrame>();
        Menu& file = bar.append_popup("&File");
        file.append_string("&New", 1);
        file.append_separator();
        file.append_string("E&xit", 6);
        Menu& window = bar.append_popup("&Window");
        window.append_string("&Customer Information", 7);
        window.append_string("&Meter Type", 9);
        frame().set_menu(&bar);
        app.main = &frame();
    }
    // bar is declared before frame_holder, so it is destroyed after the frame that holds a pointer
    // to it.
    Menu bar;
    std::unique_ptr<MenuFrame> frame_holder;
    MenuFrame& frame() { return *frame_holder; }
    CountingApplication app;
};

TEST_F(ApplicationTest, RunShowsTheWindowRunsTheIdleActionOnceAndEndsWhenTheWindowIsDestroyed)
{
    app.set_idle_action_enabled(true);
    backend().queue_input([&] { driver::choose_menu(frame(), 1); });
    backend().queue_input([&] { driver::choose_menu(frame(), 6); });
    backend().queue_input([&] { ADD_FAILURE() << "input after the quit"; });
    // The inputs run in order: New, then Exit, which destroys the window and ends run. The third
    // input is never run.
    app.run(frame(), SW_SHOWNORMAL);
    EXPECT_EQ(app.libraries_loaded, 1);
    EXPECT_FALSE(app.shown_when_loading);
    EXPECT_EQ(app.idle_runs, 1);
    EXPECT_EQ(frame().commands, (std::vector<int>{1, 6}));
    EXPECT_FALSE(frame().exists());
    // The step after the quit was left unrun, as it should be.
    EXPECT_EQ(backend().pending_input(), 1u);
    // Drops the unrun input so its ADD_FAILURE never runs later.
    backend().discard_input();
}

TEST_F(ApplicationTest, AnExceptionLeavesRunAndANewApplicationRunsOnTheSameWindow)
{
    backend().queue_input([&] { driver::choose_menu(frame(), 1); });
    backend().queue_input([&] { window_system().menu_command(frame(), 99); });
    // The handler's exception propagates out of run while the window still exists.
    EXPECT_THROW(app.run(frame()), std::runtime_error);
    EXPECT_TRUE(frame().exists());

    CountingApplication again;
    again.set_idle_action_enabled(true);
    backend().queue_input([&] { driver::choose_menu(frame(), 7); });
    again.run(frame());
    EXPECT_EQ(again.idle_runs, 1);
    // The commands keep piling up on the same frame across both runs.
    EXPECT_EQ(frame().commands, (std::vector<int>{1, 99, 7}));
    EXPECT_TRUE(frame().is_visible());
}

TEST_F(ApplicationTest, MenusAreBuiltInCodeAndDisabledItemsCannotBeChosen)
{
    Menu& window = *bar.popup_menu(1);
    ASSERT_EQ(window.count(), 2);
    EXPECT_EQ(window.item_text(0), "&Customer Information");
    EXPECT_EQ(window.item_id(1), 9);
    EXPECT_TRUE(bar.popup_menu(0)->is_separator(1));
    // A popup entry on the bar has id -1.
    EXPECT_EQ(bar.item_id(0), -1);
    window.disable_item(1);
    EXPECT_FALSE(window.is_item_enabled(1));
    EXPECT_TRUE(window.is_item_grayed(1));
    frame().show();
    // A disabled item and an unknown id are both refused by choose_menu.
    EXPECT_FALSE(driver::choose_menu(frame(), 9));
    EXPECT_FALSE(driver::choose_menu(frame(), 42));  // no such item
    window.enable_item(1);
    EXPECT_TRUE(driver::choose_menu(frame(), 9));
    // A command without an item (the close command) still reaches the window.
    EXPECT_TRUE(window_system().menu_command(frame(), 1007));
    EXPECT_EQ(frame().commands, (std::vector<int>{9, 1007}));
    // Index 2 is past the Window popup's two items, so PlatformError is thrown.
    EXPECT_THROW(window.enable_item(2), PlatformError);
}

TEST_F(ApplicationTest, TheWaitCursorIsSetAndRestored)
{
    // set_cursor returns the cursor it replaced, so the caller can restore it.
    const int previous = window_system().set_cursor(IDC_WAIT);
    EXPECT_EQ(previous, IDC_ARROW);
    EXPECT_EQ(window_system().cursor(), IDC_WAIT);
    window_system().set_cursor(previous);
    EXPECT_EQ(window_system().cursor(), IDC_ARROW);
}

TEST_F(ApplicationTest, SystemMetricsComeFromTheBackend)
{
    EXPECT_EQ(window_system().system_metric(SM_CXSCREEN), 1024);
    EXPECT_EQ(window_system().system_metric(SM_CYSCREEN), 768);
    // These values are the headless backend's defaults; set_system_metric overrides one of them.
    EXPECT_EQ(window_system().system_metric(SM_CYMENU) + window_system().system_metric(SM_CYCAPTION) + 2, 42);
    backend().set_system_metric(SM_CXSCREEN, 640);
    EXPECT_EQ(window_system().system_metric(SM_CXSCREEN), 640);
}

}  // namespace
}  // namespace platform::testing
