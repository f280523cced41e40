#pragma once

#include "sizing/calibration/calibration_point_list.h"

#include <array>
#include <vector>

namespace korvande {

// The frequencies a calibrated rotor gives at the application's minimum, nominal and maximum
// velocity: linear in the pipe velocity between the two calibration points that bracket each
// velocity, extended along the first two points below the lowest and the last two above the
// highest. The points' frequencies enter rounded to whole hertz.
class TripleActualFrequency {
public:
    // Fills both arrays from the points in their current order (ascending frequency), whose
    // pipe velocities the point calibration has set, for the velocities in ft/s.
    // Fewer than two points is a program error (there is nothing to interpolate between);
    // nothing is changed then. Two bracketing points with equal pipe velocities give the
    // frequency of the lower one.
    void compute(const CalibrationPointList& calibration_points, double minimum_velocity, double nominal_velocity,
        double maximum_velocity);

    // Hz at the minimum, nominal and maximum velocity; three zeros before compute.
    const std::array<double, 3>& actual_frequency_array() const { return actual_frequency_array_; }
    // The nominal one.
    double second_frequency() const { return actual_frequency_array_[1]; }
    // The points' frequencies rounded half away from zero, in list order.
    const std::vector<int>& integer_frequency_array() const { return integer_frequency_array_; }
    // The interpolation fraction of the last velocity handled (the maximum).
    double faca_factor() const { return faca_factor_; }

private:
    std::array<double, 3> actual_frequency_array_{};
    std::vector<int> integer_frequency_array_;
    double faca_factor_ = 0.0;
};

}  // namespace korvande
