#pragma once

#include <optional>
#include <string_view>

namespace korvande::number_text {

// Reads a whole text as a decimal floating-point number: optional sign, digits with an optional
// "." and fraction (or "." and digits), optional exponent "e"/"E" with optional sign and digits.
// Nothing may come before or after it, not even white space. The reading never depends on the
// process locale. A text that is not such a number, or whose value is not finite ("1e999"), gives
// nothing; "inf", "nan" and hexadecimal forms are refused. A value too small for a double reads as
// zero of its sign.
std::optional<double> read_double(std::string_view text);

// Reads a whole text as an optional sign and decimal digits; nothing when the text is not of that
// form or the value lies outside the 32-bit signed range.
std::optional<int> read_integer(std::string_view text);

}  // namespace korvande::number_text
