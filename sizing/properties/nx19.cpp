// The correction E of the AGA NX-19 supercompressibility, by region of
// reduced temperature tau and reduced pressure pi.

#include "sizing/properties/nx19.h"

#include <array>
#include <cmath>

#include "sizing/properties/formula.h"

namespace korvande::properties {
namespace {

using formula::Term;

// Q(w) / 0.455, terms in the order the method lists them.
constexpr Term q_terms[] = {
    {200.0, 6},
    {-0.03249, 1},
    {2.0167, 2},
    {-18.028, 3},
    {42.844, 4},
};

// A1 to A4 of the high-pressure term, each a quartic in tau (columns tau^0 to
// tau^4); Ak multiplies (pi - 2)^k.
constexpr std::array<double, 5> a_term_fit[] = {
    {1.7172, -2.33123, -1.56796, 3.47644, -1.28603},
    {0.016299, -0.028094, 0.48782, -0.728221, 0.27839},
    {-0.35978, 0.51419, 0.16453, -0.52216, 0.19687},
    {0.075255, -0.10573, -0.058598, 0.14416, -0.054533},
};

double q(double w) { return 0.455 * formula::sum_of_powers(q_terms, w); }

// 0.00075·pi^2.3·(2 - exp(-20·w)), shared by E2 to E4.
double low_temperature_pressure_term(double w, double pi)
{
    return 0.00075 * std::pow(pi, 2.3) * (2.0 - std::exp(-20.0 * w));
}

// E3, and E4 with its own exponent of 2.
double e3_form(double tau, double pi, double exponent_of_two)
{
    const double w = 1.09 - tau;
    return 1.0 - low_temperature_pressure_term(w, pi)
        + q(w) * (pi - 1.3) * (1.69 * std::pow(2.0, exponent_of_two) - pi * pi);
}

}  // namespace

int nx19_region(double tau, double pi)
{
    if (pi <= 2.0) {
        if (tau > 1.09)
            return 0;
        if (pi <= 1.3)
            return 1;
        return tau > 0.88 ? 2 : 3;
    }
    if (tau <= 0.88)
        return 4;
    if (tau <= 1.09)
        return 5;
    if (tau <= 1.32)
        return 6;
    return 7;
}

double nx19_correction(double tau, double pi)
{
    switch (nx19_region(tau, pi)) {
    case 0:
        return nx19_region_e1(tau, pi);
    case 1:
        return nx19_region_e2(tau, pi);
    case 2:
        return nx19_region_e3(tau, pi);
    case 3:
        return nx19_region_e4(tau, pi);
    case 4:
        return nx19_region_e4(tau, 2.0) - nx19_a_term(tau, pi);
    case 5:
        return nx19_region_e3(tau, 2.0) - nx19_a_term(tau, pi);
    case 6:
        return nx19_region_e1(tau, 2.0) - nx19_a_term(tau, pi);
    default:
        return nx19_region_e1(tau, 2.0) - nx19_a_term(tau, pi) - nx19_b_term(tau, pi);
    }
}

double nx19_region_e1(double tau, double pi)
{
    const double u = tau - 1.09;
    const double root_u = std::sqrt(u);
    const double bracket = 2.17 + 1.4 * root_u - pi;
    return 1.0 - 0.00075 * std::pow(pi, 2.3) * std::exp(-20.0 * u) - 0.0011 * root_u * pi * pi * bracket * bracket;
}

double nx19_region_e2(double tau, double pi)
{
    const double w = 1.09 - tau;
    return 1.0 - low_temperature_pressure_term(w, pi) - 1.317 * formula::power(w, 4) * pi * (1.69 - pi * pi);
}

double nx19_region_e3(double tau, double pi) { return e3_form(tau, pi, 1.25); }

double nx19_region_e4(double tau, double pi)
{
    const double d = 0.88 - tau;
    return e3_form(tau, pi, 1.25 + 80.0 * d * d);
}

double nx19_a_term(double tau, double pi)
{
    const double c = pi - 2.0;
    double A = 0.0;
    double c_power = c;  // c^k, k from 1
    for (const auto& Ak : a_term_fit) {
        A += c_power * formula::horner(Ak, tau);
        c_power *= c;
    }
    return A;
}

double nx19_b_term(double tau, double pi)
{
    const double c = pi - 2.0;
    const double d = tau - 1.32;
    return d * d * c * (3.0 - 1.483 * c - 0.1 * c * c + 0.0833 * c * c * c);
}

}  // namespace korvande::properties
