#include <gtest/gtest.h>

#include <sstream>

#include "headless_fixture.h"
#include "platform/platform_error.h"
#include "platform/print_dialog.h"
#include "platform/rich_edit.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

CharFormatChange font_change(int points, bool bold)
{
    CharFormatChange c;
    c.face = "Arial";
    c.height = points * 20;
    c.charset = ANSI_CHARSET;
    c.bold = bold;
    return c;
}

TEST(RichTextTest, ABreakIsOnePositionAndTextComesOutWithCrLf)
{
    RichText doc;
    doc.replace(0, 0, "ZAVO\r\nFlow\nMeters\rEnd", CharFormat{});
    EXPECT_EQ(doc.length(), 4 + 1 + 4 + 1 + 6 + 1 + 3);
    EXPECT_EQ(doc.paragraph_count(), 4);
    EXPECT_EQ(doc.text(), "ZAVO\r\nFlow\r\nMeters\r\nEnd");
    EXPECT_EQ(doc.text_range(5, 9), "Flow");
    EXPECT_EQ(doc.paragraph(2).start, 10);
    EXPECT_EQ(doc.paragraph(2).end, 16);
    EXPECT_EQ(doc.paragraph_of(16), 2);
    EXPECT_EQ(doc.paragraph_of(17), 3);
    EXPECT_THROW(doc.text_range(3, 40), PlatformError);
    EXPECT_THROW(doc.replace(5, 2, "x", CharFormat{}), PlatformError);
}

TEST(RichTextTest, ParagraphsSplitWithTheirFormatAndAJoinKeepsTheFirst)
{
    RichText doc;
    doc.replace(0, 0, "Title", CharFormat{});
    ParagraphFormatChange centre;
    centre.alignment = PFA_CENTER;
    doc.apply_paragraph_format(0, 0, centre);
    doc.replace(5, 5, "\r\nline", CharFormat{});
    ASSERT_EQ(doc.paragraph_count(), 2);
    EXPECT_EQ(doc.paragraph(1).format.alignment, PFA_CENTER);
    ParagraphFormatChange right;
    right.alignment = PFA_RIGHT;
    right.tab_stops = std::vector<int>{2880, 1440};
    doc.apply_paragraph_format(7, 7, right);
    EXPECT_EQ(doc.paragraph(1).format.tab_stops, (std::vector<int>{1440, 2880}));
    EXPECT_EQ(doc.paragraph(0).format.alignment, PFA_CENTER);
    doc.replace(3, 8, "", CharFormat{});  // "le", the break and "li" go: the paragraphs join
    EXPECT_EQ(doc.text(), "Titne");
    EXPECT_EQ(doc.paragraph_count(), 1);
    EXPECT_EQ(doc.paragraph(0).format.alignment, PFA_CENTER);
}

TEST(RichTextTest, CharacterFormatsApplyToRangesAndFormRuns)
{
    RichText doc;
    CharFormat normal;
    doc.replace(0, 0, "Meter Type: vortex", normal);
    doc.apply_char_format(0, 11, font_change(16, true));
    const auto runs = doc.runs(0, doc.length());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Meter Type:");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[0].format.height, 320);
    EXPECT_EQ(runs[1].text, " vortex");
    EXPECT_EQ(runs[1].format, normal);
}

class RichEditTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        window = std::make_unique<PopupWindow>(nullptr, "Print Preview", 112, 126, 800, 558);
        window->show();
        edit = std::make_unique<RichEdit>(*window, 5, 5, 777, 432);
        edit->set_formatting_rect(Rect{1, 2, 676, 902});
    }
    void append(std::string_view text)
    {
        edit->select(edit->length(), edit->length());
        edit->replace_selection(text);
    }
    std::unique_ptr<PopupWindow> window;
    std::unique_ptr<RichEdit> edit;
};

