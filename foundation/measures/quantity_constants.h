#pragma once

#include "foundation/measures/quantity.h"

namespace korvande {

// The shared conversion factors, each a quantity whose units say what it converts (60 minute /
// hour). Each is made on its first use and the same object is returned for the rest of the run;
// combine them with times, divided_by and reciprocal, which leave them unchanged.
//
// The values are the program's own, which some stored results depend on; a few differ slightly
// from exact modern values (7.48055 US gallons per cubic foot, 2.2046223 pounds per kilogram).
namespace QuantityConstants {

const Quantity& minutes_per_hour();
const Quantity& seconds_per_minute();
const Quantity& hours_per_day();
const Quantity& inches_per_foot();
const Quantity& feet_per_meter();
const Quantity& centimeters_per_inch();
const Quantity& millimeters_per_centimeter();
const Quantity& cubic_feet_per_cubic_meter();
const Quantity& liters_per_cubic_meter();
const Quantity& cubic_centimeters_per_liter();
const Quantity& us_gallons_per_cubic_foot();
const Quantity& cubic_feet_per_barrel_of_liquid();
const Quantity& cubic_feet_per_barrel_of_petroleum();
const Quantity& pounds_per_kilogram();
const Quantity& kilograms_per_metric_ton();
const Quantity& pounds_per_ton();
const Quantity& grams_per_pound();

// 1.0 foot foot foot / cubic foot: changes only the units of a volume.
const Quantity& feet_cubed_per_cubic_foot();
// 14.5038 pound / bar square inch.
const Quantity& psi_per_bar();
// 1.0 without units.
const Quantity& one();

// Computed from the constants above; the values are the double results of that arithmetic.
const Quantity& seconds_per_hour();
const Quantity& seconds_per_day();
const Quantity& millimeters_per_inch();
const Quantity& liters_per_cubic_foot();
const Quantity& cubic_centimeters_per_cubic_foot();
const Quantity& pounds_per_metric_ton();

inline constexpr int cubic_foot_tag = uom_tag::cubic_foot;
inline constexpr int cubic_meter_tag = uom_tag::cubic_meter;

}  // namespace QuantityConstants

}  // namespace korvande
