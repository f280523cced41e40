/*
 * Implements the flow-rate triple. fill_missing_values completes the minimum, nominal and maximum
 * before a calculation. A unit change converts each value with its own density:
 * secret_density_switch_ picks which one, and conversion_density reads it. Between conversions the
 * switch rests at nominal_density, and make_triple and set_from put it there as well. Changes to
 * the time unit and to the kind of fluid notify their data items, so the screens follow.
 */
#include "sizing/application/triple_flow_rate.h"

#include "foundation/measures/triple_density.h"

#include <cmath>

namespace korvande {

namespace {

// Zero counts as missing as well as NaN, so an entered flow of 0 is replaced just like an empty
// one.
bool is_missing(double v) { return v == 0.0 || std::isnan(v); }

// Puts the density switch back at rest whatever happens in between.
class DensitySwitchAtRest {
public:
    explicit DensitySwitchAtRest(int& density_switch)
        : switch_(density_switch)
    {
    }
    DensitySwitchAtRest(const DensitySwitchAtRest&) = delete;
    DensitySwitchAtRest& operator=(const DensitySwitchAtRest&) = delete;
    // Restores the nominal density even when a conversion throws, so a later conversion_density
    // call never uses the minimum or maximum density.
    ~DensitySwitchAtRest() { switch_ = TripleFlowRate::nominal_density; }

private:
    int& switch_;
};

}  // namespace

TripleFlowRate::TripleFlowRate()
    : CalculationSourceTriple<PublicTripleMeasure>(std::make_unique<PublicMeasureUnitDispatcher>())
{
}

void TripleFlowRate::make_triple()
{
    initialize_triple();
    secret_density_switch_ = nominal_density;
}

PublicMeasureUnitDispatcher& TripleFlowRate::unit_dispatcher()
{
    // Made by the constructor as this kind.
    return static_cast<PublicMeasureUnitDispatcher&>(unit_of_measure_dispatcher());
}

void TripleFlowRate::copy_from(const TripleFlowRate& other) { set_from(other); }

void TripleFlowRate::set_from(const Measure& other)
{
    FlowRate::set_from(other);
    TripleMeasure::set_from(other);
    // Whatever the switch held in either triple, the copy ends with it at rest.
    secret_density_switch_ = nominal_density;
}

bool TripleFlowRate::same_measure(const Measure& other) const
{
    return FlowRate::same_measure(other) && TripleMeasure::same_measure(other);
}

std::unique_ptr<Measure> TripleFlowRate::duplicate() const { return duplicate_from(new_triple<TripleFlowRate>()); }

void TripleFlowRate::fill_missing_values()
{
    // Example: minimum missing, nominal 0 and maximum 50 give a minimum of 50, then a nominal of
    // 50 from the maximum, and the maximum stays 50. With all three missing, each becomes 1.0.
    if (is_missing(minimum_value_)) {
        if (!is_missing(value_))
            set_minimum(value_);
        else if (!is_missing(maximum_value_))
            set_minimum(maximum_value_);
        else
            set_minimum(1.0);
    }
    if (is_missing(value_))
        set_value(!is_missing(maximum_value_) ? maximum_value_ : minimum_value_);
    if (is_missing(maximum_value_))
        set_maximum(value_);
}

bool TripleFlowRate::has_missing_values() const
{
    return is_missing(minimum_value_) || is_missing(value_) || is_missing(maximum_value_);
}

double TripleFlowRate::conversion_density() const
{
    const auto density = density_in_grams_per_cubic_centimeter();
    switch (secret_density_switch_) {
    case maximum_density:
        return density->maximum_value();
    case minimum_density:
        return density->minimum_value();
    default:
        return density->nominal_value();
    }
}

void TripleFlowRate::convert_value_to_unit(int new_code)
{
    {
        DensitySwitchAtRest at_rest(secret_density_switch_);
        secret_density_switch_ = nominal_density;
        FlowRate::convert_value_to_unit(new_code);
        // The nominal goes through FlowRate's conversion with the switch at nominal. Each other
        // value gets the switch set just before its own converted_value call.
        secret_density_switch_ = maximum_density;
        minimum_value_ = converted_value(minimum_value_, new_code);
        secret_density_switch_ = minimum_density;
        maximum_value_ = converted_value(maximum_value_, new_code);
    }
    // The notices come after the block, so the switch is already back at nominal when listeners
    // react.
    on_minimum_change();
    on_maximum_change();
}

void TripleFlowRate::convert_value_to_denominator_unit(int new_code)
{
    FlowRate::convert_value_to_denominator_unit(new_code);
    // A time-unit change involves no density, so the switch is left as it is.
    minimum_value_ = converted_denominator_value(minimum_value_, new_code);
    maximum_value_ = converted_denominator_value(maximum_value_, new_code);
    on_minimum_change();
    on_maximum_change();
}

void TripleFlowRate::on_denominator_change()
{
    denominator_dispatcher_.notify_all();
    mark_changed_since_calculation();
}

void TripleFlowRate::on_fluid_liquid_or_steam()
{
    FlowRate::on_fluid_liquid_or_steam();
    clear_unit_lists();
    on_unit_change();
}

void TripleFlowRate::on_fluid_not_liquid_or_steam()
{
    FlowRate::on_fluid_not_liquid_or_steam();
    clear_unit_lists();
    on_unit_change();
}

}  // namespace korvande