TEST_F(RichEditTest, InsertionAtTheCaretTakesTheCurrentFormat)
{
    const Font regular(LogFont{16, 7, FW_NORMAL, false, false, ANSI_CHARSET, "Arial"});
    edit->set_font(regular);
    EXPECT_EQ(edit->default_char_format().height, 240);
    EXPECT_FALSE(edit->default_char_format().bold);
    edit->set_selection_char_format(font_change(26, false));
    edit->replace_selection("ZAVO");
    edit->set_selection_char_format(font_change(10, false));
    edit->replace_selection(" flow meters\r\n");
    edit->replace_selection("next");  // keeps the format of the text before it
    EXPECT_EQ(edit->document().char_format_at(0).height, 520);
    EXPECT_EQ(edit->document().char_format_at(5).height, 200);
    EXPECT_EQ(edit->document().char_format_at(edit->length() - 1).height, 200);
    EXPECT_EQ(edit->selection_start(), edit->length());

    // Replacing a selection keeps the replaced text's format: blanking a header word.
    edit->select(0, 4);
    edit->replace_selection("    ");
    EXPECT_EQ(edit->document().char_format_at(3).height, 520);
    edit->select(0, 4);
    EXPECT_EQ(edit->selected_text(), "    ");
    edit->replace_selection("ZAVO");
    EXPECT_EQ(edit->text(), "ZAVO flow meters\r\nnext");
}

TEST_F(RichEditTest, CaretPositionsFollowDefaultAndOwnTabStops)
{
    // Measuring the default tab stops as a report does: a fresh line, then tab after tab.
    append("Header");
    const int start = edit->length();
    append("\r\n");
    std::vector<int> stops;
    for (int i = 0; i < 15; ++i) {
        append("\t");
        stops.push_back(edit->position_from_char(edit->length()).x);
    }
    EXPECT_EQ(stops[0], 1 + 48);  // half an inch at 96 pixels an inch, from the rectangle's left
    EXPECT_EQ(stops[6], 1 + 7 * 48);
    EXPECT_EQ(stops[13], 1 + 14 * 48);
    // The 15th stop is past the line's end (675 pixels): its tab starts the next line, at its first.
    EXPECT_EQ(stops[14], 1 + 48);
    EXPECT_EQ(edit->line_from_char(edit->length()), edit->line_from_char(start + 2) + 1);
    edit->select(start, edit->length());
    edit->replace_selection("");
    EXPECT_EQ(edit->text(), "Header");

    append("\r\nab\tc");  // a tab goes to the next stop after the text before it
    const int c = edit->length() - 1;
    EXPECT_EQ(edit->position_from_char(c).x, 1 + 48);
    ParagraphFormatChange own;
    own.tab_stops = std::vector<int>{1440 + 720};
    edit->set_selection_paragraph_format(own);
    EXPECT_EQ(edit->position_from_char(c).x, 1 + 144);
    ParagraphFormatChange right;
    right.alignment = PFA_RIGHT;
    edit->set_selection_paragraph_format(right);
    EXPECT_EQ(edit->position_from_char(edit->length()).x, 1 + 675);
    EXPECT_EQ(edit->position_from_char(0).y, 2);
    EXPECT_GT(edit->position_from_char(c).y, 2);
}

TEST_F(RichEditTest, LongParagraphsWrapAtBlanksAndLinesAreCounted)
{
    edit->set_formatting_rect(Rect{0, 0, 100, 400});  // 100 pixels: 16 characters of 6 pixels (10 pt)
    append("aaaa bbbb cccc dddd eeee");
    EXPECT_EQ(edit->line_count(), 2);
    EXPECT_EQ(edit->line_from_char(14), 0);
    EXPECT_EQ(edit->line_from_char(15), 1);  // "dddd" starts the second line
    append("\r\n" + std::string(40, 'x'));  // a word longer than a line breaks inside
    EXPECT_EQ(edit->line_count(), 5);
    append("\r\n\r\n");
    EXPECT_EQ(edit->line_count(), 7);
    EXPECT_EQ(edit->line_from_char(edit->length()), 6);
}

// The lines of a paragraph laid out as wide as the text `fitting` on one line (Arial 10 point on
// the screen), each with the characters it holds.
std::vector<std::string> lines_where_fits(const Surface& device, std::string_view text, std::string_view fitting)
{
    RichText measure;
    measure.replace(0, 0, fitting, CharFormat{});
    const int width = RichTextLayout(measure, device, 100000).position_of(measure.length()).x + 1;
    RichText doc;
    doc.replace(0, 0, text, CharFormat{});
    std::vector<std::string> lines;
    const RichTextLayout layout(doc, device, width);
    for (const RichTextLayout::Line& line : layout.lines())
        lines.push_back(doc.text_range(line.start, line.end));
    return lines;
}

