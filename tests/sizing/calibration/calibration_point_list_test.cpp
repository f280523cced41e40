/*
 * Checks CalibrationPoint and CalibrationPointList: a point's defaults and the EMS velocity it
 * derives, and a list's 1-based positions, brace-wrapped blank-separated file texts, display texts
 * with separators, notification on reading, sorting and insertion by frequency, removal of empty
 * points at the front, lists over points they do not own, and errors on bad positions. Reading a
 * text assigns numbers to the existing points in position order and neither adds nor removes
 * points. Points added through a unique_ptr are placed in ascending frequency, with equal ones
 * after those already there. A later change of value does not move a point, but sort does. Many
 * checks compare point addresses as well as texts, so a test can tell moved points from changed
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "sizing/counting_listener.h"
#include "sizing/calibration/calibration_point_list.h"

namespace korvande {
namespace {

using testing::CountingListener;

// A rotor's list: eight new points, as a new rotor calibration makes them.
CalibrationPointList eight_new_points()
{
    // New points all have frequency 0, so insertion keeps them in the order they were made.
    CalibrationPointList list;
    for (int k = 0; k < 8; ++k)
        list.extend(std::make_unique<CalibrationPoint>());
    return list;
}

// Positions run from 1 to count(), not from 0, and these helpers follow that.
std::vector<double> frequencies(const CalibrationPointList& list)
{
    std::vector<double> values;
    for (int i = 1; i <= list.count(); ++i)
        values.push_back(list.point(i).frequency().value());
    return values;
}

std::vector<double> velocities(const CalibrationPointList& list)
{
    std::vector<double> values;
    for (int i = 1; i <= list.count(); ++i)
        values.push_back(list.point(i).velocity().value());
    return values;
}

// Addresses rather than values, so a test can tell points that moved from points whose values
// changed.
std::vector<const CalibrationPoint*> identities(const CalibrationPointList& list)
{
    std::vector<const CalibrationPoint*> points;
    for (int i = 1; i <= list.count(); ++i)
        points.push_back(&list.point(i));
    return points;
}

TEST(CalibrationPoint, StartsEmptyWithOneDecimalForFrequencyAndTwoForVelocity)
{
    // A new point is empty, has zero derived velocities, and formats its frequency with one
    // decimal and its velocity with two.
    CalibrationPoint p;
    EXPECT_TRUE(p.is_empty());
    EXPECT_EQ(p.ems_velocity(), 0.0);
    EXPECT_EQ(p.pipe_velocity(), 0.0);
    EXPECT_EQ(p.frequency().formatted_text(), "0.0");
    EXPECT_EQ(p.velocity().formatted_text(), "0.00");

    // An empty point still writes a number in the file text, so eight new points give eight zeros.
    CalibrationPointList list = eight_new_points();
    EXPECT_EQ(list.frequencies_text(), "{0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0}");
    EXPECT_EQ(list.velocities_text(), "{0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00}");
}

TEST(CalibrationPoint, DisplayTextsOfOnePointHaveThousandsSeparators)
{
    CalibrationPointList list = eight_new_points();
    list.point(1).frequency().set_value(1234.5);
    list.point(1).velocity().set_value(1234.5);
    list.point(2).frequency().set_value(12.34);
    list.point(2).velocity().set_value(-0.5);
    // Display texts round to the field's decimals and group thousands: 1234.5 becomes 1,234.5 as a
    // frequency and 1,234.50 as a velocity, 12.34 becomes 12.3, and -0.5 keeps its sign as -0.50.
    EXPECT_EQ(list.frequency_text(1), "1,234.5");
    EXPECT_EQ(list.velocity_text(1), "1,234.50");
    EXPECT_EQ(list.frequency_text(2), "12.3");
    EXPECT_EQ(list.velocity_text(2), "-0.50");
    // The file texts never carry a separator, and keep the digits the display rounds away.
    EXPECT_EQ(list.frequencies_text(), "{1234.5 12.34 0.0 0.0 0.0 0.0 0.0 0.0}");
}

TEST(CalibrationPoint, EmsVelocityScalesNineTenthsOfTheVelocityByTheProfileExponent)
{
    struct Case {
        double velocity;
        double n;
        double ems_velocity;  // 0.9 v / 0.5^(1/n), by hand
    };
    const Case cases[] = {
        {10.0, 1.0, 18.0},  // 9 / 0.5
        {10.0, 0.5, 36.0},  // 9 / 0.25
        {10.0, -1.0, 4.5},  // 9 / 2
        {0.0, 7.0, 0.0},
    };
    // Each case uses a fresh point, and computing the EMS velocity must leave the pipe velocity at
    // 0.
    for (const Case& c : cases) {
        CalibrationPoint p;
        p.velocity().set_value(c.velocity);
        p.set_ems_velocity(c.n);
        EXPECT_EQ(p.ems_velocity(), c.ems_velocity) << "v " << c.velocity << " n " << c.n;
        EXPECT_EQ(p.pipe_velocity(), 0.0);
    }
    CalibrationPoint p;
    p.velocity().set_value(3.0);
    p.set_ems_velocity(7.0);
    EXPECT_NEAR(p.ems_velocity(), 2.98104168691929, 1e-12);  // 2.7 / 0.5^(1/7)
    // The pipe velocity is set directly and does not depend on the EMS velocity computed just
    // before.
    p.set_pipe_velocity(4.25);
    EXPECT_EQ(p.pipe_velocity(), 4.25);
}

TEST(CalibrationPointList, ReadsTheNumbersOfATextIntoThePointsInOrder)
{
    struct Case {
        const char* text;
        std::vector<double> values;  // of the eight points
    };
    const Case cases[] = {
        {"{1 2 3}", {1, 2, 3, 0, 0, 0, 0, 0}},
        {"{1 2 3 4 5 6 7 8 9 10}", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"{10.5 -2 3e2 0.25 7 8 9 1000000}", {10.5, -2, 300, 0.25, 7, 8, 9, 1000000}},
        {"{1 2 x 4 5}", {1, 2, 0, 0, 0, 0, 0, 0}},  // a bad token ends the numbers
        {"{1 1e999 3}", {1, 0, 0, 0, 0, 0, 0, 0}},  // not finite: a bad token
        {"{1 nan 3}", {1, 0, 0, 0, 0, 0, 0, 0}},
        {"{1,000 2}", {0, 0, 0, 0, 0, 0, 0, 0}},  // no separators in file texts
        {"{1  2}", {1, 0, 0, 0, 0, 0, 0, 0}},  // two blanks in a row
        {"{1 2 }", {1, 2, 0, 0, 0, 0, 0, 0}},  // one trailing blank is fine
        {"1 2 3", {0, 0, 0, 0, 0, 0, 0, 0}},  // braces are required
        {"{1 2 3", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"{}", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Both texts are read from the same case, frequencies first, so the check in between shows
    // that a frequency read leaves every velocity at 99.
    for (const Case& c : cases) {
        CalibrationPointList list = eight_new_points();
        for (int i = 1; i <= 8; ++i) {  // earlier values must not survive
            list.point(i).frequency().set_value(99.0);
            list.point(i).velocity().set_value(99.0);
        }
        // A rejected text, or the part after a bad token, sets the remaining points to 0; a text
        // longer than the list has its extra numbers ignored, as in the ten-number case.
        list.set_frequencies_from_text(c.text);
        EXPECT_EQ(frequencies(list), c.values) << c.text;
        EXPECT_EQ(velocities(list), std::vector<double>(8, 99.0)) << c.text;
        list.set_velocities_from_text(c.text);
        EXPECT_EQ(velocities(list), c.values) << c.text;
    }

    CalibrationPointList list = eight_new_points();
    list.set_frequencies_from_text("{1 2 3}");
    // Whole numbers read from the text are written back with the frequency's one decimal.
    EXPECT_EQ(list.frequencies_text(), "{1.0 2.0 3.0 0.0 0.0 0.0 0.0 0.0}");
}

TEST(CalibrationPointList, TextsItWritesReadBackToTheSameTexts)
{
    struct Case {
        const char* text;
        bool of_frequencies;  // else of velocities
    };
    const Case cases[] = {
        {"{0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0}", true},
        {"{10.0 20.5 31.4 40.1 55.5 70.2 99999.9 1234567.8}", true},
        {"{-3.2 0.1 0.0 12.5 7.0 100000000000000000000.0 0.9 1.5}", true},
        {"{0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00}", false},
        {"{1.50 3.00 4.50 6.00 12.25 1234.56 0.01 -0.50}", false},
    };
    // Each text is already in the form the list writes, one decimal for frequencies and two for
    // velocities, so reading then writing gives it back; 1e20 is written out in full, not in
    // exponent form.
    for (const Case& c : cases) {
        CalibrationPointList list = eight_new_points();
        if (c.of_frequencies) {
            list.set_frequencies_from_text(c.text);
            EXPECT_EQ(list.frequencies_text(), c.text);
        } else {
            list.set_velocities_from_text(c.text);
            EXPECT_EQ(list.velocities_text(), c.text);
        }
    }

    // Values of any precision: the first text written is the one every later save writes.
    const double values[] = {70.25, 1.45, 1.125, 0.049999, 12.345678, 2.0 / 3.0, 1e-9, 123456.789};
    CalibrationPointList list = eight_new_points();
    for (int i = 1; i <= 8; ++i) {
        list.point(i).frequency().set_value(values[i - 1]);
        list.point(i).velocity().set_value(values[i - 1]);
    }
    // Read into a fresh list, these texts must write back unchanged, whatever digits the first
    // write kept.
    const std::string frequency_text = list.frequencies_text();
    const std::string velocity_text = list.velocities_text();
    CalibrationPointList reread = eight_new_points();
    reread.set_frequencies_from_text(frequency_text);
    reread.set_velocities_from_text(velocity_text);
    EXPECT_EQ(reread.frequencies_text(), frequency_text);
    EXPECT_EQ(reread.velocities_text(), velocity_text);
}

TEST(CalibrationPointList, ReadingSetsEveryPointAndNotifiesAlsoWithoutChange)
{
    CalibrationPointList list = eight_new_points();
    std::vector<CountingListener> frequency_listeners(8);
    std::vector<CountingListener> velocity_listeners(8);
    for (int i = 1; i <= 8; ++i) {
        frequency_listeners[static_cast<std::size_t>(i - 1)].register_with(list.point(i).frequency());
        velocity_listeners[static_cast<std::size_t>(i - 1)].register_with(list.point(i).velocity());
    }
    // Read twice with the same text, each of the eight frequency listeners counts 2, points 3 to 8
    // included, because every point is set on every read even when its value (1, 2 or 0) stays the
    // same.
    list.set_frequencies_from_text("{1 2}");
    list.set_frequencies_from_text("{1 2}");
    for (const CountingListener& l : frequency_listeners)
        EXPECT_EQ(l.count, 2);
    for (const CountingListener& l : velocity_listeners)
        EXPECT_EQ(l.count, 0);
}

TEST(CalibrationPointList, ReadingDoesNotReorderSortingDoesAndKeepsEqualFrequenciesInOrder)
{
    // Four new points at frequency 0 keep the order they were made in, and a_b_c_d records that
    // order.
    CalibrationPointList list;
    for (int k = 0; k < 4; ++k)
        list.extend(std::make_unique<CalibrationPoint>());
    const std::vector<const CalibrationPoint*> a_b_c_d = identities(list);

    list.set_frequencies_from_text("{20 10 20 10}");
    list.set_velocities_from_text("{2.00 1.00 2.50 1.50}");
    // Reading assigns by position only, so the points stay where they were even though their
    // frequencies are now out of order.
    EXPECT_EQ(identities(list), a_b_c_d);
    EXPECT_EQ(frequencies(list), (std::vector<double>{20, 10, 20, 10}));

    // The listener sits on point a, which the sort moves from position 1 to 3, yet it counts
    // nothing.
    CountingListener listener;
    listener.register_with(list.point(1).frequency());
    // A stable sort by frequency: the two 10s keep their order b then d, the two 20s a then c, and
    // each velocity travels with its point.
    list.sort();
    EXPECT_EQ(identities(list), (std::vector<const CalibrationPoint*>{a_b_c_d[1], a_b_c_d[3], a_b_c_d[0], a_b_c_d[2]}));
    EXPECT_EQ(list.frequencies_text(), "{10.0 10.0 20.0 20.0}");
    EXPECT_EQ(list.velocities_text(), "{1.00 1.50 2.00 2.50}");
    // Sorting is no change of the sizing: nobody hears of it, no point is marked.
    EXPECT_EQ(listener.count, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(list.point(i).some_change_since_retrieve());

    // Saved and read back, then sorted again: the same order.
    const std::string f = list.frequencies_text();
    const std::string v = list.velocities_text();
    // The texts of a sorted list read back in position order, so the second sort has nothing to
    // move and the texts stay the same.
    list.set_frequencies_from_text(f);
    list.set_velocities_from_text(v);
    list.sort();
    EXPECT_EQ(list.frequencies_text(), f);
    EXPECT_EQ(list.velocities_text(), v);
}

TEST(CalibrationPointList, InsertionKeepsAscendingFrequencyAndArrivalOrderOfEqualOnes)
{
    CalibrationPointList list;
    const double inserted[] = {20, 10, 30, 10, -5};
    std::vector<const CalibrationPoint*> made;
    // Each point gets its frequency before extend, so it is placed by that value: 20, then 10
    // ahead of it, 30 at the end, the second 10 after the first 10, and -5 at the front.
    for (double f : inserted) {
        auto p = std::make_unique<CalibrationPoint>();
        p->frequency().set_value(f);
        made.push_back(p.get());
        list.extend(std::move(p));
    }
    EXPECT_EQ(frequencies(list), (std::vector<double>{-5, 10, 10, 20, 30}));
    EXPECT_EQ(&list.point(2), made[1]);
    EXPECT_EQ(&list.point(3), made[3]);

    // A later change of frequency leaves the point where it is until the next sort.
    list.point(1).frequency().set_value(25);
    EXPECT_EQ(&list.point(1), made[4]);
    // Point 1 was the -5 point; set to 25, it stayed first until this sort moves it to position 4,
    // between 20 and 30.
    list.sort();
    EXPECT_EQ(frequencies(list), (std::vector<double>{10, 10, 20, 25, 30}));
    EXPECT_EQ(&list.point(4), made[4]);
}

TEST(CalibrationPointList, AFrequencyThatIsNotANumberSortsLast)
{
    CalibrationPointList list = eight_new_points();
    list.set_frequencies_from_text("{8 7 6 5 4 3 2 1}");
    // Point 3 holds 6 after the read. Once it is set to NaN, the sort leaves it at position 8
    // behind 1 to 5, 7 and 8, and the text writes nothing for it, leaving only a blank before the
    // closing brace.
    CalibrationPoint* odd_one = &list.point(3);
    odd_one->frequency().set_value(std::numeric_limits<double>::quiet_NaN());
    list.sort();
    EXPECT_EQ(&list.point(8), odd_one);
    EXPECT_EQ(list.frequencies_text(), "{1.0 2.0 3.0 4.0 5.0 7.0 8.0 }");
}

TEST(CalibrationPointList, RemovesOnlyTheEmptyPointsAtTheFront)
{
    struct Case {
        const char* frequencies;
        const char* velocities;
        const char* remaining_frequencies;
    };
    const Case cases[] = {
        {"{0 0 10 20 30 40 50 60}", "{0 0 1.5 3 4.5 6 7.5 9}", "{10.0 20.0 30.0 40.0 50.0 60.0}"},
        // A leading point with a velocity stops the removal; the empty one after it stays.
        {"{0 0 10 20 30 40 50 60}", "{1 0 1.5 3 4.5 6 7.5 9}", "{0.0 0.0 10.0 20.0 30.0 40.0 50.0 60.0}"},
        {"{0 5 0 0 0 0 0 0}", "{0 0 0 0 0 0 0 0}", "{5.0 0.0 0.0 0.0 0.0 0.0 0.0}"},
        {"{-0.0 0 0 0 0 0 0 0.1}", "{0 -0.0 0 0 0 0 0 0}", "{0.1}"},
        {"{0 0 0 0 0 0 0 0}", "{0 0 0 0 0 0 0 0}", "{}"},
    };
    // A point counts as empty when both its frequency and its velocity are zero, negative zero
    // included, and removal stops at the first point that is not empty. In the third case the
    // empty first point goes and the 5 stops the removal, so the zeros after it stay and seven
    // points remain.
    for (const Case& c : cases) {
        CalibrationPointList list = eight_new_points();
        list.set_frequencies_from_text(c.frequencies);
        list.set_velocities_from_text(c.velocities);
        list.remove_leading_empty_points();
        EXPECT_EQ(list.frequencies_text(), c.remaining_frequencies) << c.frequencies << " " << c.velocities;
    }
    // A list with no points is valid input here and stays empty.
    CalibrationPointList none;
    none.remove_leading_empty_points();
    EXPECT_TRUE(none.is_empty());
}

TEST(CalibrationPointList, ASecondListOverTheSamePointsDropsOnlyItsReferences)
{
    CalibrationPointList owner = eight_new_points();
    owner.set_frequencies_from_text("{0 0 10 20 30 40 50 60}");
    owner.set_velocities_from_text("{0 0 1 2 3 4 5 6}");
    CalibrationPointList efficient;
    // extend with a reference adds the owner's points without taking them over, so both lists hold
    // the same eight points.
    for (int i = 1; i <= owner.count(); ++i)
        efficient.extend(owner.point(i));
    // Removal drops the two leading empty points from this list only: the owner still counts
    // eight, and a value set through this list shows in the owner's point.
    efficient.remove_leading_empty_points();

    ASSERT_EQ(efficient.count(), 6);
    EXPECT_EQ(&efficient.point(1), &owner.point(3));
    EXPECT_EQ(owner.count(), 8);
    efficient.point(1).set_pipe_velocity(1.25);
    EXPECT_EQ(owner.point(3).pipe_velocity(), 1.25);
    EXPECT_EQ(owner.frequencies_text(), "{0.0 0.0 10.0 20.0 30.0 40.0 50.0 60.0}");
}

TEST(CalibrationPointList, PositionsOutsideTheListAreProgramErrors)
{
    CalibrationPointList list = eight_new_points();
    // Positions are valid from 1 to count(), so 0, one past the end and a negative position all
    // throw.
    for (int i : {0, 9, -1}) {
        EXPECT_THROW(list.point(i), KorvandeError) << i;
        EXPECT_THROW(list.frequency_text(i), KorvandeError) << i;
        EXPECT_THROW(list.velocity_text(i), KorvandeError) << i;
    }
    // An empty unique_ptr is refused with the same error and is not stored.
    EXPECT_THROW(list.extend(std::unique_ptr<CalibrationPoint>()), KorvandeError);
    CalibrationPointList empty;
    // An empty list writes just the braces, and reading a text into it adds no points.
    EXPECT_EQ(empty.frequencies_text(), "{}");
    empty.set_frequencies_from_text("{1 2 3}");
    EXPECT_EQ(empty.count(), 0);
}

}  // namespace
}  // namespace korvande
