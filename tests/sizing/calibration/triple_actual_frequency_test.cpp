#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "sizing/calibration/triple_actual_frequency.h"

namespace korvande {
namespace {

struct Point {
    double frequency;
    double pipe_velocity;
};

// Points as the point calibration leaves them: inserted in list order, pipe velocities set.
CalibrationPointList points(const std::vector<Point>& list_order)
{
    CalibrationPointList list;
    for (const Point& p : list_order) {
        auto point = std::make_unique<CalibrationPoint>();
        point->frequency().set_value(p.frequency);
        point->set_pipe_velocity(p.pipe_velocity);
        list.extend(std::move(point));
    }
    return list;
}

TEST(TripleActualFrequency, StartsAtZero)
{
    TripleActualFrequency triple;
    EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(triple.second_frequency(), 0.0);
    EXPECT_TRUE(triple.integer_frequency_array().empty());
}

TEST(TripleActualFrequency, InterpolatesBetweenTheBracketingPointsAndExtendsBeyondTheEnds)
{
    // Frequencies 10.4, 20.5 and 40.0 enter as 10, 21 and 40 Hz.
    const std::vector<Point> rotor = {{10.4, 1.0}, {20.5, 2.0}, {40.0, 4.0}};
    struct Case {
        double velocity;
        double faca_factor;
        double frequency;
    };
    const Case cases[] = {
        {3.0, 0.5, 30.5},  // between points 2 and 3: 21 + 0.5 x 19
        {0.5, -0.5, 4.5},  // below point 1: along points 1 and 2, 10 - 0.5 x 11
        {5.0, 1.5, 49.5},  // above point 3: along points 2 and 3, 21 + 1.5 x 19
        {2.0, 1.0, 21.0},  // on point 2: the first pipe velocity at or above it
        {1.0, 0.0, 10.0},
        {4.0, 1.0, 40.0},
    };
    const CalibrationPointList list = points(rotor);
    for (const Case& c : cases) {
        TripleActualFrequency triple;
        triple.compute(list, c.velocity, c.velocity, c.velocity);
        EXPECT_EQ(triple.faca_factor(), c.faca_factor) << c.velocity;
        EXPECT_EQ(triple.second_frequency(), c.frequency) << c.velocity;
    }

    TripleActualFrequency triple;
    triple.compute(list, 0.5, 3.0, 5.0);
    EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{4.5, 30.5, 49.5}));
    EXPECT_EQ(triple.integer_frequency_array(), (std::vector<int>{10, 21, 40}));
    EXPECT_EQ(triple.faca_factor(), 1.5);  // of the maximum, handled last
}

TEST(TripleActualFrequency, TakesTheFirstPointFromTheSecondOnAtOrAboveTheVelocity)
{
    // Pipe velocities need not rise with frequency.
    const CalibrationPointList list = points({{10, 1.0}, {20, 5.0}, {30, 3.0}});
    TripleActualFrequency triple;
    triple.compute(list, 4.0, 6.0, 2.0);
    // 4: point 2 (5 >= 4), 10 + 0.75 x 10; 6: none, so points 2 and 3, 20 + (1 / -2) x 10;
    // 2: point 2 again, 10 + 0.25 x 10.
    EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{17.5, 15.0, 12.5}));
}

TEST(TripleActualFrequency, EqualBracketingPipeVelocitiesGiveTheLowerPointsFrequency)
{
    const CalibrationPointList list = points({{10, 2.0}, {20, 2.0}, {40, 4.0}});
    TripleActualFrequency triple;
    triple.compute(list, 1.0, 3.0, 2.0);
    EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{10.0, 30.0, 10.0}));
    EXPECT_EQ(triple.faca_factor(), 0.0);

    const CalibrationPointList all_zero = points({{0, 0.0}, {0, 0.0}});
    triple.compute(all_zero, 1.0, 2.0, 3.0);
    EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{0, 0, 0}));
}

TEST(TripleActualFrequency, RoundsFrequenciesHalfAwayFromZero)
{
    struct Case {
        double frequency;
        int whole_hertz;
    };
    const Case cases[] = {
        {12.5, 13},
        {-12.5, -13},
        {12.49, 12},
        {-0.4, 0},
        {0.49999999999999994, 1},  // |f| + 0.5 rounds to 1.0 before the floor
        {2147483647.0, 2147483647},
        // No whole number of hertz an int can hold: counted as 0, never converted undefined.
        {2147483647.5, 0},
        {1e300, 0},
        {-1e300, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        // Kept in this order by giving the other point a frequency below every case.
        const CalibrationPointList list = points({{-1e308, 0.0}, {c.frequency, 1.0}});
        ASSERT_EQ(list.count(), 2);
        TripleActualFrequency triple;
        triple.compute(list, 1.0, 1.0, 1.0);
        ASSERT_EQ(triple.integer_frequency_array().size(), 2u);
        EXPECT_EQ(triple.integer_frequency_array()[1], c.whole_hertz) << c.frequency;
        EXPECT_EQ(triple.second_frequency(), c.whole_hertz) << c.frequency;
    }
}

TEST(TripleActualFrequency, FewerThanTwoPointsIsAProgramErrorThatChangesNothing)
{
    TripleActualFrequency triple;
    triple.compute(points({{10, 1.0}, {20, 2.0}}), 1.5, 1.5, 1.5);
    ASSERT_EQ(triple.second_frequency(), 15.0);

    for (const CalibrationPointList& list : {points({}), points({{10, 1.0}})}) {
        EXPECT_THROW(triple.compute(list, 1.0, 2.0, 3.0), KorvandeError);
        EXPECT_EQ(triple.actual_frequency_array(), (std::array<double, 3>{15.0, 15.0, 15.0}));
        EXPECT_EQ(triple.integer_frequency_array(), (std::vector<int>{10, 20}));
        EXPECT_EQ(triple.faca_factor(), 0.5);
    }
}

}  // namespace
}  // namespace korvande
