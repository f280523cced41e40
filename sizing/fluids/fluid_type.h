#pragma once

#include "foundation/data/option_list.h"
#include "foundation/data/public_option.h"

namespace korvande {

class FluidFactory;

// The fluid-type option numbers; 0 is no fluid type.
namespace fluid_type_constants {
inline constexpr int no_fluid = 0;
inline constexpr int saturated_steam = 1;
inline constexpr int superheated_steam = 2;
inline constexpr int air = 3;
inline constexpr int natural_gas = 4;
inline constexpr int other_gas = 5;
inline constexpr int water = 6;
inline constexpr int other_liquid = 7;
}  // namespace fluid_type_constants

// The seven fluid types the user chooses from, in option order.
class FluidTypeList final : public OptionList {
public:
    static const FluidTypeList& shared();
    int option_list_count() const override { return 7; }

protected:
    void fill_options() override;
};

// The fluid-type choice of a fluid factory; starts at "Air" without making a fluid. Every change
// of the selection makes the fluid of the new type before the option's listeners hear of it.
class FluidType final : public PublicOption {
public:
    FluidType() { initialize(); }

    const OptionList& option_list() const override { return FluidTypeList::shared(); }
    int default_option_number() const override { return fluid_type_constants::air; }

    // From now on a change of selection makes a fluid through the factory.
    void attach_factory(FluidFactory& factory) { factory_ = &factory; }
    FluidFactory* factory() const { return factory_; }

protected:
    void on_selection_change() override;

private:
    FluidFactory* factory_ = nullptr;
};

}  // namespace korvande
