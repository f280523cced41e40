/*
 * Routes steam fluids to the water-substance formulas in their steam form. Both kinds compute
 * viscosity from the temperature range and the current density triple, and give single-point
 * density and viscosity for the Reynolds calculation. Saturated steam takes its temperature unit
 * and its temperatures from its pressures and pairs each temperature with its own pressure for
 * density. Superheated steam takes entered temperatures and checks them against saturation.
 */
#include "sizing/fluids/steam_fluid.h"

#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "foundation/measures/triple_density.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/property_range.h"

namespace korvande {

void SteamFluid::calculate_viscosity()
{
    // Reads density_triple, so it uses the densities left by the last calculate_density.
    set_values(viscosity(), steam_viscosities(PropertyRange::of(temperature()), PropertyRange::of(density_triple())));
}

double SteamFluid::reynolds_density(double temperature, double pressure) const
{
    return steam_density(temperature, pressure);
}

double SteamFluid::reynolds_viscosity(double temperature, double density, int) const
{
    return water_steam_viscosity(temperature, density);
}

void SaturatedSteamFluid::set_temperature_unit_from_pressure()
{
    const int unit = pressure().is_metric_unit() ? Temperature::celsius : Temperature::fahrenheit;
    customer_application()->temperature().set_unit_of_measure(unit);
}

void SaturatedSteamFluid::calculate_saturation_temperatures()
{
    TripleTemperature& t = customer_application()->temperature();
    // Conversion is switched off before the unit changes; in the other order the stored numbers
    // would be converted out of the old unit.
    t.disable_conversion();
    t.set_unit_of_measure(Temperature::fahrenheit);
    set_values(t, saturation_temperatures(PropertyRange::of(pressure())));
}

void SaturatedSteamFluid::calculate_density()
{
    reset_density_unit();
    set_densities(*this,
        values_at_matching_conditions(PropertyRange::of(temperature()), PropertyRange::of(pressure()), steam_density));
}

std::unique_ptr<Fluid> SaturatedSteamFluid::duplicate() const { return duplicate_as<SaturatedSteamFluid>(); }

void SuperheatedSteamFluid::calculate_density()
{
    reset_density_unit();
    set_densities(
        *this, densities_over_range(PropertyRange::of(temperature()), PropertyRange::of(pressure()), steam_density));
}

bool SuperheatedSteamFluid::has_service_problem() const
{
    // Saturation temperature rises with pressure, so the coldest temperature at the highest
    // pressure is the combination that reaches condensation first.
    return is_below_saturation(temperature().minimum_value(), pressure().maximum_value());
}

std::string SuperheatedSteamFluid::service_problem_message() const
{
    return std::string("Superheated steam: Minimum temperature is below ") + "saturation point of maximum pressure.";
}

std::unique_ptr<Fluid> SuperheatedSteamFluid::duplicate() const { return duplicate_as<SuperheatedSteamFluid>(); }

}  // namespace korvande
