/*
 * Redlich-Kwong compressibility is found by Newton's method on the cubic in Z. Sutherland's
 * viscosity law is fitted through two points, and gaps in an entered viscosity triple are filled
 * from the next value up. The equation's constants are computed on first use and then kept in
 * function-local statics.
 */
#include "sizing/fluids/real_gas_formulas.h"

#include <cmath>

namespace korvande::real_gas {

double cube_root_of_two_minus_one()
{
    // The static is initialized on the first call only, and later calls return the stored value.
    static const double value = std::cbrt(2.0) - 1.0;
    return value;
}

double omega_a()
{
    static const double value = 1.0 / (9.0 * cube_root_of_two_minus_one());
    return value;
}

double omega_b()
{
    static const double value = cube_root_of_two_minus_one() / 3.0;
    return value;
}

double redlich_kwong_compressibility(double reduced_temperature, double reduced_pressure)
{
    // The cubic solved is Z^3 - Z^2 + (A - B - B^2) Z - AB = 0, so q is the negated linear
    // coefficient and the Newton step below divides by its derivative.
    const double a = omega_a() * reduced_pressure / std::pow(reduced_temperature, 2.5);
    const double b = omega_b() * reduced_pressure / reduced_temperature;
    const double q = b * b + b - a;

    // Newton's method starts from the ideal-gas value Z = 1.
    double z = 1.0;
    double z_new = z;
    for (int step = 0; step < redlich_kwong_maximum_steps; ++step) {
        z_new = z - (z * z * z - z * z - q * z - a * b) / (3.0 * z * z - 2.0 * z - q);
        // The loop stops on a NaN or on a step smaller than the tolerance, and the negated test
        // also stops on a NaN step; after the loop, z_new holds the last iterate, which may be
        // that NaN.
        if (std::isnan(z_new) || !(std::fabs(z_new - z) >= redlich_kwong_tolerance))
            break;
        z = z_new;
    }
    // A density needs a finite, positive Z; without one the gas is taken as ideal.
    if (!std::isfinite(z_new) || !(z_new > 0.0))
        return 1.0;
    return z_new;
}

SutherlandFit SutherlandFit::through(double t1, double mu1, double t2, double mu2)
{
    // Sutherland's law, mu = C T^1.5 / (T + S), gives T^1.5 / mu = (T + S) / C, which is linear in
    // T; so C is the inverse slope between the two points, and S follows from the first point.
    const double c = (t2 - t1) / (std::pow(t2, 1.5) / mu2 - std::pow(t1, 1.5) / mu1);
    const double s = c * std::pow(t1, 1.5) / mu1 - t1;
    return SutherlandFit(c, s);
}

double SutherlandFit::viscosity(double temperature) const
{
    const double rankine = temperature + 459.67;
    // C sqrt(T) / (S/T + 1) equals C T^1.5 / (T + S), with T in degR.
    return c_ * std::sqrt(rankine) / (s_ / rankine + 1.0);
}

PropertyRange complete_entered_viscosity(const PropertyRange& entered)
{
    // Zero, negative and NaN all count as missing.
    const auto missing = [](double v) { return !(v > 0.0); };
    PropertyRange completed = entered;
    // For example, an entered 0, 0, 0.03 becomes 0.03 for all three, and a missing maximum sets
    // every value to missing_gas_viscosity.
    if (missing(entered.maximum)) {
        completed = {missing_gas_viscosity, missing_gas_viscosity, missing_gas_viscosity};
    } else if (missing(entered.nominal)) {
        completed.nominal = entered.maximum;
        completed.minimum = entered.maximum;
    } else if (missing(entered.minimum)) {
        completed.minimum = entered.nominal;
    }
    return completed;
}

}  // namespace korvande::real_gas
