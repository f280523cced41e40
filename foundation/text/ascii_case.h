#pragma once

#include <string>
#include <string_view>

namespace korvande {

// Upper case for the letters a to z only: 8-bit bytes above 127 stay as they are,
// whatever the locale says.
inline std::string upper_case(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

}  // namespace korvande
