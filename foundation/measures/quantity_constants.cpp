/*
 * Defines each constant as a function that returns a function-local static, built by its
 * expression on the first call; under C++11 rules that first-call setup happens only once, even
 * with several threads. A derived constant calls its operands, so they are built before it. For
 * example, seconds_per_hour is 60 second/minute times 60 minute/hour: minute cancels, leaving 3600
 * second/hour. Likewise liters_per_cubic_foot is 1000 / 35.31466672 ≈ 28.317 liter/cubic foot.
 */
#include "foundation/measures/quantity_constants.h"

namespace korvande::QuantityConstants {

using namespace uom_tag;

// Each constant is made by its expression on the first call and shared from then on.
#define KORVANDE_CONSTANT(name, ...)                                                                                   \
    const Quantity& name()                                                                                             \
    {                                                                                                                  \
        static const Quantity constant = __VA_ARGS__;                                                                  \
        return constant;                                                                                               \
    }

// Base constants: value, numerator, denominator.
KORVANDE_CONSTANT(minutes_per_hour, Quantity::make(60, minute, hour))
KORVANDE_CONSTANT(seconds_per_minute, Quantity::make(60, second, minute))
KORVANDE_CONSTANT(hours_per_day, Quantity::make(24, hour, day))
KORVANDE_CONSTANT(inches_per_foot, Quantity::make(12, inch, foot))
KORVANDE_CONSTANT(feet_per_meter, Quantity::make(3.28084, foot, meter))
KORVANDE_CONSTANT(centimeters_per_inch, Quantity::make(2.54, centimeter, inch))
KORVANDE_CONSTANT(millimeters_per_centimeter, Quantity::make(10, millimeter, centimeter))
KORVANDE_CONSTANT(cubic_feet_per_cubic_meter, Quantity::make(35.31466672, cubic_foot, cubic_meter))
KORVANDE_CONSTANT(liters_per_cubic_meter, Quantity::make(1000, liter, cubic_meter))
KORVANDE_CONSTANT(cubic_centimeters_per_liter, Quantity::make(1000, cubic_centimeter, liter))
KORVANDE_CONSTANT(us_gallons_per_cubic_foot, Quantity::make(7.48055, us_gallon, cubic_foot))
KORVANDE_CONSTANT(cubic_feet_per_barrel_of_liquid, Quantity::make(4.211, cubic_foot, barrel_of_liquid))
KORVANDE_CONSTANT(cubic_feet_per_barrel_of_petroleum, Quantity::make(5.6145, cubic_foot, barrel_of_petroleum))
KORVANDE_CONSTANT(pounds_per_kilogram, Quantity::make(2.2046223, pound, kilogram))
KORVANDE_CONSTANT(kilograms_per_metric_ton, Quantity::make(1000, kilogram, metric_ton))
KORVANDE_CONSTANT(pounds_per_ton, Quantity::make(2000, pound, ton))
KORVANDE_CONSTANT(grams_per_pound, Quantity::make(453.59237, gram, pound))

// Constants with several units.
KORVANDE_CONSTANT(feet_cubed_per_cubic_foot, Quantity::make_from_arrays(1.0, {foot, foot, foot}, {cubic_foot}))
KORVANDE_CONSTANT(psi_per_bar, Quantity::make_from_arrays(14.5038, {pound}, {bar, square_inch}))
KORVANDE_CONSTANT(one, [] {
    // make_empty makes sure the tag table exists and returns a quantity with both unit lists
    // empty; setting the value to 1.0 then gives the same result as make_unity.
    Quantity q = Quantity::make_empty();
    q.set_value(1.0);
    return q;
}())

// Derived constants, computed from their operands.
KORVANDE_CONSTANT(seconds_per_hour, seconds_per_minute().times(minutes_per_hour()))
KORVANDE_CONSTANT(seconds_per_day, seconds_per_hour().times(hours_per_day()))
KORVANDE_CONSTANT(millimeters_per_inch, millimeters_per_centimeter().times(centimeters_per_inch()))
KORVANDE_CONSTANT(liters_per_cubic_foot, liters_per_cubic_meter().divided_by(cubic_feet_per_cubic_meter()))
KORVANDE_CONSTANT(cubic_centimeters_per_cubic_foot, cubic_centimeters_per_liter().times(liters_per_cubic_foot()))
KORVANDE_CONSTANT(pounds_per_metric_ton, pounds_per_kilogram().times(kilograms_per_metric_ton()))

#undef KORVANDE_CONSTANT

}  // namespace korvande::QuantityConstants
