/*
 * Reads tokens with read_integer, so out-of-range digits fail rather than wrap; items are written
 * with std::to_string.
 */
#include "foundation/text/space_delimited_integer_list.h"

#include "foundation/text/number_text.h"

namespace korvande {

bool SpaceDelimitedIntegerList::is_valid_number(std::string_view token) const
{
    return number_text::read_integer(token).has_value();
}

int SpaceDelimitedIntegerList::to_number(std::string_view token) const
{
    // Reached from the parse only after is_valid_number, so the 0 is not used there.
    return number_text::read_integer(token).value_or(0);
}

void SpaceDelimitedIntegerList::append_number(std::string& text, int number) const { text += std::to_string(number); }

}  // namespace korvande
