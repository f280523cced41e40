#include "sizing/meters/vortex_catalogue.h"
#include "sizing/meters/vortex_flow_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace korvande {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct SizeRow {
    double flow_minimum;
    double flow_maximum;
    double pressure_drop;  // psi
};

// Water in a 4 in schedule 40 pipe (4.026 in), 50 to 500 gpm, 62.3 lb/ft3 and 1 cP: the pipe
// velocities and Reynolds numbers worked out by hand, each size's range from them. The two
// smallest bores fall below a Reynolds number of 20,000 at the minimum velocity, so their
// minimum flows are raised; none reaches 7,000,000.
TEST(InLineVortexFlowRange, WaterInFourInchPipeWorkedByHand)
{
    InLineVortexConditions c;
    c.pipe_inside_diameter = 4.026;
    c.pipe_cross_section_area = 12.730264361504297;
    c.minimum_flow = 50.0;
    c.maximum_flow = 500.0;
    c.minimum_reynolds = 39194.355442502565;
    c.maximum_reynolds = 391943.55442502565;
    double const minimum_velocity = 1.260120940565062;
    double const maximum_velocity = 12.601209405650618;
    c.minimum_velocity_ratio = vortex_velocity_ratio(1.5, minimum_velocity);
    c.maximum_velocity_ratio = vortex_velocity_ratio(in_line_vortex_maximum_velocity(true), maximum_velocity);

    const SizeRow expected[] = {
        {3.460153339674764, 23.35315158168826, 7808.152318459054},
        {6.064774260199172, 71.74375250888113, 827.3153770635032},
        {9.505915768337264, 176.25552153792006, 137.07359762441968},
        {13.805658035251463, 294.5207047520313, 49.09164797115896},
        {30.881436169456407, 658.80397161507, 9.811306792825265},
        {53.75160355825037, 1146.7008759093414, 3.238463337926292},
        {121.87012148416945, 2599.895924995615, 0.6299808480067738},
        {213.49179545657563, 4554.491636406948, 0.20528605812676648},
        {368.6692680128288, 7864.944384273683, 0.06884112540311045},
        {528.7665646137601, 11280.353378426884, 0.033465233795024335},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& size = VortexCatalogue::in_line_vortex_sizes[i];
        SCOPED_TRACE(std::string(size.inches_label));
        InLineVortexSizeRange const r = in_line_vortex_size_range(size.inside_diameter, c);
        EXPECT_DOUBLE_EQ(r.flow_minimum, expected[i].flow_minimum);
        EXPECT_DOUBLE_EQ(r.flow_maximum, expected[i].flow_maximum);
        EXPECT_TRUE(r.is_valid);
        EXPECT_DOUBLE_EQ(
            in_line_vortex_pressure_drop(62.3, maximum_velocity, r.area_ratio, false), expected[i].pressure_drop);
    }
}

// A gas of 3 lb/ft3 at most in an 8 in schedule 40 pipe (7.981 in), 10 to 100 ft/s, Reynolds
// numbers 1.5e6 to 1.5e7: from 1 1/2 in up the bore passes 7,000,000 at 260 ft/s and the maximum
// is cut back. Pressure drops in psi and in bar.
TEST(InLineVortexFlowRange, DenseGasCutBackAtTheUpperReynoldsLimit)
{
    InLineVortexConditions c;
    c.pipe_inside_diameter = 7.981;
    c.pipe_cross_section_area = 50.027004944500845;
    c.minimum_flow = 2000.0;
    c.maximum_flow = 20000.0;
    c.minimum_reynolds = 1.5e6;
    c.maximum_reynolds = 1.5e7;
    c.minimum_velocity_ratio = vortex_velocity_ratio(std::sqrt(50.0 / 3.0), 10.0);
    c.maximum_velocity_ratio = vortex_velocity_ratio(in_line_vortex_maximum_velocity(false), 100.0);

    struct Row {
        std::size_t size;
        double flow_minimum, flow_maximum, psi, bar;
    };
    const Row rows[] = {
        {0, 3.821422305739727, 243.37390325955988, 365671.56334742607, 25212.121192199706},
        {1, 11.739879098369167, 747.6745492572174, 38744.85217161853, 2671.3586902479715},
        {2, 28.84179375784723, 1754.1661445934099, 6419.4337780118485, 442.60357823548645},
        {7, 745.2799623121496, 8917.0112350165, 9.613961248063857, 0.6628580956758819},
        {9, 1845.8748005022228, 14033.329156747279, 1.567244574709924, 0.10805751421764806},
    };
    for (const Row& row : rows) {
        const auto& size = VortexCatalogue::in_line_vortex_sizes[row.size];
        SCOPED_TRACE(std::string(size.inches_label));
        InLineVortexSizeRange const r = in_line_vortex_size_range(size.inside_diameter, c);
        EXPECT_DOUBLE_EQ(r.flow_minimum, row.flow_minimum);
        EXPECT_DOUBLE_EQ(r.flow_maximum, row.flow_maximum);
        EXPECT_DOUBLE_EQ(in_line_vortex_pressure_drop(3.0, 100.0, r.area_ratio, false), row.psi);
        EXPECT_DOUBLE_EQ(in_line_vortex_pressure_drop(3.0, 100.0, r.area_ratio, true), row.bar);
    }
}

