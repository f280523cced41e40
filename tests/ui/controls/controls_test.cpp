/*
 * Checks the basic controls of a popup screen through the UI fixture. It first reads sizes, styles
 * and fonts right after construction, then drives keyboard navigation, drop-down selection and
 * command dispatch through the test driver. NavigationTest builds one shared screen in a fixed
 * creation order and shows it only after every control exists, so tab order follows that order.
 * Command dispatch is a switch on Window as a whole, so each test that turns it on either turns it
 * off again or relies on a construction that turns it off. The composite drop-down tests cover its
 * two display modes and the error raised when a window on its screen already holds a kill-focus
 * command.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "platform/command.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/drop_down_with_read_only_option.h"
#include "ui/controls/label.h"
#include "ui/controls/multi_column_list.h"
#include "ui/controls/pluv_check_box.h"
#include "ui/controls/text_box.h"
#include "ui/shell/command_button.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {
namespace {

using platform::PopupWindow;

TEST_F(UiTest, LabelsAre15PixelsPerCharacterAnd20HighInTheBoldFont)
{
    PopupWindow screen(main.get(), "Meter Type", 112, 126, 800, 558);
    // Width is 15 pixels per character of the text: "Pipe ID" has 7 characters, so 7 x 15 = 105,
    // and the height stays 20 whatever the text.
    Label label(screen, "Pipe ID", 30, 18);
    EXPECT_EQ(label.width(), 105);
    EXPECT_EQ(label.height(), 20);
    EXPECT_EQ(label.font().log_font(), (platform::LogFont{.height = 16, .width = 7, .weight = 600, .face = "Arial"}));
    EXPECT_TRUE(label.has_style(platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_GROUP));
    EXPECT_FALSE(label.has_style(platform::WS_TABSTOP));
    label.set_text("Flow Rate:");
    // "Flow Rate:" counts its colon and space, so 10 x 15 = 150; emptying the text drops the width
    // to 0 but keeps the height.
    EXPECT_EQ(label.width(), 150);
    label.set_text("");
    EXPECT_EQ(label.width(), 0);
    EXPECT_EQ(label.height(), 20);

    // A clipped label takes its last argument as a fixed width, so a 20-character text still
    // yields 40 and not 300.
    ClippedLabel clipped(screen, "A long footnote text", 30, 500, 40);
    EXPECT_EQ(clipped.width(), 40);
    EXPECT_EQ(clipped.height(), 20);
    EXPECT_FALSE(clipped.has_font());  // keeps its window's font
}

TEST_F(UiTest, ControlSizesStylesAndFonts)
{
    PopupWindow screen(main.get(), "Calibration Info", 112, 126, 800, 558);
    TextBox box(screen, 225, 15, 150);
    TextBoxRightJustify right(screen, 225, 43, 100);
    TextBoxUpperCase upper(screen, 225, 71, 100);
    PluvCheckBox check(screen, "Calculate Profile Factor automatically", 30, 99, 330);
    DropDownBox drop(screen, 225, 127, 225);
    // The four single-line controls share a height of 25, while the drop-down reports 240 in its
    // own check below.
    for (const platform::Window* w : {static_cast<platform::Window*>(&box), static_cast<platform::Window*>(&right),
             static_cast<platform::Window*>(&upper), static_cast<platform::Window*>(&check)}) {
        EXPECT_EQ(w->height(), 25);
        EXPECT_TRUE(w->has_style(platform::WS_TABSTOP));  // the check box is a tab stop as well
    }
    EXPECT_EQ(drop.height(), 240);
    EXPECT_EQ(box.width(), 150);
    // Only the plain box is checked for border, group and auto-scroll; the derived boxes are
    // checked just for their one extra style.
    EXPECT_TRUE(box.has_style(platform::WS_BORDER | platform::WS_GROUP | platform::ES_AUTOHSCROLL));
    EXPECT_TRUE(right.has_style(platform::ES_RIGHT));
    EXPECT_TRUE(upper.has_style(platform::ES_UPPERCASE));
    EXPECT_TRUE(drop.has_style(
        platform::WS_VSCROLL | platform::WS_GROUP | platform::CBS_DROPDOWNLIST | platform::CBS_AUTOHSCROLL));
    EXPECT_EQ(box.font().log_font().weight, 600);
    EXPECT_EQ(drop.font().log_font().weight, 600);
    // Unlike the text and drop-down boxes, the check box is given no font of its own.
    EXPECT_FALSE(check.has_font());
    EXPECT_EQ(box.text(), "");
}

// A screen in creation order: a, b, a read-only box, a box deactivated, a drop-down, the check
// box, a label, a grid, a button and a last box. The label and the grid are no tab stops.
class NavigationTest : public UiTest {
protected:
    // Creation order sets the tab order, so a new control must be inserted where it should be
    // reached, and the screen is shown only once all of them exist.
    void SetUp() override
    {
        UiTest::SetUp();
        screen = std::make_unique<PopupWindow>(main.get(), "Application Input", 112, 126, 800, 558);
        a = std::make_unique<TextBox>(*screen, 225, 15, 100);
        b = std::make_unique<TextBox>(*screen, 225, 43, 100);
        read_only = std::make_unique<TextBox>(*screen, 225, 71, 100);
        // The text is set before the box turns read-only, giving the later selection check a
        // non-empty box to test.
        read_only->set_text("1.049");
        read_only->set_read_only();
        inactive = std::make_unique<TextBox>(*screen, 225, 99, 100);
        inactive->deactivate();
        drop = std::make_unique<DropDownBox>(*screen, 225, 127, 225);
        for (const char* entry : {"", "Air", "Natural Gas", "Steam"})
            drop->add_string(entry);
        // Option 1 is "Air", since the blank first entry counts as option 0; the key test later
        // checks that passing through leaves it at 1.
        drop->select_item(1);
        check = std::make_unique<PluvCheckBox>(*screen, "Calculate", 30, 155, 200);
        label = std::make_unique<Label>(*screen, "Pipe ID", 30, 186);
        grid = std::make_unique<MultiColumnList>(*screen, 30, 210, 2, 2, 100, 20, 20, false);
        button = std::make_unique<CommandButton>(*screen, "Check", 300, 300);
        last = std::make_unique<TextBox>(*screen, 225, 400, 100);
        screen->show();
        // The label is left out of the map, so focus on it, or on any other unlisted window,
        // reports "other".
        names = {{a.get(), "a"}, {b.get(), "b"}, {read_only.get(), "read-only"}, {inactive.get(), "inactive"},
            {drop.get(), "drop"}, {check.get(), "check"}, {button.get(), "button"}, {last.get(), "last"},
            {grid.get(), "grid"}};
    }
    std::string focus_name() const
    {
        // Looks up the fixture's focus() in the map; a window that is not a key gives "other".
        const auto found = names.find(focus());
        return found == names.end() ? "other" : found->second;
    }
    platform::Window* named(const std::string& name) const
    {
        // Linear search over the map values; an unknown name gives nullptr, so callers pass only
        // names listed in SetUp.
        for (const auto& [window, n] : names) {
            if (n == name)
                return window;
        }
        return nullptr;
    }

    std::unique_ptr<PopupWindow> screen;
    std::unique_ptr<TextBox> a, b, read_only, inactive, last;
    std::unique_ptr<DropDownBox> drop;
    std::unique_ptr<PluvCheckBox> check;
    std::unique_ptr<Label> label;
    std::unique_ptr<MultiColumnList> grid;
    std::unique_ptr<CommandButton> button;
    std::map<platform::Window*, std::string> names;
};

TEST_F(NavigationTest, KeysMoveBetweenFieldsSkippingReadOnlyInactiveLabelsAndGrids)
{
    struct Case {
        const char* from;
        int key;
        bool shift;
        const char* to;
    };
    // Return and Down move like Tab, and Up like Shift+Tab. Each case sets focus afresh, so the
    // cases do not depend on one another.
    const Case cases[] = {
        {"a", platform::VK_TAB, false, "b"},
        {"b", platform::VK_TAB, false, "drop"},  // read-only and deactivated boxes skipped
        {"drop", platform::VK_TAB, false, "check"},
        {"check", platform::VK_TAB, false, "button"},  // label and grid skipped
        {"button", platform::VK_TAB, false, "last"},
        {"last", platform::VK_TAB, false, "a"},  // wraps to the first
        {"a", platform::VK_TAB, true, "last"},  // and back
        {"drop", platform::VK_TAB, true, "b"},
        {"a", platform::VK_RETURN, false, "b"},
        {"b", platform::VK_DOWN, false, "drop"},
        {"b", platform::VK_UP, false, "a"},
        {"check", platform::VK_RETURN, false, "button"},
        {"check", platform::VK_UP, false, "drop"},
        {"last", platform::VK_UP, false, "button"},
        {"button", platform::VK_DOWN, false, "last"},
    };
    for (const Case& k : cases) {
        named(k.from)->set_focus();
        ASSERT_EQ(focus_name(), k.from);
        driver::press(k.key, k.shift);
        EXPECT_EQ(focus_name(), k.to) << "key " << k.key << (k.shift ? " with Shift" : "") << " from " << k.from;
    }
    EXPECT_EQ(drop->selected_item(), 1);  // moving through the drop-down chose nothing

    // A box made read-write again is a tab stop again; one activated again is reached again.
    read_only->set_read_write();
    inactive->activate();
    b->set_focus();
    driver::tab();
    EXPECT_EQ(focus_name(), "read-only");
    driver::tab();
    EXPECT_EQ(focus_name(), "inactive");
}

TEST_F(NavigationTest, EnterMovesOnWithoutACharacterAndFocusSelectsTheEditableText)
{
    driver::click(*a);
    // The trailing carriage return acts as Enter: it moves focus to b and adds no character, so a
    // holds the four characters "12.5".
    driver::type("12.5\r");
    EXPECT_EQ(a->text(), "12.5");
    EXPECT_EQ(focus_name(), "b");
    EXPECT_EQ(b->text(), "");
    EXPECT_EQ(b->selection_end(), 0);  // an empty box selects nothing

    driver::shift_tab();  // back into a: all its text is selected, so typing replaces it
    EXPECT_EQ(a->selection_start(), 0);
    // An end of 4 is the length of "12.5", so the whole text is selected from 0.
    EXPECT_EQ(a->selection_end(), 4);
    driver::type("7");
    EXPECT_EQ(a->text(), "7");

    read_only->set_focus();  // a read-only box selects nothing
    EXPECT_EQ(read_only->selection_start(), read_only->selection_end());
}

TEST_F(NavigationTest, ArrowsAndEnterOpenAClosedDropDownAndMoveInAnOpenOne)
{
    drop->set_focus();
    // On a closed list Down only opens it; the selection stays at option 1, "Air".
    driver::down();
    EXPECT_TRUE(drop->dropped());
    EXPECT_EQ(drop->selected_item(), 1);  // opened, not changed
    // In the open list Down marks the next entry, "Natural Gas", which Enter then commits.
    driver::down();
    EXPECT_TRUE(drop->dropped());
    EXPECT_EQ(focus_name(), "drop");
    driver::enter();  // takes the marked entry and closes the list
    EXPECT_FALSE(drop->dropped());
    EXPECT_EQ(drop->text(), "Natural Gas");
    // On the closed list both Up and Return open it without changing the text, and Escape closes
    // it again before the next key.
    for (const int key : {platform::VK_UP, platform::VK_RETURN}) {
        driver::press(key);
        EXPECT_TRUE(drop->dropped()) << key;
        EXPECT_EQ(drop->text(), "Natural Gas");
        driver::press(platform::VK_ESCAPE);
    }
    // Tab leaves the closed drop-down for the check box, and the list stays shut.
    driver::tab();
    EXPECT_EQ(focus_name(), "check");
    EXPECT_FALSE(drop->dropped());
}

TEST_F(UiTest, SelectItemCountsTheBlankFirstEntryAsOptionZero)
{
    PopupWindow screen(main.get(), "Meter Type", 112, 126, 800, 558);
    DropDownBox blank(screen, 10, 10, 225);
    DropDownBox plain(screen, 10, 40, 225);
    for (const char* entry : {"", "A", "B", "C"})
        blank.add_string(entry);
    for (const char* entry : {"A", "B", "C"})
        plain.add_string(entry);
    // A box counts as having a blank first item only when its first entry is empty; the box with
    // no entries further down does not.
    EXPECT_TRUE(blank.has_blank_first_item());
    EXPECT_FALSE(plain.has_blank_first_item());
    struct Case {
        int option;
        std::string blank_text;
        int blank_selected;
        std::string plain_text;
        int plain_selected;
    };
    // For the blank box option n is entry n. For the plain box option 1 is its first entry "A",
    // and selected_item reports the same option number, so both read 3 for "C".
    const Case cases[] = {
        {3, "C", 3, "C", 3}, {1, "A", 1, "A", 1}, {0, "", 0, "", 0},  // the blank entry; no selection without one
        {4, "", 0, "", 0},  // past the list: no selection
    };
    for (const Case& c : cases) {
        blank.select_item(c.option);
        plain.select_item(c.option);
        EXPECT_EQ(blank.text(), c.blank_text) << c.option;
        EXPECT_EQ(blank.selected_item(), c.blank_selected) << c.option;
        EXPECT_EQ(plain.text(), c.plain_text) << c.option;
        EXPECT_EQ(plain.selected_item(), c.plain_selected) << c.option;
    }
    blank.select_item(0);
    EXPECT_EQ(blank.selection(), 0);  // the blank entry itself is selected

    // The user's choice runs the box's command with the box, while the dispatch is on.
    screen.show();
    std::vector<platform::Window*> chosen;
    // The command records each window it is called with, so the vector shows both how often it ran
    // and with what argument.
    platform::FunctionCommand command([&](platform::Window* argument) { chosen.push_back(argument); });
    blank.put_command(platform::WM_COMMAND, command);
    // Dispatch is a switch on Window itself, not on one box, and must be on before the choice is
    // made.
    platform::Window::enable_commands();
    driver::choose(blank, "B");
    EXPECT_EQ(chosen, std::vector<platform::Window*>{&blank});
    // "B" is option 2 in the blank box, counting the blank entry as 0.
    EXPECT_EQ(blank.selected_item(), 2);
    platform::Window::disable_commands();
    // With dispatch off the command does not run, so the vector keeps its single entry.
    driver::choose(blank, "C");
    EXPECT_EQ(chosen.size(), 1u);
    DropDownBox empty(screen, 10, 70, 225);
    EXPECT_FALSE(empty.has_blank_first_item());
}

TEST_F(UiTest, ActivateAndDeactivateShowAndHideAControlAsAWhole)
{
    PopupWindow screen(main.get(), "Application Input", 112, 126, 800, 558);
    Label label(screen, "Specific Gravity", 30, 18);
    EXPECT_TRUE(label.is_active());
    // Deactivating both hides and disables the control; activating restores both.
    label.deactivate();
    EXPECT_FALSE(label.is_active());
    EXPECT_FALSE(label.is_visible());
    EXPECT_FALSE(label.is_enabled());
    label.activate();
    EXPECT_TRUE(label.is_active());
    EXPECT_TRUE(label.is_visible());
    EXPECT_TRUE(label.is_enabled());
    // set_style adds bits without clearing those already set, and clear_style removes only the
    // bits passed, so WS_GROUP from construction survives both.
    label.set_style(platform::WS_BORDER);
    EXPECT_TRUE(label.has_style(platform::WS_BORDER | platform::WS_GROUP));
    label.clear_style(platform::WS_BORDER);
    EXPECT_FALSE(label.has_style(platform::WS_BORDER));
    EXPECT_TRUE(label.has_style(platform::WS_GROUP));
}

TEST_F(UiTest, TheCompositeDropDownShowsOnePartAndTakesCommandsOnItsDropDown)
{
    PopupWindow screen(main.get(), "Application Input", 112, 126, 800, 558);
    platform::Window::enable_commands();
    DropDownWithReadOnlyOption unit(screen, 510, 239, 60);
    EXPECT_FALSE(platform::Window::commands_enabled());  // making it turns the dispatch off
    EXPECT_TRUE(unit.is_read_only());
    EXPECT_TRUE(unit.text_box().is_visible());
    EXPECT_TRUE(unit.text_box().is_read_only());
    EXPECT_FALSE(unit.text_box().has_style(platform::WS_TABSTOP));
    EXPECT_FALSE(unit.drop_down_box().is_visible());
    // The read-only text box is narrower than the requested 60, which the drop-down keeps, and it
    // is left out of the tab order.
    EXPECT_EQ(unit.text_box().width(), 45);
    EXPECT_EQ(unit.height(), 25);
    unit.text_box().set_text("in");
    // In read-only mode text() comes from the text box.
    EXPECT_EQ(unit.text(), "in");

    unit.show_selectable();
    unit.show_selectable();  // in its own mode: nothing
    EXPECT_FALSE(unit.is_read_only());
    EXPECT_TRUE(unit.drop_down_box().is_visible());
    EXPECT_FALSE(unit.text_box().is_visible());
    EXPECT_EQ(unit.drop_down_box().width(), 60);
    unit.drop_down_box().add_string("mm");
    // The drop-down has no blank first entry, so option 1 is "mm", and text() now reads the
    // drop-down.
    unit.drop_down_box().select_item(1);
    EXPECT_EQ(unit.text(), "mm");
    EXPECT_EQ(unit.text_length(), 2);  // always the text box's

    platform::FunctionCommand chosen([](platform::Window*) {});
    // put_command on the composite registers the command on its drop-down, and has_command on the
    // composite reports it; forget_commands removes it from the drop-down as well.
    unit.put_command(platform::WM_COMMAND, chosen);
    EXPECT_TRUE(unit.drop_down_box().has_command(platform::WM_COMMAND));
    EXPECT_TRUE(unit.has_command(platform::WM_COMMAND));
    unit.forget_commands();
    EXPECT_FALSE(unit.drop_down_box().has_command(platform::WM_COMMAND));

    // set_y moves both parts to the same y, while x is left unchanged.
    unit.set_y(267);
    EXPECT_EQ(unit.text_box().y(), 267);
    EXPECT_EQ(unit.drop_down_box().y(), 267);
    EXPECT_EQ(unit.drop_down_box().x(), 510);
    unit.show_read_only();
    EXPECT_TRUE(unit.is_read_only());
    EXPECT_FALSE(unit.drop_down_box().is_visible());
}

TEST_F(UiTest, ACompositeMadeAfterItsWindowsBridgesConnectedIsAProgramError)
{
    PopupWindow screen(main.get(), "Application Input", 112, 126, 800, 558);
    TextBox box(screen, 225, 15, 100);
    platform::FunctionCommand leave([](platform::Window*) {});
    // A kill-focus command already on a window of the screen makes the composite's constructor
    // throw KorvandeError.
    box.put_command(platform::WM_KILLFOCUS, leave);
    EXPECT_THROW(DropDownWithReadOnlyOption(screen, 510, 239, 60), KorvandeError);
}

}  // namespace
}  // namespace korvande::testing
