#pragma once
#include <string>
#include <string_view>

#include "platform/font.h"

namespace platform::fltk {

// The program's texts are 8-bit (Latin-1); FLTK draws and types UTF-8.
std::string to_utf8(std::string_view latin1);
// Characters outside Latin-1 become '?'.
std::string from_utf8(std::string_view utf8);

// Selects the FLTK font that stands for a logical font on the current drawing device: on the
// screen the face fontconfig gives for its name (as FontMetrics measures it), on PostScript the
// standard font of its family (Arial Helvetica, Courier New Courier, Times Times); bold from
// weight 600, and the largest size whose line height fits a cell height, or the size of a
// character height.
void select_font(const LogFont& font);

// Measures with the fonts of select_font (no drawing device needed beyond an open display).
TextMetric measure_metrics(const LogFont& font);
int measure_width(const LogFont& font, std::string_view latin1);

}  // namespace platform::fltk