// Lines break where a word processor breaks them: after blanks, after a hyphen (unless what follows
// keeps to it), before a tab, at a soft hyphen whose shown hyphen fits, after a slash past the
// first 65 characters of its word (a line that would end after an earlier one ends before the
// word); a word with none of these breaks where it stops fitting.
TEST_F(RichEditTest, LinesBreakAfterBlanksAndHyphensBeforeTabsAndAtSoftHyphens)
{
    const std::string l65(65, 'l');
    const struct {
        std::string text;
        std::string fitting;  // the part as wide as the line
        std::vector<std::string> lines;
    } cases[] = {
        {"Hyphenated-words-that-go", "Hyphenated-words-th", {"Hyphenated-words-", "that-go"}},
        {"aaaa bbbbbb-cccc", "aaaa bbbbbb-cc", {"aaaa bbbbbb-", "cccc"}},
        {"aaaa 614-555-0199", "aaaa 614-55", {"aaaa 614-", "555-0199"}},
        // A hyphen that does not fit goes on with its word.
        {"aaaa bbbbbb-cccc", "aaaa bbbbbb", {"aaaa ", "bbbbbb-cccc"}},
        // Closing punctuation, quotes and another hyphen keep to the hyphen before them.
        {"aaaa bbb-.cccc", "aaaa bbb-.c", {"aaaa ", "bbb-.cccc"}},
        {"aaaa bbb-)cccc", "aaaa bbb-)c", {"aaaa ", "bbb-)cccc"}},
        {"aaaa bbb--cccc", "aaaa bbb--c", {"aaaa bbb--", "cccc"}},
        {"aaaa bbb--cccc", "aaaa bbb-", {"aaaa ", "bbb--cccc"}},
        // A tab starts the next line when its stop or the word after it does not fit.
        {"Tabs:\tT1\tT2\tT14", "Tabs:\tT1\tT2\tT1", {"Tabs:\tT1\tT2", "\tT14"}},
        {"Tabs:\tT1\tT2\tT14", "Tabs:\tT1\tT2", {"Tabs:\tT1\tT2", "\tT14"}},
        {"Tabs:\tT1\t\tT2", "Tabs:\tT1\t", {"Tabs:\tT1\t", "\tT2"}},
        // A soft hyphen is a place to break when the hyphen shown there fits.
        {"aaaa QT\xAD"
         "AX\xAD"
         "GZW",
            "aaaa QT\xAD"
            "AX-",
            {"aaaa QT\xAD"
             "AX\xAD",
                "GZW"}},
        {"aaaa QT\xAD"
         "AX\xAD"
         "GZW",
            "aaaa QT\xAD"
            "AX",
            {"aaaa QT\xAD",
                "AX\xAD"
                "GZW"}},
        // No place to break: the word is cut where it stops fitting.
        {"abcdefghijklmnop", "abcdefgh", {"abcdefgh", "ijklmnop"}},
        // A word with a slash goes whole to the next line, past its hyphens too, unless the
        // character after the slash does not fit, where the line ends at the place before it.
        {"aaaa lb/hr", "aaaa lb/h", {"aaaa ", "lb/hr"}},
        {"aaaa cu-ft/min", "aaaa cu-ft/m", {"aaaa ", "cu-ft/min"}},
        {"aaaa cu-ft/min", "aaaa cu-ft/", {"aaaa cu-", "ft/min"}},
        {"alpha/beta", "alpha/be", {"alpha/be", "ta"}},
        // Past the first 65 characters of the word, a slash ends a line.
        {"aaaa " + l65 + "/ll", "aaaa " + l65 + "/l", {"aaaa " + l65 + "/", "ll"}},
        {"aaaa l" + l65 + "/l/ll", "aaaa l" + l65 + "/l/", {"aaaa l" + l65 + "/", "l/ll"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines_where_fits(backend().measuring_surface(), c.text, c.fitting), c.lines) << c.text;
    }
}

TEST_F(RichEditTest, TheKeptScreenLayoutMatchesAFreshOneAfterEveryEdit)
{
    edit->set_formatting_rect(Rect{0, 0, 100, 400});
    ParagraphFormatChange centre;
    centre.alignment = PFA_CENTER;
    ParagraphFormatChange indented;
    indented.start_indent = 360;
    const std::vector<std::function<void()>> edits = {
        [&] { append("Title line\r\nfirst paragraph of words\r\nsecond"); },
        [&] {
            edit->select(3, 3);
            edit->set_selection_paragraph_format(centre);
        },
        [&] { append("\tmore words to wrap here\r\n"); },
        [&] {
            edit->select(12, 30);
            edit->replace_selection("");
        },  // joins two paragraphs
        [&] {
            edit->select(0, 5);
            edit->set_selection_char_format(font_change(26, true));
        },
        [&] {
            edit->select(edit->length(), edit->length());
            edit->set_selection_paragraph_format(indented);
        },
        [&] {
            edit->select(2, 2);
            edit->replace_selection("\r\n\r\n");
        },
        [&] { edit->set_text("short"); },
    };
    for (std::size_t step = 0; step < edits.size(); ++step) {
        edits[step]();
        const RichTextLayout fresh(edit->document(), backend().measuring_surface(), 100);
        for (int p = 0; p <= edit->length(); ++p) {
            ASSERT_EQ(edit->position_from_char(p), fresh.position_of(p)) << "step " << step << " position " << p;
            ASSERT_EQ(edit->line_from_char(p), fresh.line_of(p)) << "step " << step << " position " << p;
        }
    }
}

// A device that would measure every character 20 pixels wide and 30 high.
class WideSurface : public headless::RecordingSurface {
public:
    TextMetric text_metrics(const LogFont&) const override { return {30, 25, 5, 0, 0, 20, 20}; }
    int text_width(const LogFont&, std::string_view text) const override { return 20 * static_cast<int>(text.size()); }
};

// A device that keeps the texts drawn with the places their characters were given.
class PlacingSurface : public headless::RecordingSurface {
public:
    struct Placed {
        Point at;
        std::string text;
        std::vector<int> offsets;
    };
    void draw_placed_text(
        Point at, std::string_view text, const LogFont&, Colour, const std::vector<int>& offsets) override
    {
        placed.push_back({at, std::string(text), offsets});
    }
    std::vector<Placed> placed;
};

// Drawn, every character of rich text is given the place its layout measured (a screen's fonts
// may advance otherwise); a soft hyphen inside a line is not drawn and takes no place.
TEST_F(RichEditTest, EveryCharacterDrawnIsPlacedWhereTheLayoutPutIt)
{
    append("Flow\xADmeter calibrated\r\n\tat 70.000 degrees F");
    edit->select(0, 4);
    edit->set_selection_char_format(font_change(16, true));
    PlacingSurface device;
    DeviceContext dc(device);
    const RichTextLayout layout(edit->document(), device, 675);
    edit->format_range(dc, Rect{0, 0, 675 * 15, 900 * 15}, 0, -1, true);
    std::string drawn;
    for (const PlacingSurface::Placed& piece : device.placed) {
        ASSERT_EQ(piece.offsets.size(), piece.text.size()) << piece.text;
        drawn += piece.text;
    }
    EXPECT_EQ(drawn, "Flowmeter calibratedat 70.000 degrees F");
    // Position by position, skipping the soft hyphen, the paragraph break and the tab.
    std::size_t piece = 0;
    std::size_t character = 0;
    for (int p = 0; p < edit->length(); ++p) {
        const char c = edit->document().char_at(p);
        if (c == RichText::soft_hyphen_char || c == '\t' || p == 21)
            continue;
        ASSERT_LT(piece, device.placed.size()) << p;
        if (character == device.placed[piece].text.size()) {
            ++piece;
            character = 0;
            ASSERT_LT(piece, device.placed.size()) << p;
        }
        const PlacingSurface::Placed& at = device.placed[piece];
        ASSERT_LT(character, at.text.size()) << p;
        ASSERT_EQ(at.text[character], c) << p;
        EXPECT_EQ(at.at.x + at.offsets[character], layout.position_of(p).x) << p;
        ++character;
    }
}

// Rich text is measured with its fonts' own metrics, not by the device, which gives only its
// resolution: any device of one resolution lays it out alike, each character as wide as its
// font's advance.
TEST_F(RichEditTest, LayoutMeasuresWithTheFontsNotWithTheDevice)
{
    append("Pipe ID\tWW");
    edit->select(0, 4);
    edit->set_selection_char_format(font_change(16, true));
    const RichTextLayout screen(edit->document(), backend().measuring_surface(), 675);
    const RichTextLayout wide(edit->document(), WideSurface(), 675);
    ASSERT_EQ(screen.lines().size(), 1u);
    for (int p = 0; p <= edit->length(); ++p)
        EXPECT_EQ(screen.position_of(p), wide.position_of(p)) << p;

    // "Pipe" in Arial bold 16 pt, " ID" in Arial 10 pt: each advance rounded to a pixel of 1/8640
    // inch (1920 and 1200 of them an em), 1366 + 569 + 1251 + 1139 and 569 + 569 + 1479 units of
    // 2048, and the sum on the screen's 96 pixels to the inch.
    const int pipe = 1281 + 533 + 1173 + 1068;
    const int id = 333 + 333 + 867;
    EXPECT_EQ(edit->position_from_char(4).x, 1 + (pipe * 96 + 4320) / 8640);
    EXPECT_EQ(edit->position_from_char(7).x, 1 + ((pipe + id) * 96 + 4320) / 8640);
    EXPECT_EQ(edit->position_from_char(8).x, 1 + 96);  // the tab goes on to the second stop
    // The line is as high as Arial 16 pt's cell: 19 pixels above the baseline and 5 below.
    EXPECT_EQ(screen.lines()[0].height, 24);
    EXPECT_EQ(screen.lines()[0].ascent, 19);
}

// A line holds what Writer puts on it, to the pixel of its reference device (six to a twip): a
// text area exactly as wide as the line's advances holds it, one a pixel narrower does not. In
// Arial 10 pt "a" is 667 pixels and the blank 333. Each case as Writer lays it out.
TEST_F(RichEditTest, ALineFitsItsTextAreaAsInWriterToAPixelOfItsReferenceDevice)
{
    const struct {
        int letters;  // in each word
        int words;
        int width_twips;
        std::size_t lines;
    } cases[] = {
        {26, 3, 8782, 1},  // 52692 pixels: the area's exactly
        {26, 3, 8781, 2},  // 6 over
        {40, 2, 8949, 1},  // 53693: 1 under
        {41, 2, 9171, 2},  // 55027: 1 over
        {41, 2, 9172, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width_twips);
        std::string text;
        for (int w = 0; w < c.words; ++w)
            text += (w > 0 ? " " : "") + std::string(static_cast<std::size_t>(c.letters), 'a');
        RichText doc;
        doc.replace(0, 0, text, CharFormat{});
        for (int pixels_per_inch : {72, 96, 600}) {
            const headless::RecordingSurface device({.pixels_per_inch_x = pixels_per_inch});
            const RichTextLayout layout(doc, device, RichTextLayout::WidthTwips{c.width_twips});
            EXPECT_EQ(layout.lines().size(), c.lines) << pixels_per_inch;
        }
    }
}

TEST_F(RichEditTest, TypingInsertsAtTheCaretUnlessReadOnly)
{
    edit->set_text("Notes");
    EXPECT_EQ(edit->selection_start(), 0);
    driver::click(*edit);
    driver::press(VK_END);
    driver::type("!\r2\b3");
    EXPECT_EQ(edit->text(), "Notes!\r\n3");
    edit->set_style(edit->style() | ES_READONLY);
    driver::type("x");
    EXPECT_EQ(edit->text(), "Notes!\r\n3");
}

// The preview's view: the control 432 high inside its border, the text laid out from y 2.
TEST_F(RichEditTest, TheViewFollowsTheCaretAndScrollsByScrollBarAndWheel)
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    edit->set_text(text + "last line");
    edit->set_focus();
    const int lines = 101;
    ASSERT_EQ(edit->line_count(), lines);
    const int line_height = edit->position_from_char(7).y - 2;  // "line 2", after "line 1" and its break
    const int page = (431 - 2) / line_height;  // whole lines in the view
    ASSERT_GT(line_height, 0);
    ScrollBar bar = edit->vertical_scroll_bar();
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.page, page);
    EXPECT_EQ(bar.maximum, lines - page);
    EXPECT_EQ(edit->scroll_bar_rect(), (Rect{777 - 1 - 16, 1, 777 - 1, 431}));
    driver::run_until_idle();
    std::string shown = backend().drawn_text(*edit);
    EXPECT_EQ(shown.substr(0, 14), "line 1\nline 2\n");
    EXPECT_EQ(shown.find("last line"), std::string::npos);

    // Ctrl+End shows the last line, and what is typed there.
    driver::press_with_control(VK_END);
    EXPECT_EQ(edit->caret(), edit->length());
    EXPECT_EQ(edit->first_visible_line(), lines - page);
    driver::type("!");
    driver::run_until_idle();
    shown = backend().drawn_text(*edit);
    EXPECT_EQ(shown.substr(shown.size() - 10), "last line!");
    EXPECT_EQ(shown.substr(0, 8), "line " + std::to_string(lines - page + 1) + "\n");
    const Rect caret = edit->caret_rect();
    EXPECT_GT(caret.left, 1);  // after "last line!"
    EXPECT_EQ(caret.top, 2 + (page - 1) * line_height);
    EXPECT_EQ(caret.height(), line_height);

    // The keys move the caret and bring it into the view; the view keeps still while it can.
    struct Key {
        int key;
        bool control;
        int caret_line;
        int first;
    };
    const Key keys[] = {{VK_HOME, true, 0, 0}, {VK_DOWN, false, 1, 0}, {VK_NEXT, false, 1 + page, page},
        {VK_NEXT, false, 1 + 2 * page, 2 * page}, {VK_PRIOR, false, 1 + page, page}, {VK_UP, false, page, page},
        {VK_UP, false, page - 1, page - 1}, {VK_PRIOR, false, 0, 0}, {VK_END, true, lines - 1, lines - page},
        {VK_NEXT, false, lines - 1, lines - page}, {VK_DOWN, false, lines - 1, lines - page}};
    for (const Key& k : keys) {
        if (k.control) {
            driver::press_with_control(k.key);
        } else {
            driver::press(k.key);
        }
        EXPECT_EQ(edit->line_from_char(edit->caret()), k.caret_line) << k.key;
        EXPECT_EQ(edit->first_visible_line(), k.first) << k.key;
    }

    // The wheel and the scroll bar move the view alone; typing brings the caret back into it.
    driver::press_with_control(VK_HOME);
    driver::press(VK_DOWN);
    driver::wheel(*edit, 5);
    EXPECT_EQ(edit->first_visible_line(), 5 * wheel_scroll_lines);
    EXPECT_TRUE(edit->caret_rect().is_empty());
    driver::type("x");
    EXPECT_EQ(edit->first_visible_line(), 1);
    EXPECT_EQ(edit->text().substr(0, 9), "line 1\r\nx");
    struct Scroll {
        int code;
        int position;
        int first;
    };
    const Scroll scrolls[] = {{SB_BOTTOM, 0, lines - page}, {SB_LINEUP, 0, lines - page - 1},
        {SB_THUMBPOSITION, 10, 10}, {SB_PAGEDOWN, 0, 10 + page}, {SB_PAGEUP, 0, 10}, {SB_LINEDOWN, 0, 11},
        {SB_TOP, 0, 0}, {SB_THUMBPOSITION, 500, lines - page}};
    for (const Scroll& s : scrolls) {
        driver::scroll(*edit, SB_VERT, s.code, s.position);
        EXPECT_EQ(edit->first_visible_line(), s.first) << s.code;
    }
    bar = edit->vertical_scroll_bar();
    EXPECT_EQ(bar.position, lines - page);

    // A shorter text keeps the view within it; a new text starts at its top.
    edit->select(40, edit->length());
    edit->replace_selection("");
    EXPECT_EQ(edit->first_visible_line(), 0);
    edit->set_text(text);
    EXPECT_EQ(edit->first_visible_line(), 0);
}

