#pragma once
#include <string_view>
#include <vector>

namespace platform {

// Where a line of a paragraph's text (Windows-1252 bytes) may end, as a word processor finds it:
// the Unicode line-breaking rules (through ICU's line break iterator), tailored where the word
// processor the program's saved reports are opened in breaks otherwise. Entry i is true when a
// line may end before the character at i (0 < i < text's size); the first entry is false, the
// last (the text's end) true unless the text is empty.
//
// The layout decides the characters whose break depends on the room left itself: a blank may
// stand past the edge, a line ends before a tab and never right after one, and one that ends at a
// soft hyphen shows a hyphen that must fit. So entries after a tab, a soft hyphen or a page break
// are false here.
std::vector<bool> line_breaks(std::string_view text);

}  // namespace platform
