/*
 * Tests for three kinds of measure: restricted measures, whose permitted range and excluded codes
 * narrow the unit list and abbreviation lookup; measures converted through a factor table and a
 * base unit; and ratio measures that carry a separate denominator unit. Each test builds a test
 * heir with new_measure, new_measure_with_value or make, changes its value or units, and checks
 * the value, the offered list entries, the change flag and the hook names the heirs record. Unit
 * changes convert the value only after enable_conversion; otherwise the new code is stored as a
 * plain label.
 */
#include "foundation/measures/measure_per_measure.h"
#include "foundation/measures/measure_with_automatic_conversion.h"
#include "foundation/measures/restricted_measure.h"

#include "foundation/measure_test_heirs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using test_heirs::EntryList;
using test_heirs::TestDistance;
using test_heirs::TestRate;
using test_heirs::TestWeight;
using Entries = std::vector<std::string>;
using Hooks = std::vector<std::string>;

// Lets a test compare the entries a measure offers in its unit drop-down as a plain vector, by
// having fill_unit_list write them into an EntryList.
Entries unit_list_of(const Measure& measure)
{
    EntryList list;
    measure.fill_unit_list(list);
    return list.entries;
}

// Restricted measures

TEST(RestrictedMeasure, WithoutRangeOffersEveryCodeAndHasNoDefaultUnit)
{
    // With no range set there is no default unit (0), and the list starts with a blank entry
    // before codes 1 to 3, so unit_list_count is 4 and counts that blank.
    const auto distance = new_measure<TestDistance>();
    EXPECT_EQ(distance->default_unit_of_measure(), 0);
    EXPECT_EQ(distance->unit_of_measure(), 0);
    EXPECT_EQ(distance->smallest_permitted_unit(), 1);
    EXPECT_EQ(distance->largest_permitted_unit(), 3);
    EXPECT_EQ(unit_list_of(*distance), (Entries{"", "mm", "cm", "in"}));
    EXPECT_EQ(distance->unit_list_count(), 4);
}

TEST(RestrictedMeasure, RangeAndExclusionsNarrowTheUnits)
{
    const auto distance = new_measure<TestDistance>();
    // Range 1 to 3 with centimeters excluded leaves mm and in. The next two checks show that
    // changing the range or the exclusions neither marks a change nor runs a hook.
    distance->set_permitted_range(1, 3);
    distance->set_excluded_units({TestDistance::centimeters});
    EXPECT_FALSE(distance->some_change_since_retrieve());
    EXPECT_TRUE(distance->hooks.empty());

    // Once a range is set the default is millimeters and the blank entry is gone from the list.
    EXPECT_EQ(distance->default_unit_of_measure(), TestDistance::millimeters);
    EXPECT_EQ(unit_list_of(*distance), (Entries{"mm", "in"}));
    EXPECT_EQ(distance->unit_list_count(), 2);
    EXPECT_EQ(distance->valid_unit_count(), 2);
    EXPECT_FALSE(distance->has_unit_abbreviation("cm"));
    EXPECT_TRUE(distance->has_unit_abbreviation("in"));
    EXPECT_EQ(distance->excluded_count(), 1);
    EXPECT_EQ(distance->excluded_units(), std::vector<int>{TestDistance::centimeters});

    // An excluded unit is not found by its text.
    distance->set_unit_from_abbreviation("in");
    // "cm" matches only an excluded unit, so the call does nothing and inches stays. Its list
    // position is 2 because positions in {"mm", "in"} count from 1.
    distance->set_unit_from_abbreviation("cm");
    EXPECT_EQ(distance->unit_of_measure(), TestDistance::inches);
    EXPECT_EQ(distance->unit_list_position(), 2);

    distance->set_permitted_range(2, 0);
    distance->clear_excluded_units();
    EXPECT_EQ(distance->excluded_count(), 0);
    EXPECT_EQ(unit_list_of(*distance), (Entries{"cm", "in"}));
    EXPECT_EQ(distance->smallest_permitted_unit_of_measure(), 2);
    EXPECT_EQ(distance->largest_permitted_unit_of_measure(), 0);
    EXPECT_EQ(distance->largest_permitted_unit(), 3);
}

