// The meter type's view of the sizing: the calculated application in engine units, and the check
// of the process against the technology's service limits.
#include "sizing/meters/meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/data/notifications_list.h"
#include "foundation/text/pluv_format_double.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/null_fluid.h"
#include "sizing/meters/meter_model.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <algorithm>
#include <cmath>

namespace korvande {

// ---- The calculated application ----

SizingSpecification& MeterType::sizing_specification() const
{
    // Every call that reads the sizing's unit choices goes through here, so a meter type not yet
    // bound to an order with a sizing specification throws instead of dereferencing null.
    if (zavo_order_ == nullptr || zavo_order_->sizing_specification() == nullptr)
        throw KorvandeError("MeterType: not bound to a sizing");
    return *zavo_order_->sizing_specification();
}

bool MeterType::results_are_metric() const { return sizing_specification().results_are_metric(); }

CustomerApplication& MeterType::calculated_application() const { return SizingSpecification::calculated_application(); }

Pipe& MeterType::pipe() const { return calculated_application().pipe(); }

TripleTemperature& MeterType::temperature() const { return calculated_application().temperature(); }

TriplePressure& MeterType::pressure() const { return calculated_application().pressure(); }

TripleFlowRate& MeterType::flow_rate() const { return calculated_application().flow_rate(); }

TripleFlowRate& MeterType::velocity() const { return calculated_application().velocity(); }

PublicTripleMeasure& MeterType::reynolds_number() const { return calculated_application().reynolds_number(); }

Fluid& MeterType::fluid() const
{
    // The calculated application's own fluid wins whenever it is present; the placeholder below is
    // answered only while it is null.
    if (Fluid* fluid = calculated_application().fluid())
        return *fluid;
    // A new sizing's calculation copy has no fluid until its first calculation: until then the
    // placeholder answers, as it does for an application whose fluid type is not chosen.
    if (!placeholder_fluid_)
        placeholder_fluid_ = Fluid::create<NullFluid>(&calculated_application());
    return *placeholder_fluid_;
}

// True only when the sizing reported no problems and all seven values (flow, velocity and density
// minimum and maximum, plus the inside diameter) are finite; one NaN or infinity in any of them
// makes it false.
bool MeterType::application_is_computable() const
{
    const TripleFlowRate& flow = flow_rate();
    const TripleFlowRate& pipe_velocity = velocity();
    // The density is an owned object built per call, held here so both of its bounds are read from
    // the same one.
    const auto density = fluid_density();
    return calculated_application().sizing_problems().empty() && std::isfinite(flow.minimum_value())
        && std::isfinite(flow.maximum_value()) && std::isfinite(pipe_inside_diameter())
        && std::isfinite(pipe_velocity.minimum_value()) && std::isfinite(pipe_velocity.maximum_value())
        && std::isfinite(density->minimum_value()) && std::isfinite(density->maximum_value());
}

std::unique_ptr<TripleDensity> MeterType::fluid_density() const { return fluid().density(); }

Viscosity& MeterType::fluid_viscosity() const { return fluid().viscosity(); }

bool MeterType::fluid_is_gas() const { return fluid().is_gas(); }

bool MeterType::fluid_is_liquid() const { return fluid().is_liquid(); }

double MeterType::pipe_inside_diameter() const { return pipe().inside_diameter_value(); }

Quantity MeterType::pipe_inside_diameter_quantity() const { return pipe().inside_diameter()->quantity(); }

Quantity MeterType::pipe_area() const { return pipe().cross_section().area()->quantity(); }

double MeterType::pipe_cross_section_area() const { return pipe().cross_section().area()->value(); }

// The three flow_unit_is_ tests compare the same flow type against different values, so at most
// one of them is true.
bool MeterType::flow_unit_is_mass() const { return flow_rate().flow_type() == FlowRate::mass_or_standard_volume_flow; }

bool MeterType::flow_unit_is_volume() const { return flow_rate().flow_type() == FlowRate::actual_volume_flow; }

bool MeterType::flow_unit_is_velocity() const { return flow_rate().flow_type() == FlowRate::length_flow; }

bool MeterType::flow_unit_is_metric() const { return flow_rate().numerator_measure_type() == FlowRate::metric_units; }

// Reads the customer's own application, not the calculated copy used elsewhere here; with no fluid
// chosen it answers false.
bool MeterType::ordered_fluid_is_gas() const
{
    const Fluid* fluid = SizingSpecification::customer_application().fluid();
    return fluid != nullptr && fluid->is_gas();
}

// The model answers from its meter type, so these require meter_type_ to be set.
bool MeterModel::results_are_metric() const { return meter_type_->results_are_metric(); }

bool MeterModel::fluid_is_gas() const { return meter_type_->fluid_is_gas(); }

bool MeterModel::flow_unit_is_metric() const { return meter_type_->flow_unit_is_metric(); }

// ---- Service conditions ----

void MeterType::check_service_conditions(bool show_notes)
{
    NotificationsList& notes = meter_type_notes();
    notes.clear_messages();
    // Reset before this pass adds its notes, so the value from an earlier check does not decide
    // whether models are counted below.
    model_display_permitted_ = true;

    // The sizing's own problems become blocking notes first, ahead of the technology's limit
    // notes.
    for (std::string& problem : calculated_application().sizing_problems())
        add_blocking_note(std::move(problem));
    if (checks_service_conditions())
        check_limits();

    // Without show_notes the window is only refreshed with the new messages; with it, an empty
    // list closes the window and any note displays it.
    if (!show_notes)
        notes.refresh_window();
    else if (notes.is_empty())
        notes.close_window();
    else
        notes.display();
}

void MeterType::check_limits()
{
    // Limits are shown with one decimal and thousands separators: 1,400.0 and -40.0.
    PluvFormatDouble limit_format;
    limit_format.disable_significant_digits();
    limit_format.set_decimals(1);
    auto limit = [&limit_format](double value) { return limit_format.value_to_text(value); };

    // The limit tests are strict: a process minimum of -40 against a limit of -40 passes, while
    // one of -41 adds the note.
    if (minimum_temperature_limit() > temperature().minimum_value())
        add_blocking_note("The minimum process temperature is too low for this meter type; it must be at least "
            + limit(minimum_temperature_limit()) + " degrees F.");
    if (maximum_temperature_limit() < temperature().maximum_value())
        add_blocking_note("The maximum process temperature is too high for this meter type; it may be no greater than "
            + limit(maximum_temperature_limit()) + " degrees F.");
    // Only the maximum pressure is held against a limit; there is no minimum pressure check.
    if (maximum_pressure_limit() < pressure().maximum_value())
        add_blocking_note("The maximum process pressure is too high for this meter type; it may be no greater than "
            + limit(maximum_pressure_limit()) + " psia.");
    // A pipe without a diameter is not called too small: its own note says what it lacks.
    if (has_pipe_size_limit() && pipe_inside_diameter() > 0.0
        && minimum_pipe_inside_diameter() > pipe_inside_diameter())
        add_blocking_note("The pipe is too small for the meter type; inside diameter must be at least "
            + limit(minimum_pipe_inside_diameter()) + " inches.");
    // Types without a viscosity limit skip this; otherwise the fluid's maximum viscosity is
    // compared, strictly as above.
    if (has_viscosity_limit() && maximum_viscosity_limit() < fluid_viscosity().maximum_value())
        add_blocking_note("Maximum fluid viscosity is too high for this meter type; it may be no greater than "
            + limit(maximum_viscosity_limit()) + " centipoise.");
    if (fluid_is_gas() && is_liquid_only())
        add_blocking_note("This meter type will not work for gas applications.");
    if (fluid().has_service_problem())
        add_blocking_note(fluid().service_problem_message());

    // Models are counted only while display is still permitted; otherwise
    // predicted_valid_model_count_ keeps the value of the earlier check.
    if (model_display_permitted_) {
        predicted_valid_model_count_ = static_cast<int>(std::count_if(
            model_array_.begin(), model_array_.end(), [](const auto& model) { return model->is_valid(); }));
        if (predicted_valid_model_count_ == 0)
            add_no_models_note();
    }
    // Type-specific notes are added on every path, after the limits and the model count.
    add_type_notes();
}

// Columns are numbered from 1: with flow_columns 3, column 1 gives the model unit, 2 to 4 the flow
// unit, 5 the pressure unit, and 0 or 6 throw.
std::string MeterType::model_flow_pressure_unit_text(int column, std::string_view model_unit, int flow_columns) const
{
    if (column == 1)
        return std::string(model_unit);
    if (column >= 2 && column <= flow_columns + 1)
        return flow_rate().unit_text();
    if (column == flow_columns + 2)
        return sizing_specification().pressure_unit_name();
    throw KorvandeError(meter_type_name_ + ": no unit for grid column " + std::to_string(column));
}

}  // namespace korvande