// A 2 in bore in a 2 in pipe, with velocity ratios 1: the bore sees the application's own flows
// and Reynolds numbers.
InLineVortexConditions two_inch_bore_in_two_inch_pipe(
    double minimum_flow, double maximum_flow, double minimum_reynolds, double maximum_reynolds)
{
    InLineVortexConditions c;
    c.pipe_inside_diameter = 2.0;
    c.pipe_cross_section_area = 2.0 * (2.0 * 3.141592653589793) * 0.25;
    c.minimum_flow = minimum_flow;
    c.maximum_flow = maximum_flow;
    c.minimum_reynolds = minimum_reynolds;
    c.maximum_reynolds = maximum_reynolds;
    c.minimum_velocity_ratio = 1.0;
    c.maximum_velocity_ratio = 1.0;
    return c;
}

// A bore exactly at the Reynolds limits keeps its flows; one below the lower limit is raised by
// the ratio.
TEST(InLineVortexFlowRange, ReynoldsLimitsAreInclusive)
{
    InLineVortexConditions c = two_inch_bore_in_two_inch_pipe(10.0, 100.0, 20000.0, 7000000.0);
    InLineVortexSizeRange r = in_line_vortex_size_range(2.0, c);
    EXPECT_EQ(r.flow_minimum, 10.0);
    EXPECT_EQ(r.flow_maximum, 100.0);

    c.minimum_reynolds = 19999.0;
    c.maximum_reynolds = 14000000.0;
    r = in_line_vortex_size_range(2.0, c);
    EXPECT_DOUBLE_EQ(r.flow_minimum, 10.0 * 20000.0 / 19999.0);
    EXPECT_DOUBLE_EQ(r.flow_maximum, 50.0);
}

TEST(InLineVortexFlowRange, ValidWhileSomeRangeRemains)
{
    InLineVortexConditions c = two_inch_bore_in_two_inch_pipe(40.0, 40.0, 1e5, 1e5);
    EXPECT_TRUE(in_line_vortex_size_range(2.0, c).is_valid);  // minimum equal to maximum
    c.minimum_flow = 40.000001;
    EXPECT_FALSE(in_line_vortex_size_range(2.0, c).is_valid);
}

// A velocity that is not positive leaves the ratio not computable, and nothing is scaled from
// it; a pipe of no size gives no range either. Neither is ever valid.
TEST(InLineVortexFlowRange, RangesThatCannotBeComputedAreInvalid)
{
    EXPECT_TRUE(std::isnan(vortex_velocity_ratio(1.5, 0.0)));
    EXPECT_TRUE(std::isnan(vortex_velocity_ratio(1.5, -2.0)));
    EXPECT_TRUE(std::isnan(vortex_velocity_ratio(1.5, std::numeric_limits<double>::infinity())));
    EXPECT_DOUBLE_EQ(vortex_velocity_ratio(1.5, 3.0), 0.5);

    InLineVortexConditions c;
    c.pipe_inside_diameter = 4.026;
    c.pipe_cross_section_area = 12.730264361504297;
    c.minimum_flow = -50.0;
    c.maximum_flow = -5.0;
    c.minimum_reynolds = 1e5;
    c.maximum_reynolds = 1e6;
    c.minimum_velocity_ratio = vortex_velocity_ratio(1.5, -1.0);
    c.maximum_velocity_ratio = vortex_velocity_ratio(32.0, -10.0);
    for (const auto& size : VortexCatalogue::in_line_vortex_sizes)
        EXPECT_FALSE(in_line_vortex_size_range(size.inside_diameter, c).is_valid) << size.inches_label;

    InLineVortexConditions empty_pipe;  // "Actual" pipe of diameter 0: no velocities either
    empty_pipe.minimum_flow = 50.0;
    empty_pipe.maximum_flow = 500.0;
    empty_pipe.minimum_velocity_ratio = nan;
    empty_pipe.maximum_velocity_ratio = nan;
    for (const auto& size : VortexCatalogue::in_line_vortex_sizes)
        EXPECT_FALSE(in_line_vortex_size_range(size.inside_diameter, empty_pipe).is_valid) << size.inches_label;
}

