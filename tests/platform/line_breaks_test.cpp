// Where a line may end, checked row by row against LibreOffice Writer 7.4: each row's text was
// converted to PDF by Writer with the text pushed against the margin at each place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/line_breaks.h"

namespace platform {

// A failure shows a place as its mark in the rows.
void PrintTo(LineBreak kind, std::ostream* out)
{
    *out << (kind == LineBreak::allowed ? "|" : kind == LineBreak::before_word ? "^" : ".");
}

namespace testing {
namespace {

// A row's text with "|" where a line may end and "^" where a line that would end there ends
// before the word instead; the text is the row without them. Its end ends a line too.
struct Marked {
    std::string text;
    std::vector<LineBreak> breaks;
};

Marked unmark(const std::string& marked)
{
    Marked m{"", {LineBreak::none}};
    for (char c : marked) {
        if (c == '|') {
            m.breaks.back() = LineBreak::allowed;
        } else if (c == '^') {
            m.breaks.back() = LineBreak::before_word;
        } else {
            m.text += c;
            m.breaks.push_back(LineBreak::none);
        }
    }
    m.breaks.back() = m.text.empty() ? LineBreak::none : LineBreak::allowed;
    return m;
}

TEST(LineBreaksTest, LinesEndWhereWriterEndsThem)
{
    const std::string l64(64, 'l');
    const std::string rows[] = {
        // Blanks: after the last of a run, not before a "!" that follows one.
        "E01 |alpha",
        "two  |blanks",
        "word !|word",
        // Dashes, "!", "?" and the ellipsis end a line after them; the em dash before it too.
        "E01 |alpha\x96|alpha\x96|alpha",
        "alpha|\x97|alpha|\x97|alpha",
        "word!|word?|word\x85|word",
        // A slash ends a line only after the first 65 characters of its word: before, the word
        // goes whole to the next line, its hyphens too; not before digits.
        "lb/^hr",
        "cu-|ft/^min",
        "alpha/^alpha/^alpha",
        "http://^www.example.com/^flow/^meters",
        "1/2",
        l64 + "/^l",
        "l" + l64 + "/|l",
        "E01 |" + l64 + "/^l",
        "E01\t" + l64 + "/^l",
        "l" + l64 + "/|l/|l",
        // After a backslash, before letters, digits and brackets; a closing brace holds to the letters
        // and digits after it.
        "x\\|y",
        "x\\|1",
        "x\\|(y",
        "x\\\\|y",
        "x\\-|y",
        "x\\/^y",
        "\\|xy",
        "ab}cdefgh",
        "ab}1x",
        "ab}|(x",
        "ab}-|x",
        // A hyphen: before a digit too, but not before closing punctuation.
        "FT-|2204",
        "well-|known",
        "word-)word",
        "word-,word",
        // Per cent, cent and per mille signs start a line after a letter; the degree sign is a letter.
        "alpha|%alpha",
        "alpha|\xA2"
        "alpha",
        "alpha|\x89"
        "alpha",
        "alpha.\xB0"
        "beta",
        "alpha\xB0(beta",
        // Brackets hold to the word inside them.
        "alpha( beta",
        "(alpha) |beta",
        // Tabs and soft hyphens are the layout's: nothing here, before or after them.
        "alpha\tbeta",
        "Mess\xADstelle",
    };
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        const Marked m = unmark(row);
        EXPECT_EQ(line_breaks(m.text), m.breaks);
    }
    EXPECT_EQ(line_breaks(""), std::vector<LineBreak>{LineBreak::none});
}

}  // namespace
}  // namespace testing
}  // namespace platform
