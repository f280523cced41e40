#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/recording_surface.h"
#include "platform/rich_text_layout.h"
#include "platform/rtf_writer.h"

namespace platform::testing {
namespace {

// A strict reader of the RTF subset the writer uses: groups must balance, every control word
// must be one that word processors know for the job it does here, and the text comes out with
// the character and paragraph properties in force.
struct RtfReader {
    struct Char {
        char c;
        int font;
        int half_points;
        bool bold;
        bool italic;
        bool underline;
        int alignment;  // 'l', 'c', 'r'
    };
    std::string error;
    std::vector<std::string> fonts;
    std::vector<Char> chars;
    std::vector<std::vector<int>> paragraph_tabs{{}};
    struct Spacing {
        int line = 0;  // \sl: negative, exactly that many twips
        int multiple = 1;  // \slmult
        bool keep_with_next = false;
        friend bool operator==(const Spacing&, const Spacing&) = default;
    };
    std::vector<Spacing> paragraph_spacing{{}};

    std::map<std::string, int> document_values;  // \deftab, \margl, ...

    // Every \par ends a paragraph; text after the last one makes one more paragraph only when there
    // is some, as word processors read it.
    std::string text() const
    {
        std::string t;
        for (const Char& ch : chars)
            t += ch.c;
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0)
            t.resize(t.size() - 2);
        return t;
    }

