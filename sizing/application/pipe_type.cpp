/*
 * Sorts a pipe into one of five classes by inside diameter in inches and answers the coefficients
 * of seven calibration curves for that class and its meter type's rotor code. Every coefficient
 * lookup goes through coefficient(), which chooses the rotor-code-100 table or the one for all
 * other codes and then the class's column; since rotor_code throws without a meter type, one must
 * be set before any coefficient or curve is read. curve_value picks a curve by number: odd curves
 * are constants, even ones quadratics in the Reynolds number, and a class may send an even curve
 * to another curve below a Reynolds threshold.
 */
#include "sizing/application/pipe_type.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/errors/korvande_error.h"

namespace korvande {
namespace {

// One coefficient for each band, PipeTypeOne to PipeTypeFive.
using CoefficientLine = std::array<double, 5>;

// Each field is one line of five columns, so a single member pointer selects a line in either
// table.
struct CurveCoefficients {
    CoefficientLine reynolds_limit_1;  // K1
    CoefficientLine reynolds_limit_2;  // K2
    CoefficientLine reynolds_limit_3;  // K3
    CoefficientLine curve_1_value;
    CoefficientLine curve_2_constant;
    CoefficientLine curve_2_reynolds_factor;
    CoefficientLine curve_2_reynolds_squared_factor;
    CoefficientLine curve_3_value;
    CoefficientLine curve_4_constant;
    CoefficientLine curve_4_reynolds_factor;
    CoefficientLine curve_4_reynolds_squared_factor;
    CoefficientLine curve_5_value;
    CoefficientLine curve_6_constant;
    CoefficientLine curve_6_reynolds_factor;
    CoefficientLine curve_6_reynolds_squared_factor;
    CoefficientLine curve_7_value;
};

// The empirical fits of the rotor maker, as published for each rotor size.
// K3 of PipeTypeThree is 943085, not a round number.
constexpr CurveCoefficients rotor_code_100_coefficients = {
    .reynolds_limit_1 = {1100000, 2160000, 2800000, 3040000, 3400000},
    .reynolds_limit_2 = {500000, 870000, 1840000, 1540000, 1900000},
    .reynolds_limit_3 = {300000, 590000, 943085, 1000000, 1170000},
    .curve_1_value = {0.84, 0.757, 0.739, 0.722, 0.798},
    .curve_2_constant = {0.817911, 0.756383, 0.738854, 0.715428, 0.797746},
    .curve_2_reynolds_factor = {7.3161e-08, -1.30303e-08, -1.7367e-08, 7.25883e-09, -1.6248e-08},
    .curve_2_reynolds_squared_factor = {-6.51332e-14, -2.35284e-15, 1.43772e-15, -4.25657e-15, 1.99016e-15},
    .curve_3_value = {0.8195, 0.717, 0.7015, 0.698, 0.7658},
    .curve_4_constant = {0.815599, 0.759308, 0.735605, 0.719708, 0.8015},
    .curve_4_reynolds_factor = {4.83118e-08, -4.40573e-08, -2.99261e-08, 8.81116e-09, -4.13623e-08},
    .curve_4_reynolds_squared_factor = {-1.12304e-13, -5.09331e-15, 8.71104e-16, -1.4907e-14, 5.4105e-15},
    .curve_5_value = {0.8123, 0.717, 0.683, 0.698, 0.742},
    .curve_6_constant = {0.813825, 0.75495, 0.72495, 0.717199, 0.798},
    .curve_6_reynolds_factor = {-4.3734e-08, -4.90019e-08, -2.2181e-08, 2.05681e-09, -4.8276e-08},
    .curve_6_reynolds_squared_factor = {5.85408e-14, -2.50524e-14, -3.19239e-14, -2.11056e-14, 0},
    .curve_7_value = {0.806, 0.717, 0.68, 0.698, 0.742},
};

// Every other rotor code; in practice 150.
constexpr CurveCoefficients other_rotor_code_coefficients = {
    .reynolds_limit_1 = {1330000, 2090000, 2840000, 3040000, 3500000},
    .reynolds_limit_2 = {440000, 900000, 1420000, 1520000, 1750000},
    .reynolds_limit_3 = {280000, 580000, 1000000, 1050000, 1350000},
    .curve_1_value = {0.843, 0.739, 0.758, 0.767, 0.817},
    .curve_2_constant = {0.816424, 0.7491, 0.764803, 0.774667, 0.817356},
    .curve_2_reynolds_factor = {8.64923e-08, -1.56738e-08, -1.11057e-08, -9.02855e-09, -1.39421e-08},
    .curve_2_reynolds_squared_factor = {-7.25684e-14, 1.00549e-16, -5.0296e-17, -4.84602e-17, 1.71594e-15},
    .curve_3_value = {0.808, 0.717, 0.733, 0.747, 0.79},
    .curve_4_constant = {0.809231, 0.722398, 0.750022, 0.757173, 0.81819},
    .curve_4_reynolds_factor = {1.3954e-07, 6.20455e-08, 1.72231e-08, 9.12607e-09, -2.51343e-08},
    .curve_4_reynolds_squared_factor = {-2.63835e-13, -7.99919e-14, -2.67669e-14, -1.34883e-14, -3.71936e-16},
    .curve_5_value = {0.8193, 0.7135, 0.725, 0.74, 0.773},
    .curve_6_constant = {0.79945, 0.716204, 0.73823, 0.760375, 0.816693},
    .curve_6_reynolds_factor = {2.0781e-07, 8.79873e-08, 6.12396e-08, -9.69058e-08, -3.41952e-08},
    .curve_6_reynolds_squared_factor = {-5.70349e-13, -1.53813e-13, -8.86052e-14, -9.19217e-15, 1.43367e-15},
    .curve_7_value = {0.813, 0.7135, 0.716, 0.74, 0.773},
};

// Inclusive upper bounds of the inside diameters (inches) of PipeTypeOne to
// PipeTypeFour; PipeTypeFive takes every larger pipe.
constexpr std::array<double, 4> band_upper_bounds = {4.334, 6.407, 8.407, 10.484};

// The coefficient `line` for the pipe type's band and its meter's rotor code.
double coefficient(const PipeType& pipe_type, CoefficientLine CurveCoefficients::*line)
{
    // Code 100 takes the first table; any other code, 150 or not, takes the second.
    const CurveCoefficients& table
        = pipe_type.rotor_code() == 100 ? rotor_code_100_coefficients : other_rotor_code_coefficients;
    // The column is pipe_class() minus one: a class of 3 reads index 2, which for reynolds_limit_3
    // under rotor code 100 is 943085.
    return (table.*line)[static_cast<std::size_t>(pipe_type.pipe_class()) - 1];
}

double quadratic(double constant, double factor, double squared_factor, double reynolds_number)
{
    const double reynolds_number_squared = reynolds_number * reynolds_number;
    // Example: class one, rotor code 100, curve 2 at a Reynolds number of 1,000,000 gives 0.817911
    // + 0.073161 - 0.0651332 = 0.8259388.
    return constant + factor * reynolds_number + squared_factor * reynolds_number_squared;
}

}  // namespace

std::unique_ptr<PipeType> PipeType::for_inside_diameter(double inches)
{
    // NaN fails every <= test, so without isnan it would reach class five; here it lands in class
    // one.
    if (std::isnan(inches) || inches <= band_upper_bounds[0])
        return std::make_unique<PipeTypeOne>();
    // Bounds are inclusive: 4.334 in is class one and 4.335 class two, the 6.065 in of "6 in.
    // Sched 40" class two, 11.938 in class five.
    if (inches <= band_upper_bounds[1])
        return std::make_unique<PipeTypeTwo>();
    if (inches <= band_upper_bounds[2])
        return std::make_unique<PipeTypeThree>();
    if (inches <= band_upper_bounds[3])
        return std::make_unique<PipeTypeFour>();
    return std::make_unique<PipeTypeFive>();
}

int PipeType::rotor_code() const
{
    // A pipe type without a meter type cannot pick a table, so every coefficient read on it throws
    // here.
    if (meter_type_ == nullptr)
        throw KorvandeError("PipeType::rotor_code: no meter type set");
    return meter_type_->rotor_code();
}

double PipeType::reynolds_limit_1() const { return coefficient(*this, &CurveCoefficients::reynolds_limit_1); }
double PipeType::reynolds_limit_2() const { return coefficient(*this, &CurveCoefficients::reynolds_limit_2); }
double PipeType::reynolds_limit_3() const { return coefficient(*this, &CurveCoefficients::reynolds_limit_3); }
double PipeType::curve_1_value() const { return coefficient(*this, &CurveCoefficients::curve_1_value); }
double PipeType::curve_2_constant() const { return coefficient(*this, &CurveCoefficients::curve_2_constant); }
double PipeType::curve_2_reynolds_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_2_reynolds_factor);
}
double PipeType::curve_2_reynolds_squared_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_2_reynolds_squared_factor);
}
double PipeType::curve_3_value() const { return coefficient(*this, &CurveCoefficients::curve_3_value); }
double PipeType::curve_4_constant() const { return coefficient(*this, &CurveCoefficients::curve_4_constant); }
double PipeType::curve_4_reynolds_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_4_reynolds_factor);
}
double PipeType::curve_4_reynolds_squared_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_4_reynolds_squared_factor);
}
double PipeType::curve_5_value() const { return coefficient(*this, &CurveCoefficients::curve_5_value); }
double PipeType::curve_6_constant() const { return coefficient(*this, &CurveCoefficients::curve_6_constant); }
double PipeType::curve_6_reynolds_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_6_reynolds_factor);
}
double PipeType::curve_6_reynolds_squared_factor() const
{
    return coefficient(*this, &CurveCoefficients::curve_6_reynolds_squared_factor);
}
double PipeType::curve_7_value() const { return coefficient(*this, &CurveCoefficients::curve_7_value); }

