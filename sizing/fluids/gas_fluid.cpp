/*
 * Fills a gas's density triple and its room and freezing densities from one compressibility
 * function. It evaluates that function at the three process corners and at the two reference
 * states, then returns the Z values it used so that a subclass can keep them. The minimum density
 * pairs the maximum temperature with the minimum pressure, and the maximum density pairs them the
 * other way round, because a gas is lightest hot and at low pressure.
 */
#include "sizing/fluids/fluid.h"

#include "foundation/measures/triple_measure.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"

namespace korvande {

namespace {
// The reference states of standard and normal volumes: 60 degF and 32 degF at one atmosphere.
constexpr double room_temperature = 60.0;
constexpr double freezing_temperature = 32.0;
constexpr double atmosphere = 14.696;
}  // namespace

GasFluid::CompressibilityFactors GasFluid::calculate_gas_densities(
    double specific_gravity, Compressibility compressibility)
{
    const TripleTemperature& t = temperature();
    const TriplePressure& p = pressure();
    reset_density_unit();

    CompressibilityFactors z;
    z.range = new_triple<TripleMeasure>();
    // Z is taken at the same corners as the densities below, so each density uses the Z of its own
    // temperature and pressure; the minimum-density corner is (Tmax, Pmin).
    z.range->set_minimum(compressibility(*this, t.maximum_value(), p.minimum_value()));
    z.range->set_value(compressibility(*this, t.nominal_value(), p.nominal_value()));
    z.range->set_maximum(compressibility(*this, t.minimum_value(), p.maximum_value()));
    z.room = compressibility(*this, room_temperature, atmosphere);
    z.freezing = compressibility(*this, freezing_temperature, atmosphere);

    // Each density reads the Z of the matching corner from z.range, so a change to the pairing
    // here must also be made in the calls above.
    set_minimum_density(gas_density(t.maximum_value(), p.minimum_value(), specific_gravity, z.range->minimum_value()));
    set_nominal_density(gas_density(t.nominal_value(), p.nominal_value(), specific_gravity, z.range->nominal_value()));
    set_maximum_density(gas_density(t.minimum_value(), p.maximum_value(), specific_gravity, z.range->maximum_value()));
    set_room_density(gas_density(room_temperature, atmosphere, specific_gravity, z.room));
    set_freezing_density(gas_density(freezing_temperature, atmosphere, specific_gravity, z.freezing));
    return z;
}

}  // namespace korvande
