#pragma once

#include "sizing/properties/properties.h"

namespace korvande {

// The fluid-property functions as operations of the objects that compute with them (the fluids
// and the customer application). Each passes its arguments unchanged to the property library and
// returns its result, in the engine's units: degF, psia, lb/ft3, cP, ft/s, inches.
class CalculationWrapper {
public:
    static double saturation_temperature(double p) { return properties::saturation_temperature(p); }
    static double steam_density(double t, double p) { return properties::steam_density(t, p); }
    static double water_density(double t, double p) { return properties::water_density(t, p); }
    static double water_steam_viscosity(double t, double density)
    {
        return properties::water_steam_viscosity(t, density);
    }
    static double air_compressibility(double t, double p) { return properties::air_compressibility(t, p); }
    static double air_viscosity(double t) { return properties::air_viscosity(t); }
    static double natural_gas_supercompressibility(
        double t, double p, double sg, double carbon_dioxide, double nitrogen)
    {
        return properties::natural_gas_supercompressibility(t, p, sg, carbon_dioxide, nitrogen);
    }
    static double gas_density(double t, double p, double sg, double z) { return properties::gas_density(t, p, sg, z); }
    static double natural_gas_viscosity(double t, double sg) { return properties::natural_gas_viscosity(t, sg); }
    static double reynolds_number(double v, double d, double density, double viscosity)
    {
        return properties::reynolds_number(v, d, density, viscosity);
    }

protected:
    CalculationWrapper() = default;
    ~CalculationWrapper() = default;
};

}  // namespace korvande
