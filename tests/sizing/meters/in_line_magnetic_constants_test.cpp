/*
 * Checks the constants that in-line magnetic sizing prepares from an application: the pipe
 * diameter, the minimum and maximum velocity and the maximum flow. Each meter bore in millimetres
 * gets a minimum linear flow, a maximum flow, two converter accuracies, an undersized flag and a
 * computable flag. The cases are realistic pipes, the 1.65 ft/s velocity edge, and applications
 * with no diameter or no forward velocity. The size table is also checked for order and labels.
 */
#include "sizing/meters/in_line_magnetic_constants.h"
#include "sizing/meters/in_line_magnetic_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace korvande {
namespace {

::testing::AssertionResult near(double actual, double expected)
{
    // A relative tolerance of one part in a billion; when the expected value is zero, only an
    // exact match passes.
    if (std::fabs(actual - expected) <= 1e-9 * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A velocity quantity made of foot and pipe_cross_section over second, in the same form that
// prepare receives it.
Quantity velocity(double v)
{
    return Quantity::make_from_arrays(v, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
}

// Fills only the four inputs that prepare reads; the maximum flow is given with no unit tags.
InLineMagneticConstants prepared(
    double inside_diameter, double minimum_velocity, double maximum_velocity, double maximum_flow)
{
    InLineMagneticApplication a;
    a.pipe_inside_diameter = Quantity::make(inside_diameter, uom_tag::inch, 0);
    a.minimum_velocity = velocity(minimum_velocity);
    a.maximum_velocity = velocity(maximum_velocity);
    a.maximum_flow = Quantity::make(maximum_flow, 0, 0);
    return InLineMagneticConstants::prepare(a);
}

struct ExpectedSize {
    double bore;
    double minimum_linear_flow;
    double maximum_flow;
    double first_accuracy;
    double second_accuracy;
    bool undersized;
};

struct Case {
    const char* name;
    double inside_diameter;
    double minimum_velocity;
    double maximum_velocity;
    double maximum_flow;
    std::vector<ExpectedSize> sizes;
};

// Worked by hand: a size's flows are the application's maximum flow x (1.65 or 33 / maximum
// velocity) x (bore / pipe diameter in mm)^2; its minimum velocity the application's x (pipe
// diameter / bore)^2; below 1.65 ft/s the accuracies are 0.66 / v + 0.1 and 0.41 / v.
const Case cases[] = {
    // Water in a 4" schedule 40 pipe (4.026 in), 1 to 10 ft/s, 396.79 US gal/min.
    {"water, US gallons per minute", 4.026, 1.0, 10.0, 396.7890794560457,
        {{6, 0.22538820327092327, 4.507764065418466, 0.5, 0.25, true},
            {80, 40.0690139148308, 801.3802782966161, 0.5039326280830211, 0.25092784471824037, true},
            {100, 62.607834241923136, 1252.1566848384628, 0.7311447313797204, 0.3920747573722505, true},
            {125, 97.82474100300487, 1956.4948200600977, 1.0861636427808132, 0.6126168083941415, false},
            {2000, 25043.133696769248, 500862.673935385, 252.55789255188816, 156.8299029489002, false}}},
    // A 10.02" pipe (254.508 mm) at 0.5 to 50 ft/s, 2791.13 m3/h: every bore up to DN250 is below
    // the pipe's; DN300 is big enough in bore but not in flow.
    {"water, cubic meters per hour, 10.02 inch pipe", 10.02, 0.5, 50.0, 2791.1310330910987,
        {{150, 31.99438799255205, 639.887759851041, 0.5585150265355929, 0.2848350922418077, true},
            {250, 88.87329997931126, 1777.465999586225, 1.3736528514877582, 0.7912085895605769, true},
            {300, 127.9775519702082, 2559.551039404164, 1.934060106142372, 1.1393403689672308, true},
            {350, 174.19166795945006, 3483.833359189001, 2.5963595889160063, 1.550768835538731, false}}},
};

TEST(InLineMagneticConstants, FlowsAccuraciesAndUndersizedSizesOfRealisticApplications)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto constants = prepared(c.inside_diameter, c.minimum_velocity, c.maximum_velocity, c.maximum_flow);
        for (const ExpectedSize& size : c.sizes) {
            SCOPED_TRACE(size.bore);
            // For the 4.026 in pipe (102.2604 mm) and bore 100, the maximum flow is 396.789 x
            // 33/10 x (100/102.2604)^2 = 1252.16, and the minimum linear flow is 396.789 x 1.65/10
            // x 0.95628 = 62.61.
            EXPECT_TRUE(near(constants.minimum_linear_flow(size.bore).value(), size.minimum_linear_flow));
            EXPECT_TRUE(near(constants.maximum_flow(size.bore).value(), size.maximum_flow));
            // For the same case, the minimum velocity in the bore is 1 x (102.2604/100)^2 = 1.0457
            // ft/s, so the accuracies are 0.66/1.0457 + 0.1 = 0.7311 and 0.41/1.0457 = 0.3921.
            EXPECT_TRUE(near(constants.first_converter_accuracy(size.bore), size.first_accuracy));
            EXPECT_TRUE(near(constants.second_converter_accuracy(size.bore), size.second_accuracy));
            // A size is undersized when its bore is below the pipe's or its maximum flow is below
            // the application's; DN300 (2559.55 against 2791.13) fails only on flow.
            EXPECT_EQ(constants.is_undersized(size.bore), size.undersized);
            EXPECT_TRUE(constants.is_computable(size.bore));
        }
    }
}

TEST(InLineMagneticConstants, AccuracyAtAndJustBelowTheLinearVelocity)
{
    // A bore of 100 mm and a velocity constant of v x 100 x 100 put v in the bore; 1.65 exactly.
    struct VelocityCase {
        double v;
        double first;
        double second;
    };
    // Velocities at 1.65 ft/s or above give the flat values 0.5 and 0.25, and a zero or negative
    // velocity gives -1 for both.
    const VelocityCase velocity_cases[] = {
        {1.65, 0.5, 0.25},
        {1.6499, 0.66 / 1.6499 + 0.1, 0.41 / 1.6499},
        {0.8, 0.925, 0.5125},
        {0.0, -1.0, -1.0},
        {-0.3, -1.0, -1.0},
    };
    for (const VelocityCase& c : velocity_cases) {
        SCOPED_TRACE(c.v);
        InLineMagneticConstants constants;
        // The minimum velocity in the bore is the velocity constant divided by the bore squared,
        // so v x 100 x 100 in a bore of 100 returns v.
        constants.velocity_constant = Quantity::make(c.v * 100 * 100, 0, 0);
        EXPECT_DOUBLE_EQ(constants.minimum_velocity_in_bore(100).value(), c.v);
        EXPECT_TRUE(near(constants.first_converter_accuracy(100), c.first));
        EXPECT_TRUE(near(constants.second_converter_accuracy(100), c.second));
    }
}

TEST(InLineMagneticConstants, NoPipeDiameterOrNoForwardVelocityLeavesNoSizeComputable)
{
    // The three applications have no pipe diameter, zero velocities and flow, and reverse
    // (negative) velocities and flow.
    const InLineMagneticConstants no_values[] = {
        prepared(0.0, 1.0, 10.0, 396.79),
        prepared(4.026, 0.0, 0.0, 0.0),
        prepared(4.026, -10.0, -1.0, -39.679),
    };
    for (const auto& constants : no_values) {
        for (const auto& size : in_line_magnetic_sizes) {
            SCOPED_TRACE(size.dn_label);
            // Every size in the table must be not computable and report -1 for both accuracies.
            EXPECT_FALSE(constants.is_computable(size.inside_diameter));
            EXPECT_EQ(constants.first_converter_accuracy(size.inside_diameter), -1.0);
            EXPECT_EQ(constants.second_converter_accuracy(size.inside_diameter), -1.0);
        }
    }
}

TEST(InLineMagneticConstants, SizeTableRunsFromDn6ToDn2000WithTheBoreOfItsDnNumber)
{
    ASSERT_EQ(std::size(in_line_magnetic_sizes), 31u);
    double previous = 0.0;
    for (const auto& size : in_line_magnetic_sizes) {
        // Each label is "DN" followed by the whole number of its bore in millimetres, and the
        // bores must rise strictly.
        EXPECT_EQ(size.dn_label, "DN" + std::to_string(static_cast<int>(size.inside_diameter)));
        EXPECT_GT(size.inside_diameter, previous);
        previous = size.inside_diameter;
    }
    // The first, twenty-fifth and last entries fix the inch labels at both ends of the table.
    EXPECT_EQ(in_line_magnetic_sizes[0].inches_label, "1/4");
    EXPECT_EQ(in_line_magnetic_sizes[24].inches_label, "44");
    EXPECT_EQ(in_line_magnetic_sizes[30].inches_label, "80");
}

}  // namespace
}  // namespace korvande
