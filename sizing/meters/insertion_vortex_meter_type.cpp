/*
 * Sizes the insertion vortex, whose grid has a single probe row. prepare_constants derives the
 * maximum velocity from the fluid class and the minimum velocity. build_models gathers the
 * application's flow, velocity and Reynolds figures into conditions and keeps the flow range
 * computed from them on the meter type. The probe's cells read that range back through the meter
 * type, so they always show the latest build. order_code_rules holds the checks on which options
 * work together.
 */
#include "sizing/meters/insertion_vortex_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/public_triple_measure.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>
#include <string>

namespace korvande {

namespace {

// Category positions in the order code.
enum InsertionPosition {
    // Only the positions the rules name are listed; positions 5 and 6 take part in no rule.
    model = 1,
    connection = 2,
    pressure_transmitter = 3,
    temperature_sensor = 4,
    approvals = 7,
    integral_vac_input = 8,
};

// Shared by column_unit_text and cell_text, so both report a bad column with the same text.
std::string column_error(int column) { return "Insertion vortex grid: no column " + std::to_string(column); }

}  // namespace

// ---- Meter type ----

std::string InsertionVortexMeterType::column_unit_text(int column) const
{
    // Columns 1 and 2 are the minimum and maximum flow and column 3 is the pressure drop, matching
    // cell_text.
    switch (column) {
    case 1:
    case 2:
        return flow_rate().unit_text();
    case 3:
        return sizing_specification().pressure_unit_name();
    default:
        throw KorvandeError(column_error(column));
    }
}

void InsertionVortexMeterType::prepare_constants()
{
    // build_models passes maximum_velocity_ to the range calculation, so this must have run for
    // the current application first.
    maximum_velocity_ = insertion_vortex_maximum_velocity(fluid_is_liquid(), minimum_velocity());
}

void InsertionVortexMeterType::build_models()
{
    // Heading c of the list becomes column c + 1, since grid columns are 1-based.
    for (std::size_t c = 0; c < VortexCatalogue::insertion_column_headings.size(); ++c)
        set_column_heading(static_cast<int>(c) + 1, std::string(VortexCatalogue::insertion_column_headings[c]));

    InsertionVortexConditions conditions;
    conditions.minimum_flow = flow_rate().minimum_value();
    conditions.maximum_flow = flow_rate().maximum_value();
    conditions.minimum_velocity = velocity().minimum_value();
    conditions.maximum_velocity = velocity().maximum_value();
    conditions.minimum_reynolds = reynolds_number().minimum_value();
    // The range is kept on the type, not on the probe; the probe reads its flows from here.
    range_ = insertion_vortex_flow_range(conditions, minimum_velocity(), maximum_velocity_);

    auto probe = std::make_unique<InsertionVortexMeterModel>(*this);
    // An invalid range still gives a probe row, marked invalid.
    if (!range_.is_valid)
        probe->invalidate();
    append_model(std::move(probe));
}

void InsertionVortexMeterType::create_categories()
{
    for (auto& category : make_categories(CategorySequenceId::insertion_vortex, *this))
        append_category(std::move(category));
    register_categories();
}

std::span<const OrderCodeRule> InsertionVortexMeterType::order_code_rules() const
{
    static const std::vector<OrderCodeRule> rules = [] {
        using namespace order_code_terms;
        // The model groups; with no model selected the model belongs to none.
        const auto group_600 = is_one_of(model, {"Q-Rod-600", "Q-Rod-60S"});
        const auto group_800 = is_one_of(model, {"Q-Rod-800", "Q-Rod-80S"});
        const auto group_910 = is_one_of(model, {"Q-Rod-910", "Q-Rod-960"});
        const auto vac_input = has_code(integral_vac_input);
        // Each condition marks a combination that is not allowed. is_one_of matches the listed
        // codes exactly, where the turbine rules use code ranges.
        return std::vector<OrderCodeRule>{
            {has_no_code(model), "Some model must be selected."},
            {has_no_code(connection), "Some connection must be selected."},
            {is(connection, "2NPT") & (group_600 | group_910), "2NPT works only with models 700, 800 and 80S."},
            {is(connection, "2F150") & group_600, "2F150 does not work with models 600 or 60S"},
            {is_one_of(connection, {"2F300", "2F600", "2F900"}) & (group_600 | group_800),
                "2F300, 2F600 and 2F900 work only with models 700, 910 and 960."},
            {is(connection, "VXX") & !group_600, "VXX works only with models 600 and 60S."},
            {is_one_of(pressure_transmitter, {"100", "150", "200"}) & group_800,
                "PT 100, 150 and 200 do not work with models 800 or 80S."},
            {is_one_of(pressure_transmitter, {"250", "500", "1000"}) & (group_600 | group_800),
                "PT 250, 500 and 1000 work only with models 700, 910 and 960."},
            {is_one_of(temperature_sensor, {"T14", "T24"}) & (group_600 | group_800),
                "TS T14 and T24 work only with models 700, 910 and 960."},
            {is(temperature_sensor, "RTD-F") & !is(model, "Q-Rod-700") & !is(model, "Q-Rod-960"),
                "TS RTD-F works only with models 700 and 960."},
            {vac_input & !is(pressure_transmitter, "XX"),
                "Integral VAC input is not available for use with any pressure transmitter."},
            {vac_input & !is(temperature_sensor, "XXX"),
                "Integral VAC input is not available for use with any temperature sensor."},
            {has_code(approvals) & after(temperature_sensor, "RTD-F"),
                "FM and CSA approvals are only valid with RTD temperature sensors."},
            {has_code(approvals) & vac_input, "Integral VAC input is not compatible with FM or CSA approvals."},
        };
    }();
    return rules;
}

// ---- The probe ----

InsertionVortexMeterModel::InsertionVortexMeterModel(InsertionVortexMeterType& meter_type)
    : MeterModel(meter_type)
    , insertion_type_(meter_type)
{
    // The probe holds no figures of its own, so the only state it sets is its validity.
    set_valid(true);
}

std::string InsertionVortexMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        // Formats the meter type's current range on each call, so the cell follows the last
        // build_models.
        return format_manager().value_to_text(insertion_type_.flow_minimum());
    case 2:
        return format_manager().value_to_text(insertion_type_.flow_maximum());
    case 3:
        // The pressure-drop cell is fixed catalogue text, not a computed value.
        return std::string(VortexCatalogue::insertion_pressure_drop_text);
    default:
        throw KorvandeError(column_error(column));
    }
}

}  // namespace korvande
