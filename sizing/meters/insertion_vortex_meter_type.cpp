#include "sizing/meters/insertion_vortex_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/public_triple_measure.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/sizing_specification.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>
#include <string>

namespace korvande {

namespace {

// Category positions in the order code.
enum InsertionPosition {
    model = 1,
    connection = 2,
    pressure_transmitter = 3,
    temperature_sensor = 4,
    approvals = 7,
    integral_vac_input = 8,
};

std::string column_error(int column)
{
    return "Insertion vortex grid: no column " + std::to_string(column);
}

}  // namespace

// ---- Meter type ----

std::string InsertionVortexMeterType::column_unit_text(int column) const
{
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
    maximum_velocity_ = insertion_vortex_maximum_velocity(fluid_is_liquid(), minimum_velocity());
}

void InsertionVortexMeterType::build_models()
{
    for (std::size_t c = 0; c < VortexCatalogue::insertion_column_headings.size(); ++c)
        set_column_heading(static_cast<int>(c) + 1, std::string(VortexCatalogue::insertion_column_headings[c]));

    InsertionVortexConditions conditions;
    conditions.minimum_flow = flow_rate().minimum_value();
    conditions.maximum_flow = flow_rate().maximum_value();
    conditions.minimum_velocity = velocity().minimum_value();
    conditions.maximum_velocity = velocity().maximum_value();
    conditions.minimum_reynolds = reynolds_number().minimum_value();
    range_ = insertion_vortex_flow_range(conditions, minimum_velocity(), maximum_velocity_);

    auto probe = std::make_unique<InsertionVortexMeterModel>(*this);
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

bool InsertionVortexMeterType::model_in_group_600() const
{
    return category_code_is(model, "Q-Rod-600") || category_code_is(model, "Q-Rod-60S");
}

bool InsertionVortexMeterType::model_in_group_800() const
{
    return category_code_is(model, "Q-Rod-800") || category_code_is(model, "Q-Rod-80S");
}

bool InsertionVortexMeterType::model_in_group_910() const
{
    return category_code_is(model, "Q-Rod-910") || category_code_is(model, "Q-Rod-960");
}

void InsertionVortexMeterType::check_category_combinations()
{
    bool const group_600 = model_in_group_600();
    bool const group_800 = model_in_group_800();
    bool const group_910 = model_in_group_910();
    auto const connection_is = [this](std::string_view code) { return category_code_is(connection, code); };
    auto const transmitter_is = [this](std::string_view code) { return category_code_is(pressure_transmitter, code); };
    auto const sensor_is = [this](std::string_view code) { return category_code_is(temperature_sensor, code); };
    bool const vac_input = !is_category_unselected(integral_vac_input);

    if (is_category_unselected(model))
        add_compatibility_exception("Some model must be selected.");
    if (is_category_unselected(connection))
        add_compatibility_exception("Some connection must be selected.");
    if (connection_is("2NPT") && (group_600 || group_910))
        add_compatibility_exception("2NPT works only with models 700, 800 and 80S.");
    if (connection_is("2F150") && group_600)
        add_compatibility_exception("2F150 does not work with models 600 or 60S");
    if ((connection_is("2F300") || connection_is("2F600") || connection_is("2F900")) && (group_600 || group_800))
        add_compatibility_exception("2F300, 2F600 and 2F900 work only with models 700, 910 and 960.");
    if (connection_is("VXX") && !group_600)
        add_compatibility_exception("VXX works only with models 600 and 60S.");
    if ((transmitter_is("100") || transmitter_is("150") || transmitter_is("200")) && group_800)
        add_compatibility_exception("PT 100, 150 and 200 do not work with models 800 or 80S.");
    if ((transmitter_is("250") || transmitter_is("500") || transmitter_is("1000")) && (group_600 || group_800))
        add_compatibility_exception("PT 250, 500 and 1000 work only with models 700, 910 and 960.");
    if ((sensor_is("T14") || sensor_is("T24")) && (group_600 || group_800))
        add_compatibility_exception("TS T14 and T24 work only with models 700, 910 and 960.");
    if (sensor_is("RTD-F") && !category_code_is(model, "Q-Rod-700") && !category_code_is(model, "Q-Rod-960"))
        add_compatibility_exception("TS RTD-F works only with models 700 and 960.");
    if (vac_input && !transmitter_is("XX"))
        add_compatibility_exception("Integral VAC input is not available for use with any pressure transmitter.");
    if (vac_input && !sensor_is("XXX"))
        add_compatibility_exception("Integral VAC input is not available for use with any temperature sensor.");
    if (!is_category_unselected(approvals) && category_selection_after(temperature_sensor, "RTD-F"))
        add_compatibility_exception("FM and CSA approvals are only valid with RTD temperature sensors.");
    if (!is_category_unselected(approvals) && vac_input)
        add_compatibility_exception("Integral VAC input is not compatible with FM or CSA approvals.");
}

// ---- The probe ----

InsertionVortexMeterModel::InsertionVortexMeterModel(InsertionVortexMeterType& meter_type)
    : MeterModel(meter_type)
    , insertion_type_(meter_type)
{
    set_valid(true);
}

std::string InsertionVortexMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        return format_manager().value_to_text(insertion_type_.flow_minimum());
    case 2:
        return format_manager().value_to_text(insertion_type_.flow_maximum());
    case 3:
        return std::string(VortexCatalogue::insertion_pressure_drop_text);
    default:
        throw KorvandeError(column_error(column));
    }
}

}  // namespace korvande
