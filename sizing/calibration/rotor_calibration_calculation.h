#pragma once

#include "sizing/calibration/calibration_point_list.h"
#include "sizing/calibration/fluid_velocity_profile.h"
#include "sizing/calibration/triple_actual_frequency.h"

#include <optional>
#include <string>

namespace korvande {

class Pipe;
class PipeType;

// The arithmetic of an insertion rotor's calibration, in the engine's fixed units (inches, ft/s,
// lb/ft3, cP): how deep the probe goes, its obscuration (Fo) and the velocity-profile factor (Fp),
// the pipe velocity each calibration point stands for, the rotor frequencies at the application's
// velocities, the K factors, the maximum rotor velocity and the electronics scaling.
//
// It reads nothing of an application: the rotor calibration gathers the numbers from the
// calculated application and hands them over, so the whole calculation can be checked on numbers.

// The band densities (lb/ft3) of the gas profile-factor curves.
namespace gas_profile_band {
inline constexpr double top_density = 5.0;
inline constexpr double upper_density = 0.47386;
inline constexpr double middle_density = 0.20867;
inline constexpr double lower_density = 0.13131;
}  // namespace gas_profile_band

// What one calculation reads of the calculated application.
struct RotorCalibrationConditions {
    double pipe_inside_diameter = 0.0;  // in
    double nominal_reynolds_number = 0.0;
    double nominal_density = 0.0;  // lb/ft3
    double nominal_viscosity = 0.0;  // cP
    bool fluid_is_gas = false;  // steam included
    int rotor_position = 1;  // 1 centerline, 2 critical, 3 quarter ID
    bool calculate_profile_factor = false;
    double minimum_velocity = 0.0;  // ft/s
    double nominal_velocity = 0.0;
    double maximum_velocity = 0.0;
    double pipe_area = 0.0;  // ft2
    bool flow_unit_is_metric = false;
    // Kept by every velocity profile made; never read.
    const Pipe* pipe = nullptr;
};

// The flows the electronics scaling needs, already converted by the caller.
struct RotorScalingFlows {
    double nominal_flow_rate = 0.0;  // in the entered flow unit
    double nominal_actual_flow_rate = 0.0;  // the same, in actual ft3 per the entered time unit
    double maximum_flow_rate = 0.0;  // in the entered flow unit
    double maximum_actual_flow_rate = 0.0;  // in actual ft3/s
};

// Every number a calculation writes; all 0 (and not metric) before the first.
struct RotorCalibrationFigures {
    double obscuration_factor = 0.0;  // Fo
    double pipe_inside_diameter = 0.0;  // in
    double nominal_reynolds_number = 0.0;
    double probe_insertion_depth = 0.0;  // in, rotor centre from the wall
    double late_profile_factor = 0.0;  // the reported Fp
    double maximum_rotor_velocity = 0.0;  // ft/s, or m/s when is_metric
    double system_calibration_factor = 0.0;  // pulses per entered flow unit
    double maximum_flow_rate = 0.0;  // entered flow unit
    double maximum_scaling_frequency = 0.0;  // Hz
    double nominal_viscosity = 0.0;  // cP, as last fetched
    double heavy_profile_factor = 0.0;  // the last gas profile-factor selection
    double early_profile_factor = 0.0;  // Fp at nominal conditions, for the depth
    double english_maximum_rotor_velocity = 0.0;  // ft/s
    double high_angle = 0.0;  // lb/ft3, upper density of the last band interpolated
    double actual_meter_system_factor = 0.0;  // pulses per actual ft3
    double low_angle = 0.0;  // lb/ft3
    double minimum_heavy_profile_factor = 0.0;
    double nominal_reynolds_number_squared = 0.0;
    double profile_factor_high_value = 0.0;
    double profile_factor_low_value = 0.0;
    double squared_inside_diameter = 0.0;  // in2
    double q_factor = 0.0;  // ft3/s at the maximum flow
    double conversion_factor = 0.0;  // actual ft3 per time unit over the entered flow unit
    double nominal_flow_rate = 0.0;  // entered flow unit
    bool is_metric = false;
};

class RotorCalibrationCalculation {
public:
    RotorCalibrationCalculation() = default;
    RotorCalibrationCalculation(const RotorCalibrationCalculation&) = delete;
    RotorCalibrationCalculation& operator=(const RotorCalibrationCalculation&) = delete;

