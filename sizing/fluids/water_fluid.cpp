/*
 * Gives water's density, viscosity and Reynolds-number values from the shared water-substance
 * formulas. Densities cover the temperature and pressure range, viscosities use the temperatures
 * and the density triple last computed, and the Reynolds calculation gets single-point values
 * through the same viscosity formula steam uses.
 */
#include "sizing/fluids/water_fluid.h"

#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/property_range.h"

namespace korvande {

void WaterFluid::calculate_density()
{
    reset_density_unit();
    set_densities(
        *this, densities_over_range(PropertyRange::of(temperature()), PropertyRange::of(pressure()), water_density));
}

void WaterFluid::calculate_viscosity()
{
    set_values(viscosity(), water_viscosities(PropertyRange::of(temperature()), PropertyRange::of(density_triple())));
}

double WaterFluid::reynolds_density(double temperature, double pressure) const
{
    return water_density(temperature, pressure);
}

double WaterFluid::reynolds_viscosity(double temperature, double density, int) const
{
    return water_steam_viscosity(temperature, density);
}

std::unique_ptr<Fluid> WaterFluid::duplicate() const { return duplicate_as<WaterFluid>(); }

}  // namespace korvande
