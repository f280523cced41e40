#include "platform/text_encoding.h"

#include <array>
#include <optional>

namespace platform {

namespace {

// The characters of the bytes 0x80 to 0x9F; the undefined codes keep their own number.
constexpr std::array<char32_t, 32> windows_1252_high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The byte of a character; none when Windows-1252 lacks it.
std::optional<unsigned char> byte_of(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < windows_1252_high.size(); ++i) {
        if (windows_1252_high[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    char32_t character = 0;
    std::size_t length = 0;  // 0: the byte at the start is no part of a UTF-8 character
};

// One character at the start of text, by the strict rules: no overlong forms, no surrogates,
// nothing above U+10FFFF.
Decoded decode_utf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

// UTF-8 to Windows-1252; a byte that is no part of a character stays itself when
// keep_stray_bytes, else becomes "?".
std::string to_windows_1252(std::string_view utf8, bool keep_stray_bytes)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = decode_utf8(utf8);
        if (d.length == 0) {
            out += keep_stray_bytes ? utf8[0] : '?';
            utf8.remove_prefix(1);
            continue;
        }
        const std::optional<unsigned char> byte = byte_of(d.character);
        out += byte ? static_cast<char>(*byte) : '?';
        utf8.remove_prefix(d.length);
    }
    return out;
}

}  // namespace

char32_t windows_1252_character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? windows_1252_high[byte - 0x80u] : byte;
}

bool is_undefined_in_windows_1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 && windows_1252_high[byte - 0x80u] == byte;
}

std::string utf8_from_windows_1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        append_utf8(out, windows_1252_character(static_cast<unsigned char>(c)));
    return out;
}

std::string windows_1252_from_utf8(std::string_view utf8) { return to_windows_1252(utf8, false); }

std::string file_name_for_display(std::string_view path) { return to_windows_1252(path, true); }

}  // namespace platform
