#pragma once
#include <string_view>
#include <vector>

namespace platform {

// What may happen before a character of a paragraph's text.
enum class LineBreak : unsigned char {
    none,  // the line goes on
    allowed,  // the line may end
    // The line may not end here (after a slash that ends the first 65 characters of its word or
    // fewer): a line whose last place to end would be here ends before the word, which goes on
    // whole to the next line, or, when the word starts the line, where the line is full.
    before_word,
};

// Where a line of a paragraph's text (Windows-1252 bytes) may end, as a word processor finds it:
// the Unicode line-breaking rules (through ICU's line break iterator), tailored where the word
// processor the program's saved reports are opened in breaks otherwise. Entry i tells whether a
// line may end before the character at i (0 < i < text's size); the first entry is none, the
// last (the text's end) allowed unless the text is empty.
//
// The layout decides the characters whose break depends on the room left itself: a blank may
// stand past the edge, a line ends before a tab and never right after one, and one that ends at a
// soft hyphen shows a hyphen that must fit. So entries after a tab, a soft hyphen or a page break
// are none here.
std::vector<LineBreak> line_breaks(std::string_view text);

}  // namespace platform