TEST_F(RichEditTest, UpAndDownKeepTheColumnHomeEndAndClicksPlaceTheCaret)
{
    // The first and the last line alike, so a column stands at one place on both in any font.
    edit->set_text("a long line here!\r\nab\r\na long line here!");
    const int second = 18;  // "ab", after the break (one position)
    const int third = 21;
    driver::click(*edit, edit->position_from_char(10));
    EXPECT_EQ(edit->caret(), 10);
    EXPECT_TRUE(edit->has_focus());
    struct Key {
        int key;
        int caret;
    };
    const Key keys[]
        = {{VK_DOWN, second + 2}, {VK_DOWN, third + 10}, {VK_UP, second + 2}, {VK_UP, 10}, {VK_END, 17}, {VK_HOME, 0},
            {VK_DOWN, second}, {VK_RIGHT, second + 1}, {VK_END, second + 2}, {VK_RIGHT, third}, {VK_LEFT, second + 2}};
    for (const Key& k : keys) {
        driver::press(k.key);
        EXPECT_EQ(edit->caret(), k.caret) << k.key;
    }
    driver::click(*edit, {700, edit->position_from_char(third).y + 3});  // beyond the line's end
    EXPECT_EQ(edit->caret(), edit->length());
    driver::click(*edit, {1, 400});  // below the text: its last line
    EXPECT_EQ(edit->caret(), third);
}

