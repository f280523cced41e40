/*
 * Holds the single-tube mass catalogue and its sizing arithmetic. single_tube_mass_constants turns
 * one application into a set of factors: the flow conversion, mass flow in kg/h, density in kg/m3,
 * viscosity per specific gravity, and the Reynolds and pressure-drop products.
 * single_tube_mass_sizing combines those factors with one catalogue row to give that size's
 * maximum and linear flow, accuracy, Reynolds number and pressure drop. The constants are computed
 * once per application and reused for every row. The density notes and the order-code rules are
 * separate lookups over fixed limits and option lists.
 */
#include "sizing/meters/single_tube_mass_catalogue.h"

#include <cmath>

#include "foundation/measures/quantity_constants.h"
#include "sizing/application/flow_rate.h"
#include "sizing/order_code/order_code_lists.h"

namespace korvande {

namespace qc = QuantityConstants;

namespace {

// The values follow the field order of SingleTubeMassModelRow. The row order here is the order of
// the grid.
constexpr SingleTubeMassModelRow model_rows[] = {
    {"1/8", "DI-3", 10.0, 0.066, 118000, 0.003, 0.9, 0.98, 0.065},
    {"1/4", "DI-6", 40.0, 0.33, 58900, 0.00022, 0.995, 0.929, 0.0032},
    {"1/2", "DI-15", 205.0, 1.455, 25300, 0.000012, 0.923, 0.983, 0.000096},
    {"1", "DI-25", 1000.0, 6.6, 11900, 0.00000024, 0.783, 1.24, 0.0000042},
    {"1 1/2", "DI-40", 2000.0, 13.23, 8200, 0.000000058, 0.799, 1.24, 0.00000084},
};

// The values follow the field order of SingleTubeMassLimits: temperatures, pressure, then the
// density window.
constexpr SingleTubeMassLimits limits{-60, 355, 7250, 6.2, 180};

// Base accuracy in percent, and the part of the range below which the zero stability counts.
constexpr double base_accuracy = 0.15;
// The linear range starts at this fraction of the maximum flow; for example, a maximum of 200
// units gives a linear flow of 10.
constexpr double linear_range_fraction = 0.05;
// A Reynolds number of exactly this value already selects the turbulent pressure-drop formula.
constexpr double laminar_reynolds_limit = 2300;

}  // namespace

std::span<const SingleTubeMassModelRow> single_tube_mass_models() { return model_rows; }

std::string_view single_tube_mass_metric_label(const SingleTubeMassModelRow& row)
{
    // The option describes the size in inches, then after a comma in millimetres.
    const std::string_view description
        = order_code_description(OrderCodeListId::mass_meter_size_list, row.meter_size_code);
    // rfind takes the last ", ", so only the part after the final comma is returned. A description
    // without a comma is returned whole.
    const std::size_t comma = description.rfind(", ");
    return comma == std::string_view::npos ? description : description.substr(comma + 2);
}

const SingleTubeMassLimits& single_tube_mass_limits() { return limits; }

SingleTubeMassConstants single_tube_mass_constants(const SingleTubeMassApplication& application)
{
    SingleTubeMassConstants k;
    // Pressure drops are computed in bar, so metric results keep the factor 1, and others convert
    // bar to psi.
    k.differential_pressure_conversion_factor = application.results_are_metric ? 1.0 : qc::psi_per_bar().value();

    // Pounds per second for one application flow unit.
    double c = 0.0;
    switch (application.flow_type) {
    case FlowRate::actual_volume_flow:
        // Cubic feet per second times the maximum density in lb/ft3 gives pounds per second.
        c = application.unit_quantity * application.maximum_density;
        break;
    case FlowRate::length_flow: {
        const double inches_per_foot = qc::inches_per_foot().value();
        // Square inches to square feet; for example, 144 in2 becomes 1 ft2.
        const double area = application.pipe_cross_section_area / (inches_per_foot * inches_per_foot);
        // Maximum velocity times area is the volume flow at maximum, and times density it is
        // pounds per second. Dividing by the maximum flow gives pounds per second for one length
        // unit. A zero maximum flow makes the later products non-finite, so every size comes out
        // invalid.
        c = application.maximum_velocity * area * application.minimum_density / application.maximum_flow;
        break;
    }
    default:
        // Mass and standard-volume units already carry pounds per second as their unit quantity.
        c = application.unit_quantity;
        break;
    }
    const double seconds_per_minute = qc::seconds_per_minute().value();
    const double minutes_per_hour = qc::minutes_per_hour().value();
    const double pounds_per_kilogram = qc::pounds_per_kilogram().value();
    // For example, c = 1 lb/s gives 60 lb/min per application flow unit.
    k.flow_rate_conversion_factor = c * seconds_per_minute;
    // Maximum flow converted to lb/min, then to lb/h, then to kg/h.
    k.qm_factor = application.maximum_flow * k.flow_rate_conversion_factor * minutes_per_hour / pounds_per_kilogram;
    // lb/ft3 times ft3/m3 gives lb/m3, and dividing by lb/kg gives kg/m3.
    k.density_factor = application.maximum_density * qc::cubic_feet_per_cubic_meter().value() / pounds_per_kilogram;
    k.viscosity_factor = application.maximum_viscosity / application.specific_gravity;
    // This is qm / (rho nu); multiplying it by a row's Reynolds factor gives that size's Reynolds
    // number at the maximum flow.
    k.reynolds_constant_factor = k.qm_factor / (k.density_factor * k.viscosity_factor);
    k.dp_constant_factor
        = std::pow(k.qm_factor, 1.75) * std::pow(k.viscosity_factor, 0.25) / std::pow(k.density_factor, 0.75);
    // Minimum flow in lb/h, the same unit as a row's zero stability, for the accuracy ratio.
    k.customer_minimum_flow = application.minimum_flow * k.flow_rate_conversion_factor * minutes_per_hour;
    k.minimum_flow = application.minimum_flow;
    return k;
}

SingleTubeMassSizing single_tube_mass_sizing(const SingleTubeMassModelRow& row, const SingleTubeMassConstants& k)
{
    SingleTubeMassSizing s;
    // Catalogue lb/min divided by lb/min per unit; for example, 10 lb/min with a factor of 60
    // gives about 0.167 units.
    s.max_flow_customer = row.maximum_flow_rate / k.flow_rate_conversion_factor;
    s.linear_flow_customer = linear_range_fraction * s.max_flow_customer;
    // Both sides are in application units. A minimum flow at or above the linear flow keeps the
    // base accuracy alone.
    if (k.minimum_flow < s.linear_flow_customer) {
        // The zero stability relative to the minimum flow, combined with the base accuracy. A
        // minimum flow of 0 gives no finite accuracy, and the cell stays blank.
        const double zero_part = 100.0 * row.zero_error / k.customer_minimum_flow;
        // For example, a zero stability of 0.066 lb/h at a minimum of 6.6 lb/h gives 1 %, and
        // sqrt(1 + 0.0225) is about 1.011 %.
        s.accuracy = std::sqrt(zero_part * zero_part + base_accuracy * base_accuracy);
    } else {
        s.accuracy = base_accuracy;
    }
    s.reynolds_break_point = k.reynolds_constant_factor * row.reynolds_factor;
    // At or above the laminar limit, the size's kt scales the shared turbulent product. Below it,
    // the size's own laminar exponents apply to qm and nu.
    const double bar = s.reynolds_break_point >= laminar_reynolds_limit ? row.pressure_drop_kt * k.dp_constant_factor
                                                                        : row.pressure_drop_kl
            * std::pow(k.qm_factor, row.pressure_drop_b) * std::pow(k.viscosity_factor, row.pressure_drop_a);
    s.differential_pressure = bar * k.differential_pressure_conversion_factor;
    // A non-finite maximum flow, linear flow or pressure drop marks the size invalid; the accuracy
    // is not part of this test.
    s.is_valid = std::isfinite(s.max_flow_customer) && std::isfinite(s.linear_flow_customer)
        && std::isfinite(s.differential_pressure);
    return s;
}

std::vector<std::string> single_tube_mass_density_notes(double minimum_density, double maximum_density)
{
    std::vector<std::string> notes;
    // Both tests are strict, so a density exactly at a limit adds no note.
    if (minimum_density < limits.minimum_density)
        notes.emplace_back("The process minimum density is too low.");
    if (maximum_density > limits.maximum_density)
        notes.emplace_back("The process maximum density is too high.");
    return notes;
}

std::span<const OrderCodeRule> single_tube_mass_order_code_rules()
{
    // The lambda runs once, on the first call; later calls return the same vector.
    static const std::vector<OrderCodeRule> rules = [] {
        using namespace order_code_terms;
        // Categories: 2 meter size, 3 pipe thread, 4 flange, 5 sanitary clamp, 6 contact faces,
        // 8 heated sensor, 11 flow calibration.
        constexpr int meter_size = 2, pipe_thread = 3, flange = 4, sanitary_clamp = 5, contact_faces = 6,
                      heated_sensor = 8, flow_calibration = 11;
        constexpr std::string_view smallest = "DI-1.5";
        constexpr std::string_view second = "DI-3";
        // The messages name the sizes as the meter-size options describe them.
        const std::string first_label(order_code_description(OrderCodeListId::mass_meter_size_list, smallest));
        const std::string second_label(order_code_description(OrderCodeListId::mass_meter_size_list, second));
        const std::string threaded_labels = first_label + " or " + second_label + ".";
        // These two conditions are built once and shared by several rules below.
        const auto threaded_size = before(meter_size, "DI-6");
        const auto smallest_size = is(meter_size, smallest);
        return std::vector<OrderCodeRule>{
            {has_no_code(meter_size), "Some meter size must be selected."},
            {has_code(pipe_thread) & after(meter_size, second),
                "Pipe threads are only available for " + first_label + " and " + second_label + "."},
            {has_code(flange) & threaded_size, "Flange selections are not available for " + threaded_labels},
            {has_code(sanitary_clamp) & threaded_size,
                "Sanitary clamp selections are not available for " + threaded_labels},
            {after(contact_faces, "A") & threaded_size,
                "Flange contact faces are not available for " + threaded_labels},
            {is(heated_sensor, "2") & smallest_size,
                "Flange heating connection is not available for " + first_label + "."},
            {is(flow_calibration, "B") & smallest_size,
                "Other flow calibration is not available for " + first_label + "."},
        };
    }();
    // The span refers to the static vector, so it stays valid for the life of the program.
    return rules;
}

}  // namespace korvande
