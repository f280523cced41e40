#pragma once

// Comparing a computed value with a value printed in a table: the two agree
// when the computed value rounds to the printed digits, that is when it lies
// within half a unit of the printed value's last digit.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>

namespace korvande::testing {

inline double half_unit_of_last_digit(const std::string& shown)
{
    const auto point = shown.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

inline ::testing::AssertionResult agrees_with_shown(double actual, const std::string& shown)
{
    const double expected = std::stod(shown);
    const double tolerance = half_unit_of_last_digit(shown);
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << actual << " does not round to " << shown
                                         << " (tolerance " << tolerance << ")";
}

}  // namespace korvande::testing
