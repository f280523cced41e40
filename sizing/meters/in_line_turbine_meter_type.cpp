/*
 * Presents the in-line turbine as a meter type: it packs the calculated fluid, flow and velocity
 * into an InLineTurbineApplication, prepares the working constants, and builds one grid row per
 * model of the series that fits the fluid. Each InLineTurbineMeterModel keeps its data-sheet row
 * and a pointer back to its meter type, and asks the type's current constants for every cell. The
 * order code carries a gas or a liquid category set, recorded when built, and the rules follow
 * that record.
 */
#include "sizing/meters/in_line_turbine_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/viscosity.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <memory>
#include <utility>

namespace korvande {

namespace {

// Service limits of the data sheet, degrees F and psia: the gas series and the liquid series.
constexpr double gas_minimum_temperature = -320.0;
constexpr double gas_maximum_temperature = 400.0;
constexpr double gas_maximum_pressure = 8015.0;
constexpr double liquid_minimum_temperature = -100.0;
constexpr double liquid_maximum_temperature = 800.0;
constexpr double liquid_maximum_pressure = 5015.0;

// Order-code positions.
constexpr int transducer_size = 2;
constexpr int connection = 3;
constexpr int temperature_rating = 5;
constexpr int output = 6;

// Volume is tested before velocity; any unit that is neither falls to the mass or standard volume
// path, which needs the minimum and maximum flows.
FlowUnitKind flow_unit_kind(const MeterType& meter_type)
{
    if (meter_type.flow_unit_is_volume())
        return FlowUnitKind::actual_volume;
    if (meter_type.flow_unit_is_velocity())
        return FlowUnitKind::velocity;
    return FlowUnitKind::mass_or_standard_volume;
}

}  // namespace

int InLineTurbineMeterType::model_count() const
{
    // 17 for a gas, 7 for a liquid, from the same selection build_models uses.
    return static_cast<int>(in_line_turbine_models(fluid_is_gas()).size());
}

double InLineTurbineMeterType::minimum_temperature_limit() const
{
    return fluid_is_gas() ? gas_minimum_temperature : liquid_minimum_temperature;
}

double InLineTurbineMeterType::maximum_temperature_limit() const
{
    return fluid_is_gas() ? gas_maximum_temperature : liquid_maximum_temperature;
}

double InLineTurbineMeterType::maximum_pressure_limit() const
{
    return fluid_is_gas() ? gas_maximum_pressure : liquid_maximum_pressure;
}

std::string InLineTurbineMeterType::column_unit_text(int column) const
{
    return model_flow_pressure_unit_text(column, "ZAVO #", 3);
}

std::string InLineTurbineMeterType::footnote_text() const
{
    const TripleFlowRate& flow = flow_rate();
    // Names the maximum flow as displayed, the flow at which column 5's drop is computed.
    return "Max Delta P is at maximum flow rate: " + flow.displayed_maximum_text() + " " + flow.unit_text() + ".";
}

void InLineTurbineMeterType::prepare_constants()
{
    const Fluid& calculated_fluid = fluid();
    const TripleFlowRate& flow = flow_rate();
    const TripleFlowRate& pipe_velocity = velocity();
    InLineTurbineApplication application;
    application.fluid_is_gas = fluid_is_gas();
    // An exact match on the type name; any other name takes the specific-gravity and viscosity
    // term.
    application.fluid_is_water = calculated_fluid.fluid_type_name() == "Water";
    application.specific_gravity = calculated_fluid.specific_gravity();
    application.maximum_viscosity = calculated_fluid.viscosity().maximum_value();
    application.minimum_velocity = pipe_velocity.minimum_quantity();
    application.maximum_velocity = pipe_velocity.maximum_quantity();
    application.minimum_flow = flow.minimum_quantity();
    application.maximum_flow = flow.maximum_quantity();
    application.flow_unit = flow.unit_quantity();
    application.flow_unit_kind = flow_unit_kind(*this);
    application.flow_unit_is_metric = flow_unit_is_metric();
    application.results_are_metric = results_are_metric();
    application.pipe_area = pipe_area();
    // This must run before build_models: add_model judges each row's validity from constants_,
    // which would otherwise hold the previous application's values or defaults.
    constants_ = InLineTurbineConstants::prepare(application);
}

void InLineTurbineMeterType::build_models()
{
    // Headings 1 to 5 match cell_text's columns and column_count.
    set_column_heading(1, "MODEL");
    set_column_heading(2, "MIN MEAS FLOW");
    set_column_heading(3, "MIN LIN FLOW");
    set_column_heading(4, "MAX FLOW");
    set_column_heading(5, "MAX DELTA P*");
    for (const auto& row : in_line_turbine_models(fluid_is_gas()))
        add_model(row);
}

void InLineTurbineMeterType::add_model(const InLineTurbineModelRow& row)
{
    // The constructor marks the model valid; the check below replaces that with the constants'
    // verdict.
    auto model = std::make_unique<InLineTurbineMeterModel>(*this, row);
    // A row with a flow or a drop that cannot be computed is no sizing (a pipe of diameter 0, a
    // flow that is not positive).
    model->set_valid(constants_.is_computable(row));
    append_model(std::move(model));
}

void InLineTurbineMeterType::add_type_notes()
{
    // Steam still gets the gas series rows; the blocking note is what refuses it.
    if (fluid().is_steam())
        add_blocking_note("This meter type will not work for steam applications.");
}

void InLineTurbineMeterType::create_categories()
{
    // Recorded from the ordered fluid, so categories_ready can see a later switch between gas and
    // liquid and force a rebuild.
    categories_are_for_gas_ = ordered_fluid_is_gas();
    const auto sequence = categories_are_for_gas_ ? CategorySequenceId::in_line_turbine_gas
                                                  : CategorySequenceId::in_line_turbine_liquid;
    for (auto& category : make_categories(sequence, *this))
        append_category(std::move(category));
    register_categories();
}

bool InLineTurbineMeterType::categories_ready() const
{
    // A change of fluid kind since the build makes the set stale even when the base class finds it
    // complete.
    return MeterType::categories_ready() && categories_are_for_gas_ == ordered_fluid_is_gas();
}

std::span<const OrderCodeRule> InLineTurbineMeterType::order_code_rules() const
{
    using namespace order_code_terms;
    // Built on first call and shared by every instance; both series require a transducer size and
    // a connection.
    static const std::vector<OrderCodeRule> both_sets{
        {has_no_code(transducer_size), "There must be some Transducer Size selection."},
        {has_no_code(connection), "There must be some Connection selection."},
    };
    // The four gas rules tie connection and output codes to ranges of transducer size codes.
    static const std::vector<OrderCodeRule> gas_rules = concatenated(both_sets,
        {
            {is(connection, "MPT") & !between(transducer_size, "06", "10"), "Male NPT works only with models 06-10"},
            {is(connection, "FPT") & after(transducer_size, "05"), "Female NPT works only with models 01-05"},
            {before(output, "MPC") & after(transducer_size, "12"), "Outputs RFP and RFA are for models 01-12."},
            {after(output, "RFA") & before(transducer_size, "13"), "Outputs MPC, PA1, and PAQ are for models 13-17."},
        });
    static const std::vector<OrderCodeRule> liquid_rules = concatenated(both_sets,
        {
            {is(connection, "MPT") & is(transducer_size, "20"), "Male NPT does not work with model 20"},
            {is(connection, "FPT") & !is(transducer_size, "20"), "Female NPT works only with model 20"},
            {is_one_of(temperature_rating, {"40", "80"}) & before(transducer_size, "07"),
                "400 F and 800 F temperature ratings are available only on models 07-20."},
        });
    // The lists of the set that was built decide, not the fluid of the moment.
    return categories_are_for_gas_ ? gas_rules : liquid_rules;
}

// turbine_ is not owned; the model reads constants through it at each call rather than copying
// them, so the meter type must outlive its models.
InLineTurbineMeterModel::InLineTurbineMeterModel(InLineTurbineMeterType& meter_type, const InLineTurbineModelRow& row)
    : MeterModel(meter_type)
    , turbine_(&meter_type)
    , model_designation_(row.model_designation)
    , row_(row)
{
    set_valid(true);
}

std::string InLineTurbineMeterModel::cell_text(int column) const
{
    switch (column) {
    case 1:
        return model_designation_;
    case 2:
        return format_manager().value_to_text(minimum_flow_in_flow_unit());
    case 3:
        return format_manager().value_to_text(linear_flow_in_flow_unit());
    case 4:
        return format_manager().value_to_text(maximum_flow_in_flow_unit());
    case 5:
        return format_manager().value_to_text(maximum_delta_p());
    default:
        // Any column outside 1 to 5 throws rather than returning empty text.
        throw KorvandeError("InLineTurbineMeterModel::cell_text: column " + std::to_string(column));
    }
}

}  // namespace korvande
