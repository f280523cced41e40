#include "foundation/text/format_double.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

static_assert(std::numeric_limits<double>::is_iec559, "the number texts rely on IEEE 754 doubles");

namespace korvande {

namespace {

constexpr int smallest_power = -330;
constexpr int largest_power = 330;

// Correctly rounded decimal constants, read once: 10^k, and the half unit 5 x 10^-(d+1) that
// rounds the last shown decimal.
struct DecimalTables {
    std::array<double, largest_power - smallest_power + 1> powers{};
    std::array<double, FormatDouble::max_decimals + 1> half_units{};

    DecimalTables()
    {
        for (int k = smallest_power; k <= largest_power; ++k)
            powers[static_cast<std::size_t>(k - smallest_power)] = read("1e" + std::to_string(k));
        for (int d = 0; d <= FormatDouble::max_decimals; ++d)
            half_units[static_cast<std::size_t>(d)] = read("5e-" + std::to_string(d + 1));
    }

    static double read(const std::string& text)
    {
        double value = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            return text[2] == '-' ? 0.0 : std::numeric_limits<double>::infinity();
        return value;
    }
};

const DecimalTables& tables()
{
    static const DecimalTables instance;
    return instance;
}

// The decimal digits of a whole-numbered, finite, non-negative double, exactly.
void append_whole_number(std::string& text, double whole)
{
    char buffer[400];
    std::to_chars_result result;
    if (whole < 1e19)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(whole));
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    text.append(buffer, result.ptr);
}

}  // namespace

double power_of_ten(int k)
{
    if (k < smallest_power)
        return 0.0;
    if (k > largest_power)
        return std::numeric_limits<double>::infinity();
    return tables().powers[static_cast<std::size_t>(k - smallest_power)];
}

FormatDouble::FormatDouble(int width, int decimals, char separator)
    : width_(width)
    , decimals_(clamped_decimals(decimals))
    , separator_(separator)
{
}

int FormatDouble::clamped_decimals(int n) { return std::clamp(n, 0, max_decimals); }

std::string FormatDouble::value_to_text(double v) const { return base_text(v); }

std::string FormatDouble::base_text(double v) const
{
    if (!std::isfinite(v))
        return {};
    const int d = decimals_;
    const bool negative = v < 0.0;

    // The rounding is the double arithmetic of the stored files, step by step: add half a unit of
    // the last decimal, split off the integer, and take one fraction digit more than shown so that
    // representation errors stay out of the last shown digit. Some exact halves therefore round
    // down (70.25 to "70.2"); that is what files hold.
    const double a = std::fabs(v) + tables().half_units[static_cast<std::size_t>(d)];
    const double whole = std::floor(a);
    const double fraction = std::floor(power_of_ten(d + 1) * (a - whole));

    std::string digits;
    append_whole_number(digits, whole);

    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + static_cast<std::size_t>(d) + 4);
    if (negative)
        text += '-';
    if (separator_ != '\0') {
        const std::size_t count = digits.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0 && (count - k) % 3 == 0)
                text += separator_;
            text += digits[k];
        }
    } else {
        text += digits;
    }
    text += decimal_;
    if (d > 0) {
        std::string fraction_digits;
        append_whole_number(fraction_digits, fraction);
        fraction_digits.pop_back();
        if (fraction_digits.size() < static_cast<std::size_t>(d))
            text.append(static_cast<std::size_t>(d) - fraction_digits.size(), '0');
        text += fraction_digits;
    }
    if (text.size() < static_cast<std::size_t>(std::max(width_, 0)))
        text.insert(0, static_cast<std::size_t>(width_) - text.size(), fill_character_);
    return text;
}

}  // namespace korvande
