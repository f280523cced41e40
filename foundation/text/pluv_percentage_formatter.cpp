/*
 * Adds " %" after the base class's fixed field; a value that is not finite returns before any
 * formatting.
 */
#include "foundation/text/pluv_percentage_formatter.h"

#include <cmath>

namespace korvande {

PluvPercentageFormatter::PluvPercentageFormatter()
    : FormatDouble(6, 0, '\0')
{
}

std::string PluvPercentageFormatter::value_to_text(double v) const
{
    if (!std::isfinite(v))
        return {};
    return base_text(v) + " %";
}

}  // namespace korvande
