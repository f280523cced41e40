#pragma once

#include "sizing/fluids/fluid.h"

#include <memory>

namespace korvande {

// The placeholder while no fluid type is chosen (or for an option number outside the list): its
// densities stay 0, its viscosities become 1.0 cP by the default rule, and at every Reynolds
// corner it answers a density of 0 and a tiny viscosity, so nothing divides by zero.
class NullFluid final : public GasFluid {
public:
    using GasFluid::GasFluid;

    static constexpr double reynolds_corner_viscosity = 0.000001;

    double reynolds_density(double, double) const override { return 0.0; }
    double reynolds_viscosity(double, double, int) const override { return reynolds_corner_viscosity; }
    std::unique_ptr<Fluid> duplicate() const override { return duplicate_as<NullFluid>(); }
};

}  // namespace korvande
