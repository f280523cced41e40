#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sizing/properties/nx19.h"
#include "sizing/properties/properties.h"
#include "sizing/shown_digits.h"

namespace korvande::properties {
namespace {

using korvande::testing::agrees_with_shown;

TEST(AirProperties, MatchWorkedValues)
{
    EXPECT_TRUE(agrees_with_shown(air_compressibility(60, 14.696), "0.999621"));
    EXPECT_TRUE(agrees_with_shown(air_compressibility(100, 1014.696), "0.995850"));
    EXPECT_TRUE(agrees_with_shown(air_viscosity(60), "0.017921"));
    EXPECT_TRUE(agrees_with_shown(air_viscosity(60), "0.0179206"));
    EXPECT_TRUE(agrees_with_shown(air_viscosity(32), "0.0171608"));
}

TEST(GasDensity, MatchesWorkedValues)
{
    EXPECT_TRUE(agrees_with_shown(gas_density(60, 14.696, 1.0, 0.999621), "0.076402"));
    // At the standard state with Z = 1 the result is the standard air density.
    EXPECT_TRUE(agrees_with_shown(gas_density(32, 14.696, 1.0, 1.0), "0.0807223"));
    // Density scales with the specific gravity.
    EXPECT_DOUBLE_EQ(gas_density(60, 100, 0.6, 0.9), 0.6 * gas_density(60, 100, 1.0, 0.9));
}

TEST(NaturalGasViscosity, MatchesWorkedValue)
{
    EXPECT_TRUE(agrees_with_shown(natural_gas_viscosity(60, 0.6), "0.011954"));
    EXPECT_TRUE(agrees_with_shown(natural_gas_viscosity(60, 0.6), "0.0119542"));
}

TEST(NaturalGasViscosity, TurnsNegativeAboveAboutSpecificGravity1_4546)
{
    // The fit's last factor crosses zero at 0.000179052 / 0.000123094; callers
    // log and replace such values.
    EXPECT_GT(natural_gas_viscosity(60, 1.4545), 0.0);
    EXPECT_LT(natural_gas_viscosity(60, 1.4547), 0.0);
}

TEST(ReynoldsNumber, MatchesWorkedValue)
{
    EXPECT_TRUE(agrees_with_shown(reynolds_number(10, 4.026, 62.37, 1.12), "278023"));
}

struct SupercompressibilityCase {
    double degF;
    double psia;
    double specific_gravity;
    std::string Fpv;
};

TEST(NaturalGasSupercompressibility, MatchesWorkedValues)
{
    const SupercompressibilityCase cases[] = {
        {60, 514.696, 0.6, "1.041324"}, {100, 1014.696, 0.65, "1.074795"}, {200, 3000, 0.554, "1.028152"},  // region 7
        {60, 6000, 0.6, "1.023078"},  // reduced pressure clamped to 5
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(
            agrees_with_shown(natural_gas_supercompressibility(c.degF, c.psia, c.specific_gravity, 0, 0), c.Fpv))
            << c.degF << " degF, " << c.psia << " psia, G " << c.specific_gravity;
    }
    const double Fpv = natural_gas_supercompressibility(60, 514.696, 0.6, 0, 0);
    EXPECT_TRUE(agrees_with_shown(1.0 / (Fpv * Fpv), "0.922206"));  // Z as the natural-gas fluid takes it
}

TEST(NaturalGasSupercompressibility, CarbonDioxideAndNitrogenEnterTheReducedState)
{
    // Every worked value passes 0 mole per cent; a gas with CO2 or N2 must
    // still differ from one without.
    const double plain = natural_gas_supercompressibility(60, 514.696, 0.6, 0, 0);
    EXPECT_NE(natural_gas_supercompressibility(60, 514.696, 0.6, 5, 0), plain);
    EXPECT_NE(natural_gas_supercompressibility(60, 514.696, 0.6, 0, 5), plain);
}

TEST(NaturalGasSupercompressibility, ReducedStateIsClamped)
{
    // With G = 0.6 the temperature factor is 1, so tau = (T + 460) / 500:
    // below -40 degF tau stays at 0.84, above 240 degF at 1.4. The pressure
    // factor at G = 0.6 makes pi = 5 at about 4876 psia.
    const double G = 0.6;
    EXPECT_DOUBLE_EQ(
        natural_gas_supercompressibility(-100, 500, G, 0, 0), natural_gas_supercompressibility(-300, 500, G, 0, 0));
    EXPECT_NEAR(natural_gas_supercompressibility(-100, 500, G, 0, 0),
        natural_gas_supercompressibility(-40, 500, G, 0, 0), 1e-9);
    EXPECT_DOUBLE_EQ(
        natural_gas_supercompressibility(300, 500, G, 0, 0), natural_gas_supercompressibility(900, 500, G, 0, 0));
    EXPECT_NEAR(
        natural_gas_supercompressibility(300, 500, G, 0, 0), natural_gas_supercompressibility(240, 500, G, 0, 0), 1e-9);
    EXPECT_DOUBLE_EQ(
        natural_gas_supercompressibility(60, 6000, G, 0, 0), natural_gas_supercompressibility(60, 20000, G, 0, 0));
}

struct RegionCase {
    double tau;
    double pi;
    int region;
};

TEST(Nx19Region, BoundsWrittenAsAtMostBelongToTheLowerSide)
{
    const RegionCase cases[] = {
        {1.0901, 2.0, 0},
        {1.4, 0.0, 0},
        {1.09, 1.3, 1},
        {0.84, 0.0, 1},
        {1.09, 1.3001, 2},
        {0.8801, 2.0, 2},
        {0.88, 1.3001, 3},
        {0.88, 2.0, 3},
        {0.88, 2.0001, 4},
        {0.84, 5.0, 4},
        {0.8801, 2.0001, 5},
        {1.09, 5.0, 5},
        {1.0901, 2.0001, 6},
        {1.32, 5.0, 6},
        {1.3201, 2.0001, 7},
        {1.4, 5.0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nx19_region(c.tau, c.pi), c.region) << "tau " << c.tau << ", pi " << c.pi;
    }
}

// The correction E is made of pieces that join where the regions meet; a
// wrong sign or constant in one piece shows as a step at its boundary.
TEST(Nx19Correction, IsContinuousAcrossEveryRegionBoundary)
{
    struct Crossing {
        double tau, pi;  // a point on the boundary
        double dtau, dpi;  // direction across it
    };
    const Crossing crossings[] = {
        {1.09, 0.8, 1, 0},  // 1 | 0
        {1.09, 1.6, 1, 0},  // 2 | 0
        {1.00, 1.3, 0, 1},  // 1 | 2
        {0.86, 1.3, 0, 1},  // 1 | 3
        {0.88, 1.6, 1, 0},  // 3 | 2
        {0.86, 2.0, 0, 1},  // 3 | 4
        {1.00, 2.0, 0, 1},  // 2 | 5
        {1.20, 2.0, 0, 1},  // 0 | 6
        {1.35, 2.0, 0, 1},  // 0 | 7
        {0.88, 3.0, 1, 0},  // 4 | 5
        {1.09, 3.0, 1, 0},  // 5 | 6
        {1.32, 3.0, 1, 0},  // 6 | 7
    };
    const double step = 1e-9;
    for (const auto& c : crossings) {
        const double before = nx19_correction(c.tau - step * c.dtau, c.pi - step * c.dpi);
        const double after = nx19_correction(c.tau + step * c.dtau, c.pi + step * c.dpi);
        EXPECT_NE(nx19_region(c.tau - step * c.dtau, c.pi - step * c.dpi),
            nx19_region(c.tau + step * c.dtau, c.pi + step * c.dpi));
        EXPECT_NEAR(before, after, 1e-6) << "tau " << c.tau << ", pi " << c.pi;
    }
}

}  // namespace
}  // namespace korvande::properties
