#include <gtest/gtest.h>

#include <functional>

#include "headless_fixture.h"
#include "platform/rich_edit.h"
#include "platform/text_selection.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

// The system font is 7 pixels a character; a box's text starts 2 pixels in.
Point at_char(int position) { return {2 + 7 * position, 12}; }

class SelectionTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        frame = std::make_unique<FrameWindow>("Main", 0, 0, 800, 600);
        frame->show();
        Window::enable_commands();
    }
    const std::string& clipboard(Clipboard which = Clipboard::clipboard) { return backend().clipboard_text(which); }
    std::unique_ptr<FrameWindow> frame;
};

TEST_F(SelectionTest, GesturesSelectInAnEdit)
{
    struct Case {
        const char* gesture;
        std::function<void(Edit&)> act;
        int start;
        int end;
        int caret;
    };
    const Case cases[] = {
        {"drag right",
            [](Edit& e) {
                driver::drag(e, at_char(0), {at_char(2), at_char(4)});
            },
            0, 4, 4},
        {"drag left", [](Edit& e) { driver::drag(e, at_char(10), {at_char(5)}); }, 5, 10, 5},
        {"press and release with no move between",
            [](Edit& e) {
                driver::click(e, at_char(3));
                window_system().release(e, at_char(9));
            },
            3, 9, 9},
        {"drag past the right edge",
            [](Edit& e) {
                driver::drag(e, at_char(11), {{190, 30}});
            },
            11, 18, 18},
        {"drag past the left edge",
            [](Edit& e) {
                driver::drag(e, at_char(4), {{-40, 12}});
            },
            0, 4, 0},
        {"click, shift+click",
            [](Edit& e) {
                driver::click(e, at_char(2));
                driver::shift_click(e, at_char(8));
            },
            2, 8, 8},
        {"double-click a word", [](Edit& e) { driver::double_click(e, at_char(7)); }, 5, 10, 10},
        {"double-click a number", [](Edit& e) { driver::double_click(e, at_char(13)); }, 11, 18, 18},
        {"double-click right after a word", [](Edit& e) { driver::double_click(e, at_char(4)); }, 0, 4, 4},
        {"Home, Shift+End",
            [](Edit&) {
                driver::press(VK_HOME);
                driver::press(VK_END, true);
            },
            0, 18, 18},
        {"Shift+Home from the middle",
            [](Edit& e) {
                driver::click(e, at_char(4));
                driver::press(VK_HOME, true);
            },
            0, 4, 0},
        {"Shift+Left three times, then Shift+Right",
            [](Edit&) {
                driver::press(VK_END);
                for (int i = 0; i < 3; ++i)
                    driver::press(VK_LEFT, true);
                driver::press(VK_RIGHT, true);
            },
            16, 18, 16},
        {"Left leaves a selection at its start",
            [](Edit& e) {
                driver::drag(e, at_char(5), {at_char(10)});
                driver::press(VK_LEFT);
            },
            5, 5, 5},
        {"Ctrl+Shift+Left selects the word before", [](Edit&) { driver::press_with_control(VK_LEFT, true); }, 11, 18,
            11},
        {"Ctrl+Right moves to the next word",
            [](Edit&) {
                driver::press(VK_HOME);
                driver::press_with_control(VK_RIGHT);
            },
            5, 5, 5},
        {"Ctrl+A",
            [](Edit& e) {
                driver::click(e, at_char(3));
                driver::press_with_control('A');
            },
            0, 18, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        Edit edit(*frame, 10, 10, 200, 25);
        Edit other(*frame, 10, 50, 200, 25);
        edit.set_text("flow meter 2,000.0");
        edit.set_focus();
        edit.select(18, 18);
        c.act(edit);
        EXPECT_EQ(edit.selection_start(), c.start);
        EXPECT_EQ(edit.selection_end(), c.end);
        EXPECT_EQ(edit.caret(), c.caret);
    }
}

// A text wider than its box shows scrolled to keep the caret in sight, and the view moves only as
// far as the caret makes it; a click or drag falls on the characters shown, not on those the
// unscrolled text has at that point.
TEST_F(SelectionTest, APointInAScrolledTextFallsOnTheCharacterShownThere)
{
    Edit edit(*frame, 10, 10, 100, 25);
    edit.set_text("abcdefghijklmnopqrstuvwxyz0123");  // 30 characters of 7 pixels
    edit.set_focus();
    edit.select(30, 30);
    const int room = edit.client_width() - 4;
    const int scroll = 30 * 7 - room;  // the end of the text at the right margin
    EXPECT_EQ(edit.text_scroll(), scroll);
    const auto shown_at = [&](int position) { return Point{2 + 7 * position - scroll, 12}; };
    driver::drag(edit, shown_at(20), {shown_at(18), shown_at(17)});
    EXPECT_EQ(edit.selection_start(), 17);
    EXPECT_EQ(edit.selection_end(), 20);
    EXPECT_EQ(edit.text_scroll(), scroll);  // the caret stayed in sight: the view did not move
    // Home brings the start into sight, End the end again.
    driver::press(VK_HOME);
    EXPECT_EQ(edit.text_scroll(), 0);
    driver::press(VK_END);
    EXPECT_EQ(edit.text_scroll(), scroll);
    // A text that fits is not scrolled.
    edit.set_text("short");
    EXPECT_EQ(edit.text_scroll(), 0);
}

TEST_F(SelectionTest, TypingDeleteAndBackspaceReplaceTheSelection)
{
    struct Case {
        std::function<void()> key;
        const char* result;
    };
    const Case cases[] = {
        {[] { driver::type("6000"); }, "flow 6000 2,000.0"},
        {[] { driver::press(VK_DELETE); }, "flow  2,000.0"},
        {[] { driver::press(VK_BACK); }, "flow  2,000.0"},
    };
    for (const Case& c : cases) {
        Edit edit(*frame, 10, 10, 200, 25);
        edit.set_text("flow meter 2,000.0");
        driver::double_click(edit, at_char(7));
        c.key();
        EXPECT_EQ(edit.text(), c.result);
        EXPECT_EQ(edit.selection_start(), edit.selection_end());
    }
}

TEST_F(SelectionTest, EmSetSelPutsTheCaretAtItsEnd)
{
    Edit edit(*frame, 10, 10, 200, 25);
    edit.set_text("2,000.0");
    edit.set_focus();
    edit.select(5, 2);  // backwards: the caret at 2
    EXPECT_EQ(edit.selection_start(), 2);
    EXPECT_EQ(edit.selection_end(), 5);
    EXPECT_EQ(edit.caret(), 2);
    driver::press(VK_HOME, true);  // Shift moves the caret end, the anchor stays at 5
    EXPECT_EQ(edit.selected_text(), "2,000");
    edit.select(-1, 0);  // no selection, the caret stays
    EXPECT_EQ(edit.selection_start(), 0);
    EXPECT_EQ(edit.selection_end(), 0);
}

TEST_F(SelectionTest, ClipboardKeysCopyCutAndPaste)
{
    Edit edit(*frame, 10, 10, 200, 25);
    edit.set_text("flow meter 2,000.0");
    driver::double_click(edit, at_char(7));
    EXPECT_EQ(clipboard(Clipboard::primary), "meter");  // offered as X programs do
    EXPECT_EQ(clipboard(), "");

    driver::press_with_control('C');
    EXPECT_EQ(clipboard(), "meter");
    EXPECT_EQ(edit.text(), "flow meter 2,000.0");

    driver::press(VK_HOME);
    driver::press(VK_RIGHT, true);
    driver::press_with_control(VK_INSERT);
    EXPECT_EQ(clipboard(), "f");

    driver::press_with_control('X');
    EXPECT_EQ(edit.text(), "low meter 2,000.0");
    driver::press_with_control('V');
    driver::press_with_control('V');
    EXPECT_EQ(edit.text(), "fflow meter 2,000.0");

    driver::press(VK_END);
    driver::press_with_control(VK_LEFT, true);
    driver::press(VK_DELETE, true);  // Shift+Delete cuts
    EXPECT_EQ(clipboard(), "2,000.0");
    EXPECT_EQ(edit.text(), "fflow meter ");

    backend().set_clipboard_text("1,500.25\r\nsecond line");
    driver::press_with_control('A');
    driver::press(VK_INSERT, true);  // Shift+Insert pastes
    EXPECT_EQ(edit.text(), "1,500.25");  // the first line only
    EXPECT_EQ(edit.caret(), 8);

    backend().set_clipboard_text("a\tb\x7f"
                                 "c\n");
    driver::press_with_control('V');
    EXPECT_EQ(edit.text(), "1,500.25abc");  // control characters type nothing
}

TEST_F(SelectionTest, PastedTextFollowsTheBoxRules)
{
    Edit upper(*frame, 10, 10, 200, 25, Edit::default_style | ES_UPPERCASE);
    Edit locked(*frame, 10, 50, 200, 25);
    locked.set_text("fixed value");
    locked.set_read_only(true);

    backend().set_clipboard_text("c123456-ab");
    driver::click(upper);
    driver::press_with_control('V');
    EXPECT_EQ(upper.text(), "C123456-AB");

    // A read-only box selects and copies, and nothing changes it.
    driver::double_click(locked, at_char(8));
    EXPECT_EQ(locked.selected_text(), "value");
    driver::press_with_control('C');
    EXPECT_EQ(clipboard(), "value");
    for (const int key : {'X', 'V'})
        driver::press_with_control(key);
    driver::press(VK_DELETE, true);
    driver::press(VK_INSERT, true);
    driver::press(VK_DELETE);
    driver::type("x\b");
    EXPECT_EQ(locked.text(), "fixed value");
    EXPECT_EQ(clipboard(), "value");
}

class RichSelectionTest : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        edit = std::make_unique<RichEdit>(*frame, 5, 5, 400, 60);
        edit->set_text("Meter Type: vortex\r\nLine size: 2 in\r\nFluid: water\r\nEnd of report");
        edit->set_focus();
    }
    // A point inside a position's line, at its left edge.
    Point point_of(int position) const
    {
        const Point p = edit->position_from_char(position);
        return {p.x, p.y + 2};
    }
    std::unique_ptr<RichEdit> edit;
};

