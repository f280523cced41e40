/*
 * Gathers a rotor calibration's inputs from the meter type and its calculated application, runs
 * RotorCalibrationCalculation on them, and keeps the flow-rate copies and a snapshot of the
 * inputs. calculate sorts the stored points and then calls calculate_figures. bring_up_to_date
 * calls calculate_figures only when current_inputs differs from that snapshot. The snapshot is
 * cleared when a calculation starts and set only after it ends, so a calculation that throws
 * leaves every figure text empty. Each figure text asks is_up_to_date on every call.
 */
#include "sizing/calibration/rotor_calibration.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <cmath>

namespace korvande {

namespace {

// Actual cubic feet and seconds, the flow units of the electronics scaling.
constexpr int actual_cubic_feet = 5;
constexpr int second = 18;

// The maximum rotor velocity's unit: metres per second for a metric flow, else feet per second.
constexpr const char* metres_per_second_text = "meters / sec";
constexpr const char* feet_per_second_text = "feet / sec";

// Equal numbers, a NaN equal to a NaN: inputs that cannot change are not taken as changed.
bool same_value(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::unique_ptr<TripleFlowRate> copy_of(const TripleFlowRate& triple)
{
    std::unique_ptr<Measure> copy = triple.duplicate();
    // duplicate returns a plain Measure; the cast checks that it really is a flow-rate triple
    // before ownership moves to the narrower pointer.
    auto* flow = dynamic_cast<TripleFlowRate*>(copy.get());
    if (flow == nullptr)
        throw KorvandeError("RotorCalibration: a flow-rate copy that is not a flow-rate triple");
    // Ownership is released only after the check passes, so when the throw above happens, copy
    // still deletes the object as the stack unwinds.
    copy.release();
    return std::unique_ptr<TripleFlowRate>(flow);
}

// Forgets the pipe's class however the calculation ends, so that the next calculation chooses it
// again from the then current diameter.
class PipeTypeHold {
public:
    explicit PipeTypeHold(Pipe& pipe)
        : pipe_(pipe)
    {
    }
    PipeTypeHold(const PipeTypeHold&) = delete;
    PipeTypeHold& operator=(const PipeTypeHold&) = delete;
    // Runs on every exit from the block in calculate_figures, a throw from the calculation
    // included.
    ~PipeTypeHold() { pipe_.clear_pipe_type(); }

private:
    Pipe& pipe_;
};

}  // namespace

RotorCalibration::RotorCalibration(InsertionTurbineMeterType& meter_type)
    : meter_type_(meter_type)
{
    // Fills the list with point_count empty points, all owned by the list.
    while (calibration_point_array_.count() < point_count)
        calibration_point_array_.extend(std::make_unique<CalibrationPoint>());
}

RotorCalibration::~RotorCalibration() = default;

void RotorCalibration::calculate()
{
    // The points take the order of their frequencies: a result, not a change of the user's.
    const SizingModifiedFlag::Preserve unmodified;
    // The sort comes before calculate_figures, so the snapshot taken at its end lists the point
    // values in the sorted order; otherwise bring_up_to_date would take the new order for a change
    // of inputs.
    calibration_point_array_.sort();
    calculate_figures();
}

void RotorCalibration::calculate_figures()
{
    const SizingModifiedFlag::Preserve unmodified;
    // Cleared first: if anything below throws, is_up_to_date stays false and the figure texts are
    // empty rather than stale.
    calculated_inputs_.reset();
    {
        Pipe& pipe = meter_type_.pipe();
        pipe_ = &pipe;
        // A pipe class is chosen from the current diameter only when none is set; the hold below
        // clears it again however the block ends.
        if (pipe.pipe_type() == nullptr)
            pipe.update_pipe_type();
        const PipeTypeHold hold(pipe);
        PipeType& pipe_type = *pipe.pipe_type();
        pipe_type.set_meter_type(meter_type_);

        // The application's velocities in feet per second.
        std::unique_ptr<TripleFlowRate> velocity = copy_of(meter_type_.velocity());
        // Conversion and units are set on the copy, not on the meter type's own triple.
        velocity->enable_conversion();
        velocity->set_customer_application(calculated_application());
        velocity->set_unit_from_abbreviation("feet");
        velocity->set_denominator_from_abbreviation("sec");

        RotorCalibrationConditions c;
        c.pipe_inside_diameter = meter_type_.pipe_inside_diameter();
        c.nominal_reynolds_number = meter_type_.reynolds_number().nominal_value();
        c.nominal_density = nominal_density();
        c.nominal_viscosity = meter_type_.fluid_viscosity().nominal_value();
        c.fluid_is_gas = fluid_is_gas();
        c.rotor_position = rotor_position_.selected_option_number();
        c.calculate_profile_factor = calculate_profile_factor_flag_.value();
        c.minimum_velocity = velocity->minimum_value();
        c.nominal_velocity = velocity->nominal_value();
        c.maximum_velocity = velocity->maximum_value();
        c.pipe_area = pipe_area();
        c.flow_unit_is_metric = meter_type_.flow_unit_is_metric();
        c.pipe = &pipe;
        // The calculation sorts the list it is given: a second list over the same points, so that
        // the stored order stays as it is.
        CalibrationPointList points;
        for (int i = 1; i <= calibration_point_array_.count(); ++i)
            points.extend(calibration_point_array_.point(i));
        calculation_.calculate(c, pipe_type, points);
        // Stored only after the calculation returns, so a throw keeps the previous velocity copy.
        velocity_ = std::move(velocity);

        // Runs inside the block, while the pipe class chosen above is still set.
        compute_scaling();
    }
    // The snapshot is taken before listeners are notified, so a listener already sees
    // is_up_to_date as true.
    calculated_inputs_ = current_inputs();
    calculation_dispatcher_.notify_all();
}

void RotorCalibration::bring_up_to_date()
{
    const int position = rotor_position_.selected_option_number();
    // The position is checked first, so a position that calculate would treat as a program error
    // is skipped here without a word.
    if (position < 1 || position > 3 || is_up_to_date())
        return;
    calculate_figures();
}

bool RotorCalibration::is_up_to_date() const
{
    return calculated_inputs_.has_value() && *calculated_inputs_ == current_inputs();
}

RotorCalibration::Inputs RotorCalibration::current_inputs() const
{
    Inputs inputs;
    // Any change in this count makes the figures stale, even when nothing of the calibration
    // itself changed.
    inputs.sizing_calculation = SizingSpecification::calculation_count();
    inputs.rotor_code = meter_type_.rotor_code();
    inputs.rotor_position = rotor_position_.selected_option_number();
    inputs.calculate_profile_factor = calculate_profile_factor_flag_.value();
    // Frequency and velocity alternate for each point, as in (10, 1.5, 20.5, 3.0, ...), so moving
    // a point also counts as a change.
    for (int i = 1; i <= calibration_point_array_.count(); ++i) {
        const CalibrationPoint& point = calibration_point_array_.point(i);
        inputs.point_values.push_back(point.frequency().value());
        inputs.point_values.push_back(point.velocity().value());
    }
    return inputs;
}

bool RotorCalibration::Inputs::operator==(const Inputs& other) const
{
    return sizing_calculation == other.sizing_calculation && rotor_code == other.rotor_code
        && rotor_position == other.rotor_position && calculate_profile_factor == other.calculate_profile_factor
        && std::equal(
            point_values.begin(), point_values.end(), other.point_values.begin(), other.point_values.end(), same_value);
}

void RotorCalibration::compute_scaling()
{
    RotorScalingFlows flows;
    // The nominal flow rate is read from this copy before conversion, in the entered unit; only
    // the numerator is then set to actual cubic feet, and the time unit stays as copied.
    flow_rate_ = copy_of(meter_type_.flow_rate());
    flows.nominal_flow_rate = flow_rate_->nominal_value();
    flow_rate_->enable_conversion();
    flow_rate_->set_customer_application(calculated_application());
    flow_rate_->set_unit_from_abbreviation("act cu-ft");
    flows.nominal_actual_flow_rate = flow_rate_->nominal_value();

    // A second copy for the maximum; this time both the numerator and the denominator are set by
    // unit number, giving actual cubic feet per second.
    flow_rate_for_maximum_ = copy_of(meter_type_.flow_rate());
    flows.maximum_flow_rate = flow_rate_for_maximum_->maximum_value();
    flow_rate_for_maximum_->enable_conversion();
    flow_rate_for_maximum_->set_customer_application(calculated_application());
    flow_rate_for_maximum_->set_unit_of_measure(actual_cubic_feet);
    flow_rate_for_maximum_->set_denominator_unit(second);
    flows.maximum_actual_flow_rate = flow_rate_for_maximum_->maximum_value();

    calculation_.compute_scaling(flows);
}

bool RotorCalibration::fluid_is_gas() const { return meter_type_.fluid_is_gas(); }

bool RotorCalibration::fluid_is_air() const { return calculated_application().fluid_factory().is_air_selected(); }

bool RotorCalibration::fluid_is_natural_gas() const
{
    return calculated_application().fluid_factory().is_natural_gas_selected();
}

bool RotorCalibration::rotor_code_is_100() const { return meter_type_.rotor_code() == 100; }

bool RotorCalibration::has_switch_electronics() const { return meter_type_.electronics_code() == "PAQ"; }

double RotorCalibration::nominal_density() const { return meter_type_.fluid_density()->nominal_value(); }

double RotorCalibration::nominal_pressure() const { return meter_type_.pressure().nominal_value(); }

double RotorCalibration::nominal_temperature() const { return meter_type_.temperature().nominal_value(); }

double RotorCalibration::maximum_application_velocity() const
{
    // maximum_application_velocity needs the velocity copy that only a finished calculation
    // stores.
    if (!velocity_)
        throw KorvandeError("RotorCalibration: no velocity before the first calculation");
    return velocity_->maximum_value();
}

double RotorCalibration::pipe_area() const
{
    std::unique_ptr<LengthSquared> area = meter_type_.pipe().cross_section().area();
    area->enable_conversion();
    // The conversion is asked of the area object returned here, in the square unit of feet.
    area->set_unit_of_measure(LengthSquared::square_unit_of_length_unit(Length::feet));
    return area->value();
}

SizingSpecification& RotorCalibration::sizing_specification() const { return meter_type_.sizing_specification(); }

CustomerApplication& RotorCalibration::calculated_application() const { return meter_type_.calculated_application(); }

TripleFlowRate& RotorCalibration::entered_flow_rate() const
{
    // Reached through SizingSpecification, not through the calculated application that the figures
    // are made in.
    return SizingSpecification::customer_application().flow_rate();
}

std::string RotorCalibration::obscuration_factor_text() const { return figure_text(figures().obscuration_factor); }

std::string RotorCalibration::late_profile_factor_text() const { return figure_text(figures().late_profile_factor); }

std::string RotorCalibration::probe_insertion_depth_text() const
{
    return figure_text(figures().probe_insertion_depth);
}

std::string RotorCalibration::probe_insertion_unit_text() const { return meter_type_.probe_insertion_unit_text(); }

std::string RotorCalibration::rotor_position_text() const
{
    return korvande::rotor_position_text(rotor_position_.selected_option_number());
}

std::string RotorCalibration::maximum_rotor_velocity_text() const
{
    return figure_text(figures().maximum_rotor_velocity);
}

std::string RotorCalibration::velocity_unit_text() const
{
    // Before a calculation the unit follows the flow unit as it stands.
    const bool metric
        = is_up_to_date() ? is_metric() : entered_flow_rate().numerator_measure_type() == FlowRate::metric_units;
    return metric ? metres_per_second_text : feet_per_second_text;
}

std::string RotorCalibration::system_calibration_factor_text() const
{
    return figure_text(figures().system_calibration_factor);
}

std::string RotorCalibration::flow_rate_numerator_text() const { return entered_flow_rate().numerator_singular_text(); }

std::string RotorCalibration::maximum_scaling_frequency_text() const
{
    return figure_text(figures().maximum_scaling_frequency);
}

std::string RotorCalibration::switch_setting_text() const
{
    const double frequency = figures().maximum_scaling_frequency;
    // Checks staleness itself because this text does not go through figure_text; a NaN frequency
    // also gives an empty text.
    if (!is_up_to_date() || std::isnan(frequency))
        return "";
    return korvande::switch_setting_text(frequency);
}

std::string RotorCalibration::maximum_flow_rate_text() const { return figure_text(figures().maximum_flow_rate); }

std::string RotorCalibration::flow_rate_unit_text() const { return entered_flow_rate().unit_text(); }

// The scaling's conditions are those of the calculated application the figures were made from.
std::string RotorCalibration::nominal_pressure_text() const
{
    // The value is read from the meter type as it stands now, so it is shown only while the
    // snapshot still matches the inputs.
    return is_up_to_date() ? formatted(nominal_pressure()) : std::string();
}

std::string RotorCalibration::nominal_temperature_text() const
{
    return is_up_to_date() ? formatted(nominal_temperature()) : std::string();
}

std::string RotorCalibration::nominal_density_text() const
{
    return is_up_to_date() ? formatted(nominal_density()) : std::string();
}

std::string RotorCalibration::pressure_unit_text() const
{
    const TriplePressure& pressure = meter_type_.pressure();
    // The unit text depends on whether the pressure is absolute as well as on its unit.
    return calibration_pressure_unit_text(pressure.unit_text(), pressure.is_absolute());
}

std::string RotorCalibration::temperature_unit_text() const { return meter_type_.temperature().unit_text(); }

std::string RotorCalibration::density_unit_text() const { return meter_type_.fluid_density()->unit_text(); }

std::string RotorCalibration::electronics_model_text() const
{
    return korvande::electronics_model_text(meter_type_.electronics_code());
}

}  // namespace korvande
