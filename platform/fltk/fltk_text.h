#pragma once
#include <string>
#include <string_view>

#include "platform/font.h"

namespace platform::fltk {

// The program's texts are 8-bit Windows-1252; FLTK draws and types UTF-8. Characters that
// Windows-1252 lacks become '?'.
std::string to_utf8(std::string_view text);
std::string from_utf8(std::string_view utf8);

// Selects the FLTK font that stands for a logical font on the screen: the face fontconfig gives
// for its name (as FontMetrics measures it); bold from weight 600, and the largest size whose
// line height fits a cell height, or the size of a character height.
void select_font(const LogFont& font);

// Measures with the fonts of select_font (no drawing device needed beyond an open display).
TextMetric measure_metrics(const LogFont& font);
int measure_width(const LogFont& font, std::string_view latin1);

}  // namespace platform::fltk
