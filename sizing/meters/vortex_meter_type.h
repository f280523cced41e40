#pragma once

#include "sizing/meters/meter_type.h"

namespace korvande {

// The base of the in-line and insertion vortex meter types.
class VortexMeterType : public MeterType {
public:
    using MeterType::MeterType;

    // The smallest flowing velocity a vortex meter measures, ft/s: 1.5 for a liquid, otherwise
    // the square root of 50 over the fluid's maximum density in lb/ft3 (not finite for a density
    // of 0, which makes every size invalid).
    double minimum_velocity() const;
};

}  // namespace korvande
