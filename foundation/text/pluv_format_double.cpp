/*
 * Picks, for each value, the decimals that show a fixed count of significant digits, then formats
 * through the base class's field and trims its blanks.
 */
#include "foundation/text/pluv_format_double.h"

#include <algorithm>
#include <cmath>

namespace korvande {

PluvFormatDouble::PluvFormatDouble()
    : FormatDouble(9, 3, ',')
{
}

void PluvFormatDouble::set_significant_digits(int n)
{
    significant_digits_ = std::clamp(n, 0, max_decimals - 2);
    set_width(significant_digits_ + 4);
}

void PluvFormatDouble::adjust_decimals(double v) const
{
    // Shortcut: the current decimals still fit when v has as many integer digits as before.
    const int d = decimals();
    const int k = significant_digits_ - d - 1;
    const double magnitude = std::fabs(v);
    // When |v| lies in [10^k, 10^(k+1)), set_decimals_for would pick d again, so the search is
    // skipped while d still fits the field.
    if (d <= width() - 2 && power_of_ten(k) <= magnitude && magnitude < power_of_ten(k + 1))
        return;
    set_decimals_for(v);
}

void PluvFormatDouble::set_decimals_for(double v) const
{
    const double magnitude = std::fabs(v);
    const int last = width() - 2;
    // Takes the first j with 10^(digits-1-j) <= |v|: with 5 digits, 1234.5 fails j=0 (10000) and
    // passes j=1, giving one decimal; 0.5 first passes at j=5.
    for (int j = 0; j <= last; ++j) {
        if (power_of_ten(significant_digits_ - 1 - j) <= magnitude) {
            store_decimals(j);
            return;
        }
    }
    // Zero, or a value too small for the field.
    store_decimals(last);
}

std::string PluvFormatDouble::value_to_text(double v) const
{
    if (!std::isfinite(v))
        return {};
    if (significant_digits_ > 0)
        adjust_decimals(v);
    std::string text = base_text(v);
    if (trim_enabled_) {
        const auto first = text.find_first_not_of(' ');
        // A field of only blanks gives the empty text.
        if (first == std::string::npos)
            return {};
        text.erase(0, first);
        text.erase(text.find_last_not_of(' ') + 1);
    }
    return text;
}

}  // namespace korvande