// The page loop of a print: render, and go on from the first position not printed.
std::vector<std::string> print_pages(headless::HeadlessBackend& backend, const RichEdit& edit, int margin_twips)
{
    backend.answer_print_dialog(true);
    PrintDialog dialog;
    dialog.show(nullptr);
    PrinterDc& dc = *dialog.dc();
    const Rect page{margin_twips, margin_twips,
        dc.device_caps(HORZRES) * 1440 / dc.device_caps(LOGPIXELSX) - margin_twips,
        dc.device_caps(VERTRES) * 1440 / dc.device_caps(LOGPIXELSY) - margin_twips};
    dc.start_document("KORVANDE");
    dc.start_page();
    int start = 0;
    const int n = edit.length();
    while (start < n) {
        const int next = edit.format_range(dc, page, start, n, true);
        if (next <= start)
            break;  // nothing fitted: a page loop must stop
        start = next;
        if (start >= n)
            break;
        dc.end_page();
        dc.start_page();
    }
    dc.end_document();
    std::vector<std::string> pages;
    if (backend.print_jobs().empty()) {
        ADD_FAILURE() << "nothing was printed";
        return pages;
    }
    for (const auto& p : backend.print_jobs().back().pages)
        pages.push_back(p.text());
    return pages;
}

TEST_F(RichEditTest, PagesRenderOneAfterAnotherOnThePrinter)
{
    // 300 dpi, printable 8 by 2 inches; half-inch margins leave 1 inch of 300 pixels a page.
    backend().set_printer({2400, 600, 300, 300, 203, 51});
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "line " + std::to_string(i) + "\tcolumn\r\n";
    text += "last";
    edit->set_text(text);  // 10 pt at 300 dpi: 42 pixels a character height, 47 a line
    const auto pages = print_pages(backend(), *edit, 720);
    ASSERT_EQ(pages.size(), 6u);  // 6 lines of 47 pixels a page, 31 lines
    EXPECT_EQ(pages[0].substr(0, 21), "line 1 column\nline 2 ");
    EXPECT_EQ(pages[4].substr(0, 16), "line 25 column\nl");
    EXPECT_EQ(pages[5], "last");
    ASSERT_GE(backend().print_jobs().back().pages[0].ops.size(), 2u);
    const auto& first = backend().print_jobs().back().pages[0].ops[0];
    EXPECT_EQ(first.at, (Point{150, 150}));
    EXPECT_EQ(first.font.height, -42);
    EXPECT_EQ(backend().print_jobs().back().pages[0].ops[1].at.x, 150 + 150);  // the default stop, half an inch
}

