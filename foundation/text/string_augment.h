#pragma once

#include <string>

namespace korvande {

struct StringAugment {
    // Appends blanks to s until it has at least width characters; a longer text is left as it is.
    static void pad(std::string& s, int width);
};

}  // namespace korvande