// By default there is no fallback for curve 4 or 6 unless a class overrides the test, as
// PipeTypeFive does for curve 4 and PipeTypeFour for curve 6.
bool PipeType::curve_4_uses_fallback(double) const { return false; }

bool PipeType::curve_6_uses_fallback(double) const { return false; }

double PipeType::curve_value(int k, double reynolds_number) const
{
    switch (k) {
    case 1:
        return curve_1_value();
    case 2:
        if (curve_2_uses_fallback(reynolds_number))
            return rotor_code() == 100 ? curve_value(4, reynolds_number) : curve_1_value();
        return quadratic(
            curve_2_constant(), curve_2_reynolds_factor(), curve_2_reynolds_squared_factor(), reynolds_number);
    case 3:
        return curve_3_value();
    case 4:
        if (curve_4_uses_fallback(reynolds_number))
            return curve_1_value();
        return quadratic(
            curve_4_constant(), curve_4_reynolds_factor(), curve_4_reynolds_squared_factor(), reynolds_number);
    case 5:
        return curve_5_value();
    case 6:
        if (curve_6_uses_fallback(reynolds_number))
            return curve_value(4, reynolds_number);
        return quadratic(
            curve_6_constant(), curve_6_reynolds_factor(), curve_6_reynolds_squared_factor(), reynolds_number);
    case 7:
        return curve_7_value();
    default:
        throw KorvandeError("PipeType::curve_value: curve number " + std::to_string(k) + " outside 1..7");
    }
}

