/*
 * Helpers that read and store minimum, nominal and maximum triples, and that compute a property at
 * the corners of the process range. Each helper fixes which temperature goes with which pressure
 * or density. Densities pair opposite ranks (hot with low pressure), saturated properties pair
 * matching ranks, and the steam and water viscosities pair temperature with density in opposite
 * ways.
 */
#include "sizing/fluids/property_range.h"

#include "foundation/measures/triple_measure.h"
#include "sizing/fluids/fluid.h"
#include "sizing/properties/properties.h"

namespace korvande {

PropertyRange PropertyRange::of(const TripleMeasure& triple)
{
    return {triple.minimum_value(), triple.nominal_value(), triple.maximum_value()};
}

void set_values(TripleMeasure& triple, const PropertyRange& range)
{
    triple.set_minimum(range.minimum);
    triple.set_value(range.nominal);
    triple.set_maximum(range.maximum);
}

void set_densities(Fluid& fluid, const PropertyRange& range)
{
    fluid.set_minimum_density(range.minimum);
    fluid.set_nominal_density(range.nominal);
    fluid.set_maximum_density(range.maximum);
}

PropertyRange densities_over_range(const PropertyRange& t, const PropertyRange& p, StateFunction density)
{
    // For example, with T = 100, 150, 200 degF and P = 50, 60, 70 psia, the minimum density is
    // taken at (200, 50), the nominal at (150, 60) and the maximum at (100, 70).
    return {density(t.maximum, p.minimum), density(t.nominal, p.nominal), density(t.minimum, p.maximum)};
}

PropertyRange values_at_matching_conditions(const PropertyRange& t, const PropertyRange& p, StateFunction function)
{
    // Each temperature goes with the pressure of the same rank: (Tmin, Pmin), (Tnom, Pnom), (Tmax,
    // Pmax).
    return {function(t.minimum, p.minimum), function(t.nominal, p.nominal), function(t.maximum, p.maximum)};
}

PropertyRange saturation_temperatures(const PropertyRange& p)
{
    using properties::saturation_temperature;
    return {saturation_temperature(p.minimum), saturation_temperature(p.nominal), saturation_temperature(p.maximum)};
}

PropertyRange steam_viscosities(const PropertyRange& t, const PropertyRange& density)
{
    using properties::water_steam_viscosity;
    // The density range must be passed in its own rank order, because the pairing with temperature
    // depends on it.
    return {water_steam_viscosity(t.minimum, density.maximum), water_steam_viscosity(t.nominal, density.nominal),
        water_steam_viscosity(t.maximum, density.minimum)};
}

PropertyRange water_viscosities(const PropertyRange& t, const PropertyRange& density)
{
    using properties::water_steam_viscosity;
    // This is the steam pairing reversed, so calling the wrong one of the two swaps which density
    // goes with each temperature.
    return {water_steam_viscosity(t.maximum, density.minimum), water_steam_viscosity(t.nominal, density.nominal),
        water_steam_viscosity(t.minimum, density.maximum)};
}

bool is_below_saturation(double minimum_temperature, double maximum_pressure)
{
    // A NaN on either side makes the comparison false.
    return properties::saturation_temperature(maximum_pressure) > minimum_temperature;
}

}  // namespace korvande
