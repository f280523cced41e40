#pragma once
#include <string>
#include <string_view>

namespace platform {

// The program's texts are 8-bit Windows-1252, as read and written; a toolkit that draws and
// types Unicode converts at its edge with these. The five codes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so that
// every byte comes back as itself.
std::string utf8_from_windows_1252(std::string_view text);
// The character of one byte.
char32_t windows_1252_character(unsigned char byte);
// True for the five bytes Windows-1252 leaves undefined.
bool is_undefined_in_windows_1252(unsigned char byte);
// A character Windows-1252 does not have, and a byte that is no part of a UTF-8 character,
// become "?".
std::string windows_1252_from_utf8(std::string_view utf8);

// A file name as the file system gives it (its bytes, UTF-8 on this system) as the program's
// text, for showing it: the name itself stays as it is for opening the file. A character
// Windows-1252 lacks becomes "?"; a byte that is not UTF-8 (a name written in another encoding)
// is kept.
std::string file_name_for_display(std::string_view path);

}  // namespace platform
