#pragma once

#include <functional>

namespace korvande {

// Runs one command when a watched condition turns true and another when it turns false. The
// condition and the commands call back into the owner, which keeps them valid while the machine lives.
class TransitionMachine {
public:
    using StateQuery = std::function<bool()>;
    using Command = std::function<void()>;

    // Records the condition's current value; runs no command, even when the condition already holds.
    TransitionMachine(StateQuery state_query, Command true_command, Command false_command);

    // The condition now; evaluated afresh at every call.
    bool current_state() const { return state_query_object_(); }
    bool old_state() const { return old_state_; }
    bool turned_true() const { return current_state() && !old_state_; }
    bool turned_false() const { return !current_state() && old_state_; }

    void record_state() { old_state_ = current_state(); }

    // The whole reaction: the command of the edge seen, if any, then `record_state`. The state is
    // recorded after the command, so a command that flips the condition back leaves no edge behind.
    void step();

    // The split reaction for owners that run several machines in phases (every removal before any
    // addition). Neither records the state: the owner calls `record_state` afterwards.
    void run_false_transition();
    void run_true_transition();

    bool true_command_was_executed() const { return true_command_was_executed_; }
    bool false_command_was_executed() const { return false_command_was_executed_; }

private:
    StateQuery state_query_object_;
    Command true_command_;
    Command false_command_;
    bool old_state_ = false;
    bool true_command_was_executed_ = false;
    bool false_command_was_executed_ = false;
};

}  // namespace korvande
