#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/order_code/order_code_rule.h"

namespace korvande {

// The positive-displacement meters for liquids, helix and piston: their catalogue (transducer
// flow ranges and high-viscosity derating rows), the conversion of catalogue flows into the
// application's flow-rate unit, and the order-code rules between their categories.

enum class PositiveDisplacementKind { helix, piston };

// One high-viscosity derating row: from `threshold` cP on, the largest flow allowed is
// Q(L) = 10^(a + b L + c L^2 + d L^3) in the metric catalogue unit, L = log10(viscosity in cP).
struct PositiveDisplacementDerating {
    double threshold = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

// One transducer. Helix flows are in US gal/min and L/min, piston flows in US gal/h and cm3/min.
// The derating rows are listed highest threshold first; the first one the viscosity reaches
// applies. The designation is the transducer's order code.
struct PositiveDisplacementModelRow {
    double min_english_flow;
    double max_english_flow;
    double min_metric_flow;
    double max_metric_flow;
    PositiveDisplacementDerating derating_array[2];
    int derating_count;

    std::span<const PositiveDisplacementDerating> deratings() const
    {
        return std::span(derating_array).first(static_cast<std::size_t>(derating_count));
    }
};

struct PositiveDisplacementLimits {
    double minimum_temperature;  // degF
    double maximum_temperature;  // degF
    double maximum_pressure;  // psia
    double maximum_viscosity;  // cP
};

std::span<const PositiveDisplacementModelRow> positive_displacement_models(PositiveDisplacementKind kind);
const PositiveDisplacementLimits& positive_displacement_limits(PositiveDisplacementKind kind);
// The designation shown for grid row `row` (0-based): the code of that transducer in the
// transducer list of the order code.
std::string_view positive_displacement_model_designation(PositiveDisplacementKind kind, std::size_t row);

// What the conversion needs of the calculated application, in its fixed units.
struct PositiveDisplacementApplication {
    // FlowRate::mass_or_standard_volume_flow, actual_volume_flow or length_flow.
    int flow_type = 0;
    // The flow unit's numerator is metric: the metric catalogue flows are used.
    bool flow_unit_is_metric = false;
    // One application flow unit in cubic feet per second (actual volume) or feet of pipe per
    // second (length); not used for mass and standard volumes.
    double unit_quantity = 0.0;
    double pipe_cross_section_area = 0.0;  // square inches
    double maximum_flow = 0.0;  // application unit
    double maximum_velocity = 0.0;  // ft/s
    double maximum_viscosity = 0.0;  // cP
};

// The working constants of one calculation.
struct PositiveDisplacementConstants {
    double volume_adjustment_factor = 0.0;  // cubic feet per catalogue volume unit
    double time_conversion_factor = 0.0;  // seconds per catalogue time unit
    double flow_adjustment_factor = 0.0;  // application flow unit per catalogue flow unit
    double viscosity_factor_b = 0.0;  // L
    double viscosity_factor_c = 0.0;  // L^2
    double viscosity_factor_d = 0.0;  // L^3
    bool uses_metric_catalogue = false;
};

PositiveDisplacementConstants positive_displacement_constants(
    PositiveDisplacementKind kind, const PositiveDisplacementApplication& application);

// The derating row the maximum viscosity reaches first (highest threshold first); null when it
// reaches none.
const PositiveDisplacementDerating* positive_displacement_derating(
    const PositiveDisplacementModelRow& row, double maximum_viscosity);

// One model's flow range in the application's flow-rate unit. The derated maximum is not clamped:
// below the minimum it says the size does not fit.
struct PositiveDisplacementFlows {
    double minimum_flow = 0.0;
    double maximum_flow = 0.0;
    // Threshold of the derating row applied; 0 when none.
    double viscosity_limit = 0.0;
};

PositiveDisplacementFlows positive_displacement_flows(
    const PositiveDisplacementModelRow& row, const PositiveDisplacementConstants& constants, double maximum_viscosity);

// The order-code rules between the categories, in the order they are tested.
std::span<const OrderCodeRule> positive_displacement_order_code_rules(PositiveDisplacementKind kind);

}  // namespace korvande