TEST_F(RichSelectionTest, GesturesSelectAcrossLines)
{
    // Paragraph starts: 0, 19, 35, 48; the text ends at 61.
    driver::drag(*edit, point_of(6), {point_of(22), point_of(25)});
    EXPECT_EQ(edit->selected_text(), "Type: vortex\r\nLine s");
    driver::shift_click(*edit, point_of(40));
    EXPECT_EQ(edit->selected_text(), "Type: vortex\r\nLine size: 2 in\r\nFluid");

    driver::double_click(*edit, point_of(14));
    EXPECT_EQ(edit->selected_text(), "vortex");
    driver::press(VK_DOWN, true);
    EXPECT_EQ(edit->selection_start(), 12);
    EXPECT_EQ(edit->line_from_char(edit->caret()), 1);

    driver::click(*edit, point_of(22));
    driver::press_with_control(VK_END, true);
    EXPECT_EQ(edit->selection_start(), 22);
    EXPECT_EQ(edit->selection_end(), edit->length());
    EXPECT_GT(edit->first_visible_line(), 0);  // the view follows the caret
    driver::press_with_control(VK_HOME, true);
    EXPECT_EQ(edit->selection_start(), 0);
    EXPECT_EQ(edit->selection_end(), 22);
    EXPECT_EQ(edit->first_visible_line(), 0);

    driver::press(VK_NEXT, true);
    EXPECT_EQ(edit->selection_start(), 22);
    EXPECT_GT(edit->caret(), 22);
    driver::press_with_control('A');
    EXPECT_EQ(edit->selected_text(), edit->text());
}

