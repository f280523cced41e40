#pragma once

// Small building blocks shared by the property formulas (internal to
// sizing/properties/).

#include <cmath>
#include <limits>
#include <span>

namespace korvande::properties::formula {

// The formulas return infinities and NaN for arguments outside their domain
// and rely on IEEE 754 arithmetic to do so without traps.
static_assert(std::numeric_limits<double>::is_iec559, "the property formulas need IEEE 754 doubles");

inline constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();

// Absolute temperatures from degF.
constexpr double kelvin(double fahrenheit) { return (fahrenheit - 32.0) / 1.8 + 273.15; }
constexpr double rankine(double fahrenheit) { return fahrenheit + 459.67; }

// One term c·x^n of a sum of powers, as published formulations list them.
struct Term {
    double coefficient;
    int exponent;
};

// x^n for an integer exponent by repeated squaring: within a few units in the
// last place of std::pow, at a fraction of its cost (the steam formula takes
// some thirty such powers per call).
constexpr double power(double x, int n)
{
    if (n < 0)
        return 1.0 / power(x, -n);
    double result = 1.0;
    for (unsigned k = static_cast<unsigned>(n); k != 0; k >>= 1) {
        if (k & 1u)
            result *= x;
        if (k > 1)
            x *= x;
    }
    return result;
}

// power(x, N) for an exponent known when compiling: the same multiplications
// in the same order, with no loop or branch left, so that a formula taking
// many powers of one variable shares the squarings once the calls are inlined.
template <unsigned K>
constexpr double power_steps(double result, double x)
{
    if constexpr (K == 0) {
        return result;
    } else {
        if constexpr ((K & 1u) != 0)
            result *= x;
        if constexpr (K > 1)
            x *= x;
        return power_steps<(K >> 1)>(result, x);
    }
}

template <int N>
constexpr double power(double x)
{
    if constexpr (N < 0) {
        return 1.0 / power<-N>(x);
    } else {
        return power_steps<static_cast<unsigned>(N)>(1.0, x);
    }
}

// Sum of c·x^n over the terms.
constexpr double sum_of_powers(std::span<const Term> terms, double x)
{
    double sum = 0.0;
    for (const Term& term : terms) {
        sum += term.coefficient * power(x, term.exponent);
    }
    return sum;
}

// A polynomial by Horner's rule; coefficients[k] belongs to x^k.
constexpr double horner(std::span<const double> coefficients, double x)
{
    double result = 0.0;
    for (auto k = coefficients.size(); k-- > 0;) {
        result = result * x + coefficients[k];
    }
    return result;
}

}  // namespace korvande::properties::formula
