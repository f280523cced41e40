/*
 * Builds the single-tube mass meter grid. prepare_constants collects the application's flow,
 * density, velocity, pipe area, viscosity and specific gravity and turns them into catalogue
 * constants. build_models sizes each catalogue row against those constants. add_type_notes adds
 * the density-window notes, and create_categories loads the single-tube category sequence.
 * build_models reads the constants_ that prepare_constants stored, so it must run after it. Each
 * model keeps a pointer to its catalogue row together with its sizing, and formats its cells on
 * demand.
 */
#include "sizing/meters/single_tube_mass_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/category_builder.h"
#include "foundation/text/pluv_percentage_formatter.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>

namespace korvande {

namespace {

// One formatter for the accuracy of every mass model: two decimals, width 6 and " %".
const PluvPercentageFormatter& accuracy_formatter()
{
    // Initialised once, on first use; only the number of decimals differs from the formatter's
    // defaults.
    static const PluvPercentageFormatter formatter = [] {
        PluvPercentageFormatter f;
        f.set_decimals(2);
        return f;
    }();
    return formatter;
}

}  // namespace

std::string SingleTubeMassMeterType::column_unit_text(int column) const
{
    return model_flow_pressure_unit_text(column, "inches", 3);
}

std::string SingleTubeMassMeterType::footnote_text() const
{
    const TripleFlowRate& flow = flow_rate();
    // Explains the asterisk in the accuracy heading. It uses the displayed minimum, so the text
    // matches the value the user sees.
    return "* Accuracy is at minimum flow rate: " + flow.displayed_minimum_text() + " " + flow.unit_text() + ".";
}

void SingleTubeMassMeterType::prepare_constants()
{
    const TripleFlowRate& flow = flow_rate();
    const auto density = fluid_density();
    SingleTubeMassApplication a;
    a.flow_type = flow.flow_type();
    a.unit_quantity = flow.unit_quantity().value();
    a.minimum_flow = flow.minimum_value();
    a.maximum_flow = flow.maximum_value();
    a.minimum_density = density->minimum_value();
    a.maximum_density = density->maximum_value();
    a.maximum_velocity = velocity().maximum_value();
    a.pipe_cross_section_area = pipe_cross_section_area();
    a.maximum_viscosity = fluid_viscosity().maximum_value();
    a.specific_gravity = fluid().specific_gravity();
    // Decides whether the pressure-drop column is in bar or in psi.
    a.results_are_metric = results_are_metric();
    constants_ = single_tube_mass_constants(a);
}

void SingleTubeMassMeterType::build_models()
{
    set_column_heading(1, "SIZE");
    set_column_heading(2, "ACCURACY *");
    set_column_heading(3, "MIN LIN FLOW");
    set_column_heading(4, "MAX FLOW");
    set_column_heading(5, "MAX DELTA P");
    // One model per catalogue row, in catalogue order, each sized against the same constants.
    for (const auto& row : single_tube_mass_models())
        append_model(std::make_unique<SingleTubeMassMeterModel>(*this, row, single_tube_mass_sizing(row, constants_)));
}

void SingleTubeMassMeterType::add_type_notes()
{
    const auto density = fluid_density();
    // Added as ordinary meter-type notes, not blocking ones, so the grid still shows.
    for (auto& note : single_tube_mass_density_notes(density->minimum_value(), density->maximum_value()))
        add_meter_type_note(std::move(note));
}

void SingleTubeMassMeterType::create_categories()
{
    for (auto& category : make_categories(CategorySequenceId::single_tube_mass, *this))
        append_category(std::move(category));
    register_categories();
}

std::span<const OrderCodeRule> SingleTubeMassMeterType::order_code_rules() const
{
    return single_tube_mass_order_code_rules();
}

SingleTubeMassMeterModel::SingleTubeMassMeterModel(
    MeterType& meter_type, const SingleTubeMassModelRow& row, const SingleTubeMassSizing& sizing)
    : MeterModel(meter_type)
    , row_(&row)
    , sizing_(sizing)
{
    set_valid(sizing.is_valid);
}

std::string SingleTubeMassMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        // Inches label, two spaces, then the metric label in brackets, for example "1/8  (DI 3)".
        return std::string(row_->inches_label) + "  (" + std::string(single_tube_mass_metric_label(*row_)) + ")";
    case 2:
        // The accuracy uses the shared percentage formatter; the flow and pressure columns use the
        // format manager.
        return accuracy_formatter().value_to_text(sizing_.accuracy);
    case 3:
        return format_manager().value_to_text(sizing_.linear_flow_customer);
    case 4:
        return format_manager().value_to_text(sizing_.max_flow_customer);
    case 5:
        return format_manager().value_to_text(sizing_.differential_pressure);
    default:
        // Only columns 1 to 5 exist; any other column throws.
        throw KorvandeError("SingleTubeMassMeterModel::cell_text: column " + std::to_string(column));
    }
}

}  // namespace korvande
