#pragma once

#include "foundation/data/business_boolean.h"
#include "foundation/data/business_double.h"
#include "foundation/data/business_string.h"
#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "foundation/text/pluv_format_double.h"
#include "sizing/calibration/calibration_point_list.h"
#include "sizing/calibration/rotor_calibration_calculation.h"
#include "sizing/calibration/rotor_position_option.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvande {

class CustomerApplication;
class InsertionTurbineMeterType;
class Pipe;
class SizingSpecification;
class TripleFlowRate;

// The calibration of an insertion turbine's rotor in one customer application: the laboratory
// points and the user's choices (kept in the sizing file), and what "Calculate" makes of them in
// the calculated application: insertion depth, obscuration and profile factors, K factors,
// maximum rotor velocity and the electronics scaling. The arithmetic is RotorCalibrationCalculation;
// this class gathers its numbers from the meter type and keeps the results and their texts.
//
// Owned by its meter type, made with it, and calculated on request: by calculate, or by
// bring_up_to_date when the inputs changed since. Only calculate puts the points in the order of
// their frequencies; bring_up_to_date, run for what only shows the figures, calculates the same
// figures and leaves the points as they are stored. A figure not calculated from the inputs as they
// stand (none yet, or inputs changed since) shows as an empty text, never as a 0; unit texts
// always show.
class RotorCalibration : public BusinessTerminal {
public:
    static constexpr int point_count = 8;

    // Eight empty points, "Centerline", the flag off, a calibration constant of 0.
    explicit RotorCalibration(InsertionTurbineMeterType& meter_type);
    RotorCalibration(const RotorCalibration&) = delete;
    RotorCalibration& operator=(const RotorCalibration&) = delete;
    ~RotorCalibration() override;

    // ---- User data ----
    BusinessString& comment() { return comment_; }
    BusinessString& calibration_number() { return calibration_number_; }
    BusinessString& serial_number() { return serial_number_; }
    RotorPositionOption& rotor_position() { return rotor_position_; }
    BusinessBoolean& calculate_profile_factor_flag() { return calculate_profile_factor_flag_; }
    // Kf, pulses per foot: shown and stored, not calculated with.
    BusinessDouble& calibration_constant() { return calibration_constant_; }
    // Always eight points; sorted by frequency by calculate.
    CalibrationPointList& calibration_point_array() { return calibration_point_array_; }
    const CalibrationPointList& calibration_point_array() const { return calibration_point_array_; }

    // Notified once at the end of every calculation.
    DataDispatcher& calculation_dispatcher() { return calculation_dispatcher_; }

    // The points sorted, then the whole calibration in the calculated application; assumes the
    // sizing was calculated.
    // The pipe's class is chosen for this calculation only and forgotten on every way out. A
    // rotor position outside 1..3 is a program error; the dispatcher is then not notified.
    void calculate();
    // calculate when the figures are not those of the inputs as they stand: the points, the
    // position, the flag, the rotor and the sizing's last calculation. Does nothing for a position
    // outside 1..3. Assumes the sizing was calculated, as calculate does. The points keep their
    // order: the figures are those calculate gives, from the points sorted in a list of its own.
    void bring_up_to_date();
    // The figures were calculated from the inputs as they stand.
    bool is_up_to_date() const;

    // ---- Results ----
    const RotorCalibrationFigures& figures() const { return calculation_.figures(); }
    bool is_metric() const { return calculation_.figures().is_metric; }
    // Absent before the first calculation.
    const TripleFlowRate* velocity() const { return velocity_.get(); }
    const TripleFlowRate* flow_rate() const { return flow_rate_.get(); }
    const TripleFlowRate* flow_rate_for_maximum() const { return flow_rate_for_maximum_.get(); }
    const CalibrationPointList* efficient_calibration_point_list() const
    {
        return calculation_.efficient_calibration_point_list();
    }
    const std::optional<FluidVelocityProfile>& fluid_velocity_profile() const
    {
        return calculation_.fluid_velocity_profile();
    }
    const std::optional<TripleActualFrequency>& triple_actual_frequency() const
    {
        return calculation_.triple_actual_frequency();
    }
    // The calculated application's pipe of the last calculation; null before the first.
    Pipe* pipe() const { return pipe_; }

