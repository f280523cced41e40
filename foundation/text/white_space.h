#pragma once

#include <string>
#include <string_view>

namespace korvande {

// White space as the text files and the error log see it: blank, tab, line feed,
// vertical tab, form feed and carriage return. Fixed here rather than taken from
// <cctype>, whose answer depends on the locale.
constexpr bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The same text as a view into text, for comparisons that need no copy.
inline std::string_view view_without_trailing_white_space(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && is_white_space(text[end - 1]))
        --end;
    return text.substr(0, end);
}

inline std::string without_trailing_white_space(std::string_view text)
{
    return std::string(view_without_trailing_white_space(text));
}

inline std::string trimmed(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && is_white_space(text[begin]))
        ++begin;
    return without_trailing_white_space(text.substr(begin));
}

}  // namespace korvande
