/*
 * Holds the helix and piston positive displacement catalogues and turns them into flows in the
 * application's own unit. A row's catalogue minimum and maximum are scaled by constants derived
 * from the application's flow unit, time base and pipe area, and the maximum is then derated by
 * the first viscosity rule that the fluid's maximum viscosity reaches. The same kind selects the
 * model table, service limits, transducer order-code list and order-code rules.
 */
#include "sizing/meters/positive_displacement_catalogue.h"

#include <cmath>

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/quantity_constants.h"
#include "sizing/application/flow_rate.h"
#include "sizing/order_code/order_code_lists.h"

namespace korvande {

namespace qc = QuantityConstants;

namespace {

// Helix: US gal/min and L/min.
constexpr PositiveDisplacementModelRow helix_model_rows[] = {
    {0.13, 50.0, 0.49, 190.0, {{99, 2.9016, -0.051718, -0.14219, 0.0058498}}, 1},
    {0.5, 150.0, 1.89, 568.0, {{118, 2.1313, 1.1707, -0.49966, 0.038447}}, 1},
    {1.5, 450.0, 5.68, 1703.0, {{108, 2.7638, 1.0536, -0.48323, 0.038336}}, 1},
    {4.0, 1350.0, 15.1, 5110.0,
        {{3000, 0.46279, 0.98481, 0.0085147, -0.030914}, {100, 10.734, -7.8506, 2.9486, -0.39001}}, 2},
    {13.0, 4000.0, 49.2, 15140.0, {{101, 5.022, -0.31282, -0.050604, -0.0014942}}, 1},
    {20.0, 5500.0, 75.7, 20818.0, {{108, 5.9075, -0.88138, 0.068912, -0.0098021}}, 1},
};

// Piston: US gal/h and cm3/min.
constexpr PositiveDisplacementModelRow piston_model_rows[] = {
    {0.016, 23.8, 1.0, 1500.0, {{122, 5.2929, -1.015, 0, 0}}, 1},
    {0.16, 158.5, 10.0, 10000.0, {{58, 3.736, 0.77302, -0.4155, 0.034929}}, 1},
    {0.48, 476.0, 30.0, 30000.0, {{1854, 7.2675, -0.99985, 0, 0}, {209, 2.6294, 1.7182, -0.39731, 0}}, 2},
};

constexpr PositiveDisplacementLimits helix_limits{-40, 800, 3515, 100000};
constexpr PositiveDisplacementLimits piston_limits{-40, 500, 3015, 30000};

bool is_piston(PositiveDisplacementKind kind) { return kind == PositiveDisplacementKind::piston; }

OrderCodeListId transducer_list(PositiveDisplacementKind kind)
{
    return is_piston(kind) ? OrderCodeListId::pdp_transducer_list : OrderCodeListId::pdh_transducer_list;
}

}  // namespace

std::span<const PositiveDisplacementModelRow> positive_displacement_models(PositiveDisplacementKind kind)
{
    if (is_piston(kind))
        return piston_model_rows;
    return helix_model_rows;
}

const PositiveDisplacementLimits& positive_displacement_limits(PositiveDisplacementKind kind)
{
    return is_piston(kind) ? piston_limits : helix_limits;
}

std::string_view positive_displacement_model_designation(PositiveDisplacementKind kind, std::size_t row)
{
    const auto transducers = order_code_list_rows(transducer_list(kind));
    // A row must exist in both the transducer list and the model table: for the piston kind, with
    // three model rows, row 3 throws.
    if (row >= transducers.size() || row >= positive_displacement_models(kind).size())
        throw KorvandeError("positive displacement model row " + std::to_string(row) + " out of range");
    return transducers[row].code;
}

PositiveDisplacementConstants positive_displacement_constants(
    PositiveDisplacementKind kind, const PositiveDisplacementApplication& application)
{
    PositiveDisplacementConstants k;
    k.uses_metric_catalogue = application.flow_unit_is_metric;
    // The volume factor takes the catalogue's volume unit to cubic feet: gallons in english, cubic
    // centimetres for metric piston, litres for metric helix.
    if (!application.flow_unit_is_metric)
        k.volume_adjustment_factor = 1.0 / qc::us_gallons_per_cubic_foot().value();
    else if (is_piston(kind))
        k.volume_adjustment_factor = 1.0 / qc::cubic_centimeters_per_cubic_foot().value();
    else
        k.volume_adjustment_factor = 1.0 / qc::liters_per_cubic_foot().value();
    // Only the english piston catalogue is per hour.
    k.time_conversion_factor = is_piston(kind) && !application.flow_unit_is_metric ? qc::seconds_per_hour().value()
                                                                                   : qc::seconds_per_minute().value();

    const double inches_per_foot = qc::inches_per_foot().value();
    // Dividing by the square of inches per foot turns an area in square inches into square feet.
    const double area = application.pipe_cross_section_area / (inches_per_foot * inches_per_foot);  // ft2
    double f = 0.0;
    // An actual volume unit divides by the unit's quantity alone, and a velocity unit also divides
    // by the pipe area.
    switch (application.flow_type) {
    case FlowRate::actual_volume_flow:
        f = k.volume_adjustment_factor / application.unit_quantity;
        break;
    case FlowRate::length_flow:
        f = k.volume_adjustment_factor / (area * application.unit_quantity);
        break;
    default:
        // A mass or standard volume scales with the actual volume at the maximum velocity.
        f = application.maximum_flow * k.volume_adjustment_factor / (application.maximum_velocity * area);
        break;
    }
    // Dividing by the time factor takes the catalogue's per-minute or per-hour rate to per second,
    // so a catalogue flow times this factor is in the application's flow unit.
    k.flow_adjustment_factor = f / k.time_conversion_factor;

    // For a maximum viscosity of 100 the log is 2, giving factors 2, 4 and 8; a viscosity of 1
    // gives all zeros, and zero gives a negative infinite log.
    const double l = std::log10(application.maximum_viscosity);
    k.viscosity_factor_b = l;
    k.viscosity_factor_c = l * l;
    k.viscosity_factor_d = l * l * l;
    return k;
}

const PositiveDisplacementDerating* positive_displacement_derating(
    const PositiveDisplacementModelRow& row, double maximum_viscosity)
{
    // Thresholds are listed highest first, so the first one not above the viscosity applies: with
    // 3000 and 100, a viscosity of 500 picks 100 and one of 50 picks none.
    for (const auto& derating : row.deratings()) {
        if (maximum_viscosity >= derating.threshold)
            return &derating;
    }
    return nullptr;
}

PositiveDisplacementFlows positive_displacement_flows(
    const PositiveDisplacementModelRow& row, const PositiveDisplacementConstants& constants, double maximum_viscosity)
{
    const double catalogue_min = constants.uses_metric_catalogue ? row.min_metric_flow : row.min_english_flow;
    const double catalogue_max = constants.uses_metric_catalogue ? row.max_metric_flow : row.max_english_flow;
    PositiveDisplacementFlows flows;
    flows.minimum_flow = catalogue_min * constants.flow_adjustment_factor;
    flows.maximum_flow = catalogue_max * constants.flow_adjustment_factor;
    // Without a matching derating the catalogue maximum stands and viscosity_limit is not set
    // here.
    if (const auto* derating = positive_displacement_derating(row, maximum_viscosity)) {
        flows.viscosity_limit = derating->threshold;
        // Q(L) is in the metric catalogue unit; its ratio to the metric maximum derates either unit.
        const double q = std::pow(10.0,
            derating->a + derating->b * constants.viscosity_factor_b + derating->c * constants.viscosity_factor_c
                + derating->d * constants.viscosity_factor_d);
        // The ratio of Q(L) to the row's metric maximum scales the already converted maximum: a Q
        // equal to that maximum leaves it unchanged.
        flows.maximum_flow = flows.maximum_flow * (q / row.max_metric_flow);
    }
    return flows;
}

std::span<const OrderCodeRule> positive_displacement_order_code_rules(PositiveDisplacementKind kind)
{
    using namespace order_code_terms;
    // Categories: 1 transducer, 2 pressure rating, 3 temperature rating, 4 output signal, 5 O-rings,
    // 6 heating port (helix only).
    constexpr int transducer = 1, pressure_rating = 2, temperature_rating = 3, output_signal = 4, o_rings = 5,
                  heating_port = 6;
    // Built once on first call; the piston rules only demand a transducer and an output signal.
    static const std::vector<OrderCodeRule> piston_rules{
        {has_no_code(transducer), "Some transducer must be selected."},
        {has_no_code(output_signal), "Some output signal option must be selected."},
    };
    // The helix rules are the piston rules followed by four size restrictions, each joining a
    // condition on another category with an after test on the transducer.
    static const std::vector<OrderCodeRule> helix_rules = concatenated(piston_rules,
        {
            {is(pressure_rating, "3500") & after(transducer, "PDH-25"),
                "Pressure rating 3500 only works with sizes 1.5 and 2.5 inch."},
            {is(temperature_rating, "800") & after(transducer, "PDH-40"),
                "Temperature rating 800 only works with sizes 1.5 through 4 inch."},
            {after(o_rings, "T") & after(transducer, "PDH-40"),
                "Fluoraz and metal O-rings only work with sizes 1.5 through 4 inch."},
            {is(heating_port, "HB") & after(transducer, "PDH-40"),
                "The heating port only works with sizes 1.5 through 4 inch."},
        });
    return is_piston(kind) ? piston_rules : helix_rules;
}

}  // namespace korvande