    // ---- Queries ----
    bool rotor_position_is(int n) const { return rotor_position_.selected_option_number() == n; }
    bool fluid_is_gas() const;
    bool fluid_is_air() const;
    bool fluid_is_natural_gas() const;
    bool rotor_code_is_100() const;
    // The Electronics category's code is "PAQ".
    bool has_switch_electronics() const;
    // Nominal values of the calculated application: lb/ft3, psia, degF.
    double nominal_density() const;
    double nominal_pressure() const;
    double nominal_temperature() const;
    // The maximum of the velocity copy, ft/s; a program error before the first calculation.
    double maximum_application_velocity() const;
    // The calculated pipe's cross-section in square feet.
    double pipe_area() const;
    SizingSpecification& sizing_specification() const;
    CustomerApplication& calculated_application() const;
    // The flow rate the user edits.
    TripleFlowRate& entered_flow_rate() const;

    // ---- Texts of the screen, the report and the sizing file ----
    std::string obscuration_factor_text() const;
    std::string late_profile_factor_text() const;
    std::string probe_insertion_depth_text() const;
    std::string probe_insertion_unit_text() const;
    // A program error for a position outside 1..3.
    std::string rotor_position_text() const;
    std::string maximum_rotor_velocity_text() const;
    // "meters / sec" when the flow unit is metric, "feet / sec" otherwise.
    std::string velocity_unit_text() const;
    std::string system_calibration_factor_text() const;
    std::string flow_rate_numerator_text() const;
    std::string maximum_scaling_frequency_text() const;
    // Empty while the maximum scaling frequency is.
    std::string switch_setting_text() const;
    std::string maximum_flow_rate_text() const;
    std::string flow_rate_unit_text() const;
    std::string nominal_pressure_text() const;
    std::string nominal_temperature_text() const;
    std::string nominal_density_text() const;
    std::string pressure_unit_text() const;
    std::string temperature_unit_text() const;
    std::string density_unit_text() const;
    std::string electronics_model_text() const;
    // The "CALIBFRQ" and "CALIBVEL" values.
    std::string calibration_frequencies_text() const { return calibration_point_array_.frequencies_text(); }
    std::string calibration_velocities_text() const { return calibration_point_array_.velocities_text(); }

private:
    // What a calculation reads that can change without a new calculation of the sizing.
    struct Inputs {
        int sizing_calculation = 0;
        int rotor_code = 0;
        int rotor_position = 0;
        bool calculate_profile_factor = false;
        std::vector<double> point_values;  // each point's frequency and velocity, in list order
        bool operator==(const Inputs& other) const;
    };
    Inputs current_inputs() const;
    // The figures from the points as they stand, in frequency order, without moving them.
    void calculate_figures();
    std::string formatted(double v) const { return format_double_.value_to_text(v); }
    // The figure formatted when it is up to date, else empty.
    std::string figure_text(double v) const { return is_up_to_date() ? formatted(v) : std::string(); }
    void compute_scaling();

    BusinessString comment_;
    BusinessString calibration_number_;
    BusinessString serial_number_;
    RotorPositionOption rotor_position_;
    BusinessBoolean calculate_profile_factor_flag_;
    BusinessDouble calibration_constant_;
    CalibrationPointList calibration_point_array_;

    InsertionTurbineMeterType& meter_type_;
    std::unique_ptr<TripleFlowRate> velocity_;
    std::unique_ptr<TripleFlowRate> flow_rate_;
    std::unique_ptr<TripleFlowRate> flow_rate_for_maximum_;
    DataDispatcher calculation_dispatcher_;
    PluvFormatDouble format_double_;
    Pipe* pipe_ = nullptr;
    RotorCalibrationCalculation calculation_;
    // The inputs of the last calculation that ended; absent before the first.
    std::optional<Inputs> calculated_inputs_;
};

}  // namespace korvande
