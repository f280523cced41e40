#include "sizing/calibration/rotor_calibration_calculation.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/calibration/convergence_monitor.h"
#include "sizing/application/pipe_type.h"
#include "sizing/calibration/rotor_position_option.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace {

using namespace rotor_position_constants;

// A point iteration gets this many cycles; its relative change must fall below the epsilon.
constexpr int point_iteration_cycles = 100;
constexpr double point_iteration_epsilon = 0.001;
// The cycles left at which an iteration that stalls or swings is cut short.
constexpr int last_check_cycles = 3;

// The first guess of a point's pipe velocity: 80 % of the obscured calibration velocity.
constexpr double start_fraction = 0.8;

// |v − D| / D, or 0 when they agree or D is 0.
double relative_change(double v, double d)
{
    if (v - d == 0.0 || d == 0.0)
        return 0.0;
    return std::fabs(v - d) / d;
}

// The iteration is to stop without converging: it stalls or swings at the last check, or has
// used every cycle (the monitor has room for no more).
bool gives_up(const ConvergenceMonitor& monitor)
{
    if (monitor.cycles_remaining() == last_check_cycles && (monitor.is_oscillating() || monitor.is_stalled()))
        return true;
    return monitor.cycles_remaining() == 0;
}

}  // namespace

double obscuration_factor(double inside_diameter, double probe_insertion_depth, int rotor_code)
{
    double x = 0.95493 * probe_insertion_depth;
    if (rotor_code == 100)
        x = x + 0.213329;
    else
        x = x - 0.337235;
    return 1.0 - x / (inside_diameter * inside_diameter);
}

double probe_insertion_depth(int rotor_position, double inside_diameter, double profile_factor, double exponent)
{
    const double r = inside_diameter * 0.5;
    switch (rotor_position) {
    case centerline_position:
        return r;
    case critical_position:
        // R − (1 − Fp^n) R, computed as R Fp^n: the two differ in the last bits, and the depths
        // worked by hand (1.2107524617450827 in a 10-inch pipe at Re 100000) are R Fp^n's.
        return r * std::pow(profile_factor, exponent);
    case quarter_id_position:
        return 0.25 * inside_diameter;
    default:
        throw KorvandeError("rotor calibration: rotor position " + std::to_string(rotor_position) + " outside 1..3");
    }
}

double reynolds_number_at(double inside_diameter, double density, double v, double viscosity)
{
    return inside_diameter * (1.0 / 12.0) * density * v / (viscosity * 0.0006724366);
}

std::string switch_setting_text(double maximum_scaling_frequency)
{
    const double whole = std::trunc(maximum_scaling_frequency);
    long long setting = 0;
    if (std::isfinite(whole) && std::fabs(whole) <= static_cast<double>(std::numeric_limits<int>::max()))
        setting = static_cast<long long>(whole);
    return "00 " + std::to_string(setting);
}

std::string rotor_position_text(int rotor_position)
{
    switch (rotor_position) {
    case centerline_position:
        return "centerline position";
    case critical_position:
        return "critical position";
    case quarter_id_position:
        return "1/4 ID - position";
    default:
        throw KorvandeError("rotor calibration: rotor position " + std::to_string(rotor_position) + " outside 1..3");
    }
}

std::string electronics_model_text(const std::string& electronics_code)
{
    return electronics_code == "PA1" || electronics_code == "PA2" ? "PA1/2" : "PAQ";
}

std::string calibration_pressure_unit_text(const std::string& unit_text, bool is_absolute)
{
    return is_absolute ? unit_text.substr(0, 3) + "A" : unit_text;
}

double RotorCalibrationCalculation::reynolds_number_at(double v) const
{
    return korvande::reynolds_number_at(
        figures_.pipe_inside_diameter, conditions_->nominal_density, v, figures_.nominal_viscosity);
}

