/*
 * Filters, zero-pads and reads as an int the text of one phone-number part.
 */
#include "foundation/records/string_of_digits.h"

#include <algorithm>
#include <charconv>

namespace korvande {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void StringOfDigits::keep_only_digits()
{
    // For example, "a-1 2" becomes "12".
    std::erase_if(text_, [](char c) { return !is_digit(c); });
}

void StringOfDigits::pad_left_with_zeros(std::size_t width)
{
    // Width 4 on "7" gives "0007"; a text as long or longer stays as it is.
    if (text_.size() < width)
        text_.insert(0, width - text_.size(), '0');
}

int StringOfDigits::value() const
{
    if (text_.empty() || !std::all_of(text_.begin(), text_.end(), is_digit))
        return 0;
    int result = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), result);
    // Digits beyond the int range, such as eleven nines, give an error here and so 0.
    if (error != std::errc() || end != text_.data() + text_.size())
        return 0;
    return result;
}

}  // namespace korvande