// A soft hyphen takes no room and is not drawn, except at the end of a line that breaks there,
// where it is drawn as a hyphen and takes a hyphen's room.
TEST_F(RichEditTest, ASoftHyphenShowsOnlyWhereItsLineBreaks)
{
    const Surface& device = backend().measuring_surface();
    RichText plain;
    plain.replace(0, 0, "QTAXGZ end", CharFormat{});
    RichText soft;
    soft.replace(0, 0,
        "QT\xAD"
        "AX\xAD"
        "GZ end",
        CharFormat{});
    const RichTextLayout unbroken(soft, device, 1000);
    ASSERT_EQ(unbroken.lines().size(), 1u);
    EXPECT_EQ(unbroken.position_of(soft.length()).x, RichTextLayout(plain, device, 1000).position_of(10).x);
    EXPECT_FALSE(unbroken.lines()[0].hyphenated);

    // "QT" and its hyphen fit; "QTAX" does not.
    RichText qt_hyphen;
    qt_hyphen.replace(0, 0, "QT-", CharFormat{});
    const int hyphen_end = RichTextLayout(qt_hyphen, device, 1000).position_of(3).x;
    const RichTextLayout broken(soft, device, hyphen_end + 1);
    ASSERT_GE(broken.lines().size(), 2u);
    const RichTextLayout::Line& first = broken.lines()[0];
    EXPECT_TRUE(first.hyphenated);
    EXPECT_EQ(first.end, 3);
    EXPECT_EQ(first.x.back(), hyphen_end);
    ASSERT_EQ(first.fragments.size(), 1u);
    EXPECT_EQ(RichTextLayout::Fragment::drawn_text(first.fragments[0].text, first.hyphenated), "QT-");
    EXPECT_EQ(RichTextLayout::Fragment::drawn_text(unbroken.lines()[0].fragments[0].text, false), "QTAXGZ end");

    // Printed: the soft hyphens nowhere but at the ends of the lines of a word cut at them.
    std::string word;
    for (int i = 0; i < 40; ++i)
        word += "Kali\xAD"
                "brier\xAD";
    edit->set_text(soft.text() + "\r\n" + word);
    backend().set_printer({2400, 3000, 300, 300, 203, 254});
    const std::vector<std::string> pages = print_pages(backend(), *edit, 720);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find('\xAD'), std::string::npos);
    std::vector<std::string> lines;
    std::istringstream in(pages[0]);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "QTAXGZ end");
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find('-'), i + 1 < lines.size() ? lines[i].size() - 1 : std::string::npos) << lines[i];
        std::string part = lines[i].substr(0, lines[i].find('-'));
        std::erase(part, ' ');  // a piece drawn on its own may stand apart in the recording
        joined += part;
    }
    std::string unhyphenated = word;
    std::erase(unhyphenated, '\xAD');
    EXPECT_EQ(joined, unhyphenated);
}

