#pragma once

#include "sizing/fluids/fluid.h"

#include <memory>

namespace korvande {

class TripleMeasure;

// Natural gas: the AGA NX-19 supercompressibility without carbon dioxide or nitrogen, and a
// viscosity fit in the specific gravity that turns zero or negative for heavy gases; such values
// are logged and replaced by 0.000001 cP.
class NaturalGasFluid final : public GasFluid {
public:
    explicit NaturalGasFluid(CustomerApplication* application);
    ~NaturalGasFluid() override;

    bool specific_gravity_is_entered() const override { return true; }

    // Z = 1 / Fpv squared at a temperature (degF) and an absolute pressure (psia).
    double compressibility(double temperature, double pressure) const;

    void calculate_density() override;
    void calculate_viscosity() override;
    double reynolds_density(double temperature, double pressure) const override;
    double reynolds_viscosity(double temperature, double density, int index) const override;
    std::unique_ptr<Fluid> duplicate() const override;

    const TripleMeasure* gas_compressibility_factor() const { return gas_compressibility_factor_.get(); }
    double room_compressibility_factor() const { return room_compressibility_factor_; }
    double freezing_compressibility_factor() const { return freezing_compressibility_factor_; }

    // What replaces a viscosity that comes out zero or negative, cP.
    static constexpr double smallest_viscosity = 0.000001;

private:
    std::unique_ptr<TripleMeasure> gas_compressibility_factor_;
    double room_compressibility_factor_ = 0.0;
    double freezing_compressibility_factor_ = 0.0;
};

}  // namespace korvande
