/*
 * Derives an in-line magnetic meter's constants from one application and scales them to any bore.
 * prepare reduces the application to a flow per velocity per squared pipe diameter, and to a
 * minimum velocity times the squared diameter. Each size's flows, bore velocity, accuracies and
 * checks then use only these constants and the size's diameter in millimeters, so prepare must run
 * before any per-size call.
 */
#include "sizing/meters/in_line_magnetic_constants.h"

#include "foundation/measures/quantity_constants.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace qc = QuantityConstants;

namespace {

// Velocities of the data sheet, feet per second: linear from 1.65 up, full scale at 33.
constexpr double minimum_linear_velocity = 1.65;
constexpr double full_scale_velocity = 33.0;

// Accuracy, percent, of the two converters at velocity v in the bore.
constexpr double first_converter_linear_accuracy = 0.5;
// At v = 1.65 the low-flow formula gives 0.66 / 1.65 + 0.1 = 0.5, meeting the linear accuracy; the
// second converter's 0.41 / 1.65 is about 0.25.
constexpr double first_converter_low_flow_term = 0.66;
constexpr double first_converter_low_flow_offset = 0.1;
constexpr double second_converter_linear_accuracy = 0.25;
constexpr double second_converter_low_flow_term = 0.41;
// Shown for a minimum velocity that is not positive.
constexpr double no_accuracy = -1.0;

// Carries the pipe_cross_section tag along with feet per second; multiplied by a bore squared and
// by flow_constant it becomes a size's flow.
Quantity pipe_velocity(double v)
{
    return Quantity::make_from_arrays(v, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
}

}  // namespace

InLineMagneticConstants InLineMagneticConstants::prepare(const InLineMagneticApplication& application)
{
    InLineMagneticConstants c;
    c.constant_minimum_linear_flow = pipe_velocity(minimum_linear_velocity);
    c.maximum_flow_range = pipe_velocity(full_scale_velocity);
    // Inches to millimeters, the unit of every size's bore, so the diameter ratios and the bore
    // comparison in is_undersized work in one unit.
    c.converted_diameter = application.pipe_inside_diameter.times(qc::millimeters_per_inch());
    const Quantity diameter_squared = c.converted_diameter.times(c.converted_diameter);
    // Example: 100 gpm at 10 ft/s in a 50 mm pipe; a 100 mm size then gets maximum flow 100 x (33
    // / 10) x (100 / 50)^2 = 1320 gpm and minimum linear flow 100 x 0.165 x 4 = 66 gpm.
    c.flow_constant = application.maximum_flow.divided_by(application.maximum_velocity).divided_by(diameter_squared);
    // A flow per velocity needs a velocity and a bore to scale from; a pipe of diameter 0, or no
    // forward velocity, would otherwise give infinite or reversed sizes.
    if (!(application.maximum_velocity.value() > 0.0) || !(c.converted_diameter.value() > 0.0))
        c.flow_constant.set_value(std::numeric_limits<double>::quiet_NaN());
    // The negated comparisons above also catch NaN inputs. Example: a 50 mm pipe at minimum 2 ft/s
    // gives a 100 mm bore 2 x (50 / 100)^2 = 0.5 ft/s; a zero pipe diameter makes this 0, so every
    // bore velocity is 0 and both accuracies are -1.
    c.velocity_constant = application.minimum_velocity.times(diameter_squared);
    c.application_maximum_flow = application.maximum_flow;
    return c;
}

Quantity InLineMagneticConstants::diameter_quantity(double inside_diameter)
{
    return Quantity::make(inside_diameter, uom_tag::millimeter, 0);
}

Quantity InLineMagneticConstants::diameter_squared(double inside_diameter)
{
    const Quantity d = diameter_quantity(inside_diameter);
    return d.times(d);
}

Quantity InLineMagneticConstants::minimum_linear_flow(double inside_diameter) const
{
    return diameter_squared(inside_diameter).times(constant_minimum_linear_flow).times(flow_constant);
}

Quantity InLineMagneticConstants::maximum_flow(double inside_diameter) const
{
    return diameter_squared(inside_diameter).times(maximum_flow_range).times(flow_constant);
}

Quantity InLineMagneticConstants::minimum_velocity_in_bore(double inside_diameter) const
{
    return velocity_constant.divided_by(diameter_squared(inside_diameter));
}

double InLineMagneticConstants::first_converter_accuracy(double inside_diameter) const
{
    const double v = minimum_velocity_in_bore(inside_diameter).value();
    if (v >= minimum_linear_velocity)
        return first_converter_linear_accuracy;
    // At 0.5 ft/s this gives 0.66 / 0.5 + 0.1 = 1.42 percent.
    if (v > 0.0)
        return first_converter_low_flow_term / v + first_converter_low_flow_offset;
    return no_accuracy;
}

double InLineMagneticConstants::second_converter_accuracy(double inside_diameter) const
{
    const double v = minimum_velocity_in_bore(inside_diameter).value();
    if (v >= minimum_linear_velocity)
        return second_converter_linear_accuracy;
    if (v > 0.0)
        return second_converter_low_flow_term / v;
    return no_accuracy;
}

bool InLineMagneticConstants::is_undersized(double inside_diameter) const
{
    // The flow comparison is in the user's unit, which flow_constant carries from the
    // application's maximum flow; the bore is compared with the pipe in millimeters.
    return maximum_flow(inside_diameter).value() < application_maximum_flow.value()
        || inside_diameter < converted_diameter.value();
}

bool InLineMagneticConstants::is_computable(double inside_diameter) const
{
    // A NaN flow_constant from prepare makes both flows NaN, so every size fails here.
    return std::isfinite(minimum_linear_flow(inside_diameter).value())
        && std::isfinite(maximum_flow(inside_diameter).value());
}

}  // namespace korvande
