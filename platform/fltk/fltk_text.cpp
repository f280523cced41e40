#include "platform/fltk/fltk_text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <tuple>

#include "platform/fltk/visible_text.h"
#include "platform/font_metrics.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"

namespace platform::fltk {

std::string to_utf8(std::string_view text) { return utf8_from_windows_1252(text); }

std::string from_utf8(std::string_view utf8) { return windows_1252_from_utf8(utf8); }

namespace {

// The FLTK standard font of a family, for a system where fontconfig finds no face for it.
Fl_Font standard_face_of(const LogFont& font)
{
    std::string face;
    for (char c : font.face)
        face += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Fl_Font base = FL_HELVETICA;
    if (face.find("courier") != std::string::npos || face.find("mono") != std::string::npos) {
        base = FL_COURIER;
    } else if (face.find("times") != std::string::npos || face.find("serif") == 0) {
        base = FL_TIMES;
    }
    if (font.weight >= FW_SEMIBOLD)
        base += FL_BOLD;
    if (font.italic)
        base += FL_ITALIC;
    return base;
}

// The face that fontconfig gives for the name (Arial: Liberation Sans), the one the report's
// layout measures: registered with FLTK once, under a font number of its own.
Fl_Font face_of(const LogFont& font)
{
    const bool bold = font.weight >= FW_SEMIBOLD;
    const ScaledFont::Face& face = FontMetrics::shared().face(font.face, bold, font.italic);
    if (face.family.empty())
        return standard_face_of(font);
    static std::map<std::tuple<std::string, bool, bool>, Fl_Font> numbers;
    // FLTK keeps the name's address: the names live as long as the program.
    static std::deque<std::string> names;
    const auto key = std::make_tuple(face.family, bold, font.italic);
    if (const auto it = numbers.find(key); it != numbers.end())
        return it->second;
    // The first character of an FLTK font name is its style: plain, bold, italic or both.
    const char style = bold ? (font.italic ? 'P' : 'B') : (font.italic ? 'I' : ' ');
    names.push_back(style + face.family);
    const Fl_Font number = FL_FREE_FONT + static_cast<Fl_Font>(numbers.size());
    Fl::set_font(number, names.back().c_str());
    numbers.emplace(key, number);
    return number;
}

constexpr int default_size = 14;

// The size whose line height fits the cell height, found once per face and height.
Fl_Fontsize size_of(Fl_Font face, const LogFont& font)
{
    if (font.height < 0)
        return std::max(1, -font.height);
    if (font.height == 0)
        return default_size;
    static std::map<std::pair<Fl_Font, int>, Fl_Fontsize> sizes;
    const auto key = std::make_pair(face, font.height);
    if (const auto it = sizes.find(key); it != sizes.end())
        return it->second;
    Fl_Fontsize size = font.height;
    while (size > 1) {
        fl_font(face, size);
        if (fl_height() <= font.height)
            break;
        --size;
    }
    sizes[key] = size;
    return size;
}

}  // namespace

void select_font(const LogFont& font)
{
    const Fl_Font face = face_of(font);
    fl_font(face, size_of(face, font));
}

TextMetric measure_metrics(const LogFont& font)
{
    select_font(font);
    TextMetric tm;
    tm.height = fl_height();
    tm.descent = fl_descent();
    tm.ascent = tm.height - tm.descent;
    tm.internal_leading = std::max(0, tm.height - fl_size());
    tm.external_leading = 0;
    tm.average_char_width = std::max(1, static_cast<int>(fl_width('x') + 0.5));
    tm.max_char_width = std::max(1, static_cast<int>(fl_width('W') + 0.5));
    return tm;
}

int measure_width(const LogFont& font, std::string_view latin1)
{
    if (latin1.empty())
        return 0;
    select_font(font);
    return static_cast<int>(text_advance(to_utf8(latin1)) + 0.5);
}

}  // namespace platform::fltk
