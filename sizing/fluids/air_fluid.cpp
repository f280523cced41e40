/*
 * Computes air's properties: densities from the shared real-gas routine with specific gravity
 * fixed at 1.0 and air's own compressibility fit, viscosities from temperature alone, and
 * single-point values for the Reynolds-number corners.
 */
#include "sizing/fluids/air_fluid.h"

#include "foundation/measures/triple_measure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"

namespace korvande {

AirFluid::AirFluid(CustomerApplication* application)
    : GasFluid(application)
{
}

AirFluid::~AirFluid() = default;

void AirFluid::calculate_density()
{
    // The lambda ignores the gas argument, so Z depends only on temperature and pressure; the
    // factors used come back for the accessors.
    auto z
        = calculate_gas_densities(1.0, [](const GasFluid&, double t, double p) { return air_compressibility(t, p); });
    air_compressibility_factor_ = std::move(z.range);
    room_air_compressibility_factor_ = z.room;
    freezing_air_compressibility_factor_ = z.freezing;
}

void AirFluid::calculate_viscosity()
{
    const TripleTemperature& t = temperature();
    viscosity().set_minimum(air_viscosity(t.minimum_value()));
    viscosity().set_value(air_viscosity(t.nominal_value()));
    viscosity().set_maximum(air_viscosity(t.maximum_value()));
}

double AirFluid::reynolds_density(double temperature, double pressure) const
{
    return gas_density(temperature, pressure, 1.0, air_compressibility(temperature, pressure));
}

// Density and corner index go unused because air's viscosity depends on temperature only.
double AirFluid::reynolds_viscosity(double temperature, double, int) const { return air_viscosity(temperature); }

std::unique_ptr<Fluid> AirFluid::duplicate() const { return duplicate_as<AirFluid>(); }

}  // namespace korvande
