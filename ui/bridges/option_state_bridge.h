#pragma once
#include <optional>

#include "ui/bridges/option_bridge.h"

namespace korvande {

// An option drop-down that follows a yes/no state its option decides (the pipe's "Actual" size,
// the gas's "Ideal Gas") and tells its interface when the state turns on or off. The state at
// the last record and the state now are kept; a rewrite of the list and a stored choice each
// compare them, call the interface and record. Only a stored choice that turns the state on also
// moves the focus.
class OptionStateBridge : public OptionBridge {
public:
    // Reads the state now and calls the interface when it turned since the last record.
    void update_state();
    // Update, then record.
    void after_refresh() override;
    // Update; when the state has just turned on, move the focus; then record.
    void after_transfer_to_data() override;

protected:
    using OptionBridge::OptionBridge;

    bool state_was() const { return state_was_; }
    bool state_is_now() const { return state_is_now_; }
    // Both flags, once the data object is there (in the heir's constructor).
    void start_state();

    // The state of the data now; none when the data object is missing.
    virtual std::optional<bool> state_of_data() const = 0;
    // The interface's reactions; each does nothing once the bridge is detached.
    virtual void on_state_on() = 0;
    virtual void on_state_off() = 0;
    virtual void focus_after_state_on() = 0;

private:
    bool state_was_ = false;
    bool state_is_now_ = false;
};

}  // namespace korvande
