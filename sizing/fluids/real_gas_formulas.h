#pragma once

// The formulas of a gas taken from the real-gas table: its compressibility by the Redlich-Kwong
// equation of state and its viscosity by Sutherland's law through the table's two points; and the
// completion of the viscosities the user entered for an ideal gas.

#include "sizing/fluids/property_range.h"

namespace korvande::real_gas {

// 2^(1/3) - 1, and the Redlich-Kwong constants built from it: omega_a = 1 / (9 (2^(1/3) - 1))
// (about 0.427480) and omega_b = (2^(1/3) - 1) / 3 (about 0.086640).
double cube_root_of_two_minus_one();
double omega_a();
double omega_b();

// Newton's method on the cubic stops after this many steps when it has not settled: near the
// two-phase region it can cycle for ever.
inline constexpr int redlich_kwong_maximum_steps = 100;
// A step smaller than this ends the iteration.
inline constexpr double redlich_kwong_tolerance = 0.00001;

// Compressibility factor Z of the Redlich-Kwong equation at a reduced temperature and pressure:
// Newton's method on Z^3 - Z^2 - qZ - AB = 0 from Z = 1. The iteration ends at the first step
// below the tolerance, at a step that gives no number, or after the maximum number of steps with
// the last value. A result that is not a finite positive number gives 1, the ideal gas.
double redlich_kwong_compressibility(double reduced_temperature, double reduced_pressure);

// Sutherland's law mu = C T^1.5 / (T + S), T in degrees Rankine, fitted through two points.
class SutherlandFit {
public:
    // Temperatures in degrees Rankine, viscosities in cP.
    static SutherlandFit through(double temperature_1, double viscosity_1, double temperature_2, double viscosity_2);

    // Viscosity in cP at a temperature in degF.
    double viscosity(double temperature) const;

    double c() const { return c_; }
    double s() const { return s_; }

private:
    SutherlandFit(double c, double s)
        : c_(c)
        , s_(s)
    {
    }
    double c_;
    double s_;
};

// Viscosities entered for an ideal gas, completed; the first rule that matches applies:
// no maximum (zero or below): all three 0.01 cP; else no nominal: nominal and minimum take the
// maximum (an entered minimum is replaced); else no minimum: the minimum takes the nominal.
// A value that is not a number counts as missing.
PropertyRange complete_entered_viscosity(const PropertyRange& entered);

// The viscosity all three values take when no maximum was entered, cP.
inline constexpr double missing_gas_viscosity = 0.01;

}  // namespace korvande::real_gas
