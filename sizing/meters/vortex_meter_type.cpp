/*
 * Gives a vortex meter's lowest measurable velocity: fixed for a liquid, derived from the maximum
 * density for a gas.
 */
#include "sizing/meters/vortex_meter_type.h"

#include "foundation/measures/triple_density.h"

#include <cmath>

namespace korvande {

double VortexMeterType::minimum_velocity() const
{
    if (fluid_is_liquid())
        return 1.5;
    return std::sqrt(50.0 / fluid_density()->maximum_value());
}

}  // namespace korvande
