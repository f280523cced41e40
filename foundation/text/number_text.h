#pragma once

#include <optional>
#include <string>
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

// How a file's reader takes a number text: read_double, or FormattedDouble::read_text where the
// text may group thousands with ",".
using Reader = std::optional<double> (*)(std::string_view);

// The text of v that a file keeps: `rounded`, v in the file's usual rounded form, when `read` takes
// it back as exactly v; otherwise the shortest plain decimal that it does (no exponent, no
// thousands separator), a form every reader of the file takes. So a value never comes back from a
// file as another number (nor one that is not zero as zero), and a value read from a file in its
// usual form is written back in the same bytes. A value that is not finite, or has no text (an
// empty `rounded`: a measure without a value), keeps `rounded`.
std::string exact_text(double v, std::string rounded, Reader read = read_double);
// The same for a value kept in single precision: the text reads back as the same float.
std::string exact_text(float v, std::string rounded, Reader read = read_double);

}  // namespace korvande::number_text
