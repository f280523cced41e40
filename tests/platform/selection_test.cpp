#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/command.h"
#include "platform/rich_edit.h"
#include "platform/text_selection.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

// The system font is 7 pixels a character; a box's text starts 3 pixels in.
Point at_char(int position) { return {Edit::text_margin + 7 * position, 12}; }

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
    const int room = edit.client_width() - 2 * Edit::text_margin;
    const int scroll = 30 * 7 - room;  // the end of the text at the right margin
    EXPECT_EQ(edit.text_scroll(), scroll);
    const auto shown_at = [&](int position) { return Point{Edit::text_margin + 7 * position - scroll, 12}; };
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
    EXPECT_EQ(highlighted(), "2 vortex|Line|") << "the selection kept shows again with the focus";
    driver::press(VK_RIGHT, true);
    EXPECT_EQ(highlighted(), "2 vortex|Line |");
}

// Ctrl+Z undoes the user's last edit, a run of typing as one; a second Ctrl+Z does it again. The
// same in a single-line box and in a rich edit.
TEST_F(SelectionTest, CtrlZUndoesTheLastEditAndASecondRedoesIt)
{
    Edit edit(*frame, 10, 10, 200, 25);
    RichEdit rich(*frame, 10, 50, 400, 100);
    for (TextEditor* box : {static_cast<TextEditor*>(&edit), static_cast<TextEditor*>(&rich)}) {
        SCOPED_TRACE(box->class_name());
        box->set_text("flow meter");
        box->set_focus();
        EXPECT_FALSE(box->can_undo()) << "a text set by the program is not the user's edit";

        driver::press(VK_END);
        driver::type(" 2");
        driver::type("00");
        EXPECT_EQ(box->text(), "flow meter 200");
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "flow meter");
        EXPECT_EQ(box->caret(), 10);
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "flow meter 200");
        EXPECT_EQ(box->selected_text(), " 200") << "the text put back shows selected";

        // A paste over a selection: undone, the replaced text comes back selected.
        backend().set_clipboard_text("turbine");
        box->select(5, 10);
        driver::press_with_control('V');
        EXPECT_EQ(box->text(), "flow turbine 200");
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "flow meter 200");
        EXPECT_EQ(box->selected_text(), "meter");

        // Backspace and Delete are edits of their own; moving the caret ends a run of typing.
        driver::press(VK_HOME);
        driver::press(VK_DELETE);
        driver::press(VK_END);
        driver::press(VK_BACK);
        EXPECT_EQ(box->text(), "low meter 20");
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "low meter 200");
        driver::press(VK_END);
        driver::type("x");
        driver::press(VK_LEFT);
        driver::type("y");
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "low meter 200x");

        box->replace_selection("!");
        EXPECT_FALSE(box->can_undo()) << "the program's replacement ends the user's undo";
        box->set_read_only(true);
        box->set_text("fixed");
        driver::type("q");
        driver::press_with_control('Z');
        EXPECT_EQ(box->text(), "fixed");
        box->set_read_only(false);
    }
}

