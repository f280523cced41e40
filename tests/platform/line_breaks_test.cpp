// Where a line may end, checked row by row against LibreOffice Writer 7.4: each row's text was
// converted to PDF by Writer with the text pushed against the margin at each place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line_breaks.h"

namespace platform::testing {
namespace {

// A row's text with "|" where a line may end; the text is the row without them. Its end ends a
// line too.
struct Marked {
    std::string text;
    std::vector<bool> breaks;
};

Marked unmark(const std::string& marked)
{
    Marked m{"", {false}};
    for (char c : marked) {
        if (c == '|') {
            m.breaks.back() = true;
        } else {
            m.text += c;
            m.breaks.push_back(false);
        }
    }
    m.breaks.back() = !m.text.empty();
    return m;
}

TEST(LineBreaksTest, LinesEndWhereWriterEndsThem)
{
    const char* const rows[] = {
        // Blanks: after the last of a run, not before a "!" that follows one.
        "E01 |alpha",
        "two  |blanks",
        "word !|word",
        // Dashes, slashes, "!", "?" and the ellipsis end a line after them; the em dash before it too.
        "E01 |alpha\x96|alpha\x96|alpha",
        "alpha/|alpha/|alpha",
        "alpha|\x97|alpha|\x97|alpha",
        "word!|word?|word\x85|word",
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
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        const Marked m = unmark(row);
        EXPECT_EQ(line_breaks(m.text), m.breaks);
    }
    EXPECT_EQ(line_breaks(""), std::vector<bool>{false});
}

}  // namespace
}  // namespace platform::testing
