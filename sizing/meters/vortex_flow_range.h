#pragma once

namespace korvande {

// The arithmetic of the vortex meters' flow ranges, on plain numbers in engine units (ft/s,
// inches, square inches, lb/ft3) and flows in the user's flow unit. The meter types gather the
// numbers from the calculated application and hand them in.
//
// A flow that cannot be computed (a velocity that is not positive, a pipe of no size, a density
// of zero) comes out as NaN or infinity; such a range is never valid, and the formatter shows an
// empty cell for it.

// The meter's velocity over the application's: NaN when the application's velocity is not
// positive or not finite, so that no range is scaled from a flow that does not run.
double vortex_velocity_ratio(double meter_velocity, double application_velocity);

// The highest bore velocity of an in-line vortex meter, ft/s.
double in_line_vortex_maximum_velocity(bool fluid_is_liquid);

// What one in-line size meets in the application.
struct InLineVortexConditions {
    double pipe_inside_diameter = 0.0;  // in
    double pipe_cross_section_area = 0.0;  // in2
    double minimum_flow = 0.0;  // user's unit
    double maximum_flow = 0.0;
    double minimum_reynolds = 0.0;  // in the pipe
    double maximum_reynolds = 0.0;
    double minimum_velocity_ratio = 0.0;  // vortex minimum velocity / application minimum velocity
    double maximum_velocity_ratio = 0.0;  // bore maximum velocity / application maximum velocity
};

struct InLineVortexSizeRange {
    double inside_diameter_ratio = 0.0;
    double model_cross_section_area = 0.0;  // in2
    double area_ratio = 0.0;
    double flow_minimum = 0.0;  // user's unit
    double flow_maximum = 0.0;
    double model_reynolds_minimum = 0.0;
    double model_reynolds_maximum = 0.0;
    // Some flow range remains, and it is a range of numbers.
    bool is_valid = false;
};

// The flow range of a bore of `inside_diameter` inches: the application's flows scaled to the
// vortex velocity window, then narrowed to the bore's Reynolds-number window.
InLineVortexSizeRange in_line_vortex_size_range(double inside_diameter, const InLineVortexConditions& conditions);

// The pressure drop across an in-line body at the application's maximum flow, psi: from the
// fluid's maximum density (lb/ft3), the application's maximum pipe velocity (ft/s) and the bore's
// area ratio; in bar when `metric`.
double in_line_vortex_pressure_drop(double maximum_density, double maximum_velocity, double area_ratio, bool metric);

// The highest pipe velocity an insertion probe measures, ft/s, from the vortex minimum velocity.
double insertion_vortex_maximum_velocity(bool fluid_is_liquid, double minimum_velocity);

struct InsertionVortexConditions {
    double minimum_flow = 0.0;  // user's unit
    double maximum_flow = 0.0;
    double minimum_velocity = 0.0;  // the application's, ft/s
    double maximum_velocity = 0.0;
    double minimum_reynolds = 0.0;
};

struct InsertionVortexFlowRange {
    double flow_minimum = 0.0;
    double flow_maximum = 0.0;
    bool is_valid = false;
};

// The probe's flow range, scaled from the application's own flows to the probe's velocity window
// (`vortex_minimum_velocity` to `probe_maximum_velocity`); the pipe's Reynolds number at the
// minimum velocity may raise the minimum. There is no upper Reynolds limit.
InsertionVortexFlowRange insertion_vortex_flow_range(
    const InsertionVortexConditions& conditions, double vortex_minimum_velocity, double probe_maximum_velocity);

}  // namespace korvande