TEST_F(RichEditTest, ARangeThatFitsNowhereMakesNoProgress)
{
    edit->set_text("a line that cannot fit");
    backend().answer_print_dialog(true);
    PrintDialog dialog;
    dialog.show(nullptr);
    PrinterDc& dc = *dialog.dc();
    dc.start_document("KORVANDE");
    dc.start_page();
    EXPECT_EQ(edit->format_range(dc, Rect{720, 720, 2000, 740}, 0, edit->length(), true), 0);
    EXPECT_EQ(edit->format_range(dc, Rect{720, 720, 700, 2000}, 0, edit->length(), true), 0);
    RichEdit empty(*window, 0, 0, 10, 10);
    EXPECT_EQ(empty.format_range(dc, Rect{720, 720, 9000, 9000}, 0, 0, true), 0);
    dc.end_document();
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    ASSERT_EQ(backend().print_jobs()[0].pages.size(), 1u);
    EXPECT_TRUE(backend().print_jobs()[0].pages[0].ops.empty());
}

// A page break ends its line and the page: the next page starts after it, and a word processor
// is asked for the same.
TEST_F(RichEditTest, APageBreakStartsTheNextPage)
{
    backend().set_printer({2400, 3000, 300, 300, 203, 254});
    edit->set_text("page one\r\nstill one\f\r\npage two");
    const auto pages = print_pages(backend(), *edit, 720);
    EXPECT_EQ(pages, (std::vector<std::string>{"page one\nstill one", "page two"}));
    EXPECT_EQ(edit->line_count(), 3);
    EXPECT_NE(edit->rtf().find("still one\\par\r\n\\pard\\pagebb"), std::string::npos) << edit->rtf();

    // Inside a paragraph, the text after the break starts the next page.
    edit->set_text("one\ftwo");
    EXPECT_EQ(print_pages(backend(), *edit, 720), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(edit->line_from_char(4), 1);

    // A line of nothing but the break ends a full page without a page of its own: 6 lines of 47
    // pixels fill the 300 of this one.
    backend().set_printer({2400, 600, 300, 300, 203, 51});
    edit->set_text("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\f\r\npage two");
    EXPECT_EQ(print_pages(backend(), *edit, 720), (std::vector<std::string>{"1\n2\n3\n4\n5\n6", "page two"}));
}

// A paragraph that keeps with the next, right before a line that does not fit on the page, goes on
// to the next page with that line, and so do the ones before it that keep with the next too; when
// they would leave the page empty they stay.
TEST_F(RichEditTest, ParagraphsThatKeepWithTheNextGoOnToTheNextPageWithIt)
{
    backend().set_printer({2400, 600, 300, 300, 203, 51});  // 6 lines a page
    const std::string text = "1\r\n2\r\n3\r\n4\r\nHeading\r\n\r\nrow 1\r\nrow 2";
    const auto keep = [&](int first_paragraph, int last_paragraph) {
        ParagraphFormatChange change;
        change.keep_with_next = true;
        // Up to the last one's break, so that an empty last one is held too.
        edit->select(
            edit->document().paragraph(first_paragraph).start, edit->document().paragraph(last_paragraph).end + 1);
        edit->set_selection_paragraph_format(change);
    };
    edit->set_text(text);
    EXPECT_EQ(print_pages(backend(), *edit, 720), (std::vector<std::string>{"1\n2\n3\n4\nHeading", "row 1\nrow 2"}));
    keep(4, 5);
    EXPECT_EQ(print_pages(backend(), *edit, 720), (std::vector<std::string>{"1\n2\n3\n4", "Heading\nrow 1\nrow 2"}));
    EXPECT_NE(edit->rtf().find("\\keepn"), std::string::npos);
    // Kept together, the whole page would go: it stays as it is.
    keep(0, 5);
    EXPECT_EQ(print_pages(backend(), *edit, 720), (std::vector<std::string>{"1\n2\n3\n4\nHeading", "row 1\nrow 2"}));
}

}  // namespace
}  // namespace platform::testing
