#pragma once
#include "ui/bridges/public_option_bridge.h"

namespace korvande {

// What the fluid factory's interface does after the fluid type changed on screen: add and remove
// the groups of controls that depend on the fluid.
class FluidGroupsOwner {
public:
    virtual ~FluidGroupsOwner() = default;
    virtual void update_fluid_groups() = 0;
};

// The fluid-type drop-down. Its interface must be a FluidGroupsOwner, which hears
// update_fluid_groups after every rewrite of the drop-down and after every stored choice (once
// the option has notified).
class FluidTypeOptionBridge : public PublicOptionBridge {
public:
    FluidTypeOptionBridge(ui::Interface& interface, DropDownBox& drop_down_box, PublicOption& fluid_type);

    void after_refresh() override;
    void after_transfer_to_data() override;

private:
    void update_fluid_groups();
};

}  // namespace korvande
