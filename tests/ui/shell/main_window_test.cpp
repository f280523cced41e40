/*
 * Tests the main shell window by queueing steps with then(), calling run(), and checking its
 * return value and the message boxes the backend recorded. Each test except the close test ends
 * its queue with then_exit(), which chooses File > Exit so that run() can return. Checks on what
 * the steps caused sit after run(). The menu is compared as text built by menu_lines, so titles,
 * item ids and separators are checked in a single expected list.
 */
#include <gtest/gtest-spi.h>

#include "platform/menu.h"
#include "platform/win32_constants.h"
#include "ui/shell/report_commands.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

class MainWindowTest : public ShellTest {
protected:
    // The menu() call must report File > Exit as handled, or the failure is recorded in the step.
    void then_exit()
    {
        then([this] { EXPECT_TRUE(menu(file_exit)); });
    }
};

// The menu as text: each pop-up's title, then its items ("-" for a separator) with their ids.
std::vector<std::string> menu_lines(const platform::Menu& bar)
{
    // Walks the bar by position and dereferences each pop-up without a check, so every top-level
    // item is expected to own a pop-up.
    std::vector<std::string> lines;
    for (int p = 0; p < bar.count(); ++p) {
        lines.push_back(bar.item_text(p));
        const platform::Menu& popup = *bar.popup_menu(p);
        for (int i = 0; i < popup.count(); ++i) {
            lines.push_back(
                popup.is_separator(i) ? "  -" : "  " + popup.item_text(i) + " " + std::to_string(popup.item_id(i)));
        }
    }
    return lines;
}

TEST_F(MainWindowTest, TheMainWindowIsCentredWithItsTitleStyleAndMenu)
{
    then([this] {
        const KorvandeMainWindow& w = main_window();
        // Window size is 800 by 600, since 912 - 112 = 800 and 684 - 84 = 600.
        EXPECT_EQ(w.rect(), (platform::Rect{112, 84, 912, 684}));
        EXPECT_TRUE(w.has_style(platform::WS_OVERLAPPEDWINDOW));
        EXPECT_EQ(w.icon_id(), 1);
        EXPECT_EQ(w.background_brush(), platform::COLOR_WINDOW + 1);
        EXPECT_TRUE(platform::Window::commands_enabled());
        EXPECT_EQ(menu_lines(*w.menu()),
            (std::vector<std::string>{"&File", "  &New 1", "  &Open... 2", "  &Save... 3", "  Save &As... 4", "  -",
                "  &Print Screen 5", "  -", "  E&xit 6", "&Window", "  &Customer Information 7",
                "  &Application Input 8", "  &Meter Type 9", "  &Order Code Buildup 10", "&Display",
                "  &Normal Display 11", "  &File Display 12", "  &Error Log Display 13", "  &Memory Display 14",
                "  &About KORVANDE 15", "&Report", "  Pre&view Report 16", "  &Print Report 17",
                "  &Save as .RTF 18"}));
        // Both checks look up the Window pop-up by its position on the bar.
        EXPECT_TRUE(w.menu()->popup_menu(window_menu_position)->is_item_grayed(2));
        EXPECT_TRUE(w.menu()->popup_menu(window_menu_position)->is_item_grayed(3));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MainWindowTest, OnASmallScreenTheWindowStandsAtANegativePlace)
{
    backend().set_system_metric(platform::SM_CXSCREEN, 640);
    backend().set_system_metric(platform::SM_CYSCREEN, 481);
    // Centring an 800 by 600 window gives (640 - 800) / 2 = -80 and (481 - 600) / 2 = -119 / 2 =
    // -59, because integer division truncates toward zero; 720 and 541 are those plus 800 and 600.
    then([this] { EXPECT_EQ(main_window().rect(), (platform::Rect{-80, -59, 720, 541})); });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MainWindowTest, AnUnknownCommandShowsItsNumberAndTheReportItemsDoTooWithoutAReport)
{
    then([this] {
        // Id 99 is in no menu, yet the command still counts as handled and falls back to the
        // numbered message box.
        EXPECT_TRUE(platform::window_system().menu_command(main_window(), 99));
        // With no make_report set, Preview Report (id 16) takes the same fallback.
        EXPECT_TRUE(menu(report_preview));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    // The boxes are recorded in the order the commands ran, so index 0 is the one for id 99.
    ASSERT_EQ(backend().message_boxes().size(), 2u);
    const auto& box = backend().message_boxes()[0];
    EXPECT_EQ(box.text, "Menu item number 99 was selected.");
    EXPECT_EQ(box.title, "Menu Item Selected");
    EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONINFORMATION);
    EXPECT_EQ(box.owner, main_window().handle());
    EXPECT_EQ(box.language, platform::LANG_ENGLISH);
    EXPECT_EQ(box.sublanguage, platform::SUBLANG_ENGLISH_US);
    EXPECT_EQ(backend().message_boxes()[1].text, "Menu item number 16 was selected.");
}

// Logs each report command by name into a vector owned by the caller, which must outlive this
// object because only a reference is kept.
class RecordingReport : public ReportCommands {
public:
    explicit RecordingReport(std::vector<std::string>& calls)
        : calls_(calls)
    {
    }
    void preview_report() override { calls_.push_back("preview"); }
    void print_report() override { calls_.push_back("print"); }
    void save_report_rtf() override { calls_.push_back("rtf"); }

private:
    std::vector<std::string>& calls_;
};

TEST_F(MainWindowTest, TheReportItemsReachTheReportMadeOnceForTheRun)
{
    std::vector<std::string> calls;
    int made = 0;
    // Counts how often the factory is called; the check on made after run() shows it was called
    // once for the whole run.
    options.make_report = [&](KorvandeApplication&) {
        ++made;
        return std::make_unique<RecordingReport>(calls);
    };
    then([this] {
        EXPECT_TRUE(menu(report_preview));
        EXPECT_TRUE(menu(report_print));
    });
    // After this step throws, the later steps still run and reach the same report object, because
    // made stays 1 and rtf is still logged.
    then([] { throw std::runtime_error("restart"); });
    then([this] { EXPECT_TRUE(menu(report_save_rtf)); });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"preview", "print", "rtf"}));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(backend().message_boxes().empty());
}

TEST_F(MainWindowTest, TheCloseCommandDestroysTheWindowAtOnce)
{
    then([this] {
        customer().customer_name().set_text("Unsaved");
        // The close command destroys the window with no prompt about the unsaved name, as the
        // empty message box list afterwards confirms.
        EXPECT_TRUE(platform::window_system().menu_command(main_window(), KorvandeMainWindow::close_command_id));
    });
    // Queued so the test fails if the program were still running after the close step.
    then_never("the program must have ended");
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main_window().exists());
    EXPECT_TRUE(backend().message_boxes().empty());
}

// A step queued after the program has ended never runs, and the checks in it with it: the test
// fails at its end, naming how many steps were left.
TEST_F(MainWindowTest, AStepQueuedAfterTheProgramEndedFailsTheTest)
{
    then_exit();
    then([] { ADD_FAILURE() << "a step ran after the program ended"; });
    EXPECT_EQ(run(), 0);
    // EXPECT_NONFATAL_FAILURE comes from gtest-spi.h; it expects exactly this failure and keeps it
    // from failing the test.
    EXPECT_NONFATAL_FAILURE(platform::testing::expect_every_step_ran(), "1 queued step(s) never ran");
    // Shown failing once; the test itself holds.
    backend().discard_input();
}

}  // namespace
}  // namespace korvande::test_support
