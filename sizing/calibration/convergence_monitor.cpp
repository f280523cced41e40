/*
 * Counts down a fixed budget of cycles and stores each recorded value in a history whose first
 * entry is the starting convergence. It also keeps the last two differences between recorded
 * values, so a caller can tell whether the iteration stalls, oscillates, narrows or diverges.
 * record must not be called more than maximum_cycles times.
 */
#include "sizing/calibration/convergence_monitor.h"

#include "foundation/errors/korvande_error.h"

#include <cmath>
#include <string>

namespace korvande {

ConvergenceMonitor::ConvergenceMonitor(int maximum_cycles, double test_epsilon)
    : cycles_remaining_(maximum_cycles)
    , maximum_cycles_(maximum_cycles)
    , convergence_(test_epsilon * 9999.9)
    , test_epsilon_(test_epsilon)
{
    if (maximum_cycles < 0)
        throw KorvandeError("convergence monitor: maximum of " + std::to_string(maximum_cycles) + " cycles");
    // One slot for each record plus one for the start value, which store_history puts in entry 1
    // because cycles_done is still 0.
    cycle_history_.assign(static_cast<std::size_t>(maximum_cycles) + 1, 0.0);
    store_history();
}

void ConvergenceMonitor::record(double x)
{
    if (cycles_remaining_ <= 0)
        throw KorvandeError("convergence monitor: more than " + std::to_string(maximum_cycles_) + " records");
    --cycles_remaining_;
    convergence_ = x;
    store_history();
    // The two slots alternate, so they always hold the last two values recorded.
    if (is_odd_cycle()) {
        // With a maximum of 10, the first record leaves 9 cycles, an odd cycle, so x is compared
        // with the even slot, still 0, and the prior difference is 0.
        recent_difference_ = x - even_convergence_;
        prior_difference_ = even_convergence_ - odd_convergence_;
        odd_convergence_ = x;
    } else {
        recent_difference_ = x - odd_convergence_;
        prior_difference_ = odd_convergence_ - even_convergence_;
        even_convergence_ = x;
    }
}

bool ConvergenceMonitor::is_stalled() const { return recent_difference_ == 0.0 && prior_difference_ == 0.0; }

bool ConvergenceMonitor::is_diverging() const { return std::fabs(prior_difference_) < std::fabs(recent_difference_); }

bool ConvergenceMonitor::is_narrowing() const { return std::fabs(recent_difference_) < std::fabs(prior_difference_); }

bool ConvergenceMonitor::is_oscillating() const
{
    return std::fabs(recent_difference_) == std::fabs(prior_difference_) && !is_stalled();
}

double ConvergenceMonitor::cycle_history(int k) const
{
    if (k < 1 || k > maximum_cycles_ + 1)
        throw KorvandeError("convergence monitor: history entry " + std::to_string(k));
    return cycle_history_[static_cast<std::size_t>(k - 1)];
}

void ConvergenceMonitor::store_history()
{
    cycle_history_[static_cast<std::size_t>(history_index() - 1)] = convergence_;
}

}  // namespace korvande
