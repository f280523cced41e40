#pragma once
#include <string>

#include "ui/bridges/top_interface.h"

namespace korvande {

// What a screen's interface asks of the state manager: the captions of the Back and Next buttons
// for the current state. The state manager implements it.
class ScreenCaptions {
public:
    virtual ~ScreenCaptions() = default;
    virtual std::string next_caption() const = 0;
    virtual std::string prior_caption() const = 0;
};

// Base of the five screens' top interfaces. The screens' constructors set the interface id
// (set_interface_id, 1 to 5); the state manager calls set_state_manager before it registers
// the interface.
class StateManagerInterface : public ui::TopInterface {
public:
    using ui::TopInterface::TopInterface;

    void set_state_manager(ScreenCaptions& state_manager) { state_manager_ = &state_manager; }
    ScreenCaptions* state_manager() const { return state_manager_; }

    // The state manager's captions; a program error before set_state_manager.
    std::string next_caption() const;
    std::string prior_caption() const;

private:
    ScreenCaptions* state_manager_ = nullptr;
};

}  // namespace korvande
