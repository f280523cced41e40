#pragma once

namespace korvande {

class Pipe;

// The power-law velocity profile of a turbulent pipe flow,
// u(y) = u_max (y/R)^(1/n), with the exponent n taken from the Reynolds
// number, and its profile factor (mean over centreline velocity). A value:
// made for one Reynolds number and never changed.
class FluidVelocityProfile {
public:
    // The pipe is kept for the caller, not read.
    FluidVelocityProfile(double reynolds_number, const Pipe* pipe);

    double reynolds_number() const { return reynolds_number_; }
    const Pipe* pipe() const { return pipe_; }
    // The exponent n.
    double reynolds_velocity_variant() const { return reynolds_velocity_variant_; }
    // 2n^2 / ((2n + 1)(n + 1)).
    double liquid_profile_factor() const { return liquid_profile_factor_; }

private:
    void calculate_exponent();
    void calculate_liquid_profile_factor();

    const Pipe* pipe_;
    double reynolds_number_;
    double reynolds_velocity_variant_ = 0.0;
    double reynolds_velocity_variant_squared_ = 0.0;
    double liquid_profile_factor_ = 0.0;
};

}  // namespace korvande
