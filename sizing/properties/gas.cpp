// Gases: air compressibility and viscosity, natural-gas supercompressibility
// (NX-19) and viscosity, gas density, and the pipe Reynolds number.

#include <array>
#include <cmath>

#include "sizing/properties/formula.h"
#include "sizing/properties/nx19.h"
#include "sizing/properties/properties.h"

namespace korvande::properties {
namespace {

// Z of air = c0(t) + c1(t)·p + c2(t)·p^2 + c3(t)·p^3 with t = degR / 700 and
// p = psia / 1469.6; row k holds the cubic ck(t), columns t^0 to t^3.
constexpr std::array<double, 4> air_compressibility_fit[] = {
    {0.99697717, 0.011533016, -0.0142884052, 0.0057783631},
    {-1.80281678, 5.40058315, -5.5119116, 1.93164868},
    {-0.362773202, 1.45190698, -1.76545125, 0.687970616},
    {0.460870031, -1.50647442, 1.64107402, -0.595661385},
};

// Standard state of gas_density: 14.696 psia and 491.67 degR (32 degF), where
// air weighs 0.0807223 lb/ft3 (kept as the program has always used it).
constexpr double standard_pressure = 14.696;
constexpr double standard_temperature = 491.67;
constexpr double standard_air_density = 0.0807223;

// Sutherland's law for air, kelvin in, cP out.
constexpr double sutherland_factor = 0.001458;
constexpr double sutherland_constant = 110.4;

// ft/s · in · lb/ft3 / cP -> dimensionless: 1 / 0.008064 = 124.008.
constexpr double reynolds_units = 0.008064;

}  // namespace

double air_compressibility(double temperature, double pressure)
{
    const double t = formula::rankine(temperature) / 700.0;
    const double p = pressure / 1469.6;
    double Z = 0.0;
    double p_power = 1.0;  // p^k
    for (const auto& ck : air_compressibility_fit) {
        Z += formula::horner(ck, t) * p_power;
        p_power *= p;
    }
    return Z;
}

double air_viscosity(double temperature)
{
    const double T = formula::kelvin(temperature);
    return sutherland_factor * std::pow(T, 1.5) / (T + sutherland_constant);
}

double gas_density(double temperature, double pressure, double specific_gravity, double compressibility)
{
    return (specific_gravity / compressibility)
        * ((pressure / standard_pressure) * standard_air_density
            / (formula::rankine(temperature) / standard_temperature));
}

double natural_gas_viscosity(double temperature, double specific_gravity)
{
    const double G = specific_gravity;
    return std::pow(formula::rankine(temperature), 0.767646 - 0.14349 * G + 0.209288 * G * G)
        * (0.000179052 - 0.000123094 * G);
}

double reynolds_number(double velocity, double inside_diameter, double density, double viscosity)
{
    return velocity * inside_diameter * density / (viscosity * reynolds_units);
}

double natural_gas_supercompressibility(
    double temperature, double pressure, double specific_gravity, double carbon_dioxide, double nitrogen)
{
    const double G = specific_gravity;
    const double Mc = carbon_dioxide;
    const double Mn = nitrogen;

    // Reduced pressure from the pressure as passed (absolute), clamped to 0..5.
    const double Fp = 156.47 / (160.8 - 7.22 * G + Mc - 0.392 * Mn);
    double pi = pressure * Fp / 1000.0;
    if (pi < 0.0) {
        pi = 0.0;
    } else if (pi > 5.0) {
        pi = 5.0;
    }

    // Reduced temperature with T + 460 (not 459.67), clamped to 0.84..1.4.
    const double Ft = 226.29 / (99.15 + 211.9 * G - Mc - 1.681 * Mn);
    double tau = (temperature + 460.0) * Ft / 500.0;
    if (tau > 1.4) {
        tau = 1.4;
    } else if (tau < 0.84) {
        tau = 0.84;
    }

    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    const double m = (0.0330378 - 0.0221323 / tau + 0.0161353 / tau3) / tau2;
    const double n = (0.265827 / tau + 0.0457697 / tau3 - 0.133185) / (m * tau);
    const double E = nx19_correction(tau, pi);

    const double pi2 = pi * pi;
    const double b = (9.0 * n - 2.0 * m * n * n * n) / (54.0 * m * pi2 * pi) - E / (2.0 * m * pi2);
    const double B = (3.0 - m * n * n) / (9.0 * m * pi2);
    const double D = std::pow(b + std::sqrt(b * b + B * B * B), 1.0 / 3.0);
    return std::sqrt(B / D - D + n / (3.0 * pi)) / (1.0 + 0.00132 / std::pow(tau, 3.25));
}

}  // namespace korvande::properties
