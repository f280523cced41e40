/*
 * Tests a machine that watches a boolean condition. It runs its true command when the condition
 * goes from false to true and its false command when it goes from true to false. Owner supplies
 * the condition and a trace string that each command appends to. The tests check the recorded old
 * state, the per-step executed flags, split transitions that leave the state unrecorded, and the
 * refusal of null routines.
 */
#include "foundation/data/transition_machine.h"

#include "foundation/errors/korvande_error.h"

#include <gtest/gtest.h>

#include <string>

namespace korvande {
namespace {

// The owner of a machine: a condition it can set and a trace of the commands run.
struct Owner {
    bool condition = false;
    std::string trace;

    // The lambdas capture this, so the returned machine reads and writes this Owner; the Owner
    // must outlive the machine.
    TransitionMachine machine()
    {
        return TransitionMachine([this] { return condition; }, [this] { trace += "T"; }, [this] { trace += "F"; });
    }
};

// The old state is read from the condition at construction, so a condition already true is no edge
// and the first step runs nothing.
TEST(TransitionMachineTest, ConditionTrueAtCreationRunsNothing)
{
    Owner owner;
    owner.condition = true;
    auto machine = owner.machine();
    EXPECT_TRUE(machine.old_state());
    machine.step();
    EXPECT_EQ(owner.trace, "");
    EXPECT_FALSE(machine.true_command_was_executed());
}

// The executed flags describe only the latest step. The second step with the condition still true
// clears both flags and adds nothing to the trace, so the trace goes "T", "T", "TF".
TEST(TransitionMachineTest, StepRunsTheCommandOfEachEdgeOnce)
{
    Owner owner;
    auto machine = owner.machine();

    owner.condition = true;
    machine.step();
    EXPECT_EQ(owner.trace, "T");
    EXPECT_TRUE(machine.true_command_was_executed());
    EXPECT_FALSE(machine.false_command_was_executed());

    machine.step();
    EXPECT_EQ(owner.trace, "T");
    EXPECT_FALSE(machine.true_command_was_executed());
    EXPECT_FALSE(machine.false_command_was_executed());

    owner.condition = false;
    machine.step();
    EXPECT_EQ(owner.trace, "TF");
    EXPECT_FALSE(machine.true_command_was_executed());
    EXPECT_TRUE(machine.false_command_was_executed());
}

// With the condition true, run_false_transition does nothing. Both true transitions run, because
// neither updates the old state. Only after record_state does the condition match the old state,
// so the third call runs nothing.
TEST(TransitionMachineTest, SplitTransitionsDoNotRecordTheState)
{
    Owner owner;
    auto machine = owner.machine();
    owner.condition = true;

    machine.run_false_transition();
    EXPECT_FALSE(machine.false_command_was_executed());
    machine.run_true_transition();
    machine.run_true_transition();
    EXPECT_EQ(owner.trace, "TT");
    EXPECT_TRUE(machine.true_command_was_executed());

    machine.record_state();
    machine.run_true_transition();
    EXPECT_EQ(owner.trace, "TT");
    EXPECT_FALSE(machine.true_command_was_executed());
}

// The true command turns the condition back to false. old_state is false after the step, so the
// state is recorded after the command runs, and the next step sees no edge.
TEST(TransitionMachineTest, ACommandThatFlipsTheConditionBackLeavesNoEdge)
{
    Owner owner;
    TransitionMachine machine([&] { return owner.condition; },
        [&] {
            owner.trace += "T";
            owner.condition = false;
        },
        [&] { owner.trace += "F"; });
    owner.condition = true;
    machine.step();
    EXPECT_EQ(owner.trace, "T");
    EXPECT_FALSE(machine.old_state());
    machine.step();
    EXPECT_EQ(owner.trace, "T");
}

// A null condition or a null true command makes the constructor throw KorvandeError.
TEST(TransitionMachineTest, MissingRoutinesAreRefused)
{
    EXPECT_THROW(TransitionMachine(
                     nullptr, [] {}, [] {}),
        KorvandeError);
    EXPECT_THROW(TransitionMachine([] { return true; }, nullptr, [] {}), KorvandeError);
}

}  // namespace
}  // namespace korvande
