#pragma once

#include <vector>

namespace korvande {

// Bookkeeping for one iteration: counts the cycles, tests the last recorded value against an
// epsilon, and tells whether the values stall, swing back and forth, narrow or diverge.
//
// It has room for maximum_cycles records; one more is a program error, so an iteration that
// settles on nothing must stop at cycles_remaining() == 0.
class ConvergenceMonitor {
public:
    // A monitor with a positive epsilon starts unconverged (convergence = epsilon × 9999.9).
    // A negative maximum is a program error.
    ConvergenceMonitor(int maximum_cycles, double test_epsilon);

    // One cycle with the value x.
    void record(double x);

    // The last recorded value is strictly below the epsilon.
    bool is_converged() const { return convergence_ < test_epsilon_; }
    // The last two differences are both 0.
    bool is_stalled() const;
    bool is_diverging() const;
    bool is_narrowing() const;
    // The values swing back and forth by the same amount: equal magnitudes, not both 0.
    bool is_oscillating() const;

    int maximum_cycles() const { return maximum_cycles_; }
    int cycles_remaining() const { return cycles_remaining_; }
    int cycles_done() const { return maximum_cycles_ - cycles_remaining_; }
    // The entry of cycle_history that the last value went to.
    int history_index() const { return cycles_done() + 1; }
    bool is_odd_cycle() const { return cycles_remaining_ % 2 != 0; }

    double convergence() const { return convergence_; }
    double test_epsilon() const { return test_epsilon_; }
    double recent_difference() const { return recent_difference_; }
    double prior_difference() const { return prior_difference_; }
    // Entry k, 1 .. maximum_cycles + 1: the start value, then the k-1-th record; 0 while unwritten.
    double cycle_history(int k) const;

private:
    void store_history();

    std::vector<double> cycle_history_;
    int cycles_remaining_;
    int maximum_cycles_;
    double convergence_;
    double test_epsilon_;
    double odd_convergence_ = 0.0;
    double even_convergence_ = 0.0;
    double recent_difference_ = 0.0;
    double prior_difference_ = 0.0;
};

}  // namespace korvande
