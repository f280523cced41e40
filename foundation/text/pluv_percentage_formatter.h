#pragma once

#include "foundation/text/format_double.h"

#include <string>

namespace korvande {

// A percentage in a field of six characters followed by " %", blanks kept: "   50. %" with the
// default 0 decimals, "  0.50 %" for 0.5 with 2 decimals. A value that is not finite gives the
// empty text, so that a cell without a value stays blank.
class PluvPercentageFormatter : public FormatDouble {
public:
    PluvPercentageFormatter();

    std::string value_to_text(double v) const override;
};

}  // namespace korvande