// Undo in a rich edit puts back what the edit replaced with its character and paragraph formats,
// and a second Ctrl+Z puts back the edit as it was: text, runs and paragraphs equal those before
// the edit after the first, those after it after the second.
TEST_F(SelectionTest, UndoInARichEditPutsBackTheFormatsTheEditReplaced)
{
    RichEdit rich(*frame, 10, 10, 400, 200);
    // Positions: "Heading" 0-7, its break 7, "flow meter bold end" 8-27 ("bold" 19-23), its break
    // 27, "last" 28-32.
    const auto set_up = [&] {
        rich.set_text("Heading\r\nflow meter bold end\r\nlast");
        ParagraphFormatChange heading;
        heading.alignment = PFA_CENTER;
        heading.keep_with_next = true;
        heading.tab_stops = std::vector<int>{1440};
        heading.start_indent = 360;
        heading.first_line_offset = -180;
        rich.select(0, 0);
        rich.set_selection_paragraph_format(heading);
        ParagraphFormatChange right;
        right.alignment = PFA_RIGHT;
        right.right_indent = 720;
        rich.select(30, 30);
        rich.set_selection_paragraph_format(right);
        CharFormatChange bold;
        bold.bold = true;
        rich.select(19, 23);
        rich.set_selection_char_format(bold);
        CharFormatChange italic;
        italic.italic = true;
        italic.face = "Courier New";
        rich.select(8, 12);
        rich.set_selection_char_format(italic);
        rich.set_focus();
    };
    const auto state = [&] {
        const RichText& d = rich.document();
        std::string s;
        for (const RichText::Run& run : d.runs(0, d.length())) {
            s += std::to_string(run.start) + " " + run.text + " [" + run.format.face + (run.format.bold ? " bold" : "")
                + (run.format.italic ? " italic" : "") + "] ";
        }
        for (int i = 0; i < d.paragraph_count(); ++i) {
            const RichText::Paragraph p = d.paragraph(i);
            s += "\n" + std::to_string(p.start) + "-" + std::to_string(p.end) + " align "
                + std::to_string(p.format.alignment) + " indents " + std::to_string(p.format.start_indent) + "/"
                + std::to_string(p.format.first_line_offset) + "/" + std::to_string(p.format.right_indent) + " tabs "
                + std::to_string(p.format.tab_stops.size()) + (p.format.keep_with_next ? " keep" : "");
        }
        return s;
    };
    // The range selected, then the key pressed or the text typed or pasted.
    struct Case {
        const char* edit;
        int start;
        int end;
        std::function<void()> act;
    };
    const auto delete_key = [] { driver::press(VK_DELETE); };
    const Case cases[] = {
        {"a bold word deleted", 19, 23, delete_key},
        {"typing over a bold and an italic word", 8, 23, [] { driver::type("xy"); }},
        {"the last line deleted with the break before it", 27, 32, delete_key},
        {"from the heading into the next line", 3, 14, delete_key},
        {"Backspace joining the heading and the next line", 8, 8, [] { driver::press(VK_BACK); }},
        {"lines pasted into the heading", 4, 4,
            [&] {
                backend().set_clipboard_text("one\ntwo\nthree");
                driver::press_with_control('V');
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        set_up();
        const std::string before = state();
        rich.select(c.start, c.end);
        c.act();
        const std::string after = state();
        ASSERT_NE(after, before);
        driver::press_with_control('Z');
        EXPECT_EQ(state(), before);
        driver::press_with_control('Z');
        EXPECT_EQ(state(), after);
    }
}

// The right button opens the edit menu with each command enabled as it applies, and a command
// chosen there acts as its key does.
TEST_F(SelectionTest, TheRightButtonOpensTheEditMenuEnabledAsItApplies)
{
    Edit edit(*frame, 10, 10, 200, 25);
    Edit other(*frame, 10, 50, 200, 25);
    other.set_focus();
    const auto enabled = [&] {
        std::string flags;
        for (const PopupMenuItem& item : backend().last_popup_menu())
            flags += item.label + (item.enabled ? "+ " : "- ");
        return flags;
    };
    struct Case {
        const char* state;
        std::function<void()> set_up;
        const char* menu;
    };
    const Case cases[] = {
        {"an empty box, an empty clipboard", [] {}, "&Undo- Cu&t- &Copy- &Paste- &Delete- Select &All- "},
        {"text, nothing selected, text on the clipboard",
            [&] {
                edit.set_text("flow meter");
                backend().set_clipboard_text("x");
            },
            "&Undo- Cu&t- &Copy- &Paste+ &Delete- Select &All+ "},
        {"a selection after an edit",
            [&] {
                driver::type("s");
                edit.select(0, 4);
            },
            "&Undo+ Cu&t+ &Copy+ &Paste+ &Delete+ Select &All+ "},
        {"read-only, a selection",
            [&] {
                edit.set_read_only(true);
                edit.select(0, 4);
            },
            "&Undo- Cu&t- &Copy+ &Paste- &Delete- Select &All+ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.set_up();
        driver::right_click(edit, at_char(2));
        EXPECT_TRUE(edit.has_focus()) << "the right button takes the focus";
        EXPECT_EQ(enabled(), c.menu);
    }

    // Chosen: Select All, Copy, Delete, Undo, Paste.
    edit.set_read_only(false);
    edit.set_text("flow meter");
    backend().set_clipboard_text("");
    const auto choose = [&](const char* label) {
        backend().answer_popup_menu(label);
        driver::right_click(edit, at_char(1));
    };
    choose("Select &All");
    EXPECT_EQ(edit.selected_text(), "flow meter");
    choose("&Copy");
    EXPECT_EQ(backend().clipboard_text(), "flow meter");
    edit.select(4, 10);
    choose("&Delete");
    EXPECT_EQ(edit.text(), "flow");
    EXPECT_EQ(backend().clipboard_text(), "flow meter") << "Delete leaves the clipboard alone";
    choose("&Undo");
    EXPECT_EQ(edit.text(), "flow meter");
    choose("&Paste");
    EXPECT_EQ(edit.text(), "flowflow meter");
    // A command shown disabled does nothing when chosen.
    edit.select(0, 0);
    choose("Cu&t");
    EXPECT_EQ(edit.text(), "flowflow meter");
    EXPECT_EQ(backend().popup_menus(), 10);
}

// The middle button pastes X's primary selection where it is pressed, as typed text is kept.
TEST_F(SelectionTest, TheMiddleButtonPastesThePrimarySelectionWhereItIsPressed)
{
    Edit edit(*frame, 10, 10, 200, 25, Edit::default_style | ES_UPPERCASE);
    Edit locked(*frame, 10, 50, 200, 25);
    edit.set_text("FLOW METER");
    locked.set_text("fixed");
    locked.set_read_only(true);
    backend().set_clipboard_text("clipboard");
    backend().set_clipboard_text("turbine\nsecond", Clipboard::primary);

    driver::middle_click(edit, at_char(5));
    EXPECT_TRUE(edit.has_focus());
    EXPECT_EQ(edit.text(), "FLOW TURBINEMETER");
    EXPECT_EQ(edit.caret(), 12);
    driver::middle_click(locked, at_char(2));
    EXPECT_TRUE(locked.has_focus());
    EXPECT_EQ(locked.text(), "fixed");
}

// A paste lands in the box Ctrl+V was pressed in, or nowhere: the clipboard's owner answering
// late finds the box left (or gone) and the text dropped. One paste is awaited at a time.
TEST_F(SelectionTest, ALatePasteLandsWhereItWasAskedForOrNowhere)
{
    auto first = std::make_unique<NavigatingEdit>(*frame, 10, 10);
    NavigatingEdit second(*frame, 10, 50);
    backend().set_clipboard_answers_late(true);
    backend().set_clipboard_text("Acme");

    driver::click(*first);
    driver::press_with_control('V');
    driver::tab();
    EXPECT_TRUE(second.has_focus());
    backend().answer_clipboard_requests();
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second.text(), "") << "the box the focus went to did not ask";

    // Left and come back before the answer: the answer is still dropped.
    driver::press_with_control('V');
    driver::shift_tab();
    driver::tab();
    backend().answer_clipboard_requests();
    EXPECT_EQ(second.text(), "");

    // Asked twice while the first is awaited: one request, one paste.
    const int requests = backend().clipboard_requests();
    driver::press_with_control('V');
    driver::press_with_control('V');
    EXPECT_EQ(backend().clipboard_requests(), requests + 1);
    backend().answer_clipboard_requests();
    EXPECT_EQ(second.text(), "Acme");
    driver::press_with_control('V');
    backend().answer_clipboard_requests();
    EXPECT_EQ(second.text(), "AcmeAcme") << "after an answer the next paste is asked for";

    // The box destroyed while its paste is awaited.
    driver::click(*first);
    driver::press_with_control('V');
    first.reset();
    backend().answer_clipboard_requests();
    EXPECT_EQ(second.text(), "AcmeAcme");
    driver::click(second);
    driver::press(VK_END);
    driver::press_with_control('V');
    backend().answer_clipboard_requests();
    EXPECT_EQ(second.text(), "AcmeAcmeAcme");
}

// A paste the clipboard's owner never answers is given up after a while, so that Ctrl+V asks
// again; a paste answered in time ends its wait, which gives up no later paste.
TEST_F(SelectionTest, APasteNeverAnsweredIsGivenUpSoThatCtrlVAsksAgain)
{
    using std::chrono::milliseconds;
    NavigatingEdit box(*frame, 10, 10);
    backend().set_clipboard_answers_late(true);
    backend().set_clipboard_text("Acme");
    driver::click(box);
    driver::press_with_control('V');
    const int asked = backend().clipboard_requests();
    backend().pass_time(WindowSystem::paste_wait - milliseconds(1));
    driver::press_with_control('V');
    EXPECT_EQ(backend().clipboard_requests(), asked) << "still awaited";
    backend().pass_time(milliseconds(1));
    EXPECT_FALSE(window_system().paste_pending());
    driver::press_with_control('V');
    EXPECT_EQ(backend().clipboard_requests(), asked + 1);
    // The first owner's late answer and the second's: one paste.
    backend().answer_clipboard_requests();
    EXPECT_EQ(box.text(), "Acme");

    driver::press_with_control('V');
    backend().pass_time(milliseconds(1000));
    backend().answer_clipboard_requests();
    EXPECT_EQ(box.text(), "AcmeAcme");
    driver::press_with_control('V');
    backend().pass_time(WindowSystem::paste_wait - milliseconds(500));
    EXPECT_TRUE(window_system().paste_pending()) << "past the answered paste's limit, within this one's";
    backend().answer_clipboard_requests();
    EXPECT_EQ(box.text(), "AcmeAcmeAcme");
}

// X's primary selection is what the focused control has selected once the input is handled: a
// selection made with the keys, a double-click, the program, or a drag once the button is let go.
// Not a selection in a control without the focus, nor the text a press selects with the focus
// and then leaves, so that the middle button pastes what another program offers.
TEST_F(SelectionTest, TheFocusedControlsSelectionIsOfferedAsThePrimarySelection)
{
    NavigatingEdit first(*frame, 10, 10);
    NavigatingEdit second(*frame, 10, 50);
    RichEdit rich(*frame, 10, 90, 400, 100);
    const auto primary = [&] { return backend().clipboard_text(Clipboard::primary); };
    struct Case {
        const char* gesture;
        std::function<void()> act;
        const char* offered;
    };
    const Case cases[] = {
        {"Tab into a box, which selects its text",
            [&] {
                first.set_focus();
                driver::tab();
            },
            "turbine"},
        {"Shift+Left",
            [&] {
                first.set_focus();
                driver::press(VK_END);
                driver::press(VK_LEFT, true);
            },
            "r"},
        {"Shift+Down in a rich edit",
            [&] {
                rich.set_focus();
                driver::press(VK_DOWN, true);
            },
            "Line one\r\n"},
        {"Ctrl+A", [&] { driver::press_with_control('A'); }, "Line one\r\nLine two"},
        {"a double-click", [&] { driver::double_click(first, at_char(7)); }, "meter"},
        {"the program's selection in the focused box, when idle",
            [&] {
                first.select(5, 10);
                driver::run_until_idle();
            },
            "meter"},
        {"the program's selection in a box without the focus, after one in the focused box",
            [&] {
                first.select(0, 4);
                second.select(0, 3);
                driver::run_until_idle();
            },
            "flow"},
        {"a drag before the button is let go",
            [&] {
                window_system().click(first, at_char(0));
                window_system().drag(first, at_char(4));
            },
            "other"},
        {"the button let go", [&] { window_system().release(first, at_char(4)); }, "flow"},
        {"the middle button in a box that selects its text with the focus",
            [&] { driver::middle_click(second, at_char(3)); }, "other"},
    };
    first.set_text("flow meter");
    second.set_text("turbine");
    rich.set_text("Line one\nLine two");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        backend().set_clipboard_text("other", Clipboard::primary);
        c.act();
        EXPECT_EQ(primary(), c.offered);
    }
    EXPECT_EQ(second.text(), "turotherbine") << "the middle button pasted the other program's text";
}

// Tab types a tab in a rich edit; Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next and the
// previous control, and Space presses a focused button.
TEST_F(SelectionTest, CtrlTabLeavesARichEditAndSpacePressesAButton)
{
    Button before(*frame, "Before", 10, 10, 80, 25);
    RichEdit rich(*frame, 10, 50, 400, 100);
    Button print(*frame, "Print", 10, 160, 80, 25);
    Button close(*frame, "Close", 100, 160, 80, 25);
    int printed = 0;
    FunctionCommand on_print([&](Window*) { ++printed; });
    print.put_command(WM_COMMAND, on_print);
    rich.set_focus();

    driver::type("a\tb");
    EXPECT_EQ(rich.text(), "a\tb");
    EXPECT_TRUE(rich.has_focus());
    driver::press_with_control(VK_TAB);
    EXPECT_TRUE(print.has_focus());
    driver::press(VK_SPACE);
    EXPECT_EQ(printed, 1);
    rich.set_focus();
    driver::press_with_control(VK_TAB, true);
    EXPECT_TRUE(before.has_focus());
    EXPECT_EQ(rich.text(), "a\tb");
}

}  // namespace
}  // namespace platform::testing
