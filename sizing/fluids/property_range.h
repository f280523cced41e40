#pragma once

// Minimum, nominal and maximum of one property over the process conditions, and the way the
// water and steam fluids pair temperatures with pressures and densities to compute them.
//
// Engine units throughout: degF, psia, lb/ft3, cP.

namespace korvande {

class Fluid;
class TripleMeasure;

struct PropertyRange {
    double minimum = 0.0;
    double nominal = 0.0;
    double maximum = 0.0;

    // The three stored numbers of a triple, whatever its null flags say (a null value holds 0).
    static PropertyRange of(const TripleMeasure& triple);
};

// Stores the range by set_minimum, set_value and set_maximum, in that order.
void set_values(TripleMeasure& triple, const PropertyRange& range);

// Stores the range as the fluid's minimum, nominal and maximum density, in that order, each
// announced as it is stored.
void set_densities(Fluid& fluid, const PropertyRange& range);

// A property of temperature and pressure (water_density, steam_density, a gas density ...).
using StateFunction = double (*)(double temperature, double pressure);

// Densities over the process range: the minimum at the hottest, lowest-pressure corner
// (Tmax, Pmin), the nominal at (Tnom, Pnom), the maximum at the coldest, highest-pressure corner
// (Tmin, Pmax).
PropertyRange densities_over_range(
    const PropertyRange& temperature, const PropertyRange& pressure, StateFunction density);

// Each temperature with the pressure of the same rank: saturated steam, whose temperatures follow
// from its pressures.
PropertyRange values_at_matching_conditions(
    const PropertyRange& temperature, const PropertyRange& pressure, StateFunction function);

// The saturation temperature of each pressure.
PropertyRange saturation_temperatures(const PropertyRange& pressure);

// Viscosities of steam: the minimum at Tmin with the maximum density, the maximum at Tmax with the
// minimum density. Saturated steam shares this pairing although its maximum density belongs to
// (Tmax, Pmax). No non-positive result is replaced.
PropertyRange steam_viscosities(const PropertyRange& temperature, const PropertyRange& density);

// Viscosities of water: the minimum at Tmax with the minimum density, the maximum at Tmin with the
// maximum density. No non-positive result is replaced.
PropertyRange water_viscosities(const PropertyRange& temperature, const PropertyRange& density);

// Superheated steam whose minimum temperature lies strictly below the saturation temperature of
// its maximum pressure. A temperature or pressure that gives no number answers false.
bool is_below_saturation(double minimum_temperature, double maximum_pressure);

}  // namespace korvande
