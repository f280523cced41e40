/*
 * Detects edges of a condition by comparing the query's present value with the value last
 * recorded. step handles one edge and records the state, while the split runs leave recording to
 * the owner.
 */
#include "foundation/data/transition_machine.h"

#include "foundation/errors/korvande_error.h"

#include <utility>

namespace korvande {

TransitionMachine::TransitionMachine(StateQuery state_query, Command true_command, Command false_command)
    : state_query_object_(std::move(state_query))
    , true_command_(std::move(true_command))
    , false_command_(std::move(false_command))
{
    if (!state_query_object_ || !true_command_ || !false_command_)
        throw KorvandeError("TransitionMachine: the condition and both commands are required");
    record_state();
}

void TransitionMachine::step()
{
    // Both flags are cleared first, so they report only this step.
    true_command_was_executed_ = false;
    false_command_was_executed_ = false;
    if (turned_true()) {
        true_command_();
        true_command_was_executed_ = true;
    } else if (turned_false()) {
        false_command_();
        false_command_was_executed_ = true;
    }
    record_state();
}

void TransitionMachine::run_false_transition()
{
    // Each split run sets only its own flag and leaves the other one as an earlier call set it.
    false_command_was_executed_ = turned_false();
    if (false_command_was_executed_)
        false_command_();
}

void TransitionMachine::run_true_transition()
{
    true_command_was_executed_ = turned_true();
    if (true_command_was_executed_)
        true_command_();
}

}  // namespace korvande
