/*
 * Builds the grid for the helix or piston positive-displacement meters. prepare_constants gathers
 * the application's flow, pipe area, velocity and viscosity and turns them into catalogue
 * constants. build_models then makes one model for each catalogue row, with that row's flow range
 * converted and derated. add_type_notes blocks the grid for high viscosity, gas or water, and
 * create_categories loads the category sequence for the kind. build_models reads the constants_
 * and maximum_viscosity_ that prepare_constants stored, so it must run after it.
 */
#include "sizing/meters/positive_displacement_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/category_builder.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <cmath>
#include <memory>

namespace korvande {

std::string PositiveDisplacementMeterType::column_unit_text(int column) const
{
    return model_flow_pressure_unit_text(column, "ZAVO #", 2);
}

void PositiveDisplacementMeterType::prepare_constants()
{
    const TripleFlowRate& flow = flow_rate();
    PositiveDisplacementApplication a;
    a.flow_type = flow.flow_type();
    a.flow_unit_is_metric = flow_unit_is_metric();
    a.unit_quantity = flow.unit_quantity().value();
    a.pipe_cross_section_area = pipe_cross_section_area();
    a.maximum_flow = flow.maximum_value();
    a.maximum_velocity = velocity().maximum_value();
    a.maximum_viscosity = fluid_viscosity().maximum_value();
    // Kept apart from the constants because build_models passes the raw maximum viscosity to the
    // flow calculation. That calculation chooses the derating row by comparing it with each row's
    // threshold.
    maximum_viscosity_ = a.maximum_viscosity;
    constants_ = positive_displacement_constants(kind_, a);
}

void PositiveDisplacementMeterType::build_models()
{
    set_column_heading(1, "MODEL");
    set_column_heading(2, "MIN FLOW");
    set_column_heading(3, "MAX FLOW");
    set_column_heading(4, "NOM DELTA P");
    // The catalogue index i also looks up the designation, so the designation list and the
    // catalogue rows must be in the same order. The number of rows is also what model_count
    // reports.
    const auto rows = positive_displacement_models(kind_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        append_model(
            std::make_unique<PositiveDisplacementMeterModel>(*this, positive_displacement_model_designation(kind_, i),
                positive_displacement_flows(rows[i], constants_, maximum_viscosity_)));
    }
}

void PositiveDisplacementMeterType::add_type_notes()
{
    // The test is strict, so a maximum viscosity equal to the kind's limit adds no note.
    if (fluid_viscosity().maximum_value() > maximum_viscosity_limit())
        add_blocking_note("Viscosity is high; consult the factory.");
    if (fluid_is_gas())
        add_blocking_note("Will not work for gas applications.");
    // An exact string comparison: only a fluid type named exactly "Water" triggers this note.
    if (fluid().fluid_type_name() == "Water")
        add_blocking_note("Consult the factory for water applications.");
}

void PositiveDisplacementMeterType::create_categories()
{
    // Only piston is tested; the one other kind, helix, takes the helix sequence.
    const auto sequence = kind_ == PositiveDisplacementKind::piston ? CategorySequenceId::positive_displacement_piston
                                                                    : CategorySequenceId::positive_displacement_helix;
    for (auto& category : make_categories(sequence, *this))
        append_category(std::move(category));
    // Registration comes after every category has been appended, so that it sees the full set.
    register_categories();
}

std::span<const OrderCodeRule> PositiveDisplacementMeterType::order_code_rules() const
{
    return positive_displacement_order_code_rules(kind_);
}

PositiveDisplacementMeterModel::PositiveDisplacementMeterModel(
    MeterType& meter_type, std::string_view designation, const PositiveDisplacementFlows& flows)
    : MeterModel(meter_type)
    , model_designation_(designation)
    , flows_(flows)
{
    // These meters keep every transducer in the grid; only flows that cannot be computed (a pipe
    // without area under a velocity unit) leave it out.
    set_valid(std::isfinite(flows.minimum_flow) && std::isfinite(flows.maximum_flow));
}

std::string PositiveDisplacementMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        return model_designation_;
    case 2:
        // Formatted by the meter type's format manager, so the flows follow the application's
        // number format.
        return format_manager().value_to_text(flows_.minimum_flow);
    case 3:
        return format_manager().value_to_text(flows_.maximum_flow);
    case 4:
        // The pressure-drop column shows fixed text rather than a computed value.
        return "See General Spec.";
    default:
        // Only columns 1 to 4 exist, matching column_count; any other column throws.
        throw KorvandeError("PositiveDisplacementMeterModel::cell_text: column " + std::to_string(column));
    }
}

}  // namespace korvande
