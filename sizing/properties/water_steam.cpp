// Water and steam: saturation temperature, IFC-67 densities (the 1967 IFC
// Formulation for Industrial Use, sub-regions 1 and 2) and the viscosity of
// water substance in the form of the 1975 international release.

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "sizing/properties/formula.h"
#include "sizing/properties/properties.h"

namespace korvande::properties {
namespace {

using formula::Term;

// ---- Saturation temperature -------------------------------------------------

// ln(T degF) as a polynomial in ln(P psia). The fits are the program's own,
// not a published standard. Rows run from c8 down to c0, the order of Horner's
// rule.
struct SaturationRow {
    int power;
    double low_fit;  // P < 11.526 psia
    double high_fit;  // P >= 11.526 psia
};

constexpr SaturationRow saturation_fits[] = {
    {8, -6.45624479e-6, -1.11578817e-6},
    {7, 2.77471538e-5, 4.35973695e-5},
    {6, -3.54367791e-5, -7.33922786e-4},
    {5, 1.68077986e-4, 6.94505606e-3},
    {4, -1.20301371e-3, -0.0404274452},
    {3, 6.26235201e-3, 0.149368514},
    {2, -0.0317464561, -0.350837193},
    {1, 0.328791079, 0.7258719},
    {0, 4.6223895, 4.41110581},
};

constexpr bool rows_descend_to_c0()
{
    int expected = 8;
    for (const auto& row : saturation_fits) {
        if (row.power != expected--)
            return false;
    }
    return expected == -1;
}
static_assert(rows_descend_to_c0(), "Horner's rule needs every power from c8 down to c0");

// The two fits meet at 200 degF; 11.526 psia itself takes the high fit.
constexpr double saturation_split_pressure = 11.526;

// Each fit's coefficients on their own, c0 first as formula::horner takes them,
// so that a call picks its fit once instead of at every step of the sum.
using SaturationFit = std::array<double, std::size(saturation_fits)>;

constexpr SaturationFit fit_column(double SaturationRow::*column)
{
    SaturationFit fit{};
    for (const auto& row : saturation_fits)
        fit[static_cast<std::size_t>(row.power)] = row.*column;
    return fit;
}

constexpr SaturationFit low_saturation_fit = fit_column(&SaturationRow::low_fit);
constexpr SaturationFit high_saturation_fit = fit_column(&SaturationRow::high_fit);

// ---- IFC-67: reducing constants in engine units ------------------------------

constexpr double critical_temperature = 647.3;  // K
constexpr double critical_pressure = 3208.2347586;  // psia (22.12 MPa)
constexpr double critical_specific_volume = 0.05077852889558;  // ft3/lb (0.00317 m3/kg)

struct Reduced {
    double theta;  // T / Tc1
    double beta;  // P / pc1
};

Reduced reduce(double temperature, double pressure)
{
    return {formula::kelvin(temperature) / critical_temperature, pressure / critical_pressure};
}

double density_from_reduced_volume(double chi) { return 1.0 / (chi * critical_specific_volume); }

// ---- IFC-67 sub-region 2 (superheated steam) --------------------------------

namespace sub_region_2 {

constexpr double I1 = 4.260321148e0;
constexpr double b = 7.633333333e-1;
constexpr double L0 = 1.574373327e1;
constexpr double L1 = -3.417061978e1;
constexpr double L2 = 1.931380707e1;

// B(mu,nu) with exponents z(mu,nu) of X, mu = 1 to 8.
struct NumeratorTerm {
    int mu;
    int nu;
    double B;
    int z;
};

constexpr NumeratorTerm numerator_terms[] = {
    {1, 1, 6.670375918e-2, 13},
    {1, 2, 1.388983801e0, 3},
    {2, 1, 8.390104328e-2, 18},
    {2, 2, 2.614670893e-2, 2},
    {2, 3, -3.373439453e-2, 1},
    {3, 1, 4.520918904e-1, 18},
    {3, 2, 1.069036614e-1, 10},
    {4, 1, -5.975336707e-1, 25},
    {4, 2, -8.847535804e-2, 14},
    {5, 1, 5.958051609e-1, 32},
    {5, 2, -5.159303373e-1, 28},
    {5, 3, 2.075021122e-1, 24},
    {6, 1, 1.190610271e-1, 12},
    {6, 2, -9.867174132e-2, 11},
    {7, 1, 1.683998803e-1, 24},
    {7, 2, -5.809438001e-2, 18},
    {8, 1, 6.552390126e-3, 24},
    {8, 2, 5.710218649e-4, 14},
};

// b(mu,lambda) with exponents l(mu,lambda) of X, mu = 6 to 8.
struct DenominatorTerm {
    int mu;
    int lambda;
    double b;
    int l;
};

constexpr DenominatorTerm denominator_terms[] = {
    {6, 1, 4.006073948e-1, 14},
    {7, 1, 8.636081627e-2, 19},
    {8, 1, -8.532322921e-1, 54},
    {8, 2, 3.460208861e-1, 27},
};

// B(9,nu), nu = 0 to 6; the exponent of X is nu.
constexpr Term saturation_line_terms[] = {
    {1.936587558e2, 0},
    {-1.388522425e3, 1},
    {4.126607219e3, 2},
    {-6.508211677e3, 3},
    {5.745984054e3, 4},
    {-2.693088365e3, 5},
    {5.235718623e2, 6},
};

constexpr int last_mu = 8;

constexpr bool terms_are_well_formed()
{
    for (const auto& term : numerator_terms) {
        if (term.mu < 1 || term.mu > last_mu)
            return false;
    }
    for (const auto& term : denominator_terms) {
        if (term.mu < 6 || term.mu > last_mu)
            return false;
    }
    return true;
}
static_assert(terms_are_well_formed(), "mu indexes the per-mu sums below");

// The sums below run over the tables with every exponent a constant, so that
// the powers of X and of beta share their squarings; each term is still
// formed and added in table order, as a loop over the tables would.
using Sums = std::array<double, last_mu + 1>;  // indexed by mu; slot 0 is unused

template <std::size_t... I>
void add_numerator_terms(Sums& numerator, double X, std::index_sequence<I...>)
{
    ((numerator[numerator_terms[I].mu] += numerator_terms[I].B * formula::power<numerator_terms[I].z>(X)), ...);
}

template <std::size_t... I>
void add_denominator_terms(Sums& denominator, double X, std::index_sequence<I...>)
{
    ((denominator[denominator_terms[I].mu] += denominator_terms[I].b * formula::power<denominator_terms[I].l>(X)), ...);
}

template <std::size_t... I>
double saturation_line_sum(double X, std::index_sequence<I...>)
{
    double sum = 0.0;
    ((sum += saturation_line_terms[I].coefficient * formula::power<saturation_line_terms[I].exponent>(X)), ...);
    return sum;
}

// mu = 1 to 5.
template <int... Mu>
void subtract_low_terms(double& chi, double beta, const Sums& numerator, std::integer_sequence<int, Mu...>)
{
    ((chi -= Mu * formula::power<Mu - 1>(beta) * numerator[Mu]), ...);
}

// mu = 6 to 8.
template <int... Mu>
void subtract_high_terms(
    double& chi, double beta, const Sums& numerator, const Sums& denominator, std::integer_sequence<int, Mu...>)
{
    auto term = [&](auto mu_constant) {
        constexpr int mu = decltype(mu_constant)::value;
        const double bracket = formula::power<2 - mu>(beta) + denominator[mu];
        chi -= (mu - 2) * formula::power<1 - mu>(beta) * numerator[mu] / (bracket * bracket);
    };
    (term(std::integral_constant<int, Mu>{}), ...);
}

double reduced_volume(double theta, double beta)
{
    const double X = std::exp(b * (1.0 - theta));

    Sums numerator{};
    Sums denominator{};
    add_numerator_terms(numerator, X, std::make_index_sequence<std::size(numerator_terms)>{});
    add_denominator_terms(denominator, X, std::make_index_sequence<std::size(denominator_terms)>{});

    double chi = I1 * theta / beta;
    subtract_low_terms(chi, beta, numerator, std::integer_sequence<int, 1, 2, 3, 4, 5>{});
    subtract_high_terms(chi, beta, numerator, denominator, std::integer_sequence<int, 6, 7, last_mu>{});
    const double beta_L = L0 + L1 * theta + L2 * theta * theta;
    chi += 11.0 * formula::power<10>(beta / beta_L)
        * saturation_line_sum(X, std::make_index_sequence<std::size(saturation_line_terms)>{});
    return chi;
}

}  // namespace sub_region_2

// ---- IFC-67 sub-region 1 (liquid water) -------------------------------------

namespace sub_region_1 {

constexpr double A11 = 7.982692717e0;
constexpr double A12 = -2.616571843e-2;
constexpr double A13 = 1.522411790e-3;
constexpr double A14 = 2.284279054e-2;
constexpr double A15 = 2.421647003e2;
constexpr double A16 = 1.269716088e-10;
constexpr double A17 = 2.074838328e-7;
constexpr double A18 = 2.174020350e-8;
constexpr double A19 = 1.105710498e-9;
constexpr double A20 = 1.293441934e1;
constexpr double A21 = 1.308119072e-5;
constexpr double A22 = 6.047626338e-14;

constexpr double a1 = 8.438375405e-1;
constexpr double a2 = 5.362162162e-4;
constexpr double a3 = 1.720000000e0;
constexpr double a4 = 7.342278489e-2;
constexpr double a5 = 4.975858870e-2;
constexpr double a6 = 6.537154300e-1;
constexpr double a7 = 1.150000000e-6;
constexpr double a8 = 1.510800000e-5;
constexpr double a9 = 1.418800000e-1;
constexpr double a10 = 7.002753165e0;
constexpr double a11 = 2.995284926e-4;
constexpr double a12 = 2.040000000e-1;

double reduced_volume(double theta, double beta)
{
    using formula::power;
    const double Y = 1.0 - a1 * theta * theta - a2 * power<-6>(theta);
    const double Z = Y + std::sqrt(a3 * Y * Y - 2.0 * a4 * theta + 2.0 * a5 * beta);
    // -5.0 / 17.0 in floating point: as integers the quotient would be 0.
    return A11 * a5 * std::pow(Z, -5.0 / 17.0) + A12 + A13 * theta + A14 * theta * theta + A15 * power<10>(a6 - theta)
        + A16 / (a7 + power<19>(theta)) - (A17 + 2.0 * A18 * beta + 3.0 * A19 * beta * beta) / (a8 + power<11>(theta))
        - A20 * power<18>(theta) * (a9 + theta * theta) * (a11 - 3.0 * power<-4>(a10 + beta))
        + 3.0 * A21 * (a12 - theta) * beta * beta + 4.0 * A22 * power<-20>(theta) * power<3>(beta);
}

}  // namespace sub_region_1

// ---- Viscosity of water substance (1975 release) -----------------------------

namespace viscosity {

constexpr double reference_temperature = 647.27;  // K
constexpr double reference_density = 317.763;  // kg/m3
constexpr double si_density_per_lb_ft3 = 16.018463374;  // kg/m3 per lb/ft3

// a0 + a1·tau + a2·tau^2 + a3·tau^3 of the dilute-gas part.
constexpr double a[] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};

// b(i,j): row i multiplies (tau - 1)^i, column j (delta - 1)^j.
constexpr std::array<double, 5> b[] = {
    {0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},
    {0.146543, -0.084337, 0.195286, -0.032932, -0.0202595},
};

}  // namespace viscosity

}  // namespace

