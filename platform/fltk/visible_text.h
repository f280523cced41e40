#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fltk {

// Draws a text (UTF-8) with FLTK's current font and colour from x on the baseline, as fl_draw
// does, but only the characters that reach into the current clip. What lies outside the clip
// would not show anyway; a text of any length then costs only what shows of it, and no drawing
// request grows with it (the X server refuses one of a few hundred thousand characters, and
// Xlib ends the program).
void draw_visible_text(std::string_view utf8, int x, int baseline);

// The width of a text (UTF-8) in FLTK's current font: its characters' advances added up, as
// fl_draw places them. Unlike fl_width, whose X font metrics count in 16 bits, it holds for a
// text of any length.
double text_advance(std::string_view utf8);

// The advance of a character (a Unicode code point) in some font.
using CharacterAdvance = std::function<double(unsigned)>;

// The lines a text (UTF-8) takes when no line may be wider than width, its characters as wide as
// advance says: its own line ends stay, a line breaks at the last blank where its words fit, and a
// word wider than a line (a path, say) is cut after the last '/' or '\\' that leaves its part
// fitting, else after the last character that fits. The blanks where a line breaks go, however
// many there are: no line starts with one made by a break, and none is left empty by one. Every
// line holds at least one character but an empty line of the text itself.
std::vector<std::string> wrap_lines(std::string_view utf8, double width, const CharacterAdvance& advance);
// The same in FLTK's current font.
std::vector<std::string> wrap_lines(std::string_view utf8, double width);

}  // namespace platform::fltk
