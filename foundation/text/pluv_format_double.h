#pragma once

#include "foundation/text/format_double.h"

#include <string>

namespace korvande {

// The formatter behind every number the program shows, stores or prints. By default it shows five
// significant digits in a field of nine ("1,234.5", "0.50000", "12,346."), with "," between
// thousands, and trims the blanks of the field. With significant digits disabled it writes a fixed
// number of decimals.
class PluvFormatDouble : public FormatDouble {
public:
    PluvFormatDouble();

    // With significant digits on, the decimals are chosen from the unrounded value before the
    // text is made and stay in decimals() afterwards.
    std::string value_to_text(double v) const override;

    int significant_digits() const { return significant_digits_; }
    bool uses_significant_digits() const { return significant_digits_ > 0; }
    // Also sets the width to n + 4. n is kept within 0 .. max_decimals - 2.
    void set_significant_digits(int n);
    void disable_significant_digits() { significant_digits_ = 0; }

    bool trim_enabled() const { return trim_enabled_; }
    void enable_trim() { trim_enabled_ = true; }

private:
    void adjust_decimals(double v) const;
    void set_decimals_for(double v) const;

    int significant_digits_ = 5;
    bool trim_enabled_ = true;
};

}  // namespace korvande
