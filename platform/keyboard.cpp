/*
 * Maps a character to the virtual key and Shift state that type it on a US layout, and maps back
 * for the four keys that type a character by themselves.
 */
#include "platform/keyboard.h"

#include <cctype>
#include <string_view>

#include "platform/win32_constants.h"

namespace platform {

KeyStroke key_for_character(char c)
{
    // The ctype functions need a non-negative value for characters above 127.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\t')
        return {VK_TAB, false};
    if (c == '\r' || c == '\n')
        return {VK_RETURN, false};
    if (c == '\b')
        return {VK_BACK, false};
    if (c == ' ')
        return {VK_SPACE, false};
    if (std::isdigit(u))
        return {c, false};
    // A letter's key code is its uppercase ASCII code. 'a' gives ('A', no Shift) and 'A' gives
    // ('A', Shift).
    if (std::isalpha(u))
        return {std::toupper(u), std::isupper(u) != 0};
    constexpr std::string_view shifted_digits = ")!@#$%^&*(";
    // The position in the string is the digit whose key types the character with Shift: '@' at 2
    // gives key '2' with Shift.
    if (const auto at = shifted_digits.find(c); at != std::string_view::npos)
        return {'0' + static_cast<int>(at), true};
    struct Oem {
        char plain;
        char shifted;
        int key;
    };
    constexpr Oem oem[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189}, {'.', '>', 190},
        {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222}};
    for (const Oem& o : oem) {
        if (c == o.plain)
            return {o.key, false};
        if (c == o.shifted)
            return {o.key, true};
    }
    return {0xE5, false};  // a character the keyboard layout composes
}

char character_for_key(int virtual_key)
{
    switch (virtual_key) {
    case VK_TAB:
        return '\t';
    case VK_RETURN:
        return '\r';
    case VK_BACK:
        return '\b';
    case VK_SPACE:
        return ' ';
    default:
        // Letters, digits and punctuation are not mapped back.
        return 0;
    }
}

}  // namespace platform
