/*
 * Sizes the insertion turbine: it turns the gas or liquid rotor rows into grid rows for the
 * current pipe and fluid, and keeps the "Rotor" order-code category in step with the fluid class.
 * prepare_constants sets the two velocity constants. add_rotor calls each new rotor's flow methods
 * at once, so the constants must be set before build_models runs. Both build_models and
 * follow_ordered_fluid refresh the category's options from the same rows. Because of that,
 * selection lookups compare designations to detect a grid of the other fluid class.
 */
#include "sizing/meters/insertion_turbine_meter_type.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/length.h"
#include "foundation/measures/triple_density.h"
#include "sizing/order_code/category_builder.h"
#include "sizing/order_code/common_model_category.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/order_code/model_category.h"
#include "sizing/application/pipe.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <cmath>
#include <span>

namespace korvande {

namespace {

// Velocities in ft/s; the linear and minimum pair by the pipe's inside diameter.
struct RotorRow {
    // The designation is also the code of the rotor's "Rotor" category entry, which
    // selected_rotor_designation reads back.
    const char* designation;
    const char* model_number_prefix;
    double maximum;
    double small_linear, small_minimum;  // up to 5.5 in
    double middle_linear, middle_minimum;  // above 5.5 up to 7.0 in
    double large_linear, large_minimum;  // above 7.0 in
    const char* description;
};

// Row order is grid order. A rotor's selection number in the "Rotor" category is its 1-based
// position here, and selected_rotor uses it as an index into the model array.
constexpr RotorRow gas_rotors[] = {
    {"G1", "150-040", 55.0, 3.19, 1.94, 2.0, 1.23, 1.5, 1.0,
        "G1: Gas or steam, 55 ft/s (17 m/s) maximum (40 degree pitch)"},
    {"G2", "150-030", 70.0, 3.98, 2.26, 2.27, 1.63, 1.9, 1.31,
        "G2: Gas or steam, 70 ft/s (21 m/s) maximum (30 degree pitch)"},
    {"G3", "150-020", 85.0, 4.52, 2.42, 2.52, 1.95, 2.18, 1.4,
        "G3: Gas or steam, 85 ft/s (26 m/s) maximum (20 degree pitch)"},
    {"G4", "150-015", 115.0, 5.84, 3.85, 3.78, 2.84, 3.0, 2.19,
        "G4: Gas or steam, 115 ft/s (35 m/s) maximum (15 degree pitch)"},
    {"G5", "150-010", 145.0, 6.91, 4.57, 4.78, 3.47, 3.54, 2.81,
        "G5: Gas or steam, 145 ft/s (44 m/s) maximum (10 degree pitch)"},
    {"G6", "100-005", 175.0, 6.1, 6.1, 5.53, 5.53, 5.0, 5.0,
        "G6: Gas or steam, 175 ft/s (53 m/s) maximum (5 degree pitch)"},
};

// A single liquid row, so a liquid grid holds one rotor and model_count returns 1.
constexpr RotorRow liquid_rotors[] = {
    {"L1", "150-040", 30.0, 1.4, 0.5, 1.5, 0.6, 1.6, 0.7, "L1: Liquid, 30 ft/s maximum (9 m/s) (40 degree pitch)"},
};

std::span<const RotorRow> rotor_rows(bool gas)
{
    // The arrays have static storage, so the returned span stays valid after the call.
    return gas ? std::span<const RotorRow>(gas_rotors) : std::span<const RotorRow>(liquid_rotors);
}

// The rotors' descriptions and designations, in grid order: the "Rotor" category's entries.
std::vector<OrderCodeEntry> rotor_entries(bool gas)
{
    std::vector<OrderCodeEntry> entries;
    for (const RotorRow& r : rotor_rows(gas))
        entries.push_back({r.description, r.designation});
    return entries;
}

// Length unit codes of the pipe's inside diameter.
constexpr int millimeters = 1;
// probe_insertion_unit_text compares the pipe diameter's unit code with these two; any other code
// gives an empty text.
constexpr int inches = 3;

}  // namespace

InsertionTurbineMeterType::InsertionTurbineMeterType(ZavoOrder* order)
    : MeterType(order)
{
}

InsertionTurbineMeterType::~InsertionTurbineMeterType() = default;

void InsertionTurbineMeterType::make()
{
    // The base make runs first, so the calibration is constructed only after everything the base
    // creates exists.
    MeterType::make();
    rotor_calibration_ = std::make_unique<RotorCalibration>(*this);
}

int InsertionTurbineMeterType::model_count() const
{
    // Matches what build_models appends: 6 rotors for a gas, 1 for a liquid.
    return fluid_is_gas() ? static_cast<int>(std::size(gas_rotors)) : static_cast<int>(std::size(liquid_rotors));
}

std::string InsertionTurbineMeterType::column_unit_text(int column) const
{
    return model_flow_pressure_unit_text(column, "ZAVO #", 3);
}

void InsertionTurbineMeterType::prepare_constants()
{
    // The quantity is emptied and then given a bare value, so it has no units and dividing by it
    // leaves a constant's unit unchanged. Example: a maximum density of 4 lb/ft3 gives a factor of
    // 2.
    density_factor_ = Quantity::make_empty();
    density_factor_.set_value(std::sqrt(fluid_density()->maximum_value()));

    const TripleFlowRate& flow = flow_rate();
    const TripleFlowRate& velocities = velocity();
    // When the flow unit is itself a velocity, both constants come from the flow unit alone, with
    // no ratio of flow to velocity.
    if (flow_unit_is_velocity()) {
        minimum_velocity_constant_ = flow.unit_quantity().reciprocal();
        maximum_velocity_constant_ = flow.unit_quantity().reciprocal();
    } else {
        // Each constant is flow per velocity at one end of the application's range. For example, a
        // maximum flow of 200 at a maximum velocity of 20 gives 10, so a 55 ft/s rotor maximum
        // shows 550 in matching units.
        minimum_velocity_constant_ = flow.minimum_quantity().divided_by(velocities.minimum_quantity());
        maximum_velocity_constant_ = flow.maximum_quantity().divided_by(velocities.maximum_quantity());
    }
    // The rotors' low velocities hold for 1 lb/ft3; a denser gas turns them sooner.
    if (fluid_is_gas())
        minimum_velocity_constant_ = minimum_velocity_constant_.divided_by(density_factor_);
}

void InsertionTurbineMeterType::build_models()
{
    // Headings are set on every build. Column 5 is filled by each rotor's cell_text with the fixed
    // text "negligible".
    set_column_heading(1, "ROTOR");
    set_column_heading(2, "MIN MEAS FLOW");
    set_column_heading(3, "MIN LIN FLOW");
    set_column_heading(4, "MAX FLOW");
    set_column_heading(5, "MAX DELTA P");
    const bool gas = fluid_is_gas();
    // One rotor per row, in row order, so model index n-1 is the n-th row and the n-th category
    // option.
    for (const RotorRow& r : rotor_rows(gas)) {
        add_rotor(r.designation, r.maximum, r.small_linear, r.small_minimum, r.middle_linear, r.middle_minimum,
            r.large_linear, r.large_minimum, r.model_number_prefix, r.description);
    }
    // Refreshing after the rotors are appended keeps the category's options equal to the rows just
    // built.
    offer_rotors(gas);
}

void InsertionTurbineMeterType::offer_rotors(bool gas)
{
    InsertionTurbineRotorCategory* category = rotor_category();
    // Before create_categories has made the categories there is nothing to update.
    if (category == nullptr)
        return;
    const std::vector<OrderCodeEntry> rotors = rotor_entries(gas);
    // The rotors of the other fluid class: what lists the ones before goes first.
    if (!category->offers(rotors))
        announce_rebuild();
    category->refresh_options(rotors);
}

void InsertionTurbineMeterType::follow_ordered_fluid()
{
    MeterType::follow_ordered_fluid();
    offer_rotors(ordered_fluid_is_gas());
}

void InsertionTurbineMeterType::create_categories()
{
    // The rotors of the fluid entered: an order list read with a sizing file is applied before
    // the grid is calculated, and the grid renews the list when it comes (keeping the rotor).
    const std::vector<OrderCodeEntry> rotors = rotor_entries(ordered_fluid_is_gas());
    for (auto& category : make_categories(CategorySequenceId::insertion_turbine, *this, rotors))
        append_category(std::move(category));
    register_categories();
}

InsertionTurbineRotorCategory* InsertionTurbineMeterType::rotor_category() const
{
    // Positions are 1-based, so position 3 needs at least three categories. The dynamic_cast gives
    // null if that slot holds another category class.
    if (static_cast<int>(category_array().size()) < rotor_position)
        return nullptr;
    return dynamic_cast<InsertionTurbineRotorCategory*>(category_array()[rotor_position - 1].get());
}

void InsertionTurbineMeterType::add_rotor(const std::string& designation, double maximum_velocity,
    double small_pipe_linear_velocity, double small_pipe_minimum_velocity, double middle_pipe_linear_velocity,
    double middle_pipe_minimum_velocity, double large_pipe_linear_velocity, double large_pipe_minimum_velocity,
    const std::string& model_number_prefix, const std::string& description)
{
    // Example: a 6.0 in bore is above 5.5 and not above 7.0, so G1 takes 2.0 and 1.23 ft/s.
    // Exactly 5.5 takes the small pair, and exactly 7.0 takes the middle pair.
    const double d = pipe_inside_diameter();
    double linear = middle_pipe_linear_velocity;
    double minimum = middle_pipe_minimum_velocity;
    if (d <= 5.5) {
        linear = small_pipe_linear_velocity;
        minimum = small_pipe_minimum_velocity;
    } else if (d > 7.0) {
        linear = large_pipe_linear_velocity;
        minimum = large_pipe_minimum_velocity;
    }
    auto rotor = std::make_unique<InsertionTurbineMeterRotor>(
        *this, designation, maximum_velocity, linear, minimum, model_number_prefix, description);
    // A flow that cannot be computed (no velocity, no density) offers nothing to choose.
    if (!std::isfinite(rotor->minimum_flow().value()) || !std::isfinite(rotor->linear_flow().value())
        || !std::isfinite(rotor->maximum_flow().value()))
        rotor->invalidate();
    // Invalid rotors are still appended, so row positions stay aligned with the rows and the
    // category's selection numbers.
    append_model(std::move(rotor));
}

int InsertionTurbineMeterType::rotor_selection() const
{
    const InsertionTurbineRotorCategory* category = rotor_category();
    return category != nullptr ? category->selected_option_number() : 0;
}

std::string InsertionTurbineMeterType::selected_rotor_designation() const
{
    const InsertionTurbineRotorCategory* category = rotor_category();
    return category != nullptr ? category->selected_code() : std::string();
}

const InsertionTurbineMeterRotor* InsertionTurbineMeterType::selected_rotor() const
{
    // The selection number is 1-based; 0 or any number past the grid's size means no rotor.
    const int n = rotor_selection();
    if (n < 1 || n > static_cast<int>(model_array().size()))
        return nullptr;
    const auto* rotor
        = static_cast<const InsertionTurbineMeterRotor*>(model_array()[static_cast<std::size_t>(n - 1)].get());
    // A grid of the other fluid class, not yet calculated again, holds another rotor there.
    return rotor->rotor_designation() == selected_rotor_designation() ? rotor : nullptr;
}

int InsertionTurbineMeterType::rotor_code() const
{
    // From the catalogue, so that the code follows the category before the grid is calculated.
    const std::string designation = selected_rotor_designation();
    // Both fluid classes are searched, since the category may name a rotor of the class the last
    // grid was not built for.
    for (const bool gas : {true, false})
        for (const RotorRow& r : rotor_rows(gas))
            if (designation == r.designation)
                // The first three characters of the part-number stem.
                return std::string_view(r.model_number_prefix).starts_with("100") ? 100 : 150;
    // An empty or unknown designation falls back to 150.
    return 150;
}

std::string InsertionTurbineMeterType::electronics_code() const
{
    // Without the categories there is no electronics slot to read.
    if (!categories_ready())
        return "";
    return category_array()[electronics_position - 1]->selected_code();
}

std::string InsertionTurbineMeterType::probe_insertion_unit_text() const
{
    switch (pipe().inside_diameter()->unit_of_measure()) {
    case inches:
        return "in";
    case millimeters:
        return "mm";
    default:
        return "";
    }
}

std::span<const OrderCodeRule> InsertionTurbineMeterType::order_code_rules() const
{
    // The rules are built on the first call and then shared by every instance of this type.
    static const std::vector<OrderCodeRule> rules = [] {
        using namespace order_code_terms;
        // Positions 7 to 11 have no named constant in the class, so their numbers are fixed here.
        constexpr int model = model_position, connection = connection_position, rotor = rotor_position,
                      bidirectional = bidirectional_position, electronics = electronics_position, approval = 7,
                      pressure_transmitter = 8, temperature_sensor = 9, extended_stem = 10, coil_wires = 11;
        // Holds when the model code lies in either range; two of the rules below reuse it.
        const auto model_600_or_800 = between(model, "RQS-600", "RQS-60S") | between(model, "RQS-800", "RQS-80S");
        // Each condition marks a combination that is not allowed, paired with the message for it.
        return std::vector<OrderCodeRule>{
            {has_no_code(model), "Some model must be selected."},
            {has_no_code(connection), "Some connection must be selected."},
            {has_no_code(rotor), "Some rotor must be selected."},
            {is(connection, "2NPT") & !between(model, "RQS-700", "RQS-80S"),
                "Connection 2NPT only works with models 700, 800, 80S"},
            {is(connection, "2F150") & before(model, "RQS-700"),
                "Connection 2F150 does not work with models 600 or 60S."},
            {between(connection, "2F300", "2F900") & model_600_or_800,
                "Connections 2F300, 2F600, and 2F900 only work with models 700, 910, and 960"},
            {is(connection, "2F1500") & before(model, "RQS-910"),
                "Connection 2F1500 only works with models 910 and 960."},
            {is(connection, "VXX") & after(model, "RQS-60S"), "Connection VXX only works with models 600 and 60S."},
            {between(pressure_transmitter, "100", "200") & between(model, "RQS-800", "RQS-80S"),
                "Pressure transmitters 100, 150, and 200 do not work with models 800 or 80S."},
            {between(pressure_transmitter, "250", "1000") & model_600_or_800,
                "Pressure transmitters 250, 500, and 1000 only work with models 700, 910, or 960."},
            // Two rules on sensor codes the sensor list does not hold; they never fire with it.
            {is(temperature_sensor, "T13") & !is(model, "RQS-700") & !is(model, "RQS-960"),
                "Temperator sensor T13 only works with models 700 and 960."},
            {is(temperature_sensor, "T23") & !is(model, "RQS-700") & !between(model, "RQS-910", "RQS-960"),
                "Temperator sensor T23 only works with models 700, 910, and 960."},
            {after(extended_stem, "XX") & before(model, "RQS-700"),
                "Extended stem options are not available for models 600 or 60S."},
            {has_code(coil_wires) & !is(model, "RQS-700"),
                "Pick-up Coil Wires options are only available with model 700."},
            {is(rotor, "G6") & has_code(bidirectional), "Rotor G6 is not available for bidirectional meters."},
            {is(electronics, "LOC-TOT") & has_code(bidirectional), "LOC_TOT electronics are unidirectional only."},
            {has_code(approval) & has_code(electronics) & !is(electronics, "LOC-TOT"),
                "FM approval is only available with LOC-TOT electronics."},
            {has_code(approval) & after(temperature_sensor, "RTD-F"),
                "If FM approval is required, use RTD option only for temperature selection."},
        };
    }();
    return rules;
}

}  // namespace korvande