void RotorCalibrationCalculation::calculate(const RotorCalibrationConditions& conditions, const PipeType& pipe_type,
    CalibrationPointList& calibration_point_array)
{
    conditions_ = &conditions;
    pipe_type_ = &pipe_type;
    RotorCalibrationFigures& f = figures_;

    f.nominal_reynolds_number = conditions.nominal_reynolds_number;
    f.nominal_reynolds_number_squared = f.nominal_reynolds_number * f.nominal_reynolds_number;

    f.pipe_inside_diameter = conditions.pipe_inside_diameter;
    const double r = f.pipe_inside_diameter * 0.5;
    f.probe_insertion_depth = r;
    f.actual_meter_system_factor = 0.0;
    f.early_profile_factor = 1.0;
    f.late_profile_factor = 1.0;
    f.obscuration_factor = 1.0;

    // The gas curves hold for the centerline and quarter positions only; the critical depth is
    // defined by the power-law profile, for a gas too.
    if (conditions.fluid_is_gas && conditions.rotor_position != critical_position) {
        select_profile_factor(f.nominal_reynolds_number);
        f.early_profile_factor = f.heavy_profile_factor;
    } else {
        f.early_profile_factor = make_profile(f.nominal_reynolds_number).liquid_profile_factor();
    }

    const double exponent = fluid_velocity_profile_ ? fluid_velocity_profile_->reynolds_velocity_variant() : 0.0;
    f.probe_insertion_depth
        = probe_insertion_depth(conditions.rotor_position, f.pipe_inside_diameter, f.early_profile_factor, exponent);

    f.squared_inside_diameter = f.pipe_inside_diameter * f.pipe_inside_diameter;
    f.obscuration_factor = obscuration_factor(f.pipe_inside_diameter, f.probe_insertion_depth, pipe_type.rotor_code());

    calibration_point_array.sort();
    CalibrationPointList efficient;
    for (int i = 1; i <= calibration_point_array.count(); ++i)
        efficient.extend(calibration_point_array.point(i));
    efficient.remove_leading_empty_points();
    efficient_calibration_point_list_ = std::move(efficient);

    if (conditions.calculate_profile_factor) {
        f.late_profile_factor = f.early_profile_factor;
        if (conditions.rotor_position != critical_position)
            calibrate_points();
    } else {
        f.late_profile_factor = 1.0;
    }

    f.english_maximum_rotor_velocity = conditions.maximum_velocity / (f.late_profile_factor * f.obscuration_factor);
    f.is_metric = conditions.flow_unit_is_metric;
    f.maximum_rotor_velocity
        = f.is_metric ? f.english_maximum_rotor_velocity * 0.3048 : f.english_maximum_rotor_velocity;

    conditions_ = nullptr;
    pipe_type_ = nullptr;
}

void RotorCalibrationCalculation::compute_scaling(const RotorScalingFlows& flows)
{
    RotorCalibrationFigures& f = figures_;
    f.nominal_flow_rate = flows.nominal_flow_rate;
    f.conversion_factor = flows.nominal_actual_flow_rate / f.nominal_flow_rate;
    f.system_calibration_factor = f.conversion_factor * f.actual_meter_system_factor;
    f.maximum_flow_rate = flows.maximum_flow_rate;
    f.q_factor = flows.maximum_actual_flow_rate;
    f.maximum_scaling_frequency = f.q_factor * f.actual_meter_system_factor;
}

FluidVelocityProfile& RotorCalibrationCalculation::make_profile(double reynolds)
{
    return fluid_velocity_profile_.emplace(reynolds, conditions_->pipe);
}

void RotorCalibrationCalculation::select_profile_factor(double reynolds)
{
    using namespace gas_profile_band;
    RotorCalibrationFigures& f = figures_;
    f.nominal_viscosity = conditions_->nominal_viscosity;
    const double d = conditions_->nominal_density;
    const double k1 = pipe_type_->reynolds_limit_1();
    const double k2 = pipe_type_->reynolds_limit_2();
    const double k3 = pipe_type_->reynolds_limit_3();

    // The first row that holds; each test is inclusive, so a density at a band's edge belongs to
    // the band above and a Reynolds number at a limit lies within it.
    bool lowest_band = false;
    if (d >= upper_density && reynolds <= k1)
        evaluate_band(1, top_density, 2, upper_density);
    else if (d >= upper_density)
        evaluate_band(1, top_density, 3, upper_density);
    else if (d >= middle_density && reynolds <= k2)
        evaluate_band(2, upper_density, 4, middle_density);
    else if (d >= middle_density && reynolds <= k1)
        evaluate_band(2, upper_density, 5, middle_density);
    else if (d >= middle_density)
        evaluate_band(3, upper_density, 5, middle_density);
    else if (d >= lower_density && reynolds <= k3)
        evaluate_band(4, middle_density, 6, lower_density);
    else if (d >= lower_density && reynolds <= k2)
        evaluate_band(4, middle_density, 7, lower_density);
    else if (d >= lower_density && reynolds <= k1)
        evaluate_band(5, middle_density, 7, lower_density);
    else {
        evaluate_band(5, middle_density, 7, lower_density);
        lowest_band = true;
    }
    interpolate_heavy_profile_factor();

    // Below the lowest band at low Reynolds numbers the line through curves 4 and 6 may lie
    // higher; the larger of the two interpolations holds.
    if (lowest_band && reynolds <= k3) {
        f.minimum_heavy_profile_factor = f.heavy_profile_factor;
        evaluate_band(4, middle_density, 6, lower_density);
        interpolate_heavy_profile_factor();
        if (f.heavy_profile_factor < f.minimum_heavy_profile_factor)
            f.heavy_profile_factor = f.minimum_heavy_profile_factor;
    }
}