TEST(RestrictedMeasure, NoConversionFromAnExcludedUnit)
{
    // 10 cm converted to millimeters gives 100. After millimeters, the current unit, is excluded,
    // moving back to centimeters leaves the value at 100.
    const auto distance = new_measure_with_value<TestDistance>(10.0, TestDistance::centimeters);
    distance->enable_conversion();
    distance->set_unit_of_measure(TestDistance::millimeters);
    EXPECT_EQ(distance->value(), 100.0);

    distance->set_excluded_units({TestDistance::millimeters});
    distance->set_unit_of_measure(TestDistance::centimeters);
    EXPECT_EQ(distance->value(), 100.0);
}

TEST(RestrictedMeasure, SetFromCopiesRangeAndExclusionsAsItsOwn)
{
    const auto source = new_measure_with_value<TestDistance>(4.0, TestDistance::inches);
    source->set_permitted_range(1, 3);
    source->set_excluded_units({TestDistance::centimeters});
    const auto copy = source->duplicate();
    auto& distance = dynamic_cast<TestDistance&>(*copy);
    EXPECT_TRUE(distance.same_measure(*source));
    EXPECT_EQ(distance.excluded_units(), std::vector<int>{TestDistance::centimeters});
    EXPECT_EQ(distance.smallest_permitted_unit_of_measure(), 1);
    EXPECT_EQ(distance.largest_permitted_unit_of_measure(), 3);

    source->set_excluded_units({TestDistance::millimeters, TestDistance::inches});
    EXPECT_EQ(distance.excluded_units(), std::vector<int>{TestDistance::centimeters});
    EXPECT_FALSE(distance.same_measure(*source));

    source->clear_excluded_units();
    distance.set_from(*source);
    EXPECT_EQ(distance.excluded_count(), 0);
    EXPECT_TRUE(distance.same_measure(*source));
    source->set_permitted_range(1, 2);
    EXPECT_FALSE(distance.same_measure(*source));
}

// Measures converted by factor tables

TEST(MeasureWithAutomaticConversion, StepsToAndFromTheBaseUnitAreSkipped)
{
    struct Case {
        double value;
        int from;
        int to;
        double expected;
    };
    // Grams are the base unit. Because the checks use exact equality, each expected value repeats
    // the arithmetic order the conversion uses: multiply by the factor into grams, then divide by
    // the target factor. When either end is grams that step is skipped, so 3 g to pounds is only 3
    // / lb.
    constexpr double lb = TestWeight::grams_per_pound;
    const Case cases[] = {
        {3.0, TestWeight::grams, TestWeight::pounds, 3.0 / lb},
        {3.0, TestWeight::pounds, TestWeight::grams, 3.0 * lb},
        {3.0, TestWeight::pounds, TestWeight::kilograms, 3.0 * lb / 1000.0},
        {0.1, TestWeight::kilograms, TestWeight::pounds, 0.1 * 1000.0 / lb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.from << " -> " << c.to);
        const auto weight = new_measure_with_value<TestWeight>(c.value, c.from);
        weight->enable_conversion();
        weight->set_unit_of_measure(c.to);
        EXPECT_EQ(weight->value(), c.expected);
        // Each converting unit change runs the value hook and then the unit hook, in that order.
        EXPECT_EQ(weight->hooks, (Hooks{"value", "unit"}));
    }
}

TEST(MeasureWithAutomaticConversion, FactorRoutines)
{
    const auto weight = new_measure<TestWeight>();
    EXPECT_EQ(weight->base_unit(), TestWeight::grams);
    // Kilograms go to grams by a factor of 1000: 2.5 kg is 2500 g and back again. Codes 0 and 4
    // have no entry in the table, so both routines throw.
    EXPECT_EQ(weight->to_base_value(TestWeight::kilograms, 2.5), 2500.0);
    EXPECT_EQ(weight->from_base_value(TestWeight::kilograms, 2500.0), 2.5);
    EXPECT_THROW(weight->to_base_value(0, 1.0), KorvandeError);
    EXPECT_THROW(weight->from_base_value(4, 1.0), KorvandeError);
}

// A code outside the class has no factor: the change is refused, not read past the table.
TEST(MeasureWithAutomaticConversion, ConversionToACodeOutsideTheClassFails)
{
    const auto weight = new_measure_with_value<TestWeight>(2.0, TestWeight::kilograms);
    weight->enable_conversion();
    // With conversion on, a code that has no factor throws KorvandeError before anything is
    // stored, so the unit and the value stay as they were.
    EXPECT_THROW(weight->set_unit_of_measure(4), KorvandeError);
    EXPECT_EQ(weight->unit_of_measure(), TestWeight::kilograms);
    EXPECT_EQ(weight->value(), 2.0);

    // Without conversion the code is only a label, as the unit drop-downs and files use it.
    weight->disable_conversion();
    weight->set_unit_of_measure(4);
    EXPECT_EQ(weight->unit_of_measure(), 4);
    EXPECT_EQ(weight->value(), 2.0);
}

