#pragma once
#include <optional>
#include <string>

#include "platform/rich_text.h"

namespace platform {

// The document as RTF 1 text that word processors open: a font table of the faces used, then
// every paragraph with its alignment, indents and tab stops, and its runs with face, size,
// bold, italic and underline. Tabs are \tab; characters outside 7-bit ASCII are written as
// \'hh in the ANSI code page, never re-encoded. With page margins, the document asks for them on
// every side, so that a word processor lays the lines out as they are printed.
std::string to_rtf(const RichText& text, std::optional<int> page_margin_twips = std::nullopt);

}  // namespace platform
