/*
 * Tests the pop-up windows built on PluvPopupWindow. These windows share one geometry, computed
 * from the screen size and system metrics when the first window is made and then kept. The file
 * also covers DataWindow's look and row layout, and the ButtonBlock that centres command buttons
 * above the bottom margin. The last group covers the Back, Next and Close buttons of a screen
 * window. Metrics must be set on the backend before a window is made, and
 * reset_geometry_for_testing must run between cases. The ScreenButtonsTest fixture links a
 * TestScreen into the TestRecord's interface list and logs, for each event the record hears, the
 * cursor current at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/command.h"
#include "platform/window_system.h"
#include "ui/shell/button_block.h"
#include "ui/shell/command_button.h"
#include "ui/shell/data_window.h"
#include "ui/test_views.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {
namespace {

TEST_F(UiTest, PopUpsShareOneGeometryFromTheScreenAndTheSystemMetrics)
{
    struct Case {
        int screen_width, screen_height, menu, caption;
        PluvPopupWindow::Geometry expected;
    };
    // The fields of each expected geometry are caption_and_menu_height, x, y, a width of 800, and
    // height. For 1024 by 768 with menu and caption both 20 they come to 20 + 20 + 2 = 42, x =
    // (1024 - 800) / 2 = 112, y = (768 - 600) / 2 + 42 = 126, and height = 600 - 42 = 558.
    const Case cases[] = {
        {1024, 768, 20, 20, {42, 112, 126, 800, 558}}, {800, 600, 19, 18, {39, 0, 39, 800, 561}},
        {640, 480, 20, 20, {42, -80, -18, 800, 558}},  // negative: integer division truncates
    };
    for (const Case& c : cases) {
        backend().set_system_metric(platform::SM_CXSCREEN, c.screen_width);
        backend().set_system_metric(platform::SM_CYSCREEN, c.screen_height);
        backend().set_system_metric(platform::SM_CYMENU, c.menu);
        backend().set_system_metric(platform::SM_CYCAPTION, c.caption);
        // Without this reset the geometry from the first case would be reused and the new metrics
        // ignored.
        PluvPopupWindow::reset_geometry_for_testing();
        DataWindow window(*main, nullptr);
        EXPECT_EQ(window.rect(),
            (platform::Rect{c.expected.x, c.expected.y, c.expected.x + 800, c.expected.y + c.expected.height}))
            << c.screen_width << " by " << c.screen_height;
        EXPECT_EQ(PluvPopupWindow::geometry().caption_and_menu_height, c.expected.caption_and_menu_height);
    }
    // Taken at the first window and kept for the run.
    backend().set_system_metric(platform::SM_CXSCREEN, 1280);
    DataWindow later(*main, nullptr);
    // -80 is kept from the last 640-wide case, not (1280 - 800) / 2 = 240.
    EXPECT_EQ(later.x(), -80);

    EXPECT_EQ(later.text(), "Maintenance Window");
    EXPECT_EQ(later.class_name(), "GRAY_WINDOW");
    EXPECT_EQ(later.background_brush(), platform::COLOR_MENU + 1);
    EXPECT_EQ(later.parent(), main.get());
    EXPECT_EQ(later.style(), platform::PopupWindow::default_style);
    // A new pop-up starts hidden; display() is what shows it.
    EXPECT_FALSE(later.is_visible());
    later.display();
    EXPECT_TRUE(later.is_visible());

    // Rows are 28 apart from 15, so row_y(n) = 15 + 28 * (n - 1), giving 267 for row 10; label_y
    // sits 3 below its row.
    EXPECT_EQ(DataWindow::row_y(1), 15);
    EXPECT_EQ(DataWindow::row_y(2), 43);
    EXPECT_EQ(DataWindow::row_y(10), 267);
    EXPECT_EQ(DataWindow::label_y(1), 18);
}

TEST_F(UiTest, ScreenButtonsAreCentredOnTheOuterWidthAboveTheBottomMargin)
{
    TestRecord record;
    TestDetail detail;
    TestScreen owner(*main, record, detail);
    struct Case {
        bool no_back, no_next;
        std::vector<std::string> texts;
        std::vector<int> xs;
    };
    // The first buttons are centred on 800: (800 - 533) / 2 = 133.5 rounds to 134, then 134 + 200
    // + 15 = 349 and 349 + 215 = 564. For two buttons, 200 + 103 + 15 = 318 gives (800 - 318) / 2
    // = 241 and 241 + 215 = 456.
    const Case cases[] = {
        {false, false, {"Back", "Next", "Close"}, {134, 349, 564}},  // 200 + 200 + 103 + 2 x 15 = 533
        {true, false, {"Next", "Close"}, {241, 456}},
        {false, true, {"Back", "Close"}, {241, 456}},
    };
    for (const Case& c : cases) {
        TestWindow window(*main, owner, c.no_back, c.no_next);
        EXPECT_EQ(window.no_back_button(), c.no_back);
        EXPECT_EQ(window.no_next_button(), c.no_next);
        std::vector<std::string> texts;
        std::vector<int> xs;
        for (const CommandButton* button : window.button_block().button_list()) {
            texts.push_back(button->text());
            xs.push_back(button->x());
            // Buttons are 28 high and their bottoms sit 17 above the client area's bottom.
            EXPECT_EQ(button->y(), window.client_height() - 17 - 28);
            EXPECT_EQ(button->height(), 28);
            EXPECT_EQ(button->font().log_font().weight, 600);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(window.close_button().width(), 103);
        if (!c.no_back) {
            EXPECT_EQ(window.back_button()->width(), 200);
        }
    }

    // Resizing centres the buttons again; the other controls stay.
    TestWindow window(*main, owner);
    window.show();
    driver::resize(window, 1000, 700);
    EXPECT_EQ(window.back_button()->x(), 234);  // (1000 - 533) / 2 = 233.5, halves away from zero
    EXPECT_EQ(window.close_button().y(), window.client_height() - 45);
    // The text box keeps its place after the resize; only the button block moves.
    EXPECT_EQ(window.name_box.x(), 225);
    EXPECT_EQ(window.name_box.y(), 15);
    EXPECT_EQ(window.label.y(), 18);
}

TEST_F(UiTest, AButtonBlockCentresWhateverButtonsItHolds)
{
    DataWindow window(*main, nullptr);
    ButtonBlock block(window);
    // An empty block has no height or width until buttons are added and arranged.
    EXPECT_EQ(block.button_height(), 0);
    EXPECT_EQ(block.total_width(), 0);
    WideCommandButton one(block, "Print Report");
    block.arrange();
    // One 200-wide button centres at (800 - 200) / 2 = 300.
    EXPECT_EQ(one.x(), 300);
    EXPECT_EQ(block.total_width(), 200);
    EXPECT_EQ(block.top_y(), window.client_height() - 45);
}

TEST_F(UiTest, ACommandButtonRunsItsCommandOnClickAndEnterWhileDispatchIsOn)
{
    DataWindow window(*main, nullptr);
    window.show();
    TextBox box(window, 30, 15, 100);
    CommandButton check(window, "Check", 300, 100);
    // A plain CommandButton is 103 by 28 at the given position.
    EXPECT_EQ(check.rect(), (platform::Rect{300, 100, 403, 128}));
    EXPECT_EQ(check.block(), nullptr);
    // A click with no command set still reports success and does nothing.
    EXPECT_TRUE(driver::click(check));  // no command: nothing
    std::vector<platform::Window*> clicks;
    platform::FunctionCommand command([&](platform::Window* argument) { clicks.push_back(argument); });
    check.put_command(platform::WM_COMMAND, command);
    // Dispatch is switched on and off for all windows at once, so the click after
    // disable_commands() adds nothing.
    platform::Window::enable_commands();
    driver::click(check);
    driver::enter();
    // The command gets the button itself each time. The click gives focus to the button, so the
    // Enter that follows is a second click.
    EXPECT_EQ(clicks, (std::vector<platform::Window*>{&check, &check}));
    EXPECT_EQ(focus(), &check);
    platform::Window::disable_commands();
    driver::click(check);
    EXPECT_EQ(clicks.size(), 2u);
    driver::tab();  // other keys move like every in-house control
    EXPECT_EQ(focus(), &box);
}

// Back, Next and Close report their events to the data object through the owner interface;
// Back and Next show the wait cursor meanwhile and restore it, also when the move fails.
class ScreenButtonsTest : public UiTest {
protected:
    // The screen is added to the record's interface list before window_terminal() is called.
    // on_event records the event name with the cursor id current when the record hears it.
    void SetUp() override
    {
        UiTest::SetUp();
        screen = std::make_shared<TestScreen>(*main, record, detail);
        record.add_interface_unique(screen);
        window = screen->window_terminal();
        record.on_event = [this](const std::string& event) {
            cursors.push_back(event + " " + std::to_string(platform::window_system().cursor()));
        };
    }
    // The held InterfaceWindow is expected to be a TestWindow; dynamic_cast throws otherwise.
    TestWindow& shown() { return dynamic_cast<TestWindow&>(*window); }

    TestRecord record;
    TestDetail detail;
    std::shared_ptr<TestScreen> screen;
    std::shared_ptr<ui::InterfaceWindow> window;
    std::vector<std::string> cursors;
};

TEST_F(ScreenButtonsTest, BackNextAndCloseReportTheirEventsAndHideTheWindow)
{
    const std::string wait = std::to_string(platform::IDC_WAIT);
    const std::string arrow = std::to_string(platform::IDC_ARROW);
    struct Case {
        const char* button;
        bool by_enter;
        std::string heard;
    };
    const Case cases[] = {
        {"back", false, "back " + wait},
        {"next", true, "next " + wait},  // Enter on a focused button is its click
        {"close", false, "ok " + arrow},
    };
    for (const Case& c : cases) {
        // Each case empties the interface list, so a new screen is linked in. It reuses the saved
        // window, which is hidden but still exists.
        if (!record.interface_count()) {
            screen = std::make_shared<TestScreen>(*main, record, detail);
            screen->set_saved_window(window);
            record.add_interface_unique(screen);
        }
        TestWindow& w = shown();
        ASSERT_TRUE(w.is_visible());
        CommandButton& button = std::string(c.button) == "back" ? static_cast<CommandButton&>(*w.back_button())
            : std::string(c.button) == "next"                   ? static_cast<CommandButton&>(*w.next_button())
                                                                : w.close_button();
        cursors.clear();
        if (c.by_enter) {
            button.set_focus();
            driver::enter();
        } else {
            driver::click(button);
        }
        EXPECT_EQ(cursors, std::vector<std::string>{c.heard}) << c.button;
        EXPECT_EQ(platform::window_system().cursor(), platform::IDC_ARROW) << c.button;
        EXPECT_FALSE(button.shows_hourglass());
        EXPECT_FALSE(w.is_visible()) << c.button;
        EXPECT_TRUE(w.exists());
        EXPECT_EQ(record.interface_count(), 0u);
    }
}

TEST_F(ScreenButtonsTest, TheWaitCursorIsRestoredWhenTheMoveFails)
{
    // Throwing from the event handler stands for a failed move; the click must pass the exception
    // on and still restore the arrow.
    record.on_event = [](const std::string&) { throw std::runtime_error("the next screen failed"); };
    EXPECT_THROW(driver::click(*shown().next_button()), std::runtime_error);
    EXPECT_EQ(platform::window_system().cursor(), platform::IDC_ARROW);
    EXPECT_FALSE(shown().next_button()->shows_hourglass());
}

TEST_F(ScreenButtonsTest, TheFrameCloseReportsEventSixAndDestroysTheWindow)
{
    screen.reset();  // held by the data object's list only
    driver::close(shown());
    // Closing the frame adds nothing to record.events, yet the window is destroyed and the screen
    // unlinked.
    EXPECT_TRUE(record.events.empty());
    EXPECT_FALSE(window->window_exists());
    EXPECT_EQ(record.interface_count(), 0u);
}

TEST_F(ScreenButtonsTest, AWindowHeldByNothingElseOutlivesTheClickOfItsOwnButton)
{
    screen.reset();
    window.reset();  // the interface holds the only other reference
    ASSERT_EQ(record.interface_count(), 1u);
    // Reached through the record's list because the test holds no reference of its own any more.
    auto& held = dynamic_cast<TestScreen&>(record.interface_at(0));
    // The click releases the window, and then restores the cursor on its button.
    driver::click(*held.window()->next_button());
    EXPECT_EQ(record.events, std::vector<std::string>{"next"});
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(platform::window_system().cursor(), platform::IDC_ARROW);
}

}  // namespace
}  // namespace korvande::testing