// Ratio measures

TEST(MeasurePerMeasure, NewMeasureHasTheDefaultDenominator)
{
    // A default-built rate gets per_minute as its denominator. Setting it during creation runs no
    // denominator hook, and with a default present the list has no blank entry, so minutes sit at
    // position 2.
    TestRate rate;
    rate.make_per_measure();
    EXPECT_EQ(rate.denominator_unit_of_measure(), TestRate::per_minute);
    EXPECT_TRUE(rate.denominator_hooks.empty());
    EXPECT_EQ(rate.denominator_name_text(), "minute");
    EXPECT_EQ(rate.denominator_abbreviation_text(), "min");
    EXPECT_EQ(rate.denominator_list_position(), 2);
    EntryList list;
    rate.fill_denominator_list(list);
    EXPECT_EQ(list.entries, (Entries{"sec", "min", "hr"}));
}

TEST(MeasurePerMeasure, WithoutDefaultDenominatorTheListStartsBlank)
{
    // Building with 0 gives no default denominator. The list then starts with a blank entry, and
    // that blank shifts per_second to position 2.
    TestRate rate(0);
    rate.make();
    EXPECT_EQ(rate.denominator_unit_of_measure(), 0);
    EXPECT_EQ(rate.denominator_abbreviation_text(), "");
    EXPECT_EQ(rate.denominator_list_position(), 0);
    EntryList list;
    rate.fill_denominator_list(list);
    EXPECT_EQ(list.entries, (Entries{"", "sec", "min", "hr"}));
    rate.set_denominator_unit(TestRate::per_second);
    EXPECT_EQ(rate.denominator_list_position(), 2);
}

TEST(MeasurePerMeasure, DenominatorChangeConvertsOnlyWhileConversionIsOn)
{
    const auto rate = new_measure<TestRate>();
    // With conversion off, a denominator change only relabels: 120 stays 120.
    rate->set_value(120.0);
    rate->set_denominator_unit(TestRate::per_second);
    EXPECT_EQ(rate->value(), 120.0);

    rate->enable_conversion();
    rate->hooks.clear();
    rate->denominator_hooks.clear();
    // With conversion on, going from per second to per hour multiplies by 3600 (120/s is
    // 432000/hr). Only the value hook and the denominator hook run; the unit hook does not.
    rate->set_denominator_unit(TestRate::per_hour);
    EXPECT_EQ(rate->value(), 120.0 * 3600.0);
    EXPECT_EQ(rate->hooks, Hooks{"value"});
    EXPECT_EQ(rate->denominator_hooks, Hooks{"denominator"});

    // The same code again converts nothing but marks the change and runs the hook.
    rate->clear_change_flag();
    rate->set_denominator_unit(TestRate::per_hour);
    EXPECT_EQ(rate->value(), 120.0 * 3600.0);
    EXPECT_TRUE(rate->some_change_since_retrieve());
    EXPECT_EQ(rate->denominator_hooks, (Hooks{"denominator", "denominator"}));

    // No conversion from a denominator outside the range.
    rate->disable_conversion();
    // Code 9 is accepted only because conversion is off. Converting away from it afterwards leaves
    // the value unchanged.
    rate->set_denominator_unit(9);
    rate->enable_conversion();
    rate->set_denominator_unit(TestRate::per_second);
    EXPECT_EQ(rate->value(), 120.0 * 3600.0);
}

TEST(MeasurePerMeasure, NumeratorChangeUsesTheHeirsConversion)
{
    const auto rate = new_measure<TestRate>();
    // 2 cubic meters become 2000 liters through the heir's own numerator conversion. The value
    // hook runs first, then the unit hook.
    rate->make_with_value(2.0, TestRate::cubic_meters);
    rate->enable_conversion();
    rate->set_unit_of_measure(TestRate::liters);
    EXPECT_EQ(rate->value(), 2000.0);
    EXPECT_EQ(rate->hooks, (Hooks{"value", "unit"}));
}

