#pragma once
#include "ui/bridges/child_interface.h"
#include "ui/bridges/real_gas_name_bridge.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class Bridge;
class Fluid;
class OtherGasFluid;
class OtherLiquidFluid;

// The groups of the Application Input window that only some fluids have. Each is bound to the
// fluid object current when it was made; a change of fluid type replaces them. The application
// destroys the old fluid as soon as the new type is chosen, before its groups are closed: a group
// whose fluid is gone closes without touching it.
class FluidGroupInterface : public ChildInterface {
public:
    CustomerApplicationWindow& window_terminal() const { return *window_; }

protected:
    FluidGroupInterface(CustomerApplicationWindow& window, Fluid& fluid);

private:
    CustomerApplicationWindow* window_;
};

// Another gas: the real-gas drop-down, and while "Ideal Gas" is chosen the gas's own name.
class OtherGasFluidInterface : public FluidGroupInterface, public IdealGasNameOwner {
public:
    OtherGasFluidInterface(CustomerApplicationWindow& window, OtherGasFluid& gas);

    OtherGasFluid& gas() const { return *gas_; }
    // Null while the name box is not bound.
    Bridge* ideal_gas_name_bridge() const { return ideal_gas_name_bridge_; }

    // Rearranges the window, then binds the name box (refreshed and connected at once).
    void add_ideal_gas_name_bridge() override;
    // Rearranges the window, then unbinds the name box.
    void remove_ideal_gas_name_bridge() override;
    void focus_ideal_gas_name() override { window_terminal().name_of_gas_text().set_focus(); }

protected:
    // The real-gas drop-down; the name box too when the gas is already an ideal gas.
    void make_bridges() override;

private:
    OtherGasFluid* gas_;
    Bridge* ideal_gas_name_bridge_ = nullptr;
};

// Another liquid: its name.
class OtherLiquidInterface : public FluidGroupInterface {
public:
    OtherLiquidInterface(CustomerApplicationWindow& window, OtherLiquidFluid& liquid);

protected:
    void make_bridges() override;

private:
    OtherLiquidFluid* liquid_;
};

// The specific gravity of the fluids that take the user's.
class SpecificGravityInterface : public FluidGroupInterface {
public:
    SpecificGravityInterface(CustomerApplicationWindow& window, Fluid& fluid);

    float specific_gravity() const;

protected:
    void make_bridges() override;

private:
    Fluid* fluid_;
};

}  // namespace korvande
