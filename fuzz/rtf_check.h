#pragma once

// What every RTF the program writes must be, whatever text it holds.
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <string>

namespace rtf_check {

// RTF as a word processor reads it: every byte 7-bit, and the groups, "{" to "}" outside the
// escapes "\{", "\}" and "\\", balanced (none closed before it opened, all closed at the end);
// nothing but line ends after the outer group.
inline void check_rtf(std::string const& rtf)
{
    FUZZ_CHECK(!rtf.empty() && rtf.front() == '{');
    int depth = 0;
    for (std::size_t at = 0; at < rtf.size(); ++at) {
        unsigned char const c = static_cast<unsigned char>(rtf[at]);
        FUZZ_CHECK(c < 0x80);
        if (c == '\\') {
            ++at;  // the escaped character, or the first letter of a control word
            FUZZ_CHECK(at < rtf.size());
            FUZZ_CHECK(static_cast<unsigned char>(rtf[at]) < 0x80);
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}')
            FUZZ_CHECK(--depth >= 0);
        if (depth == 0)
            FUZZ_CHECK(rtf.find_first_not_of("\r\n", at + 1) == std::string::npos);
    }
    FUZZ_CHECK(depth == 0);
}

}  // namespace rtf_check
