/*
 * Tests the text, display-only, grid-cell and button bridges against plain data items on the
 * BridgeTest screen. Each test binds a bridge with bind, then types, tabs, clicks or sends notices
 * through the data item and checks what reached the control or the data. A second TextBox after
 * the first gives each tab a target, so the first box loses the focus, which is when its text is
 * stored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/business_string.h"
#include "ui/bridges/active_grid_cell_bridge.h"
#include "ui/bridges/active_text_bridge.h"
#include "ui/bridges/command_button_bridge.h"
#include "ui/bridges/display_only_text_bridge.h"
#include "ui/bridges/label_hide_show_bridge.h"
#include "ui/bridges/public_static_text_bridge.h"
#include "ui/controls/label.h"
#include "ui/controls/multi_column_list.h"
#include "ui/controls/text_box.h"
#include "ui/shell/command_button.h"
#include "bridge_fixture.h"

namespace korvande::testing {
namespace {

// A tab out of an unchanged box stores nothing and sends no notice; typed text reaches the tag
// only at the tab, and a later set_text on the tag rewrites the box.
TEST_F(BridgeTest, ABusinessStringTakesTheTypedTextWhenItsBoxLosesTheFocus)
{
    BusinessTerminal terminal;
    BusinessString tag;
    tag.set_text("FT-101");
    // Counts the tag's notices, so a store that happened can be told from one that did not.
    NoticeCounter notices(tag);
    PlainView view(terminal);
    TextBox box(*screen, 225, 15, 100);
    TextBox next(*screen, 225, 43, 100);
    bind<PublicStaticTextBridge>(view, box, tag);
    EXPECT_EQ(box.text(), "FT-101");

    box.set_focus();
    driver::tab();  // unchanged
    EXPECT_EQ(notices.count, 0);
    type_over(box, "FT-102");
    EXPECT_EQ(tag.text(), "FT-101");  // not while typing
    driver::tab();
    EXPECT_EQ(tag.text(), "FT-102");
    EXPECT_EQ(notices.count, 1);
    tag.set_text("FT-103");
    EXPECT_EQ(box.text(), "FT-103");
}

TEST_F(BridgeTest, ATextWithNoDataShowsEmptyAndTypingIntoItIsTransferred)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    // An empty optional stands for no data and is shown as empty text, replacing "left over".
    std::optional<std::string> name;
    std::vector<std::string> stored;
    PlainView view(terminal);
    TextBox box(*screen, 225, 15, 100);
    TextBox next(*screen, 225, 43, 100);
    box.set_text("left over");
    // Getter and setter lambdas stand in for a business object; the setter notifies the item
    // itself, so the bridge hears its own store.
    auto& bridge = bind<ActiveTextBridge>(
        view, box, item, [&name] { return name; },
        [&](std::string_view text) {
            stored.emplace_back(text);
            name = std::string(text);
            item.notify_all();
        });
    EXPECT_EQ(box.text(), "");
    box.set_focus();
    // The empty box matches the empty display of no data, so the setter is not called.
    driver::tab();  // empty box, no data: no difference
    EXPECT_TRUE(stored.empty());
    type_over(box, "Argon mix");
    driver::tab();
    EXPECT_EQ(stored, (std::vector<std::string>{"Argon mix"}));

    bridge.detach();
    EXPECT_FALSE(bridge.is_connected());
    type_over(box, "after detach");
    // After detach, neither execute nor a notice moves text in either direction: one store is
    // recorded, and the box keeps the later text.
    bridge.execute(nullptr);
    item.notify_all();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(box.text(), "after detach");
}

// The text bridge follows the string and the hide-show bridge follows the flag: false at binding
// hides and deactivates the label, and true shows and activates it without changing its text,
// which data_string reports.
TEST_F(BridgeTest, DisplayBridgesRewriteOnlyWhatDiffers)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    std::string order_code = "PV-2";
    bool checked = false;
    PlainView view(terminal);
    TextBox code_box(*screen, 225, 15, 100);
    code_box.set_read_only();
    Label checked_label(*screen, "Checked.", 30, 50);
    bind<ActiveDisplayOnlyTextBridge>(view, code_box, item, [&order_code] { return order_code; });
    auto& label_bridge = bind<LabelHideShowBridge>(view, checked_label, item, [&checked] { return checked; });
    EXPECT_EQ(code_box.text(), "PV-2");
    EXPECT_FALSE(checked_label.is_active());
    EXPECT_FALSE(checked_label.is_visible());

    checked = true;
    order_code = "PV-2-A";
    item.notify_all();
    EXPECT_EQ(code_box.text(), "PV-2-A");
    EXPECT_TRUE(checked_label.is_active());
    EXPECT_TRUE(checked_label.is_visible());
    EXPECT_EQ(checked_label.text(), "Checked.");  // the label's text is never written
    EXPECT_EQ(label_bridge.data_string(), "Checked.");

    checked = false;
    item.notify_all();
    EXPECT_FALSE(checked_label.is_visible());
}

// A cell bridge writes its getter's text into cell (2, 3), empty text included; the bridge for
// cell (1, 4) lies outside the grid, so it is made but not connected, a notice passes over it
// without throwing, and its control text stays empty.
TEST_F(BridgeTest, AGridCellBridgeWritesItsCellAndAnOutsideCellIsNotConnected)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    std::string heading = "Model";
    PlainView view(terminal);
    MultiColumnList grid(*screen, 30, 200, 3, 4, 100, 20, 21, false);
    auto& cell = bind<ActiveGridCellBridge>(
        view, grid, [&heading] { return heading; }, item, 2, 3);
    EXPECT_EQ(grid.cell_text(2, 3), "Model");
    EXPECT_TRUE(cell.is_connected());
    heading = "";
    item.notify_all();
    EXPECT_EQ(grid.cell_text(2, 3), "");

    auto& outside = bind<ActiveGridCellBridge>(
        view, grid, [] { return std::string("x"); }, item, 1, 4);
    EXPECT_FALSE(outside.is_connected());
    EXPECT_NO_THROW(item.notify_all());
    EXPECT_EQ(outside.control_text(), "");

    // Detaching also resets the bridge's row and column to zero.
    cell.detach();
    EXPECT_EQ(cell.grid_row(), 0);
    EXPECT_EQ(cell.grid_column(), 0);
    EXPECT_FALSE(cell.is_connected());
}

// The button bridge runs its function at each click; after detach the command stays on the button,
// but a click no longer runs the function.
TEST_F(BridgeTest, AButtonRunsItsCommandAtEveryClickWhileItIsConnected)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    int runs = 0;
    PlainView view(terminal);
    CommandButton print(*screen, "Print", 30, 15);
    auto& bridge = bind<ActiveSimpleCommandButtonBridge>(view, print, item, [&runs] { ++runs; });
    driver::click(print);
    driver::click(print);
    EXPECT_EQ(runs, 2);
    bridge.detach();  // still the button's command, but no longer connected
    EXPECT_TRUE(print.has_command(platform::WM_COMMAND));
    driver::click(print);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace korvande::testing