double saturation_temperature(double pressure)
{
    // ln(0) would give -inf, and the Horner sum would turn that into 0 degF.
    if (pressure <= 0.0)
        return formula::quiet_nan;
    const SaturationFit& fit = pressure >= saturation_split_pressure ? high_saturation_fit : low_saturation_fit;
    const double L = std::log(pressure);
    return std::exp(formula::horner(fit, L));
}

double steam_density(double temperature, double pressure)
{
    const auto [theta, beta] = reduce(temperature, pressure);
    return density_from_reduced_volume(sub_region_2::reduced_volume(theta, beta));
}

double water_density(double temperature, double pressure)
{
    const auto [theta, beta] = reduce(temperature, pressure);
    return density_from_reduced_volume(sub_region_1::reduced_volume(theta, beta));
}

double water_steam_viscosity(double temperature, double density)
{
    using namespace viscosity;
    const double T = formula::kelvin(temperature);
    const double tau = reference_temperature / T;
    const double delta = density * si_density_per_lb_ft3 / reference_density;

    const double dilute = 1e-6 * std::sqrt(T / reference_temperature) / formula::horner(a, tau);  // Pa·s

    double S = 0.0;
    double tau_power = 1.0;  // (tau - 1)^i
    for (const auto& row : b) {
        S += tau_power * formula::horner(row, delta - 1.0);
        tau_power *= tau - 1.0;
    }
    return dilute * std::exp(delta * S) * 1000.0;
}

}  // namespace korvande::properties
