#pragma once

#include "foundation/data/business_double.h"
#include "foundation/data/business_terminal.h"

namespace korvande {

// One laboratory point of an insertion rotor: the rotor's pulse frequency (Hz, shown with one
// fixed decimal) at a calibration velocity (ft/s, two fixed decimals), and the velocities the
// rotor calibration derives from it.
class CalibrationPoint : public BusinessTerminal {
public:
    CalibrationPoint();
    // A point is one object with its own views and listeners; lists share it by reference.
    CalibrationPoint(const CalibrationPoint&) = delete;
    CalibrationPoint& operator=(const CalibrationPoint&) = delete;

    BusinessDouble& frequency() { return frequency_; }
    const BusinessDouble& frequency() const { return frequency_; }
    BusinessDouble& velocity() { return velocity_; }
    const BusinessDouble& velocity() const { return velocity_; }

    // ft/s; 0 until a liquid point calibration sets it.
    double ems_velocity() const { return ems_velocity_; }
    // ft/s; 0 until the first point calibration sets it.
    double pipe_velocity() const { return pipe_velocity_; }

    // The frequency is less than the other point's.
    bool is_less(const CalibrationPoint& other) const;

    // n: the exponent of the power-law velocity profile. Sets 0.9 v / 0.5^(1/n), v the
    // calibration velocity.
    void set_ems_velocity(double n);
    void set_pipe_velocity(double v) { pipe_velocity_ = v; }

    // Both the frequency and the velocity are exactly 0: a point never filled in.
    bool is_empty() const;

private:
    BusinessDouble frequency_;
    BusinessDouble velocity_;
    double ems_velocity_ = 0.0;
    double pipe_velocity_ = 0.0;
};

}  // namespace korvande
