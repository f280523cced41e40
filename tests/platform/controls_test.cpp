#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/platform_error.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

class ControlsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        frame = std::make_unique<FrameWindow>("Main", 0, 0, 800, 600);
        frame->show();
        Window::enable_commands();
    }
    std::unique_ptr<FrameWindow> frame;
};

TEST_F(ControlsTest, EditTypingFollowsItsStyles)
{
    Edit plain(*frame, 0, 0, 200, 25);
    Edit upper(*frame, 0, 30, 200, 25, Edit::default_style | ES_UPPERCASE);
    Edit locked(*frame, 0, 60, 200, 25);
    locked.set_text("fixed");
    locked.set_read_only(true);
    EXPECT_TRUE(locked.has_style(ES_READONLY));

    driver::type_into(plain, "12.5x\b");
    EXPECT_EQ(plain.text(), "12.5");
    driver::type_into(upper, "c123456-123");
    EXPECT_EQ(upper.text(), "C123456-123");
    driver::type_into(locked, "new");
    EXPECT_EQ(locked.text(), "fixed");

    plain.set_focus();
    plain.select(0, -1);
    EXPECT_EQ(plain.selected_text(), "12.5");
    driver::press(VK_HOME);
    driver::type("-");
    driver::press(VK_END);
    driver::press(VK_LEFT);
    driver::press(VK_DELETE);
    EXPECT_EQ(plain.text(), "-12.");
    plain.set_text("abc");
    EXPECT_EQ(plain.selection_start(), 0);
    EXPECT_EQ(plain.selection_end(), 0);
}

TEST_F(ControlsTest, AClickPlacesTheEditCaretWhereItFalls)
{
    Edit box(*frame, 0, 0, 200, 25);
    box.set_text("1234");  // 7 pixels a character in the system font of cell height 16
    driver::click(box, {2 + 14, 12});
    EXPECT_EQ(box.caret(), 2);
    Edit right(*frame, 0, 30, 200, 25, Edit::default_style | ES_RIGHT);
    right.set_text("1234");
    driver::click(right, {198, 12});
    EXPECT_EQ(right.caret(), 4);
}

TEST_F(ControlsTest, DropDownListKeysAndSelection)
{
    ComboBox list(*frame, 10, 10, 225, 240);
    for (const char* s : {"", "Air", "Steam", "Water"})
        list.add_string(s);
    int reported = 0;
    FunctionCommand on_select([&](Window*) { ++reported; });
    list.put_command(WM_COMMAND, on_select);
    list.set_selection(1);
    list.set_focus();

    driver::down();  // a closed list moves its selection and reports it
    EXPECT_EQ(list.text(), "Steam");
    EXPECT_EQ(reported, 1);
    driver::press(VK_F4);
    EXPECT_TRUE(list.dropped());
    driver::down();  // an open list only moves the mark
    EXPECT_EQ(list.selection(), 2);
    EXPECT_EQ(reported, 1);
    driver::enter();
    EXPECT_FALSE(list.dropped());
    EXPECT_EQ(list.text(), "Water");
    EXPECT_EQ(reported, 2);

    list.show_dropdown(true);
    frame->set_focus();  // losing the focus closes the list without choosing
    EXPECT_FALSE(list.dropped());
    EXPECT_EQ(list.selection(), 3);

    list.set_selection(7);
    EXPECT_EQ(list.selection(), -1);
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(list.find_string_exact("Steam"), 2);
    EXPECT_EQ(list.find_string_exact("steam"), -1);
    EXPECT_THROW(list.item_text(4), PlatformError);
    list.reset_content();
    EXPECT_EQ(list.count(), 0);
}