// The fallback tests compare strictly.

bool PipeTypeOne::curve_2_uses_fallback(double) const { return false; }

bool PipeTypeTwo::curve_2_uses_fallback(double reynolds_number) const
{
    // Only code 150 falls back: code 100 and any other code reading the second table use the
    // quadratic at every Reynolds number.
    return rotor_code() == 150 && reynolds_number < 650000;
}

bool PipeTypeThree::curve_2_uses_fallback(double reynolds_number) const
{
    // Same rule as class two with a lower threshold: at rotor code 150, 599,999 falls back and
    // 600,000 does not.
    return rotor_code() == 150 && reynolds_number < 600000;
}

bool PipeTypeFour::curve_2_uses_fallback(double reynolds_number) const
{
    // Here both tables fall back, at 720,000 for code 100 and at 840,000 for every other code.
    return reynolds_number < (rotor_code() == 100 ? 720000 : 840000);
}

bool PipeTypeFour::curve_6_uses_fallback(double reynolds_number) const
{
    // Example: rotor code 150 at Reynolds 199,999 sends curve 6 to curve 4; code 100 never does.
    return rotor_code() == 150 && reynolds_number < 200000;
}

// With class five's curve 2 never falling back, its curve 4 fallback is reached only through
// curve_value(4) itself, not via curve 2.
bool PipeTypeFive::curve_2_uses_fallback(double) const { return false; }

bool PipeTypeFive::curve_4_uses_fallback(double reynolds_number) const
{
    // Only code 100 falls back, so for class five under any other code curve 4 is always the
    // quadratic.
    return rotor_code() == 100 && reynolds_number < 140000;
}

}  // namespace korvande
