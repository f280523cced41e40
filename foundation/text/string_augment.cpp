#include "foundation/text/string_augment.h"

namespace korvande {

// A width of zero or below leaves s unchanged; the test runs before the cast to size_t.
void StringAugment::pad(std::string& s, int width)
{
    if (width > 0 && s.size() < static_cast<std::size_t>(width))
        s.append(static_cast<std::size_t>(width) - s.size(), ' ');
}

}  // namespace korvande
