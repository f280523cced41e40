#pragma once
#include <string>

#include "platform/rich_text.h"

namespace platform {

// The document as RTF 1 text that word processors open: a font table of the faces used, then
// every paragraph with its alignment, indents and tab stops, and its runs with face, size,
// bold, italic and underline. Tabs are \tab; characters outside 7-bit ASCII are written as
// \'hh in the ANSI code page, never re-encoded.
std::string to_rtf(const RichText& text);

}  // namespace platform
