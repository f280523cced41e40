#include "sizing/meters/in_line_vortex_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/sizing_specification.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>
#include <string>

namespace korvande {

namespace {

// Category positions in the order code.
enum InLinePosition {
    wetted_parts = 1,
    fluid_type = 2,
    line_size = 3,
    connection_type = 4,
    indicator_totalizer = 6,
    approvals = 7,
    integral_vac_input = 9,
    dual_sensor = 10,
};

std::string column_error(int column)
{
    return "In-line vortex grid: no column " + std::to_string(column);
}

}  // namespace

// ---- Meter type ----

std::string InLineVortexMeterType::column_unit_text(int column) const
{
    return model_flow_pressure_unit_text(column, VortexCatalogue::in_line_size_unit_text, 2);
}

std::string InLineVortexMeterType::footnote_text() const
{
    return std::string(VortexCatalogue::in_line_footnote_start) + flow_rate().displayed_maximum_text() + " "
        + flow_rate().unit_text() + ".";
}

void InLineVortexMeterType::prepare_constants()
{
    // Both ratios afresh at every calculation: a velocity that is not positive leaves its ratio
    // not computable rather than the one of an earlier application.
    maximum_velocity_ = in_line_vortex_maximum_velocity(fluid_is_liquid());
    minimum_velocity_ratio_ = vortex_velocity_ratio(minimum_velocity(), velocity().minimum_value());
    maximum_velocity_ratio_ = vortex_velocity_ratio(maximum_velocity_, velocity().maximum_value());
}

void InLineVortexMeterType::build_models()
{
    for (std::size_t c = 0; c < VortexCatalogue::in_line_column_headings.size(); ++c)
        set_column_heading(static_cast<int>(c) + 1, std::string(VortexCatalogue::in_line_column_headings[c]));

    InLineVortexConditions conditions;
    conditions.pipe_inside_diameter = pipe_inside_diameter();
    conditions.pipe_cross_section_area = pipe_cross_section_area();
    conditions.minimum_flow = flow_rate().minimum_value();
    conditions.maximum_flow = flow_rate().maximum_value();
    conditions.minimum_reynolds = reynolds_number().minimum_value();
    conditions.maximum_reynolds = reynolds_number().maximum_value();
    conditions.minimum_velocity_ratio = minimum_velocity_ratio_;
    conditions.maximum_velocity_ratio = maximum_velocity_ratio_;
    for (const auto& size : VortexCatalogue::in_line_vortex_sizes)
        append_model(std::make_unique<InLineVortexMeterModel>(*this, size, conditions));
}

void InLineVortexMeterType::add_no_models_note()
{
    add_meter_type_note(std::string(VortexCatalogue::in_line_no_models_start) + model_array().front()->cell_text(3) + " "
        + column_unit_text(3) + ".");
}

void InLineVortexMeterType::create_categories()
{
    for (auto& category : make_categories(CategorySequenceId::in_line_vortex, *this))
        append_category(std::move(category));
    register_categories();
}

void InLineVortexMeterType::check_category_combinations()
{
    bool const wafer = category_code_is(connection_type, "W");
    bool const dual = !is_category_unselected(dual_sensor);

    if (is_category_unselected(wetted_parts))
        add_compatibility_exception("There must be some Wetted Parts selection.");
    if (is_category_unselected(fluid_type))
        add_compatibility_exception("Some fluid type must be selected.");
    if (is_category_unselected(line_size))
        add_compatibility_exception("Some line size must be selected.");
    if (is_category_unselected(connection_type))
        add_compatibility_exception("Some connection type must be selected.");
    if (is_category_unselected(indicator_totalizer))
        add_compatibility_exception("Please select either STD or LOC_TOT.");
    if (!is_category_unselected(approvals) && !is_category_unselected(integral_vac_input))
        add_compatibility_exception("Integral Vac input is incompatible with any approval.");
    if (category_code_is(wetted_parts, "Ixo-91") && dual)
        add_compatibility_exception("Dual flowmeter is not compatible with Hastelloy.");
    if (category_code_is(approvals, "CSA") && dual)
        add_compatibility_exception("Dual flowmeter is not available with CSA approval.");
    if (wafer && category_code_is(wetted_parts, "Ixo-92"))
        add_compatibility_exception("There are no wafer connections for Ixo-92 meters.");
    if (wafer && category_code_is(wetted_parts, "Ixo-90")
        && (category_selection_between(line_size, "60", "120") || category_selection_after(line_size, "DN100")))
        add_compatibility_exception("Wafer style meters available in stainless steel sizes 1-4 inch only.");
    if (wafer && category_code_is(wetted_parts, "Ixo-91")
        && (category_selection_between(line_size, "40", "120") || category_selection_after(line_size, "DN50")))
        add_compatibility_exception("Wafer style meters available in Hastelloy sizes 1-3 inch only.");
    if (wafer && dual)
        add_compatibility_exception("Dual flowmeter is not available with wafer connections.");
}

// ---- One size ----

InLineVortexMeterModel::InLineVortexMeterModel(InLineVortexMeterType& meter_type,
    const VortexCatalogue::InLineVortexSize& size, const InLineVortexConditions& conditions)
    : MeterModel(meter_type)
    , inches_label_(size.inches_label)
    , dn_label_(size.dn_label)
    , inside_diameter_(size.inside_diameter)
    , range_(in_line_vortex_size_range(size.inside_diameter, conditions))
{
    set_valid(range_.is_valid);
}

std::string InLineVortexMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        return inches_label_ + " (" + dn_label_ + ")";
    case 2:
        return format_manager().value_to_text(range_.flow_minimum);
    case 3:
        return format_manager().value_to_text(range_.flow_maximum);
    case 4:
        return format_manager().value_to_text(maximum_delta_p());
    default:
        throw KorvandeError(column_error(column));
    }
}

bool InLineVortexMeterModel::is_undersized() const
{
    return meter_type().flow_rate().maximum_value() > range_.flow_maximum;
}

double InLineVortexMeterModel::maximum_delta_p() const
{
    MeterType& type = meter_type();
    return in_line_vortex_pressure_drop(
        type.fluid_density()->maximum_value(), type.velocity().maximum_value(), range_.area_ratio, results_are_metric());
}

}  // namespace korvande