TEST(InLineVortexFlowRange, LiquidBoreVelocityIs32AndEveryOtherFluid260)
{
    EXPECT_EQ(in_line_vortex_maximum_velocity(true), 32.0);
    EXPECT_EQ(in_line_vortex_maximum_velocity(false), 260.0);
}

TEST(InsertionVortexFlowRange, ProbeMaximumVelocity)
{
    struct Case {
        bool liquid;
        double minimum_velocity;
        double expected;
    };
    const Case cases[] = {
        {false, std::sqrt(50.0 / 0.5), 300.0},  // 357.5 capped
        {false, std::sqrt(50.0 / 2.0), 178.75}, {false, 300.0 / 35.75, 300.0}, {true, 1.5, 32.0},
        {true, 100.0, 32.0},  // a liquid's density does not matter
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(insertion_vortex_maximum_velocity(c.liquid, c.minimum_velocity), c.expected)
            << c.liquid << " " << c.minimum_velocity;
}

TEST(InsertionVortexFlowRange, WorkedByHand)
{
    // Water, 4 in schedule 40, 50 to 500 gpm (the in-line case above): Reynolds 46,655 at the
    // probe's minimum velocity, no correction.
    InsertionVortexConditions water{50.0, 500.0, 1.260120940565062, 12.601209405650618, 39194.355442502565};
    InsertionVortexFlowRange r = insertion_vortex_flow_range(water, 1.5, 32.0);
    EXPECT_DOUBLE_EQ(r.flow_minimum, 59.518096704565984);
    EXPECT_DOUBLE_EQ(r.flow_maximum, 1269.7193963640746);
    EXPECT_TRUE(r.is_valid);

    // A gas of 2 lb/ft3 at most: minimum velocity 5 ft/s, probe maximum 178.75 ft/s.
    InsertionVortexConditions gas{500.0, 5000.0, 5.0, 50.0, 1e5};
    r = insertion_vortex_flow_range(gas, 5.0, 178.75);
    EXPECT_DOUBLE_EQ(r.flow_minimum, 500.0);
    EXPECT_DOUBLE_EQ(r.flow_maximum, 17875.0);

    // Reynolds number at the minimum velocity exactly 20,000: unchanged; below: raised.
    gas.minimum_reynolds = 20000.0;
    EXPECT_DOUBLE_EQ(insertion_vortex_flow_range(gas, 5.0, 178.75).flow_minimum, 500.0);
    gas.minimum_reynolds = 10000.0;
    EXPECT_DOUBLE_EQ(insertion_vortex_flow_range(gas, 5.0, 178.75).flow_minimum, 1000.0);
}

TEST(InsertionVortexFlowRange, Validity)
{
    // Minimum equal to maximum keeps the model; one greater drops it.
    InsertionVortexConditions c{100.0, 100.0, 10.0, 10.0, 1e6};
    EXPECT_TRUE(insertion_vortex_flow_range(c, 10.0, 10.0).is_valid);
    EXPECT_FALSE(insertion_vortex_flow_range(c, 10.0, 9.999).is_valid);

    // No flow, a reverse flow, no pipe: nothing to show, never valid.
    const InsertionVortexConditions not_computable[] = {
        {0.0, 0.0, 0.0, 0.0, 0.0},
        {-50.0, -5.0, -1.0, -0.1, 1e5},
        {50.0, 500.0, nan, nan, nan},
        // A pipe without a cross-section: infinite velocities and Reynolds numbers.
        {50.0, 500.0, inf, inf, inf},
    };
    for (const auto& n : not_computable) {
        InsertionVortexFlowRange const r = insertion_vortex_flow_range(n, 1.5, 32.0);
        EXPECT_FALSE(r.is_valid) << n.minimum_flow;
        EXPECT_FALSE(std::isfinite(r.flow_minimum) && std::isfinite(r.flow_maximum)) << n.minimum_flow;
    }
}

}  // namespace
}  // namespace korvande
