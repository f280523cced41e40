#pragma once

#include "sizing/fluids/fluid.h"

#include <memory>
#include <string>

namespace korvande {

// Steam of either kind: the water-substance formulas in their steam form. Never made itself.
// Viscosities pair the minimum temperature with the maximum density; a non-positive result is
// kept as computed.
class SteamFluid : public GasFluid {
public:
    using GasFluid::GasFluid;

    bool is_steam() const override { return true; }
    void calculate_viscosity() override;
    double reynolds_density(double temperature, double pressure) const override;
    // The index is not used.
    double reynolds_viscosity(double temperature, double density, int index) const override;
};

// Saturated steam: its temperatures follow from its pressures, so the user enters none. The
// sizing asks the user's own fluid to choose the temperature unit from the pressure unit, and the
// calculation copy to compute the three saturation temperatures.
class SaturatedSteamFluid final : public SteamFluid {
public:
    using SteamFluid::SteamFluid;

    bool temperature_is_entered() const override { return false; }
    // Degrees Celsius for a metric pressure unit, otherwise degrees Fahrenheit; the numbers are
    // converted only if the temperature's conversion is switched on.
    void set_temperature_unit_from_pressure() override;
    // Relabels the temperatures as degF without converting them, then each becomes the saturation
    // temperature of its pressure (psia).
    void calculate_saturation_temperatures() override;
    // Each temperature with its own pressure.
    void calculate_density() override;
    std::unique_ptr<Fluid> duplicate() const override;
};

// Superheated steam: entered temperatures, densities paired like water's.
class SuperheatedSteamFluid final : public SteamFluid {
public:
    using SteamFluid::SteamFluid;

    void calculate_density() override;
    // The minimum temperature lies below the saturation temperature of the maximum pressure: the
    // steam may condense. Read on the calculation copy (degF, psia).
    bool has_service_problem() const override;
    // The problem's message, whether or not the problem is there: callers ask has_service_problem.
    std::string service_problem_message() const override;
    std::unique_ptr<Fluid> duplicate() const override;
};

}  // namespace korvande
