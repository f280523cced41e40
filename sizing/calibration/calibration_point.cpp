/*
 * Holds one rotor calibration point, fixes how its frequency and velocity are displayed, orders
 * points by frequency, and derives the EMS velocity from the power-law exponent.
 */
#include "sizing/calibration/calibration_point.h"

#include <cmath>

namespace korvande {

CalibrationPoint::CalibrationPoint()
{
    frequency_.set_decimals(1);
    frequency_.disable_significant_digits();
    velocity_.set_decimals(2);
    velocity_.disable_significant_digits();
}

bool CalibrationPoint::is_less(const CalibrationPoint& other) const
{
    return frequency_.value() < other.frequency_.value();
}

void CalibrationPoint::set_ems_velocity(double n)
{
    // With v = 10 and n = 7: 9 / 0.5^(1/7) ≈ 9 / 0.9057 ≈ 9.94 ft/s.
    ems_velocity_ = (velocity_.value() * 0.9) / std::pow(0.5, 1.0 / n);
}

bool CalibrationPoint::is_empty() const { return frequency_.value() == 0.0 && velocity_.value() == 0.0; }

}  // namespace korvande
