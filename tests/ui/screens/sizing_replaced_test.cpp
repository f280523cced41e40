// What goes with a sizing when it is replaced: by New or Open, or by the restart after a failure.
// No window of the sizing before stays to show it or to reach what the replacement freed.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/screens/calibration_info_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screens_fixture.h"
#include "ui/shell/preview_report_window.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace driver = platform::headless::driver;

class SizingReplacedTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        options.make_report = report_preview_of;
        write_data_file("other.siz", "CUSTNAME,Other Works\r\n");
        write_data_file("turbine.siz", "METER   ,Insertion Turbine\r\n");
        write_data_file("binary.siz", std::string("CUSTNAME,Binary\0\r\n", 18));
    }

    // Every screen window kept, and the preview's window, as watches that tell whether each
    // window still exists.
    std::vector<platform::WindowWatch> screen_and_preview_windows()
    {
        std::vector<platform::WindowWatch> windows;
        for (int index = 1; index <= WindowWarehouse::window_count; ++index) {
            if (state_manager().has_saved_window(index))
                windows.emplace_back(&state_manager().saved_window(index)->platform_window());
        }
        windows.emplace_back(preview().preview_window());
        return windows;
    }
};

// The screens of the sizing that a failure interrupted, and its preview, close with the application
// that failed; the screens opened afterwards are built on the sizing the restart read.
TEST_F(SizingReplacedTest, ARestartLeavesNoScreenNorPreviewOfTheApplicationThatFailed)
{
    std::vector<platform::WindowWatch> before;
    then([&] {
        open_file(air_file());
        state_manager().show_application_input();
        state_manager().show_meter_type();
        state_manager().show_calibration_info();
        state_manager().show_meter_type();
        EXPECT_TRUE(menu(report_preview));
        EXPECT_EQ(front_screen(), "Meter Type");
        before = screen_and_preview_windows();
        EXPECT_EQ(before.size(), 5u);
        throw std::runtime_error("scripted failure");
    });
    then([&] {
        EXPECT_EQ(starter().restart_count(), 1);
        for (const platform::WindowWatch& window : before)
            EXPECT_EQ(window.window(), nullptr);
        EXPECT_TRUE(shown_screens().empty());
        EXPECT_EQ(preview().preview_window(), nullptr);
        EXPECT_EQ(state_manager().state(), KorvandeStateManager::no_window_state);
        // The screens open again on the sizing read by the restart, and close with their button.
        EXPECT_TRUE(menu(window_application_input));
        state_manager().show_meter_type();
        EXPECT_EQ(front_screen(), "Meter Type");
        EXPECT_TRUE(driver::click(screen<MeterTypeWindow>(3).close_button()));
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Application Input"});
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
}

// New and Open close the preview of the sizing they replace; a command that replaces nothing
// leaves it as it was.
TEST_F(SizingReplacedTest, ThePreviewClosesWithTheSizingNewOrOpenReplaces)
{
    struct Case {
        const char* name;
        int command;
        std::optional<std::string> chosen;  // Open's answer; none cancels
        bool replaced;
    };
    const std::vector<Case> cases{
        {"Open of a sizing file", file_open, "other.siz", true},
        {"New", file_new, std::nullopt, true},
        {"Open, cancelled", file_open, std::nullopt, false},
        {"Open of a file that is not a sizing file", file_open, "binary.siz", false},
    };
    then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            open_file(air_file());
            EXPECT_TRUE(menu(report_preview));
            const std::string shown = preview().preview_window()->edit_box().text();
            if (c.command == file_open)
                backend().answer_file_dialog(c.chosen ? std::optional(working.text() + *c.chosen) : std::nullopt);
            EXPECT_TRUE(menu(c.command));
            if (c.replaced) {
                EXPECT_EQ(preview().preview_window(), nullptr);
            } else {
                ASSERT_NE(preview().preview_window(), nullptr);
                EXPECT_TRUE(preview().preview_window()->is_shown());
                EXPECT_EQ(preview().preview_window()->edit_box().text(), shown);
                EXPECT_EQ(sizing_file().file_name(), KorvandeApplication::test_file_name);
                preview().close_preview();
            }
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// The report of a sizing never calculated is the same whatever sizing was calculated before it.
TEST_F(SizingReplacedTest, TheReportOfASizingNeverCalculatedOwesNothingToTheSizingBefore)
{
    then([&] {
        open_file(working.text() + "turbine.siz");
        const std::string alone = previewed();
        open_file(air_file());
        previewed();
        open_file(working.text() + "turbine.siz");
        EXPECT_EQ(previewed(), alone);
        menu_discarding(file_new);
        const std::string template_report = previewed();
        open_file(air_file());
        previewed();
        menu_discarding(file_new);
        EXPECT_EQ(previewed(), template_report);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
