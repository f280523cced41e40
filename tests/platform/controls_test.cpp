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

    driver::press(VK_F4);
    driver::press(VK_ESCAPE);
    EXPECT_FALSE(list.dropped());
    EXPECT_TRUE(driver::press_with_alt(VK_DOWN));  // opens the list as F4 does, choosing nothing
    EXPECT_TRUE(list.dropped());
    EXPECT_EQ(list.text(), "Water");
    EXPECT_EQ(reported, 2);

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

// A letter typed on a drop-down list chooses the next entry that begins with it, round to the
// first, and reports it as a choice; in the open list it only marks the entry.
TEST_F(ControlsTest, ALetterOnADropDownListChoosesTheNextEntryBeginningWithIt)
{
    ComboBox units(*frame, 10, 10, 150, 200);
    for (const char* unit : {"", "psia", "bar", "psig", "barg", "kPa"})
        units.add_string(unit);
    int reported = 0;
    FunctionCommand on_select([&](Window*) { ++reported; });
    units.put_command(WM_COMMAND, on_select);
    units.set_selection(1);
    units.set_focus();

    const std::pair<char, const char*> steps[]
        = {{'b', "bar"}, {'b', "barg"}, {'B', "bar"}, {'k', "kPa"}, {'p', "psia"}, {'z', "psia"}, {'P', "psig"}};
    int choices = 0;
    for (const auto& [letter, chosen] : steps) {
        SCOPED_TRACE(std::string(1, letter));
        const std::string before = units.text();
        driver::type(std::string(1, letter));
        EXPECT_EQ(units.text(), chosen);
        choices += units.text() != before ? 1 : 0;
        EXPECT_EQ(reported, choices);
    }
    driver::press(VK_F4);
    driver::type("b");
    EXPECT_EQ(units.highlight(), 4);
    EXPECT_EQ(units.text(), "psig");
    driver::enter();
    EXPECT_EQ(units.text(), "barg");
}

// A list of more entries than its open list has rows, as the pipe sizes are: 240 high, a closed
// box of 24 and rows of 18 (the system font's 16 and 2) leave 11 rows inside the list's frame.
TEST_F(ControlsTest, AnOpenListScrollsByWheelScrollBarAndKeysAndShowsTheSelection)
{
    ComboBox list(*frame, 10, 10, 225, 240);
    for (int i = 0; i < 69; ++i)
        list.add_string("size " + std::to_string(i));
    int reported = 0;
    FunctionCommand on_select([&](Window*) { ++reported; });
    list.put_command(WM_COMMAND, on_select);
    list.set_selection(40);
    list.set_focus();
    driver::press(VK_F4);
    ASSERT_TRUE(list.dropped());
    EXPECT_EQ(list.visible_rows(), 11);
    EXPECT_EQ(list.list_rect(), (Rect{10, 34, 235, 34 + 11 * 18 + 2}));
    EXPECT_EQ(list.list_scroll_bar_rect(), (Rect{235 - 1 - 16, 35, 234, 34 + 11 * 18 + 1}));
    EXPECT_EQ(list.top_index(), 40) << "the selection shows at the top";
    const ScrollBar bar = list.list_scroll_bar();
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.maximum, 69 - 11);
    EXPECT_EQ(bar.page, 11);

    // The wheel and the scroll bar move the rows, not the mark; the last entry can be clicked.
    struct Scroll {
        int code;  // -1: the wheel, by position notches
        int position;
        int top;
    };
    const Scroll scrolls[] = {{-1, 2, 46}, {-1, 10, 58}, {-1, -1, 55}, {SB_TOP, 0, 0}, {SB_PAGEDOWN, 0, 11},
        {SB_LINEDOWN, 0, 12}, {SB_LINEUP, 0, 11}, {SB_THUMBPOSITION, 30, 30}, {SB_PAGEUP, 0, 19},
        {SB_THUMBPOSITION, 99, 58}, {SB_BOTTOM, 0, 58}};
    for (const Scroll& s : scrolls) {
        if (s.code < 0) {
            driver::wheel(list, s.position);
        } else {
            driver::scroll(list, SB_VERT, s.code, s.position);
        }
        EXPECT_EQ(list.top_index(), s.top) << s.code << " " << s.position;
    }
    EXPECT_EQ(list.highlight(), 40);
    const Rect last = list.entry_rect(68);
    EXPECT_EQ(last, (Rect{11, 34 + 1 + 10 * 18, 235 - 1 - 16, 34 + 1 + 11 * 18}));
    EXPECT_EQ(list.entry_at({last.left + 5, last.top + 9}), 68);
    EXPECT_EQ(list.entry_at({last.right + 2, last.top + 9}), -1) << "the scroll bar";
    EXPECT_TRUE(list.entry_rect(40).is_empty()) << "scrolled away";

    // Keys move the mark and keep it in sight.
    struct Key {
        int key;
        int highlight;
        int top;
    };
    const Key keys[] = {{VK_HOME, 0, 0}, {VK_NEXT, 10, 0}, {VK_DOWN, 11, 1}, {VK_NEXT, 21, 11}, {VK_END, 68, 58},
        {VK_PRIOR, 58, 58}, {VK_UP, 57, 57}, {VK_HOME, 0, 0}, {VK_UP, 0, 0}};
    for (const Key& k : keys) {
        driver::press(k.key);
        EXPECT_EQ(list.highlight(), k.highlight) << k.key;
        EXPECT_EQ(list.top_index(), k.top) << k.key;
    }
    EXPECT_EQ(reported, 0);
    driver::press(VK_END);
    driver::enter();
    EXPECT_EQ(list.text(), "size 68");
    EXPECT_EQ(reported, 1);

    // Closed, the list takes neither the wheel nor the scroll bar.
    driver::wheel(list, -3);
    driver::scroll(list, SB_VERT, SB_TOP);
    EXPECT_EQ(list.top_index(), 58);
    EXPECT_EQ(list.entry_at({20, 50}), -1);
    list.show_dropdown(true);
    EXPECT_EQ(list.top_index(), 58) << "the selection, as near the top as the list allows";
}

// An open list stands wholly in its window: widened to its longest entry, moved left at the
// window's right edge, opened above the box when it does not fit below. A list of few entries
// has as many rows and no scroll bar.
TEST_F(ControlsTest, AnOpenListShowsItsLongestEntryWholeInsideItsWindow)
{
    const Size client = frame->client_size();
    const int text_width = 7;  // the system font's average character width
    const std::string longest = "cubic centimeters";
    struct Case {
        int x;
        int y;
        Rect list;
    };
    const int wide = static_cast<int>(longest.size()) * text_width + 2 * ComboBox::text_margin + 2;
    const Case cases[] = {
        {100, 50, {100, 74, 100 + wide, 74 + 3 * 18 + 2}},
        {client.width - 60, 50, {client.width - wide, 74, client.width, 74 + 3 * 18 + 2}},
        {100, client.height - 30, {100, client.height - 30 - (3 * 18 + 2), 100 + wide, client.height - 30}},
    };
    for (const Case& c : cases) {
        ComboBox units(*frame, c.x, c.y, 60, 240);
        for (const char* entry : {"", "cc", "cubic centimeters"})
            units.add_string(entry);
        EXPECT_EQ(units.visible_rows(), 3);
        EXPECT_EQ(units.list_rect(), c.list) << c.x << "," << c.y;
        EXPECT_TRUE(units.list_scroll_bar_rect().is_empty());
        EXPECT_FALSE(units.list_scroll_bar().visible);
    }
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
