#pragma once
#include <cstdint>
#include <string>

#include "platform/win32_constants.h"

namespace platform {

// What a font is asked for: the fields of a Win32 LOGFONT that the program sets, with Win32's
// meanings. height > 0 asks for a cell height, height < 0 for a character height
// (cell height without internal leading), 0 for the device's default.
struct LogFont {
    int height = 0;
    int width = 0;  // average character width; 0 lets the device choose
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int charset = ANSI_CHARSET;
    std::string face;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Measures of a font on one device, in device pixels.
struct TextMetric {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int average_char_width = 0;
    int max_char_width = 0;
};

// A font made once and selected into device contexts; it never changes.
class Font {
public:
    explicit Font(LogFont log_font)
        : log_font_(std::move(log_font))
    {
    }
    const LogFont& log_font() const { return log_font_; }

    // The device's default font, used by controls and device contexts that were given none.
    static const Font& system_font();

private:
    LogFont log_font_;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr int PS_SOLID = 0;

class Pen {
public:
    Pen(int style, int width, Colour colour)
        : style_(style)
        , width_(width)
        , colour_(colour)
    {
    }
    int style() const { return style_; }
    int width() const { return width_; }
    Colour colour() const { return colour_; }

    // Solid, 1 pixel, black: what a device context draws with until another pen is selected.
    static const Pen& black_pen();

private:
    int style_;
    int width_;
    Colour colour_;
};

}  // namespace platform
