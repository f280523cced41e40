/*
 * Turns calibration points into rotor frequencies at the minimum, nominal and maximum velocities,
 * rounding each point's frequency to whole hertz and interpolating linearly between neighbouring
 * points' pipe velocities.
 */
#include "sizing/calibration/triple_actual_frequency.h"

#include "foundation/errors/korvande_error.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace {

// sign × floor(|f| + 0.5), not std::round, which differs at 0.49999999999999994. A frequency
// that is not finite or does not fit an int counts as 0 rather than converting undefined.
int whole_hertz(double f)
{
    if (!std::isfinite(f))
        return 0;
    const double r = std::floor(std::fabs(f) + 0.5);
    if (r > static_cast<double>(std::numeric_limits<int>::max()))
        return 0;
    const int n = static_cast<int>(r);
    return f < 0.0 ? -n : n;
}

}  // namespace

void TripleActualFrequency::compute(const CalibrationPointList& calibration_points, double minimum_velocity,
    double nominal_velocity, double maximum_velocity)
{
    const int m = calibration_points.count();
    // Each interpolation needs a pair of points.
    if (m < 2)
        throw KorvandeError("actual frequencies: " + std::to_string(m) + " calibration points, at least 2 needed");

    std::vector<int> frequencies;
    std::vector<double> pipe_velocities;
    frequencies.reserve(static_cast<std::size_t>(m));
    pipe_velocities.reserve(static_cast<std::size_t>(m));
    for (int j = 1; j <= m; ++j) {
        const CalibrationPoint& p = calibration_points.point(j);
        frequencies.push_back(whole_hertz(p.frequency().value()));
        pipe_velocities.push_back(p.pipe_velocity());
    }
    // Both take the position of a point in the list, from 1.
    const auto F = [&](int j) { return static_cast<double>(frequencies[static_cast<std::size_t>(j - 1)]); };
    const auto pv = [&](int j) { return pipe_velocities[static_cast<std::size_t>(j - 1)]; };

    integer_frequency_array_ = frequencies;
    const std::array<double, 3> velocities{minimum_velocity, nominal_velocity, maximum_velocity};
    for (std::size_t k = 0; k < velocities.size(); ++k) {
        const double v = velocities[k];
        int e = 2;
        // The first point from 2 whose pipe velocity reaches v closes the pair; past the last
        // point e stops at m, so the last pair extrapolates, as pair 1–2 does below pv(1).
        // Example: pv = 2, 5, 9 and v = 7 give e = 3 and factor (7 − 5) / 4 = 0.5.
        while (e < m && !(pv(e) >= v))
            ++e;
        const double span = pv(e) - pv(e - 1);
        // Two points at one velocity give factor 0: the lower point's frequency.
        faca_factor_ = span == 0.0 ? 0.0 : (v - pv(e - 1)) / span;
        actual_frequency_array_[k] = F(e - 1) + faca_factor_ * (F(e) - F(e - 1));
    }
}

}  // namespace korvande
