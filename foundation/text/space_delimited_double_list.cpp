/*
 * Reads tokens with read_double and writes each item in this object's own format, widened by
 * exact_text where that text would read back as another number.
 */
#include "foundation/text/space_delimited_double_list.h"

#include "foundation/text/number_text.h"

namespace korvande {

SpaceDelimitedDoubleList::SpaceDelimitedDoubleList(int initial_capacity)
    : SpaceDelimitedNumberList<double>(initial_capacity)
{
    set_decimals(2);
    disable_significant_digits();
    enable_braces();
    enable_trim();
    disable_thousands_separator();
}

bool SpaceDelimitedDoubleList::is_valid_number(std::string_view token) const
{
    return number_text::read_double(token).has_value();
}

double SpaceDelimitedDoubleList::to_number(std::string_view token) const
{
    // Reached from the parse only after is_valid_number accepted the token, so the 0.0 fallback is
    // not used there.
    return number_text::read_double(token).value_or(0.0);
}

void SpaceDelimitedDoubleList::append_number(std::string& text, double number) const
{
    text += number_text::exact_text(number, value_to_text(number));
}

}  // namespace korvande
