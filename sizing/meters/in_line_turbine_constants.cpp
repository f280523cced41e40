/*
 * Converts one calculated application into the in-line turbine's working constants, then reads
 * each data-sheet model through them. prepare derives a maximum volume flow for the pressure-drop
 * terms, the factors that take a table flow to cubic feet per second, and the minimum and maximum
 * adjustments on to the user's flow unit. The per-model methods only pick the English or metric
 * column and multiply, so they read whatever the last prepare produced.
 */
#include "sizing/meters/in_line_turbine_constants.h"

#include "foundation/measures/quantity_constants.h"

#include <cmath>
#include <limits>

namespace korvande {

namespace qc = QuantityConstants;

namespace {

// Pressure-drop constants of the data sheet: a gas drop is linear in log10 of the flow, a liquid
// drop a power of the flow.
constexpr double gas_dp_constant = 0.0361;
constexpr double liquid_dp_base = 10.0;
constexpr double gas_flow_exponent = 9.4144;
constexpr double liquid_flow_exponent = 1.9327;
// Unless the fluid is water, the liquid drop is scaled by specific gravity to the 0.8 power times
// maximum viscosity to the 0.25 power; the gas drop ignores that term.
constexpr double specific_gravity_exponent = 0.8;
constexpr double viscosity_exponent = 0.25;

// A table flow in actual cubic feet per second, carried to the user's mass or standard volume by
// the application's own ratio of flow to actual volume flow at one set of conditions.
Quantity adjustment_at(
    const Quantity& flow, const Quantity& velocity, const Quantity& volume_adjustment, const Quantity& area)
{
    // Velocity times area is the actual volume flow at the same conditions, so this is the user's
    // flow per actual volume, carried through the volume factor; feet_cubed_per_cubic_foot lets
    // feet times square feet cancel against cubic feet.
    return flow.times(volume_adjustment).times(qc::feet_cubed_per_cubic_foot()).divided_by(velocity.times(area));
}

}  // namespace

InLineTurbineConstants InLineTurbineConstants::prepare(const InLineTurbineApplication& application)
{
    InLineTurbineConstants c;
    const bool gas = application.fluid_is_gas;
    const bool metric = application.flow_unit_is_metric;
    c.fluid_is_gas = gas;
    c.metric_table = metric;
    c.dp_constant_one = gas ? gas_dp_constant : liquid_dp_base;

    // Square feet per pipe cross section, so that a velocity times it is a volume flow.
    Quantity area = application.pipe_area;
    // The velocity's numerator unit "pipe cross section" cancels here; two divisions by inches per
    // foot turn square inches into square feet, e.g. 12.566 in² into 0.0873 ft².
    area.add_denominator_unit(uom_tag::pipe_cross_section);
    area = area.divided_by(qc::inches_per_foot()).divided_by(qc::inches_per_foot());

    // Feet per second times 60 times square feet is cubic feet per minute: 10 ft/s over 0.0873 ft²
    // gives 52.4 ft³/min, which a liquid carries on to about 392 US gal/min.
    Quantity volume_flow = application.maximum_velocity.times(qc::seconds_per_minute())
                               .times(area)
                               .divided_by(qc::feet_cubed_per_cubic_foot());
    if (!gas)
        volume_flow = volume_flow.times(qc::us_gallons_per_cubic_foot());
    c.application_maximum_volume_flow = volume_flow.value();
    // A volume flow of zero or less makes this infinite or NaN, which maximum_delta_p and
    // is_computable check. For 392 gal/min of liquid: log10 2.593 times 1.9327 is 5.012.
    c.dp_constant_two = std::log10(volume_flow.value()) * (gas ? gas_flow_exponent : liquid_flow_exponent);
    c.dp_constant_three = application.fluid_is_water ? 1.0
                                                     : std::pow(application.specific_gravity, specific_gravity_exponent)
            * std::pow(application.maximum_viscosity, viscosity_exponent);

    // Chosen so a table flow times this over the time factor is cubic feet per second: gas m³/h
    // times ft³/m³ over 3600, gas ft³/min over 60, liquid L/s times ft³ per liter over 1, liquid
    // gal/min over gallons per ft³ and 60.
    if (gas)
        c.volume_adjustment_factor = metric ? qc::cubic_feet_per_cubic_meter() : qc::one();
    else
        c.volume_adjustment_factor = metric ? qc::cubic_feet_per_cubic_meter().divided_by(qc::liters_per_cubic_meter())
                                            : qc::us_gallons_per_cubic_foot().reciprocal();
    if (gas)
        c.time_conversion_factor = metric ? qc::seconds_per_hour() : qc::seconds_per_minute();
    else
        c.time_conversion_factor = metric ? qc::one() : qc::seconds_per_minute();

    switch (application.flow_unit_kind) {
    case FlowUnitKind::actual_volume:
        c.minimum_flow_adjustment = c.volume_adjustment_factor.divided_by(application.flow_unit);
        break;
    case FlowUnitKind::velocity:
        c.minimum_flow_adjustment = c.volume_adjustment_factor.times(qc::feet_cubed_per_cubic_foot())
                                        .divided_by(application.flow_unit.times(area));
        break;
    case FlowUnitKind::mass_or_standard_volume:
        c.minimum_flow_adjustment
            = adjustment_at(application.minimum_flow, application.minimum_velocity, c.volume_adjustment_factor, area);
        break;
    }
    c.minimum_flow_adjustment = c.minimum_flow_adjustment.divided_by(c.time_conversion_factor);
    // Only a mass or standard volume unit depends on the conditions, so only it needs a separate
    // adjustment taken at maximum flow and velocity.
    if (application.flow_unit_kind == FlowUnitKind::mass_or_standard_volume)
        c.maximum_flow_adjustment
            = adjustment_at(application.maximum_flow, application.maximum_velocity, c.volume_adjustment_factor, area)
                  .divided_by(c.time_conversion_factor);
    else
        c.maximum_flow_adjustment = c.minimum_flow_adjustment;

    c.differential_pressure_conversion_factor
        = application.results_are_metric ? qc::psi_per_bar().reciprocal() : qc::one();
    c.application_maximum_flow = application.maximum_flow.divided_by(c.maximum_flow_adjustment);
    return c;
}

Quantity InLineTurbineConstants::table_flow(double english_value, double metric_value) const
{
    if (fluid_is_gas)
        return metric_table ? Quantity::make(metric_value, uom_tag::cubic_meter, uom_tag::hour)
                            : Quantity::make(english_value, uom_tag::cubic_foot, uom_tag::minute);
    return metric_table ? Quantity::make(metric_value, uom_tag::liter, uom_tag::second)
                        : Quantity::make(english_value, uom_tag::us_gallon, uom_tag::minute);
}

Quantity InLineTurbineConstants::minimum_flow(const InLineTurbineModelRow& model) const
{
    return table_flow(model.min_english_flow, model.min_metric_flow);
}

Quantity InLineTurbineConstants::linear_flow(const InLineTurbineModelRow& model) const
{
    return table_flow(model.linear_english_flow, model.linear_metric_flow);
}

Quantity InLineTurbineConstants::maximum_flow(const InLineTurbineModelRow& model) const
{
    return table_flow(model.max_english_flow, model.max_metric_flow);
}

double InLineTurbineConstants::minimum_flow_in_flow_unit(const InLineTurbineModelRow& model) const
{
    return minimum_flow(model).times(minimum_flow_adjustment).value();
}

double InLineTurbineConstants::linear_flow_in_flow_unit(const InLineTurbineModelRow& model) const
{
    // The linear flow uses the minimum-condition adjustment too; only the maximum flow uses the
    // maximum one.
    return linear_flow(model).times(minimum_flow_adjustment).value();
}

double InLineTurbineConstants::maximum_flow_in_flow_unit(const InLineTurbineModelRow& model) const
{
    return maximum_flow(model).times(maximum_flow_adjustment).value();
}

double InLineTurbineConstants::maximum_delta_p(const InLineTurbineModelRow& model) const
{
    // log10 of a flow that is not positive has no value; a liquid's power of it would show as 0.
    if (!(application_maximum_volume_flow > 0.0) || !std::isfinite(dp_constant_two))
        return std::numeric_limits<double>::quiet_NaN();
    const double exponent = dp_constant_two + model.dp_factor;
    const double x = differential_pressure_conversion_factor.value();
    // Gas: 100 ft³/min gives 2 × 9.4144 = 18.83, with TLG-10's -0.6 that is 18.23 × 0.0361 = 0.658
    // psi. Liquid: 5.012 with TLS-20's -3.7037 gives 10^1.308, about 20.3 psi for water.
    const double drop
        = fluid_is_gas ? exponent * dp_constant_one * x : std::pow(dp_constant_one, exponent) * dp_constant_three * x;
    if (!std::isfinite(drop))
        return std::numeric_limits<double>::quiet_NaN();
    // A gas exponent can go negative, e.g. at 1 ft³/min for TLG-17, and such a drop is shown as 0.
    return drop < 0.0 ? 0.0 : drop;
}

bool InLineTurbineConstants::is_undersized(const InLineTurbineModelRow& model) const
{
    return application_maximum_flow.value() > maximum_flow(model).value();
}

bool InLineTurbineConstants::is_computable(const InLineTurbineModelRow& model) const
{
    return std::isfinite(minimum_flow_in_flow_unit(model)) && std::isfinite(linear_flow_in_flow_unit(model))
        && std::isfinite(maximum_flow_in_flow_unit(model)) && std::isfinite(application_maximum_volume_flow)
        && application_maximum_volume_flow > 0.0;
}

}  // namespace korvande