// The owner-drawn grid of the meter screens: 4 columns of 150, 7 rows of 22 plus one.
struct GridOwner : PopupWindow {
    GridOwner(Window* owner)
        : PopupWindow(owner, "Meter Type", 0, 42, 800, 558)
    {
    }
    std::vector<std::pair<int, Rect>> requests;
    void on_draw_item(DrawItem& request) override
    {
        requests.emplace_back(request.item, request.rect);
        request.dc.draw_text(static_cast<ListBox&>(request.control).item_text(request.item), request.rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

TEST_F(ControlsTest, OwnerDrawnMultiColumnListAsksItsParentForEveryItem)
{
    GridOwner owner(frame.get());
    owner.show();
    ListBox grid(owner, 160, 100, 600, 176,
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS
            | LBS_MULTICOLUMN,
        20);
    grid.set_item_height(22);
    grid.set_column_width(150);
    for (int i = 0; i < 32; ++i)
        grid.add_string("");
    EXPECT_EQ(grid.rows_per_column(), 8);
    driver::run_until_idle();
    ASSERT_EQ(owner.requests.size(), 32u);
    EXPECT_EQ(owner.requests[8], (std::pair<int, Rect>{8, Rect{150, 0, 300, 22}}));
    EXPECT_EQ(owner.requests[30], (std::pair<int, Rect>{30, Rect{450, 132, 600, 154}}));

    owner.requests.clear();
    grid.delete_string(9);
    grid.insert_string(9, "MINIMUM");
    driver::run_until_idle();
    EXPECT_EQ(owner.requests.size(), 32u);
    EXPECT_EQ(backend().drawn_text(grid), "MINIMUM");
}

// A list keeps an integral height: it shows the whole rows that fit inside its border, so the
// grid made one row taller than its rows shows its rows alone.
TEST_F(ControlsTest, AListShowsTheWholeRowsInsideItsBorder)
{
    const struct {
        std::uint32_t style;
        int height;
        int item_height;
        int shown;
    } cases[] = {
        {ListBox::default_style, 176, 22, 154},  // 8 rows of 22 less the border: 7 rows
        {ListBox::default_style, 180, 20, 160},  // the model grid of eight rows
        {ListBox::default_style, 157, 22, 154},  // 7 rows fit in 155
        {ListBox::default_style & ~WS_BORDER, 176, 22, 176},  // no border: all 8 rows
        {ListBox::default_style, 15, 22, 15},  // less than a row: all of it
    };
    for (const auto& c : cases) {
        ListBox list(*frame, 0, 0, 100, c.height, c.style);
        list.set_item_height(c.item_height);
        EXPECT_EQ(list.shown_height(), c.shown) << c.height << " by " << c.item_height;
    }
}

TEST_F(ControlsTest, CheckBoxTogglesOnClickAndSpace)
{
    CheckBox box(*frame, "Calculate Profile Factor automatically", 10, 10, 300, 25);
    int clicks = 0;
    FunctionCommand on_click([&](Window* w) {
        EXPECT_EQ(w, &box);
        ++clicks;
    });
    box.put_command(WM_COMMAND, on_click);
    driver::click(box);
    EXPECT_TRUE(box.is_checked());
    EXPECT_TRUE(box.has_focus());
    driver::press(VK_SPACE);
    EXPECT_FALSE(box.is_checked());
    EXPECT_EQ(clicks, 2);
    box.set_checked(true);  // a program's change is not a click
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ListClickSelectsAndNotifiesUnlessSelectionIsOff)
{
    ListBox list(*frame, 0, 0, 100, 100);
    list.add_string("one");
    list.add_string("two");
    int changes = 0;
    FunctionCommand on_change([&](Window*) { ++changes; });
    list.put_command(WM_COMMAND, on_change);
    const int h = list.item_height();
    driver::click(list, {5, h + 1});
    EXPECT_EQ(list.selection(), 1);
    EXPECT_EQ(changes, 1);
    ListBox off(*frame, 0, 120, 100, 100, ListBox::default_style | LBS_NOSEL);
    off.add_string("one");
    driver::click(off, {5, 1});
    EXPECT_EQ(off.selection(), -1);
}

TEST_F(ControlsTest, AListThatSuppressesTheClickTakesNeitherFocusNorSelection)
{
    struct Grid : ListBox {
        using ListBox::ListBox;
        Default on_left_button_down(Point) override { return Default::suppress; }
    };
    Edit box(*frame, 0, 0, 100, 25);
    Grid grid(*frame, 0, 40, 600, 176);
    grid.add_string("MINIMUM");
    box.set_focus();
    EXPECT_TRUE(driver::click(grid, {5, 5}));
    EXPECT_TRUE(box.has_focus());
    EXPECT_EQ(grid.selection(), -1);
}

}  // namespace
}  // namespace platform::testing
