#pragma once
#include <memory>
#include <optional>

#include "ui/bridges/option_state_bridge.h"

namespace korvande {

class Pipe;

// What the pipe's interface does when the nominal size turns to or from "Actual": open or close
// the inside-diameter entry, and move the focus there after the user's choice.
class InsideDiameterEntryOwner {
public:
    virtual ~InsideDiameterEntryOwner() = default;
    virtual void enable_inside_diameter_entry() = 0;
    virtual void disable_inside_diameter_entry() = 0;
    virtual void focus_inside_diameter() = 0;
};

// The nominal-size drop-down of the pipe that is its interface's data object. Made with the
// pipe's nominal_size_dispatcher; its interface must be an InsideDiameterEntryOwner. The flags
// start from the pipe; each change to or from "Actual" seen by a rewrite of the list or by a
// stored choice opens or closes the inside-diameter entry.
class NominalSizeOptionBridge : public OptionStateBridge {
public:
    NominalSizeOptionBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher);

    // The interface's data object as the pipe; null when it is something else.
    Pipe* pipe() const;
    bool was_actual() const { return state_was(); }
    bool is_now_actual() const { return state_is_now(); }
    void update_actual_state() { update_state(); }

    // The pipe's nominal size.
    std::unique_ptr<Option> data_option() const override;
    // The pipe takes the size by its text (and notifies), then after_transfer_to_data.
    void control_to_data() override;

protected:
    std::optional<bool> state_of_data() const override;
    void on_state_on() override;
    void on_state_off() override;
    void focus_after_state_on() override;
};

}  // namespace korvande
