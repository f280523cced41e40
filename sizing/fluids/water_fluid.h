#pragma once

#include "sizing/fluids/fluid.h"

#include <memory>

namespace korvande {

// Water by the water-substance formulas; its specific gravity is 1.0 and nothing else.
// Viscosities pair the minimum temperature's corner with the maximum density, so the minimum
// viscosity is the one of the hottest corner; a non-positive result is kept as computed.
class WaterFluid final : public LiquidFluid {
public:
    using LiquidFluid::LiquidFluid;

    float default_specific_gravity() const override { return 1.0f; }

    void calculate_density() override;
    void calculate_viscosity() override;
    double reynolds_density(double temperature, double pressure) const override;
    // The index is not used.
    double reynolds_viscosity(double temperature, double density, int index) const override;
    std::unique_ptr<Fluid> duplicate() const override;

protected:
    bool accepts_specific_gravity(float stored) const override { return stored == 1.0f; }
};

}  // namespace korvande
