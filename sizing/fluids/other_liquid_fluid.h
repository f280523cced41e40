#pragma once

#include "foundation/data/data_dispatcher.h"
#include "sizing/fluids/fluid.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvande {

// A liquid other than water, described by the user: a free name, a specific gravity (relative to
// water) and the minimum, nominal and maximum viscosity. Its density is the specific gravity times
// 62.3363 lb/ft3 at every condition.
class OtherLiquidFluid final : public LiquidFluid {
public:
    using LiquidFluid::LiquidFluid;

    // The name as entered; empty until one is set.
    std::string other_liquid_name() const { return secret_other_liquid_name_; }
    // Stores the name, then notifies the name's data item and the fluid name's.
    void set_other_liquid_name(std::string_view text);
    DataDispatcher& other_liquid_name_dispatcher() { return other_liquid_name_dispatcher_; }

    // The entered name, or the type name while none is entered.
    std::string fluid_name() const override;
    void set_fluid_name(std::string_view text) override;
    // Also the names, letter case counting.
    bool same_fluid(const Fluid& other) const override;
    void copy_from(const Fluid& other) override;
    std::unique_ptr<Fluid> duplicate() const override;

    bool viscosity_is_entered() const override { return true; }
    bool specific_gravity_is_entered() const override { return true; }

    // The same density as the density triple, whatever the conditions.
    double reynolds_density(double temperature, double pressure) const override;
    // The entered minimum at the maximum temperature (index 1), the entered maximum at the minimum
    // temperature (index 0): a liquid is thinner when hot.
    double reynolds_viscosity(double temperature, double density, int index) const override;

private:
    std::string secret_other_liquid_name_;
    DataDispatcher other_liquid_name_dispatcher_;
};

}  // namespace korvande