    // Everything up to the maximum rotor velocity. The pipe type's meter type gives the rotor
    // code. Sorts the points by frequency in place (stable) and calibrates them when the profile
    // factor is to be calculated and the position is not the critical one; with fewer than two
    // points left after the leading empty ones no point is calibrated, an error report is logged
    // and the K factors stay 0. A position outside 1..3 is a program error: the numbers written
    // before the depth keep their new values.
    void calculate(const RotorCalibrationConditions& conditions, const PipeType& pipe_type,
        CalibrationPointList& calibration_point_array);

    // The electronics scaling from the K factor of the last calculate.
    void compute_scaling(const RotorScalingFlows& flows);

    const RotorCalibrationFigures& figures() const { return figures_; }

    // Absent before the first calculation; the same point objects as the full list.
    const CalibrationPointList* efficient_calibration_point_list() const
    {
        return efficient_calibration_point_list_ ? &*efficient_calibration_point_list_ : nullptr;
    }
    // The profile last made; absent before the first.
    const std::optional<FluidVelocityProfile>& fluid_velocity_profile() const { return fluid_velocity_profile_; }
    // Made anew by each point calibration; absent before the first.
    const std::optional<TripleActualFrequency>& triple_actual_frequency() const { return triple_actual_frequency_; }

private:
    // Re at v ft/s in the calculated pipe, with the viscosity as last fetched.
    double reynolds_number_at(double v) const;
    void select_profile_factor(double reynolds);
    // Curve k at the nominal Reynolds number, into heavy_profile_factor.
    void profile_factor_curve(int k);
    void evaluate_band(int upper_curve, double upper_density, int lower_curve, double lower_density);
    void interpolate_heavy_profile_factor();
    void calibrate_points();
    void iterate_gas_points();
    void iterate_liquid_points();
    FluidVelocityProfile& make_profile(double reynolds);

    RotorCalibrationFigures figures_;
    std::optional<CalibrationPointList> efficient_calibration_point_list_;
    std::optional<FluidVelocityProfile> fluid_velocity_profile_;
    std::optional<TripleActualFrequency> triple_actual_frequency_;
    // Valid only during calculate.
    const RotorCalibrationConditions* conditions_ = nullptr;
    const PipeType* pipe_type_ = nullptr;
};

// 1 − (0.95493 d + c) / ID², c = 0.213329 for rotor code 100 and −0.337235 for any other code.
double obscuration_factor(double inside_diameter, double probe_insertion_depth, int rotor_code);

// Inches from the wall: half the diameter (1), where the power-law velocity of exponent n equals
// the mean, R × Fp^n (2), a quarter of the diameter (3). Another position is a program error.
double probe_insertion_depth(int rotor_position, double inside_diameter, double profile_factor, double exponent);

// (ID / 12) × density × v / (viscosity × 0.0006724366): inches, lb/ft3, ft/s, cP (the factor
// turns centipoise into lb/(ft s)).
double reynolds_number_at(double inside_diameter, double density, double v, double viscosity);

// "00 " and the frequency truncated toward zero; a frequency that is not finite or does not fit
// a 32-bit integer gives "00 0", as when no calibration ran.
std::string switch_setting_text(double maximum_scaling_frequency);

// "centerline position", "critical position", "1/4 ID - position"; another position is a
// program error.
std::string rotor_position_text(int rotor_position);

// "PA1/2" for the electronics codes "PA1" and "PA2", "PAQ" for any other (none included).
std::string electronics_model_text(const std::string& electronics_code);

// An absolute pressure's unit shown as its first three characters and "A" ("psi abs" -> "psiA").
std::string calibration_pressure_unit_text(const std::string& unit_text, bool is_absolute);

}  // namespace korvande
