#include "foundation/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace korvande::number_text {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

template <class T>
bool reads_back_as(std::string_view text, T v, Reader read)
{
    const std::optional<double> value = read(text);
    // A double beyond the float range has no float to compare (its conversion is undefined).
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    return static_cast<T>(*value) == v;
}

// The shortest fixed-point text from which from_chars gives back exactly v.
template <class T>
std::string shortest_fixed_text(T v)
{
    // The longest fixed text of a double: 309 integer digits, or 1074 decimals, and a sign.
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

template <class T>
std::string exact_text_of(T v, std::string rounded, Reader read)
{
    if (!std::isfinite(v) || rounded.empty() || reads_back_as(rounded, v, read))
        return rounded;
    std::string text = shortest_fixed_text(v);
    // A float's shortest text is read as a double and then rounded to a float: should the two
    // roundings ever land elsewhere, the float's exact double value is taken.
    if constexpr (std::is_same_v<T, float>)
        if (!reads_back_as(text, v, read))
            text = shortest_fixed_text(static_cast<double>(v));
    return text;
}

}  // namespace

std::optional<double> read_double(std::string_view text)
{
    // The grammar is checked here rather than left to from_chars, which would accept "inf", "nan"
    // and a leading "+" differently; from_chars only converts a text already known to be good.
    std::size_t p = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    const std::size_t mantissa_start = p;

    // Order of magnitude of the mantissa's first non-zero digit, to tell an overflow from an
    // underflow when from_chars reports the value out of range.
    long long magnitude = 0;
    bool nonzero_seen = false;
    std::size_t digit_count = 0;
    while (p < n && is_digit(text[p])) {
        if (text[p] != '0')
            nonzero_seen = true;
        if (nonzero_seen)
            ++magnitude;
        ++digit_count;
        ++p;
    }
    if (p < n && text[p] == '.') {
        ++p;
        while (p < n && is_digit(text[p])) {
            if (!nonzero_seen) {
                if (text[p] != '0')
                    nonzero_seen = true;
                else
                    --magnitude;
            }
            ++digit_count;
            ++p;
        }
    }
    if (digit_count == 0)
        return std::nullopt;

    long long exponent = 0;
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        bool exponent_negative = false;
        if (p < n && (text[p] == '+' || text[p] == '-')) {
            exponent_negative = text[p] == '-';
            ++p;
        }
        if (p >= n || !is_digit(text[p]))
            return std::nullopt;
        constexpr long long saturation = 1'000'000'000LL;
        while (p < n && is_digit(text[p])) {
            if (exponent < saturation)
                exponent = exponent * 10 + (text[p] - '0');
            ++p;
        }
        if (exponent_negative)
            exponent = -exponent;
    }
    if (p != n)
        return std::nullopt;

    if (!nonzero_seen)
        return negative ? -0.0 : 0.0;

    // from_chars takes no leading "+"; it reads the mantissa and exponent as they stand.
    const char* first = text.data() + mantissa_start;
    const char* last = text.data() + n;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> read_integer(std::string_view text)
{
    std::size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (; p < text.size(); ++p) {
        if (!is_digit(text[p]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[p] - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string exact_text(double v, std::string rounded, Reader read)
{
    return exact_text_of(v, std::move(rounded), read);
}

std::string exact_text(float v, std::string rounded, Reader read) { return exact_text_of(v, std::move(rounded), read); }

}  // namespace korvande::number_text
