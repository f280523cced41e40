#pragma once

// The internal steps of the AGA NX-19 supercompressibility (gravity method),
// in reduced temperature tau and reduced pressure pi. Declared here so that
// the region boundaries can be tested on their own.

namespace korvande::properties {

// Region 0 to 7 of the correction E; a bound written "<=" includes the bound.
int nx19_region(double tau, double pi);

// The correction E of the region that (tau, pi) falls in.
double nx19_correction(double tau, double pi);

double nx19_region_e1(double tau, double pi);
double nx19_region_e2(double tau, double pi);
double nx19_region_e3(double tau, double pi);
double nx19_region_e4(double tau, double pi);

// The high-pressure term A(tau, pi) for pi > 2.
double nx19_a_term(double tau, double pi);

// The high-temperature term Bt(tau, pi) for pi > 2 and tau > 1.32 (not the B
// of the cubic).
double nx19_b_term(double tau, double pi);

}  // namespace korvande::properties
