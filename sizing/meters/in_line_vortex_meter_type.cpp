/*
 * Presents the in-line vortex meter as a meter type: prepare_constants sets the velocity ratios,
 * build_models copies the application's pipe, flow, Reynolds and ratio values into one
 * InLineVortexConditions, and each catalogue size becomes a model that computes its flow range
 * from that at construction. Rows therefore keep the ranges of their build, while the
 * pressure-drop cell is recomputed from the meter type's fluid on each call. A single category
 * sequence and one rule list serve every fluid.
 */
#include "sizing/meters/in_line_vortex_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/sizing.h"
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

std::string column_error(int column) { return "In-line vortex grid: no column " + std::to_string(column); }

}  // namespace

// ---- Meter type ----

std::string InLineVortexMeterType::column_unit_text(int column) const
{
    // The count is 2 here, for the minimum and maximum flow columns, against the turbine's three.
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
    // The limit velocity depends on whether the fluid is a liquid; each ratio pairs a limit
    // velocity with the application's minimum or maximum velocity.
    minimum_velocity_ratio_ = vortex_velocity_ratio(minimum_velocity(), velocity().minimum_value());
    maximum_velocity_ratio_ = vortex_velocity_ratio(maximum_velocity_, velocity().maximum_value());
}

void InLineVortexMeterType::build_models()
{
    for (std::size_t c = 0; c < VortexCatalogue::in_line_column_headings.size(); ++c)
        set_column_heading(static_cast<int>(c) + 1, std::string(VortexCatalogue::in_line_column_headings[c]));

    // Gathered once so every size sees the same application values; a change to the application
    // needs a rebuild for the ranges to follow.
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
    // An application that cannot be computed has no flow to name; no sentence is left with a gap.
    const std::string smallest_maximum = application_is_computable() ? model_array().front()->cell_text(3) : "";
    if (smallest_maximum.empty())
        add_meter_type_note(std::string(VortexCatalogue::in_line_no_models_text));
    else
        add_meter_type_note(
            std::string(VortexCatalogue::in_line_no_models_start) + smallest_maximum + " " + column_unit_text(3) + ".");
}

void InLineVortexMeterType::create_categories()
{
    // Unlike the turbine, a single sequence serves every fluid.
    for (auto& category : make_categories(CategorySequenceId::in_line_vortex, *this))
        append_category(std::move(category));
    register_categories();
}

std::span<const OrderCodeRule> InLineVortexMeterType::order_code_rules() const
{
    // Built once by an immediately invoked lambda on first call and shared by every instance.
    static const std::vector<OrderCodeRule> rules = [] {
        using namespace order_code_terms;
        // The wafer test is shared by the four wafer rules; each limits wafer connections by
        // wetted parts, dual sensor or line size codes in inches or DN form.
        const auto wafer = is(connection_type, "W");
        return std::vector<OrderCodeRule>{
            {has_no_code(wetted_parts), "There must be some Wetted Parts selection."},
            {has_no_code(fluid_type), "Some fluid type must be selected."},
            {has_no_code(line_size), "Some line size must be selected."},
            {has_no_code(connection_type), "Some connection type must be selected."},
            {has_no_code(indicator_totalizer), "Please select either STD or LOC_TOT."},
            {has_code(approvals) & has_code(integral_vac_input),
                "Integral Vac input is incompatible with any approval."},
            {is(wetted_parts, "Ixo-91") & has_code(dual_sensor), "Dual flowmeter is not compatible with Hastelloy."},
            {is(approvals, "CSA") & has_code(dual_sensor), "Dual flowmeter is not available with CSA approval."},
            {wafer & is(wetted_parts, "Ixo-92"), "There are no wafer connections for Ixo-92 meters."},
            {wafer & is(wetted_parts, "Ixo-90") & (between(line_size, "60", "120") | after(line_size, "DN100")),
                "Wafer style meters available in stainless steel sizes 1-4 inch only."},
            {wafer & is(wetted_parts, "Ixo-91") & (between(line_size, "40", "120") | after(line_size, "DN50")),
                "Wafer style meters available in Hastelloy sizes 1-3 inch only."},
            {wafer & has_code(dual_sensor), "Dual flowmeter is not available with wafer connections."},
        };
    }();
    return rules;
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
    // The range is computed in the initializer from the bore and the conditions and decides
    // validity; later cells read it without recomputing.
    set_valid(range_.is_valid);
}

std::string InLineVortexMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        // For example "2 (DN50)" from the inches and DN labels.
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
    // Compares the application's maximum flow, read anew, with the range fixed at build.
    return meter_type().flow_rate().maximum_value() > range_.flow_maximum;
}

double InLineVortexMeterModel::maximum_delta_p() const
{
    MeterType& type = meter_type();
    // Uses the maximum density and maximum velocity with this size's area ratio;
    // results_are_metric picks the pressure unit.
    return in_line_vortex_pressure_drop(type.fluid_density()->maximum_value(), type.velocity().maximum_value(),
        range_.area_ratio, results_are_metric());
}

}  // namespace korvande
