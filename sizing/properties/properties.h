#pragma once

// Property formulas of water, steam and gases, and the pipe Reynolds number.
//
// Every function is pure: doubles in, a double out, in the fixed units of the
// sizing calculation: temperature degF, pressure psia, density lb/ft3,
// viscosity cP, velocity ft/s, pipe inside diameter in inches.
//
// No function checks its arguments against the validity range of its
// formulation; the caller chooses water or steam by the function it calls.
// Arguments for which a formula has no value (a division by zero, a root or
// logarithm of a negative number) give an infinity or NaN, which is returned
// as it is: callers must treat a non-finite result as "no value".
namespace korvande::properties {

// Saturation temperature of steam (degF) at a pressure (psia), from two fits
// split at 11.526 psia (200 degF). NaN for a pressure of zero or below.
double saturation_temperature(double pressure);

// Density of superheated steam (lb/ft3): IFC-67 sub-region 2.
double steam_density(double temperature, double pressure);

// Density of liquid water (lb/ft3): IFC-67 sub-region 1.
double water_density(double temperature, double pressure);

// Dynamic viscosity of water or steam (cP) at a temperature (degF) and the
// density (lb/ft3) the caller computed with water_density or steam_density.
double water_steam_viscosity(double temperature, double density);

// Compressibility factor Z of air.
double air_compressibility(double temperature, double pressure);

// Viscosity of air (cP), Sutherland's law.
double air_viscosity(double temperature);

// Supercompressibility factor Fpv of natural gas, AGA NX-19 gravity method.
// specific_gravity is relative to air; carbon_dioxide and nitrogen are mole
// per cent. The pressure is absolute and used as passed.
double natural_gas_supercompressibility(
    double temperature, double pressure, double specific_gravity, double carbon_dioxide, double nitrogen);

// Density of a gas (lb/ft3) from its specific gravity (air = 1) and its
// compressibility factor Z.
double gas_density(double temperature, double pressure, double specific_gravity, double compressibility);

// Viscosity of natural gas (cP) from its specific gravity. The fit turns zero
// or negative from a specific gravity of about 1.4546 upward.
double natural_gas_viscosity(double temperature, double specific_gravity);

// Pipe Reynolds number.
double reynolds_number(double velocity, double inside_diameter, double density, double viscosity);

}  // namespace korvande::properties
