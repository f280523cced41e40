#pragma once
#include <memory>
#include <optional>

#include "ui/bridges/option_state_bridge.h"

namespace korvande {

class OtherGasFluid;

// What the interface of the other-gas group does when the gas turns to or from "Ideal Gas":
// bind or unbind the ideal gas's name box, and move the focus there after the user's choice.
class IdealGasNameOwner {
public:
    virtual ~IdealGasNameOwner() = default;
    virtual void add_ideal_gas_name_bridge() = 0;
    virtual void remove_ideal_gas_name_bridge() = 0;
    virtual void focus_ideal_gas_name() = 0;
};

// The real-gas drop-down of the other gas that is its interface's data object. Made with the
// gas's real_gas_name_dispatcher; its interface must be an IdealGasNameOwner. The flags start
// from the gas when the bridge is made (the interface binds the name box of a gas that is already
// ideal itself); each change between a listed gas and "Ideal Gas" seen by a rewrite of the list or
// by a stored choice then adds or removes the name binding.
class RealGasNameBridge : public OptionStateBridge {
public:
    RealGasNameBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher);

    // The interface's data object as the gas; null when it is something else.
    OtherGasFluid* gas() const;
    bool was_ideal_gas() const { return state_was(); }
    bool is_now_ideal_gas() const { return state_is_now(); }
    void update_ideal_gas_state() { update_state(); }

    // The gas's real-gas option.
    std::unique_ptr<Option> data_option() const override;
    // The gas selects the chosen name (and notifies), then after_transfer_to_data.
    void control_to_data() override;

protected:
    std::optional<bool> state_of_data() const override;
    void on_state_on() override;
    void on_state_off() override;
    void focus_after_state_on() override;
};

}  // namespace korvande