TEST(MeasurePerMeasure, DenominatorFromAbbreviation)
{
    const auto rate = new_measure<TestRate>();
    rate->set_value(60.0);
    rate->enable_conversion();
    // With conversion on, 60 per minute becomes 1 per second.
    rate->set_denominator_from_abbreviation("sec");
    EXPECT_EQ(rate->denominator_unit_of_measure(), TestRate::per_second);
    EXPECT_EQ(rate->value(), 1.0);

    // The empty text gives the default without conversion.
    rate->set_denominator_from_abbreviation("");
    EXPECT_EQ(rate->denominator_unit_of_measure(), TestRate::per_minute);
    EXPECT_EQ(rate->value(), 1.0);

    // A text that no time unit carries leaves the measure as it was.
    rate->clear_change_flag();
    rate->denominator_hooks.clear();
    rate->hooks.clear();
    // Lookup is exact: a different case ("Sec"), a full name ("second") or a unit that does not
    // exist ("day") each leave the denominator, value, change flag and hooks untouched.
    for (const char* text : {"Sec", "second", "day"}) {
        rate->set_denominator_from_abbreviation(text);
        EXPECT_EQ(rate->denominator_unit_of_measure(), TestRate::per_minute);
    }
    EXPECT_EQ(rate->value(), 1.0);
    EXPECT_FALSE(rate->some_change_since_retrieve());
    EXPECT_TRUE(rate->denominator_hooks.empty());
    EXPECT_TRUE(rate->hooks.empty());
}

TEST(MeasurePerMeasure, EqualityAndCopyIncludeTheDenominator)
{
    const auto source = new_measure<TestRate>();
    source->set_value(5.0);
    source->set_unit_of_measure(TestRate::liters);
    source->set_denominator_unit(TestRate::per_hour);
    source->set_excluded_units({TestRate::cubic_meters});

    const auto target = new_measure<TestRate>();
    EXPECT_FALSE(target->same_measure(*source));
    target->set_from(*source);
    EXPECT_TRUE(target->same_measure(*source));
    EXPECT_EQ(target->denominator_unit_of_measure(), TestRate::per_hour);
    EXPECT_EQ(target->excluded_units(), std::vector<int>{TestRate::cubic_meters});
    EXPECT_EQ(target->hooks, (Hooks{"value", "unit"}));
    EXPECT_EQ(target->denominator_hooks, Hooks{"denominator"});

    target->set_denominator_unit(TestRate::per_minute);
    EXPECT_FALSE(target->same_measure(*source));
}

TEST(MeasurePerMeasure, OrderingConvertsNumeratorAndDenominator)
{
    struct Case {
        double a;
        int a_unit;
        int a_time;
        double b;
        int b_unit;
        int b_time;
        bool less;
    };
    // The second and third cases turn on 1 l/s being 3.6 cu-m/hr, since 1 l is 0.001 cu-m and 1 hr
    // is 3600 s. That makes 3.5 smaller and 3.7 larger. A unit code of 0 ranks lowest whatever the
    // value: a missing numerator is checked first, then a missing denominator.
    const Case cases[] = {
        {1.0, TestRate::liters, TestRate::per_second, 2.0, TestRate::liters, TestRate::per_second, true},
        // 1 l/s is 3.6 cu-m/hr.
        {1.0, TestRate::liters, TestRate::per_second, 3.5, TestRate::cubic_meters, TestRate::per_hour, false},
        {1.0, TestRate::liters, TestRate::per_second, 3.7, TestRate::cubic_meters, TestRate::per_hour, true},
        // A missing numerator, then a missing denominator, is the smallest.
        {9.0, 0, TestRate::per_second, 1.0, TestRate::liters, TestRate::per_second, true},
        {1.0, TestRate::liters, TestRate::per_second, 9.0, 0, TestRate::per_second, false},
        {9.0, TestRate::liters, 0, 1.0, TestRate::liters, TestRate::per_second, true},
        {1.0, TestRate::liters, TestRate::per_second, 9.0, TestRate::liters, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " < " << c.b);
        // Built with 0, so no default denominator is set and a 0 denominator code can be tested.
        TestRate a(0);
        a.make_with_value(c.a, c.a_unit);
        a.set_denominator_unit(c.a_time);
        TestRate b(0);
        b.make_with_value(c.b, c.b_unit);
        b.set_denominator_unit(c.b_time);
        b.hooks.clear();
        // Besides the ordering, the checks show that is_less leaves the other rate's value alone
        // and runs none of its hooks.
        EXPECT_EQ(a.is_less(b), c.less);
        EXPECT_EQ(b.value(), c.b);
        EXPECT_TRUE(b.hooks.empty());
    }
}

}  // namespace
}  // namespace korvande
