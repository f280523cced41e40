/*
 * Checks the per-window command tables: put_command binds one Command to a message, replacing any
 * earlier one, command and has_command look it up, run_command runs it with an argument, and
 * forget_commands clears every message. The tables refer to commands without owning them and lose
 * an entry once its command is destroyed. A program-wide switch, turned on in SetUp, decides
 * whether clicks, choices and focus changes driven through the headless driver run their commands
 * at all.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/combo_box.h"

namespace platform::testing {
namespace {

using headless::driver::choose;
using headless::driver::click;

// Keeps the argument of each run, in order.
struct Recorder : Command {
    std::vector<Window*> arguments;
    void execute(Window* argument) override { arguments.push_back(argument); }
};

class CommandTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        frame = std::make_unique<FrameWindow>("Main", 0, 0, 800, 600);
        frame->show();
        // The switch is shared by all windows, and one test turns it off, so each test starts with
        // it on.
        Window::enable_commands();
    }
    std::unique_ptr<FrameWindow> frame;
};

TEST_F(CommandTest, OneCommandPerMessageAndForgettingClearsAll)
{
    Edit box(*frame, 0, 0, 100, 25);
    Recorder first, second, other;
    box.put_command(WM_KILLFOCUS, first);
    // A second command for the same message replaces the first, which then never runs.
    box.put_command(WM_KILLFOCUS, second);
    box.put_command(WM_COMMAND, other);
    EXPECT_EQ(box.command(WM_KILLFOCUS), &second);
    EXPECT_TRUE(box.run_command(WM_KILLFOCUS, nullptr));
    EXPECT_TRUE(first.arguments.empty());
    EXPECT_EQ(second.arguments.size(), 1u);
    box.forget_commands();
    EXPECT_FALSE(box.has_command(WM_KILLFOCUS));
    EXPECT_FALSE(box.has_command(WM_COMMAND));
    EXPECT_FALSE(box.run_command(WM_COMMAND, nullptr));
}

TEST_F(CommandTest, TablesHoldCommandsWeaklyBothWays)
{
    Edit box(*frame, 0, 0, 100, 25);
    {
        Recorder gone;
        // gone is destroyed at the end of the block, and its entry goes with it.
        box.put_command(WM_KILLFOCUS, gone);
    }
    EXPECT_FALSE(box.has_command(WM_KILLFOCUS));
    EXPECT_FALSE(box.run_command(WM_KILLFOCUS, nullptr));

    Recorder survivor;
    {
        Edit short_lived(*frame, 0, 30, 100, 25);
        short_lived.put_command(WM_KILLFOCUS, survivor);
        // Destroying short_lived does not take survivor out of box's table.
        box.put_command(WM_KILLFOCUS, survivor);
    }
    EXPECT_EQ(box.command(WM_KILLFOCUS), &survivor);
}

TEST_F(CommandTest, ACommandMayForgetItselfWhileItRuns)
{
    Edit box(*frame, 0, 0, 100, 25);
    int runs = 0;
    FunctionCommand self_removing([&](Window*) {
        ++runs;
        // Forgetting inside the running command empties the table, so the second run finds nothing
        // and returns false.
        box.forget_commands();
    });
    box.put_command(WM_KILLFOCUS, self_removing);
    EXPECT_TRUE(box.run_command(WM_KILLFOCUS, nullptr));
    EXPECT_FALSE(box.run_command(WM_KILLFOCUS, nullptr));
    EXPECT_EQ(runs, 1);
}

TEST_F(CommandTest, TheProgramWideSwitchGatesEveryCommand)
{
    Button button(*frame, "Check", 10, 10, 103, 28);
    ComboBox list(*frame, 10, 50, 225, 240);
    list.add_string("");
    list.add_string("Steam");
    Recorder on_click, on_select;
    button.put_command(WM_COMMAND, on_click);
    list.put_command(WM_COMMAND, on_select);

    // While off, click and choose still act and return true, but no command runs.
    Window::disable_commands();
    EXPECT_TRUE(click(button));
    EXPECT_TRUE(choose(list, "Steam"));
    EXPECT_TRUE(on_click.arguments.empty());
    EXPECT_TRUE(on_select.arguments.empty());

    list.enable_commands();  // the switch is one for all windows, reached through any of them
    EXPECT_TRUE(Window::commands_enabled());
    EXPECT_TRUE(click(button));
    EXPECT_TRUE(choose(list, 0));
    // Each command is run with its own control as the argument.
    EXPECT_EQ(on_click.arguments, std::vector<Window*>{&button});
    EXPECT_EQ(on_select.arguments, std::vector<Window*>{&list});
}

TEST_F(CommandTest, FocusLossRunsTheKillFocusCommandWithoutArgument)
{
    Edit box(*frame, 0, 0, 100, 25);
    Edit next(*frame, 0, 30, 100, 25);
    Recorder on_leave;
    box.put_command(WM_KILLFOCUS, on_leave);
    box.set_focus();
    next.set_focus();
    EXPECT_EQ(on_leave.arguments, std::vector<Window*>{nullptr});
}

TEST_F(CommandTest, ChoosingTheSelectedEntryAgainReportsNothing)
{
    ComboBox list(*frame, 10, 50, 225, 240);
    for (const char* s : {"", "psia", "psig"})
        list.add_string(s);
    Recorder on_select;
    list.put_command(WM_COMMAND, on_select);
    // Choosing psia, already selected, closes the list and reports nothing; only a change is
    // reported, and a name not in the list makes choose fail.
    list.set_selection(1);  // a program's selection is not reported
    EXPECT_TRUE(choose(list, "psia"));
    EXPECT_TRUE(on_select.arguments.empty());
    EXPECT_FALSE(list.dropped());
    EXPECT_TRUE(choose(list, "psig"));
    EXPECT_EQ(on_select.arguments.size(), 1u);
    EXPECT_EQ(list.text(), "psig");
    EXPECT_FALSE(choose(list, "bar"));
}

}  // namespace
}  // namespace platform::testing
