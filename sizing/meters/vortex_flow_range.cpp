/*
 * Computes the flow ranges of in-line vortex sizes and of the insertion probe, plus the in-line
 * pressure drop, from the application's flows, velocities and Reynolds numbers. Each range scales
 * the application's flow by the ratio of meter velocity to application velocity, and for an
 * in-line size also by the bore's area ratio. A Reynolds-number limit may then raise the minimum
 * or lower the maximum in proportion. Nothing here throws: an input that cannot be scaled is
 * carried through as NaN or infinity, and is_valid comes out false for it.
 */
#include "sizing/meters/vortex_flow_range.h"

#include "foundation/measures/quantity.h"
#include "foundation/measures/quantity_constants.h"
#include "sizing/meters/vortex_catalogue.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace {

constexpr double not_computable = std::numeric_limits<double>::quiet_NaN();
// The product's value of pi, to the last digit.
constexpr double pi = 3.141592653589793;

// Both ends must be finite, so a NaN from not_computable or an infinity from a zero divisor fails
// here.
bool is_finite_range(double minimum, double maximum) { return std::isfinite(minimum) && std::isfinite(maximum); }

// A velocity a flow range can be scaled from: a pipe without a cross-section gives an infinite
// one, a reverse or missing flow one that is not positive.
bool is_flowing(double velocity) { return velocity > 0.0 && std::isfinite(velocity); }

}  // namespace

double vortex_velocity_ratio(double meter_velocity, double application_velocity)
{
    if (!is_flowing(application_velocity))
        return not_computable;
    return meter_velocity / application_velocity;
}

double in_line_vortex_maximum_velocity(bool fluid_is_liquid)
{
    return fluid_is_liquid ? VortexCatalogue::in_line_liquid_maximum_velocity
                           : VortexCatalogue::in_line_gas_maximum_velocity;
}

InLineVortexSizeRange in_line_vortex_size_range(double inside_diameter, const InLineVortexConditions& c)
{
    InLineVortexSizeRange r;
    double const d = inside_diameter;
    r.inside_diameter_ratio = d / c.pipe_inside_diameter;
    // This is pi d squared over 4. For example, d = 1 gives 0.7854 in2, a quarter of a 2-inch
    // pipe's 3.1416.
    r.model_cross_section_area = d * (d * pi) * 0.25;
    r.area_ratio = r.model_cross_section_area / c.pipe_cross_section_area;
    // Flow scales with area and velocity: an area ratio of 0.25, a velocity ratio of 0.5 and a
    // minimum flow of 100 give 12.5.
    r.flow_minimum = c.minimum_velocity_ratio * r.area_ratio * c.minimum_flow;
    r.flow_maximum = c.maximum_velocity_ratio * r.area_ratio * c.maximum_flow;
    // Reynolds number scales with velocity times diameter, so both ratios carry the pipe's value
    // over to the bore.
    r.model_reynolds_minimum = c.minimum_reynolds * c.minimum_velocity_ratio * r.inside_diameter_ratio;
    r.model_reynolds_maximum = c.maximum_reynolds * c.maximum_velocity_ratio * r.inside_diameter_ratio;
    // A bore Reynolds number of 10000 doubles the minimum (20000 / 10000). A NaN one fails this
    // test and leaves the minimum NaN, so the size is invalid.
    if (r.model_reynolds_minimum < VortexCatalogue::in_line_minimum_reynolds)
        r.flow_minimum = r.flow_minimum * VortexCatalogue::in_line_minimum_reynolds / r.model_reynolds_minimum;
    // Above the window the maximum shrinks in the same proportion; for example, 14000000 halves
    // it.
    if (r.model_reynolds_maximum > VortexCatalogue::in_line_maximum_reynolds)
        r.flow_maximum = r.flow_maximum * VortexCatalogue::in_line_maximum_reynolds / r.model_reynolds_maximum;
    r.is_valid = is_finite_range(r.flow_minimum, r.flow_maximum) && r.flow_minimum <= r.flow_maximum;
    return r;
}

double in_line_vortex_pressure_drop(double maximum_density, double maximum_velocity, double area_ratio, bool metric)
{
    // A bore smaller than the pipe runs faster: an area ratio of 0.5 turns 8 ft/s into 16.
    double const bore_velocity = maximum_velocity / area_ratio;
    // For example, 62.4 lb/ft3 at 16 ft/s gives 0.000267 x 62.4 x 256, about 4.27 psi.
    double const psi
        = VortexCatalogue::in_line_pressure_drop_coefficient * maximum_density * (bore_velocity * bore_velocity);
    return metric ? psi / QuantityConstants::psi_per_bar().value() : psi;
}

double insertion_vortex_maximum_velocity(bool fluid_is_liquid, double minimum_velocity)
{
    if (fluid_is_liquid)
        return VortexCatalogue::insertion_liquid_maximum_velocity;
    // A minimum of 5 ft/s gives 178.75, while 10 ft/s gives 357.5, which the cap cuts to 300. An
    // infinite or NaN product fails the less-than test and also yields the cap.
    double const x = VortexCatalogue::insertion_gas_velocity_span * minimum_velocity;
    return x < VortexCatalogue::insertion_gas_maximum_velocity_cap
        ? x
        : VortexCatalogue::insertion_gas_maximum_velocity_cap;
}

InsertionVortexFlowRange insertion_vortex_flow_range(
    const InsertionVortexConditions& c, double vortex_minimum_velocity, double probe_maximum_velocity)
{
    InsertionVortexFlowRange r;
    // Scaled as the product writes it (flow times velocity, then over the velocity), so the last
    // digit agrees; a velocity that is not positive scales nothing.
    double const m = vortex_minimum_velocity;
    bool const minimum_flowing = is_flowing(c.minimum_velocity);
    r.flow_minimum = minimum_flowing ? m * c.minimum_flow / c.minimum_velocity : not_computable;
    r.flow_maximum = is_flowing(c.maximum_velocity) ? c.maximum_flow * probe_maximum_velocity / c.maximum_velocity
                                                    : not_computable;
    // The probe sits in the pipe, so only the velocity ratio moves the Reynolds number. For
    // example, 30000 at 3 ft/s scaled to 1.5 ft/s is 15000, which raises a minimum of 25 to 25 x
    // 20000 / 15000, about 33.3. A NaN here fails the test below and leaves the minimum NaN.
    double const reynolds_at_minimum = minimum_flowing ? c.minimum_reynolds * m / c.minimum_velocity : not_computable;
    if (reynolds_at_minimum < VortexCatalogue::insertion_minimum_reynolds)
        r.flow_minimum = r.flow_minimum * VortexCatalogue::insertion_minimum_reynolds / reynolds_at_minimum;
    // Once both ends are finite, not-greater is the same as minimum <= maximum.
    r.is_valid = is_finite_range(r.flow_minimum, r.flow_maximum) && !(r.flow_minimum > r.flow_maximum);
    return r;
}

}  // namespace korvande
