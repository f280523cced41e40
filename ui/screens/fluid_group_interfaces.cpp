#include "ui/screens/fluid_group_interfaces.h"

#include <string>

#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "ui/bridges/active_real_text_bridge.h"
#include "ui/bridges/active_text_bridge.h"

namespace korvande {

FluidGroupInterface::FluidGroupInterface(CustomerApplicationWindow& window, Fluid& fluid)
    : ChildInterface(window, fluid, fluid.fluid_type_name_dispatcher())
    , window_(&window)
{
}

OtherGasFluidInterface::OtherGasFluidInterface(CustomerApplicationWindow& window, OtherGasFluid& gas)
    : FluidGroupInterface(window, gas)
    , gas_(&gas)
{
}

void OtherGasFluidInterface::make_bridges()
{
    Bridge::make<RealGasNameBridge>(*this, window_terminal().real_gas_name_box(), gas_->real_gas_name_dispatcher());
    // The drop-down bridge reports only changes to and from "Ideal Gas"; a gas that is ideal
    // already has its name bound here.
    if (gas_->is_ideal_gas() && ideal_gas_name_bridge_ == nullptr)
        add_ideal_gas_name_bridge();
}

void OtherGasFluidInterface::add_ideal_gas_name_bridge()
{
    window_terminal().adjust_positions_if_enabled();
    if (ideal_gas_name_bridge_ != nullptr)
        return;
    OtherGasFluid* gas = gas_;
    // A name is taken as a sizing file takes it back: the name of a table gas selects that gas,
    // so the screen never shows an ideal gas that would reload as another.
    auto& bridge = Bridge::make<ActiveTextBridge>(
        *this, window_terminal().name_of_gas_text(), gas->ideal_gas_name_dispatcher(),
        [gas]() -> std::optional<std::string> { return gas->ideal_gas_name(); },
        [gas](std::string_view text) {
            if (text.empty()) {
                gas->set_ideal_gas_name(text);
            } else {
                gas->set_fluid_name(text);
            }
        });
    ideal_gas_name_bridge_ = &bridge;
    // Made while the group is shown (a choice of "Ideal Gas"), the binding must work at once.
    bridge.refresh();
    bridge.connect();
}

void OtherGasFluidInterface::remove_ideal_gas_name_bridge()
{
    window_terminal().adjust_positions_if_enabled();
    if (ideal_gas_name_bridge_ == nullptr)
        return;
    Bridge* bridge = ideal_gas_name_bridge_;
    ideal_gas_name_bridge_ = nullptr;
    remove_bridge(*bridge);
}

OtherLiquidInterface::OtherLiquidInterface(CustomerApplicationWindow& window, OtherLiquidFluid& liquid)
    : FluidGroupInterface(window, liquid)
    , liquid_(&liquid)
{
}

void OtherLiquidInterface::make_bridges()
{
    OtherLiquidFluid* liquid = liquid_;
    Bridge::make<ActiveTextBridge>(
        *this, window_terminal().name_of_liquid_text(), liquid->other_liquid_name_dispatcher(),
        [liquid]() -> std::optional<std::string> { return liquid->other_liquid_name(); },
        [liquid](std::string_view text) { liquid->set_other_liquid_name(text); });
}

SpecificGravityInterface::SpecificGravityInterface(CustomerApplicationWindow& window, Fluid& fluid)
    : FluidGroupInterface(window, fluid)
    , fluid_(&fluid)
{
}

float SpecificGravityInterface::specific_gravity() const { return fluid_->specific_gravity(); }

void SpecificGravityInterface::make_bridges()
{
    Fluid* fluid = fluid_;
    // The fluid's own test: an empty box (0), 0 or a negative value is refused with the box.
    Bridge::make<ActiveRealTextBridge>(
        *this, window_terminal().specific_gravity_text(), fluid->specific_gravity_dispatcher(),
        [this] { return specific_gravity(); }, [fluid](float x) { fluid->set_specific_gravity(x); },
        [fluid](float x) { return fluid->is_valid_specific_gravity(x); });
}

}  // namespace korvande
