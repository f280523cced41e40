#include "sizing/calibration/fluid_velocity_profile.h"

#include <cmath>

namespace korvande {

FluidVelocityProfile::FluidVelocityProfile(double reynolds_number, const Pipe* pipe)
    : pipe_(pipe)
    , reynolds_number_(reynolds_number)
{
    calculate_exponent();
    calculate_liquid_profile_factor();
}

void FluidVelocityProfile::calculate_exponent()
{
    // Two empirical fits that meet near Re = 400000 (7.50028 just below,
    // 7.49996 at it). No flow data (Re of 0 or below) takes the laminar end.
    const double re = reynolds_number_;
    double n;
    if (re <= 1.0)
        n = 3.299;
    else if (re < 400000.0)
        n = 0.3257 * std::log(re) + 3.299;
    else
        n = std::pow(std::log(re), 5) * 5.498 * 0.000001 + 5.5365;
    reynolds_velocity_variant_ = n;
    reynolds_velocity_variant_squared_ = n * n;
}

void FluidVelocityProfile::calculate_liquid_profile_factor()
{
    const double n = reynolds_velocity_variant_;
    const double n_squared = reynolds_velocity_variant_squared_;
    liquid_profile_factor_ = (n_squared + n_squared) / ((n + n + 1.0) * (n + 1.0));
}

}  // namespace korvande