    explicit RtfReader(const std::string& rtf)
    {
        struct State {
            bool font_table = false;
            int font = 0, half_points = 24;
            bool bold = false, italic = false, underline = false;
        };
        static const std::set<std::string> known
            = {"rtf", "ansi", "ansicpg", "deff", "fonttbl", "f", "fnil", "fcharset", "viewkind", "uc", "pard", "ql",
                "qc", "qr", "li", "ri", "fi", "tx", "fs", "b", "i", "ul", "ulnone", "par", "tab", "deftab", "paperw",
                "paperh", "margl", "margr", "margt", "margb", "kerning", "page", "pagebb", "sl", "slmult", "keepn"};
        if (rtf.rfind("{\\rtf1", 0) != 0) {
            error = "no {\\rtf1 header";
            return;
        }
        std::vector<State> stack;
        State s;
        int alignment = 'l';
        std::string font_name;
        bool closed = false;
        for (std::size_t i = 0; i < rtf.size() && error.empty(); ++i) {
            const char c = rtf[i];
            if (closed && c != '\r' && c != '\n')
                error = "text after the document's group";
            if (c == '{') {
                stack.push_back(s);
            } else if (c == '}') {
                if (stack.empty()) {
                    error = "unbalanced }";
                    break;
                }
                if (s.font_table && !stack.back().font_table) {
                } else if (s.font_table && !font_name.empty()) {
                    if (font_name.back() != ';')
                        error = "font name without ;";
                    fonts.push_back(font_name.substr(0, font_name.size() - 1));
                    font_name.clear();
                }
                s = stack.back();
                stack.pop_back();
                if (stack.empty())
                    closed = true;
            } else if (c == '\r' || c == '\n') {
            } else if (c == '\\') {
                if (i + 1 >= rtf.size()) {
                    error = "lone backslash";
                    break;
                }
                const char n = rtf[i + 1];
                if (std::islower(static_cast<unsigned char>(n))) {
                    std::size_t j = i + 1;
                    while (j < rtf.size() && std::islower(static_cast<unsigned char>(rtf[j])))
                        ++j;
                    const std::string word = rtf.substr(i + 1, j - i - 1);
                    std::size_t k = j;
                    if (k < rtf.size() && rtf[k] == '-')
                        ++k;
                    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                        ++k;
                    const bool has_value = k > j;
                    const int value = has_value ? std::stoi(rtf.substr(j, k - j)) : 1;
                    if (k < rtf.size() && rtf[k] == ' ')
                        ++k;
                    i = k - 1;
                    if (!known.count(word)) {
                        error = "unknown control word \\" + word;
                        break;
                    }
                    if (word == "fonttbl")
                        s.font_table = true;
                    else if (word == "f" && !s.font_table)
                        s.font = value;
                    else if (word == "fs")
                        s.half_points = value;
                    else if (word == "b")
                        s.bold = value != 0;
                    else if (word == "i")
                        s.italic = value != 0;
                    else if (word == "ul")
                        s.underline = true;
                    else if (word == "ulnone")
                        s.underline = false;
                    else if (word == "pard") {
                        alignment = 'l';
                        paragraph_tabs.back().clear();
                        paragraph_spacing.back() = {};
                    } else if (word == "sl")
                        paragraph_spacing.back().line = value;
                    else if (word == "slmult")
                        paragraph_spacing.back().multiple = value;
                    else if (word == "keepn")
                        paragraph_spacing.back().keep_with_next = true;
                    else if (word == "qc")
                        alignment = 'c';
                    else if (word == "qr")
                        alignment = 'r';
                    else if (word == "tx")
                        paragraph_tabs.back().push_back(value);
                    else if (word == "deftab" || word.rfind("marg", 0) == 0 || word.rfind("paper", 0) == 0)
                        document_values[word] = value;
                    else if (word == "page" || word == "pagebb")
                        // A break before the paragraph stands at its start.
                        chars.push_back({'\f', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                    else if (word == "kerning")
                        document_values[word] = value;
                    else if (word == "par") {
                        chars.push_back({'\r', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                        chars.push_back({'\n', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                        paragraph_tabs.emplace_back();
                        paragraph_spacing.emplace_back();
                    } else if (word == "tab") {
                        chars.push_back({'\t', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                    }
                } else if (n == '-') {
                    // The optional hyphen.
                    chars.push_back({'\xAD', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                    ++i;
                } else if (n == '\\' || n == '{' || n == '}') {
                    chars.push_back({n, s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                    ++i;
                } else if (n == '~') {
                    // A non-breaking blank, read as Windows-1252 has it.
                    chars.push_back({'\xA0', s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
                    ++i;
                } else if (n == '\'') {
                    const std::string hex = rtf.substr(i + 2, 2);
                    if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0]))
                        || !std::isxdigit(static_cast<unsigned char>(hex[1]))) {
                        error = "bad \\' escape";
                        break;
                    }
                    chars.push_back({static_cast<char>(std::stoi(hex, nullptr, 16)), s.font, s.half_points, s.bold,
                        s.italic, s.underline, alignment});
                    i += 3;
                } else {
                    error = std::string("unknown control symbol \\") + n;
                }
            } else if (s.font_table) {
                font_name += c;
            } else {
                chars.push_back({c, s.font, s.half_points, s.bold, s.italic, s.underline, alignment});
            }
        }
        if (error.empty() && !closed)
            error = "unclosed group";
    }
};

CharFormat format(const char* face, int points, bool bold = false)
{
    CharFormat f;
    f.face = face;
    f.height = points * 20;
    f.bold = bold;
    return f;
}

TEST(RtfTest, AReportLikeDocumentReadsBackWithFontsBoldTabsAndParagraphs)
{
    RichText doc;
    doc.replace(0, 0, "ZAVO", format("Arial", 26, true));
    doc.replace(4, 4, " RAZIZOVORE\r\n", format("Arial", 26, true));
    ParagraphFormatChange centre;
    centre.alignment = PFA_CENTER;
    doc.apply_paragraph_format(0, 0, centre);
    int at = doc.length();
    doc.replace(at, at, "Pressure:\t10.5\t{psia}\\\r\n", format("Arial", 10));
    ParagraphFormatChange left;
    left.alignment = PFA_LEFT;
    left.tab_stops = std::vector<int>{2880, 5040};
    doc.apply_paragraph_format(at, at, left);
    at = doc.length();
    doc.replace(at, at,
        "KEYWORD,VALUE 100\xB0"
        "F",
        format("Courier New", 12));
    doc.apply_char_format(at, at + 7, CharFormatChange{{}, {}, true, true, true, {}});

    const std::string rtf = to_rtf(doc);
    const RtfReader reader(rtf);
    ASSERT_EQ(reader.error, "") << rtf;
    EXPECT_EQ(reader.text(), doc.text());
    EXPECT_EQ(reader.fonts, (std::vector<std::string>{"Arial", "Courier New"}));
    ASSERT_EQ(reader.chars.size(), doc.text().size() + 2);  // and the last paragraph's mark
    const auto& z = reader.chars[0];
    EXPECT_EQ(z.half_points, 52);
    EXPECT_TRUE(z.bold);
    EXPECT_EQ(z.alignment, 'c');
    const auto& p = reader.chars[17];  // "P" of Pressure
    EXPECT_EQ(p.c, 'P');
    EXPECT_EQ(p.half_points, 20);
    EXPECT_FALSE(p.bold);
    EXPECT_EQ(p.alignment, 'l');
    EXPECT_EQ(reader.paragraph_tabs[1], (std::vector<int>{2880, 5040}));
    const std::size_t k = reader.text().find("KEYWORD");
    EXPECT_EQ(reader.chars[k].font, 1);
    EXPECT_TRUE(reader.chars[k].bold && reader.chars[k].italic && reader.chars[k].underline);
    EXPECT_FALSE(reader.chars[k + 7].bold);
    EXPECT_EQ(reader.chars[k + 7].half_points, 24);
    EXPECT_NE(rtf.find("\\'b0"), std::string::npos);
}

TEST(RtfTest, EmptyAndPlainDocumentsAreValid)
{
    for (const char* text : {"", "plain", "\r\n\r\n", "ends with an empty line\r\n", "a}b{c\\d\te"}) {
        RichText doc;
        doc.replace(0, 0, text, CharFormat{});
        const RtfReader reader(to_rtf(doc));
        EXPECT_EQ(reader.error, "") << text;
        EXPECT_EQ(reader.text(), doc.text()) << text;
        EXPECT_EQ(reader.fonts, std::vector<std::string>{"Arial"});
    }
}

// A soft hyphen is written as RTF's optional hyphen, which word processors show only where they
// break a line at it.
TEST(RtfTest, ASoftHyphenIsWrittenAsTheOptionalHyphen)
{
    RichText doc;
    doc.replace(0, 0,
        "QT\xAD"
        "AX\xAD"
        "GZ",
        CharFormat{});
    const std::string rtf = to_rtf(doc);
    EXPECT_NE(rtf.find("QT\\-AX\\-GZ"), std::string::npos) << rtf;
    const RtfReader reader(rtf);
    ASSERT_EQ(reader.error, "");
    EXPECT_EQ(reader.text(), doc.text());
}

// The layout's assumptions, stated for the word processor: tab stops every half inch, the paper
// and margins of the page when given, no pair kerning.
TEST(RtfTest, HalfInchDefaultTabsThePaperAndMarginsWhenGivenAndNoKerning)
{
    RichText doc;
    doc.replace(0, 0, "a\tb", CharFormat{});
    const RtfReader plain(to_rtf(doc));
    ASSERT_EQ(plain.error, "");
    EXPECT_EQ(plain.document_values, (std::map<std::string, int>{{"deftab", 720}, {"kerning", 0}}));
    const RtfReader printed(to_rtf(doc, PageSetup{a4_paper, 720}));
    ASSERT_EQ(printed.error, "");
    EXPECT_EQ(printed.document_values,
        (std::map<std::string, int>{{"deftab", 720}, {"kerning", 0}, {"paperw", 11906}, {"paperh", 16838},
            {"margb", 720}, {"margl", 720}, {"margr", 720}, {"margt", 720}}));
    EXPECT_EQ(printed.text(), "a\tb");
}

// A page break inside a paragraph's text stands where it is (\page). One that ends a paragraph's
// text starts the next paragraph's page instead (\pagebb, read here as a break at its start), so
// that no empty line of the paragraph's mark stands at the top of that page; a paragraph holding
// nothing but page breaks is no paragraph for the word processor, nor one at the end of the text.
TEST(RtfTest, APageBreakThatEndsAParagraphStartsTheNextOneWithoutAnEmptyLine)
{
    const struct {
        const char* text;
        const char* read;
        int paragraph_marks;
    } cases[] = {
        {"a\fb", "a\fb", 1},
        {"\fa\r\nb", "\fa\r\nb", 2},
        {"a\f\r\nb", "a\r\n\fb", 2},
        {"a\r\n\f\r\nb", "a\r\n\fb", 2},
        {"Order code:\tX\f\r\nPage 2\r\nCalibration", "Order code:\tX\r\n\fPage 2\r\nCalibration", 3},
        {"a\r\n\f", "a", 1},
        {"a\f", "a", 1},
    };
    for (const auto& c : cases) {
        RichText doc;
        doc.replace(0, 0, c.text, CharFormat{});
        const std::string rtf = to_rtf(doc);
        const RtfReader reader(rtf);
        ASSERT_EQ(reader.error, "") << c.text;
        EXPECT_EQ(reader.text(), c.read) << rtf;
        std::size_t marks = 0;
        for (std::size_t at = rtf.find("\\par"); at != std::string::npos; at = rtf.find("\\par", at + 1)) {
            if (rtf.compare(at, 5, "\\pard") != 0)
                ++marks;
        }
        EXPECT_EQ(marks, static_cast<std::size_t>(c.paragraph_marks)) << rtf;
    }
}

TEST(RtfTest, RunsOfBlanksAreWrittenBlankByBlank)
{
    RichText doc;
    doc.replace(0, 0, "Phone:   Fax:\t      Units  ", CharFormat{});
    const std::string rtf = to_rtf(doc);
    const RtfReader reader(rtf);
    ASSERT_EQ(reader.error, "");
    EXPECT_EQ(reader.text(), doc.text());
    EXPECT_NE(rtf.find("Phone: {} {} Fax:"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Units {} \\par"), std::string::npos) << rtf;
}

// The blanks that end a centred or right-aligned paragraph are written as non-breaking blanks, so
// that a word processor counts them when it aligns the line, as the layout does (a date with three
// blanks after it stands three blanks left of the margin); elsewhere blanks stay blanks.
TEST(RtfTest, BlanksThatEndAnAlignedParagraphAreNonBreaking)
{
    const struct {
        int alignment;
        const char* text;
        const char* read;
    } cases[] = {
        {PFA_RIGHT, "Date Printed:\t03/07/2001   ", "Date Printed:\t03/07/2001\xA0\xA0\xA0"},
        {PFA_CENTER, "  Title  ", "  Title\xA0\xA0"},
        {PFA_RIGHT, "   ", "\xA0\xA0\xA0"},
        {PFA_LEFT, "Units  ", "Units  "},
        {PFA_RIGHT, "No blank", "No blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RichText doc;
        doc.replace(0, 0, std::string(c.text) + "\r\nNext  ", CharFormat{});
        ParagraphFormatChange change;
        change.alignment = c.alignment;
        doc.apply_paragraph_format(0, 0, change);
        const std::string rtf = to_rtf(doc);
        const RtfReader reader(rtf);
        ASSERT_EQ(reader.error, "") << rtf;
        EXPECT_EQ(reader.text(), std::string(c.read) + "\r\nNext  ") << rtf;
    }
}

// With a page, every paragraph asks for exactly the line pitch the page's layout gives it at the
// page's resolution (Arial 10 point: 11 points on a print in points), that of its tallest font;
// an empty paragraph's mark has the size of its break, as the layout's empty line has. A
// paragraph that keeps with the next says so.
TEST(RtfTest, EveryParagraphHasTheExactPitchOfItsPrintedLinesAndEveryMarkItsSize)
{
    RichText doc;
    doc.replace(0, 0, "Customer Information\r\n", format("Arial", 16));
    doc.replace(doc.length(), doc.length(), "\r\nCustomer:\tAcme\r\n", format("Arial", 10));
    const int mixed = doc.length();
    doc.replace(mixed, mixed, "small ", format("Arial", 10));
    doc.replace(doc.length(), doc.length(), "BIG", format("Arial", 26, true));
    ParagraphFormatChange keep;
    keep.keep_with_next = true;
    doc.apply_paragraph_format(0, 1, keep);

    for (const int ppi : {72, 300}) {
        SCOPED_TRACE(ppi);
        const RtfReader reader(to_rtf(doc, PageSetup{a4_paper, 720, ppi}));
        ASSERT_EQ(reader.error, "");
        ASSERT_EQ(reader.paragraph_spacing.size(), 5u);  // four paragraphs, and after the last mark
        headless::RecordingSurface printer({2480, 3508, ppi, ppi, 210, 297});
        const RichTextLayout layout(doc, printer, 10000);
        ASSERT_EQ(layout.lines().size(), 4u);
        for (int p = 0; p < 4; ++p) {
            const int pitch = layout.lines()[static_cast<std::size_t>(p)].height * 1440 / ppi;
            EXPECT_EQ(reader.paragraph_spacing[static_cast<std::size_t>(p)], (RtfReader::Spacing{-pitch, 0, p == 0}))
                << "paragraph " << p;
        }
        if (ppi == 72) {
            EXPECT_EQ(reader.paragraph_spacing[2].line, -220);
        }
    }
    // The empty paragraph after the heading: its mark has the 10 points of its break.
    const RtfReader reader(to_rtf(doc, PageSetup{a4_paper, 720}));
    const std::size_t empty_mark = reader.text().find("\r\n\r\n") + 2;
    EXPECT_EQ(reader.chars[empty_mark].c, '\r');
    EXPECT_EQ(reader.chars[empty_mark].half_points, 20);
    // Without a page, a word processor spaces the lines as it likes.
    EXPECT_EQ(RtfReader(to_rtf(doc)).paragraph_spacing[2], (RtfReader::Spacing{0, 1, false}));
}

TEST(RtfTest, TheReaderRejectsWhatIsNotRtf)
{
    for (const char* bad : {"{\\rtf1 open", "{\\rtf1 a}}", "{\\rtf1 \\bogus x}", "plain", "{\\rtf1 \\'zz}"}) {
        EXPECT_NE(RtfReader(bad).error, "") << bad;
    }
}

}  // namespace
}  // namespace platform::testing
