#pragma once

#include "sizing/fluids/fluid.h"

#include <memory>

namespace korvande {

class TripleMeasure;

// Air: its own compressibility fit and Sutherland's law for the viscosity; the specific gravity is
// 1.0 and the formulas use 1.0 whatever the field holds.
class AirFluid final : public GasFluid {
public:
    explicit AirFluid(CustomerApplication* application);
    ~AirFluid() override;

    float default_specific_gravity() const override { return 1.0f; }

    void calculate_density() override;
    void calculate_viscosity() override;
    double reynolds_density(double temperature, double pressure) const override;
    double reynolds_viscosity(double temperature, double density, int index) const override;
    // The copy has no compressibility factors until its next calculate_density.
    std::unique_ptr<Fluid> duplicate() const override;

    // Z at the conditions of the minimum, nominal and maximum density; null before the first
    // calculate_density.
    const TripleMeasure* air_compressibility_factor() const { return air_compressibility_factor_.get(); }
    double room_air_compressibility_factor() const { return room_air_compressibility_factor_; }
    double freezing_air_compressibility_factor() const { return freezing_air_compressibility_factor_; }

protected:
    bool accepts_specific_gravity(float stored) const override { return stored == 1.0f; }

private:
    std::unique_ptr<TripleMeasure> air_compressibility_factor_;
    double room_air_compressibility_factor_ = 0.0;
    double freezing_air_compressibility_factor_ = 0.0;
};

}  // namespace korvande
