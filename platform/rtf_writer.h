#pragma once
#include <optional>
#include <string>

#include "platform/paper.h"
#include "platform/rich_text.h"

namespace platform {

// The document as RTF 1 text that word processors open: a font table of the faces used, then
// every paragraph with its alignment, indents, tab stops and whether it keeps with the next, and
// its runs with face, size, bold, italic and underline. Tabs are \tab; characters outside 7-bit
// ASCII are written as \'hh in the ANSI code page, never re-encoded. With a page, the document
// asks for its paper and its margin on every side, and every paragraph asks for exactly the line
// pitch that the page's layout gives its lines (that of its tallest font at the page's
// resolution), so that a word processor lays the lines and pages out as they are printed. Every
// paragraph's mark has the size of its break, so an empty paragraph is as high as in the layout.
// A page break that ends a paragraph's text starts the next paragraph on a new page.
std::string to_rtf(const RichText& text, std::optional<PageSetup> page = std::nullopt);

}  // namespace platform
