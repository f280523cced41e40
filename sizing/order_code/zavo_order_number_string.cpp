/*
 * Accepts empty text, or exactly eleven bytes with "C" at index 0 and "-" at index 7.
 */
#include "sizing/order_code/zavo_order_number_string.h"

namespace korvande {

bool ZavoOrderNumberString::is_valid_order_number(std::string_view text)
{
    if (text.empty())
        return true;
    return text.size() == 11 && text[0] == 'C' && text[7] == '-';
}

}  // namespace korvande
