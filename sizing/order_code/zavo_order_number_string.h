#pragma once

#include "foundation/data/business_string.h"

#include <string_view>

namespace korvande {

// The maker's work-order number: empty, or a "C", six digits, a hyphen and three digits
// ("C123456-789"). Only the length and the "C" and "-" are enforced.
class ZavoOrderNumberString : public BusinessString {
public:
    // Judges `text` alone, not this object's own text. Characters are bytes; blanks count.
    static bool is_valid_order_number(std::string_view text);
};

}  // namespace korvande