void RotorCalibrationCalculation::evaluate_band(
    int upper_curve, double upper_density, int lower_curve, double lower_density)
{
    RotorCalibrationFigures& f = figures_;
    profile_factor_curve(upper_curve);
    f.profile_factor_high_value = f.heavy_profile_factor;
    f.high_angle = upper_density;
    profile_factor_curve(lower_curve);
    f.profile_factor_low_value = f.heavy_profile_factor;
    f.low_angle = lower_density;
}

void RotorCalibrationCalculation::profile_factor_curve(int k)
{
    // Always at the application's nominal Reynolds number, whatever Reynolds number chose the band.
    figures_.heavy_profile_factor = pipe_type_->curve_value(k, figures_.nominal_reynolds_number);
}

void RotorCalibrationCalculation::interpolate_heavy_profile_factor()
{
    // Not clamped: a density outside the band extrapolates along its line.
    RotorCalibrationFigures& f = figures_;
    const double d = conditions_->nominal_density;
    f.heavy_profile_factor = f.profile_factor_low_value
        + (d - f.low_angle) * (f.profile_factor_high_value - f.profile_factor_low_value) / (f.high_angle - f.low_angle);
}

void RotorCalibrationCalculation::calibrate_points()
{
    const CalibrationPointList& points = *efficient_calibration_point_list_;
    if (points.count() < 2) {
        // Nothing to interpolate between: the K factors stay 0, as with the flag off.
        ErrorLogEntry("ROTOR_CALIBRATION", "calibrate_points", "Fewer than two usable calibration points").record();
        return;
    }
    if (conditions_->fluid_is_gas)
        iterate_gas_points();
    else
        iterate_liquid_points();

    TripleActualFrequency& frequencies = triple_actual_frequency_.emplace();
    frequencies.compute(
        points, conditions_->minimum_velocity, conditions_->nominal_velocity, conditions_->maximum_velocity);
    figures_.actual_meter_system_factor
        = frequencies.second_frequency() / (conditions_->pipe_area * conditions_->nominal_velocity);
}

void RotorCalibrationCalculation::iterate_liquid_points()
{
    figures_.nominal_viscosity = conditions_->nominal_viscosity;
    const double fo = figures_.obscuration_factor;
    const CalibrationPointList& points = *efficient_calibration_point_list_;
    for (int i = 1; i <= points.count(); ++i) {
        CalibrationPoint& point = points.point(i);
        const double calibration_velocity = point.velocity().value();
        double v = calibration_velocity * fo * start_fraction;
        ConvergenceMonitor monitor(point_iteration_cycles, point_iteration_epsilon);
        for (;;) {
            const FluidVelocityProfile& profile = make_profile(reynolds_number_at(v));
            const double d = calibration_velocity * fo * profile.liquid_profile_factor();
            monitor.record(relative_change(v, d));
            // Giving up keeps v: the profile of the last cycle stands.
            if (monitor.is_converged() || gives_up(monitor))
                break;
            v = d;
        }
        const FluidVelocityProfile& last = *fluid_velocity_profile_;
        point.set_ems_velocity(last.reynolds_velocity_variant());
        point.set_pipe_velocity(point.ems_velocity() * last.liquid_profile_factor() * fo);
    }
}

void RotorCalibrationCalculation::iterate_gas_points()
{
    const double fo = figures_.obscuration_factor;
    const CalibrationPointList& points = *efficient_calibration_point_list_;
    for (int i = 1; i <= points.count(); ++i) {
        CalibrationPoint& point = points.point(i);
        const double calibration_velocity = point.velocity().value();
        double v = calibration_velocity * fo * start_fraction;
        double d = 0.0;
        ConvergenceMonitor monitor(point_iteration_cycles, point_iteration_epsilon);
        for (;;) {
            select_profile_factor(reynolds_number_at(v));
            d = calibration_velocity * fo * figures_.heavy_profile_factor;
            monitor.record(relative_change(v, d));
            if (monitor.is_converged())
                break;
            // Giving up settles halfway between the last guess and its answer.
            if (gives_up(monitor)) {
                d = (v + d) / 2.0;
                break;
            }
            v = d;
        }
        point.set_pipe_velocity(d);
    }
}

}  // namespace korvande