TEST_F(RichSelectionTest, ClipboardAndReplacementKeepLineBreaks)
{
    driver::drag(*edit, point_of(12), {point_of(30)});
    driver::press_with_control('C');
    EXPECT_EQ(clipboard(), "vortex\r\nLine size: ");
    backend().set_clipboard_text("turbine\nLine size: ");
    driver::press_with_control('V');
    EXPECT_EQ(edit->text(), "Meter Type: turbine\r\nLine size: 2 in\r\nFluid: water\r\nEnd of report");
    driver::press(VK_HOME, true);
    driver::type("Size");
    EXPECT_EQ(edit->text(), "Meter Type: turbine\r\nSize2 in\r\nFluid: water\r\nEnd of report");
    driver::press_with_control(VK_LEFT, true);
    driver::press(VK_BACK);
    EXPECT_EQ(edit->text(), "Meter Type: turbine\r\n2 in\r\nFluid: water\r\nEnd of report");

    edit->set_style(edit->style() | ES_READONLY);
    driver::press_with_control('A');
    driver::press_with_control('X');
    driver::press_with_control('V');
    driver::type("x");
    EXPECT_EQ(edit->text(), "Meter Type: turbine\r\n2 in\r\nFluid: water\r\nEnd of report");
    EXPECT_EQ(clipboard(), "turbine\nLine size: ");
}

TEST_F(RichSelectionTest, TheSelectionIsPaintedHighlightedWhileFocused)
{
    Edit other(*frame, 5, 100, 100, 25);
    const auto highlighted = [&] {
        driver::run_until_idle();
        std::string lit;
        int fills = 0;
        for (const headless::DrawOp& op : backend().drawing(*edit)) {
            if (op.kind == headless::DrawOp::Kind::fill && op.colour == highlight_colour)
                ++fills;
            if (op.kind == headless::DrawOp::Kind::text && op.colour == highlight_text_colour)
                lit += op.text + "|";
        }
        return std::to_string(fills) + " " + lit;
    };
    driver::drag(*edit, point_of(12), {point_of(23)});
    EXPECT_EQ(highlighted(), "2 vortex|Line|");
    std::string drawn;  // the pieces of the text, in the order drawn
    for (const headless::DrawOp& op : backend().drawing(*edit))
        drawn += op.text;
    EXPECT_TRUE(drawn.starts_with("Meter Type: vortexLine size: 2 in")) << drawn;
    other.set_focus();
    EXPECT_EQ(highlighted(), "0 ");
    edit->set_focus();
    driver::press(VK_RIGHT, true);
    EXPECT_EQ(highlighted(), "2 vortex|Line |");
}

}  // namespace
}  // namespace platform::testing
