/*
 * Checks ConvergenceMonitor, which takes one convergence value per cycle. It counts cycles down
 * from a maximum, keeps a 1-based history whose first entry is a start value, and compares the
 * latest record with the epsilon. It also classifies the last two differences between records as
 * stalled, oscillating, narrowing or diverging. Recording past the maximum, a history position out
 * of range and a negative maximum throw KorvandeError. The last test drives the monitor the way
 * the point calibration's iteration does, with the exits that iteration checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors/korvande_error.h"
#include "sizing/calibration/convergence_monitor.h"

namespace korvande {
namespace {

TEST(ConvergenceMonitor, ANewMonitorIsNotConverged)
{
    ConvergenceMonitor monitor(100, 0.001);
    // The start value goes with the epsilon, 9.9999 here with 0.001 and 99.999 below with 0.01,
    // and it is well above either, so a new monitor is not converged.
    EXPECT_DOUBLE_EQ(monitor.convergence(), 9.9999);
    EXPECT_FALSE(monitor.is_converged());
    EXPECT_EQ(monitor.cycles_remaining(), 100);
    EXPECT_EQ(monitor.cycles_done(), 0);
    EXPECT_EQ(monitor.history_index(), 1);
    EXPECT_EQ(monitor.cycle_history(1), monitor.convergence());
    // Nothing recorded yet: no difference, so it counts as stalled.
    EXPECT_TRUE(monitor.is_stalled());
    EXPECT_FALSE(monitor.is_oscillating());
}

TEST(ConvergenceMonitor, ConvergesStrictlyBelowTheEpsilon)
{
    struct Case {
        double recorded;
        bool converged;
    };
    // Only the latest record is compared, with a strict less-than: 0.001 against an epsilon of
    // 0.001 is not converged, while zero and a negative value are.
    const Case cases[] = {{0.0005, true}, {0.001, false}, {0.0, true}, {-1.0, true}, {0.0010001, false}};
    for (const Case& c : cases) {
        ConvergenceMonitor monitor(100, 0.001);
        monitor.record(c.recorded);
        EXPECT_EQ(monitor.is_converged(), c.converged) << c.recorded;
        EXPECT_EQ(monitor.convergence(), c.recorded);
    }
}

TEST(ConvergenceMonitor, TellsStallsSwingsNarrowingAndDivergence)
{
    enum Kind { stalled, oscillating, narrowing, diverging };
    struct Case {
        std::vector<double> recorded;
        double recent_difference;
        double prior_difference;
        Kind kind;
        bool converged;  // epsilon 0.001
    };
    // In every case below, both differences zero means stalled; otherwise equal magnitudes mean
    // oscillating, a smaller recent one narrowing and a larger one diverging, whatever the signs.
    // So {0.2, 0.2} is narrowing, recent 0 against prior 0.2, and {0.25, 0.5} is oscillating,
    // since its prior difference is 0.25 against the 0 before the first record.
    const Case cases[] = {
        {{0.5, 0.2, 0.5, 0.2}, -0.3, 0.3, oscillating, false},
        {{0.2, 0.2, 0.2}, 0.0, 0.0, stalled, false},
        {{0.5, 0.01, 0.0005}, 0.0005 - 0.01, 0.01 - 0.5, narrowing, true},
        {{1.0, 2.0, 4.0}, 2.0, 1.0, diverging, false},
        // Values before the first record count as 0.
        {{0.3}, 0.3, 0.0, diverging, false},
        {{0.0}, 0.0, 0.0, stalled, true},
        {{0.2, 0.2}, 0.0, 0.2, narrowing, false},
        {{0.25, 0.5}, 0.25, 0.25, oscillating, false},
        {{0.25, 0.25, 0.5, 0.75}, 0.25, 0.25, oscillating, false},  // rising by a constant step
        {{0.9, 0.5, 0.1, 0.1, 0.1}, 0.0, 0.0, stalled, false},
    };
    // The parity of the start must not matter.
    for (int maximum : {100, 5}) {
        for (const Case& c : cases) {
            ConvergenceMonitor monitor(maximum, 0.001);
            for (double x : c.recorded)
                monitor.record(x);
            const std::string name = "maximum " + std::to_string(maximum) + ", " + std::to_string(c.recorded.size())
                + " records ending " + std::to_string(c.recorded.back());
            EXPECT_EQ(monitor.recent_difference(), c.recent_difference) << name;
            EXPECT_EQ(monitor.prior_difference(), c.prior_difference) << name;
            EXPECT_EQ(monitor.is_stalled(), c.kind == stalled) << name;
            EXPECT_EQ(monitor.is_oscillating(), c.kind == oscillating) << name;
            EXPECT_EQ(monitor.is_narrowing(), c.kind == narrowing) << name;
            EXPECT_EQ(monitor.is_diverging(), c.kind == diverging) << name;
            EXPECT_EQ(monitor.is_converged(), c.converged) << name;
        }
    }
}

TEST(ConvergenceMonitor, CountsCyclesDownToTheCheckAtThreeRemaining)
{
    ConvergenceMonitor monitor(100, 0.001);
    for (int k = 1; k <= 97; ++k) {
        monitor.record(k);
        // The odd-cycle flag follows the parity of the cycles remaining: after record 1 of 100, 99
        // remain, which is odd.
        EXPECT_EQ(monitor.is_odd_cycle(), (100 - k) % 2 == 1) << k;
    }
    EXPECT_EQ(monitor.cycles_remaining(), 3);
    EXPECT_EQ(monitor.cycles_done(), 97);
    // The history index counts the start entry too, so 97 records put the latest at 98.
    EXPECT_EQ(monitor.history_index(), 98);
    EXPECT_EQ(monitor.cycle_history(98), 97.0);
}

TEST(ConvergenceMonitor, KeepsTheStartAndEachRecordAndRefusesOneMoreThanItsMaximum)
{
    ConvergenceMonitor monitor(3, 0.01);
    const double recorded[] = {0.5, 0.2, 0.1};
    for (double x : recorded)
        monitor.record(x);
    EXPECT_EQ(monitor.cycles_remaining(), 0);
    EXPECT_DOUBLE_EQ(monitor.cycle_history(1), 99.999);
    EXPECT_EQ(monitor.cycle_history(2), 0.5);
    EXPECT_EQ(monitor.cycle_history(3), 0.2);
    EXPECT_EQ(monitor.cycle_history(4), 0.1);

    // The fourth record is refused and changes nothing: the count stays 0 and the convergence
    // stays at the last accepted 0.1, so a value that would have converged does not.
    EXPECT_THROW(monitor.record(0.001), KorvandeError);
    EXPECT_EQ(monitor.cycles_remaining(), 0);
    EXPECT_EQ(monitor.convergence(), 0.1);
    EXPECT_FALSE(monitor.is_converged());
    EXPECT_THROW(monitor.cycle_history(0), KorvandeError);
    EXPECT_THROW(monitor.cycle_history(5), KorvandeError);

    // A maximum of 0 is allowed but leaves no room for any record; only a negative maximum is
    // refused at construction.
    ConvergenceMonitor no_room(0, 0.01);
    EXPECT_THROW(no_room.record(0.0), KorvandeError);
    EXPECT_THROW(ConvergenceMonitor(-1, 0.01), KorvandeError);
}

// An iteration as the point calibration runs it: it must end by converging, by stalling or
// swinging at three cycles remaining, or at the monitor's bound.
TEST(ConvergenceMonitor, AnIterationThatNeverSettlesEndsAtTheBound)
{
    ConvergenceMonitor monitor(100, 0.001);
    double x = 1.0;
    int records = 0;
    // The two breaks are the iteration's exits: convergence on any cycle, or a stall or swing seen
    // exactly when three cycles remain.
    while (monitor.cycles_remaining() > 0) {
        x *= 1.5;  // diverging: neither converged, stalled nor oscillating
        monitor.record(x);
        ++records;
        if (monitor.is_converged())
            break;
        if (monitor.cycles_remaining() == 3 && (monitor.is_oscillating() || monitor.is_stalled()))
            break;
    }
    // Growing by half each cycle, every difference is larger than the one before, so neither break
    // fires and all 100 cycles are used.
    EXPECT_EQ(records, 100);
    EXPECT_TRUE(monitor.is_diverging());
}

}  // namespace
}  // namespace korvande
