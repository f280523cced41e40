/*
 * Checks the base measure behaviour through recording heirs: creation with and without a default
 * unit, the unit list and its positions, storage and display texts, setters and the hooks they
 * run, reading values and units from text, conversion on unit change, comparison, duplication,
 * set_from and the texts of program errors. The heirs append "value" or "unit" to their hooks list
 * each time a hook runs, and the tests compare that list, in order, against the expected Hooks.
 * Conversion stays off unless a test turns it on.
 */
#include "foundation/measures/measure.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/triple_temperature.h"

#include "foundation/measure_test_heirs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace korvande {
namespace {

using test_heirs::EntryList;
using test_heirs::TestDistance;
using test_heirs::TestWeight;
using Hooks = std::vector<std::string>;

// Without a default unit a new measure has unit 0, so every unit text is empty and the list starts
// with a blank entry.
TEST(Measure, NewMeasureWithoutDefaultUnitIsNullAndOffersABlankUnit)
{
    const auto weight = new_measure<TestWeight>();
    EXPECT_TRUE(weight->is_null());
    EXPECT_EQ(weight->unit_of_measure(), 0);
    EXPECT_FALSE(weight->conversion_enabled());
    EXPECT_EQ(weight->unit_abbreviation_text(), "");
    EXPECT_EQ(weight->unit_text(), "");
    EXPECT_EQ(weight->value_text(), "");
    EXPECT_EQ(weight->displayed_value_text(), "");
    EXPECT_EQ(weight->full_display_text(), "");
    // The blank entry makes the empty text a valid abbreviation here; with a default unit it is
    // not (see the next test).
    EXPECT_TRUE(weight->has_unit_abbreviation(""));
    // Creating a measure does not count as a change.
    EXPECT_FALSE(weight->some_change_since_retrieve());

    EntryList list;
    weight->fill_unit_list(list);
    // Three units plus the blank entry give four entries.
    EXPECT_EQ(list.entries, (std::vector<std::string>{"", "g", "kg", "lb"}));
    EXPECT_EQ(weight->unit_list_count(), 4);
    // Unit 0 is at position 0.
    EXPECT_EQ(weight->unit_list_position(), 0);
}

TEST(Measure, NewMeasureWithDefaultUnitHasNoBlankEntry)
{
    // The default unit is given to the constructor and applied by make.
    TestWeight weight(TestWeight::kilograms);
    weight.make();
    EXPECT_EQ(weight.unit_of_measure(), TestWeight::kilograms);
    EXPECT_FALSE(weight.has_unit_abbreviation(""));
    EntryList list;
    weight.fill_unit_list(list);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"g", "kg", "lb"}));
    EXPECT_EQ(weight.unit_list_count(), 3);
}

TEST(Measure, MakeWithValueStoresTheUnitUntested)
{
    // Code 7 lies past the three units of the class and is kept as given.
    const auto weight = new_measure_with_value<TestWeight>(2.5, 7);
    EXPECT_FALSE(weight->is_null());
    EXPECT_EQ(weight->value(), 2.5);
    EXPECT_EQ(weight->unit_of_measure(), 7);
    // A code outside the class has no texts; nothing is read past the unit table.
    EXPECT_EQ(weight->unit_abbreviation_text(), "");
    EXPECT_EQ(weight->unit_name_text(), "");
}

// The list position is the entry's place in the list fill_unit_list builds, blank entry counted.
TEST(Measure, UnitListPositionCountsTheBlankEntry)
{
    // Without a default the list is "", g, kg, lb, so grams is second (2) and pounds fourth (4);
    // with a default, grams comes first (1).
    TestWeight without_default;
    without_default.make();
    without_default.set_unit_of_measure(TestWeight::grams);
    EXPECT_EQ(without_default.unit_list_position(), 2);
    without_default.set_unit_of_measure(TestWeight::pounds);
    EXPECT_EQ(without_default.unit_list_position(), 4);

    TestWeight with_default(TestWeight::grams);
    with_default.make();
    EXPECT_EQ(with_default.unit_list_position(), 1);

    TestDistance diameter;
    diameter.make();
    // Range and exclusion drop units from the list, and the position counts only the entries that
    // remain.
    diameter.set_permitted_range(1, 3);
    diameter.set_excluded_units({TestDistance::centimeters});
    diameter.set_unit_of_measure(TestDistance::inches);
    EXPECT_EQ(diameter.unit_list_position(), 2);
}

TEST(Measure, StorageTextHasNoSeparatorEvenWhenAskedFirst)
{
    struct Case {
        double value;
        const char* storage;
        const char* display;
    };
    const Case cases[] = {
        {12345.6, "12346.", "12,346."},
        {1234.5, "1234.5", "1,234.5"},
        {-2.5, "-2.5000", "-2.5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto weight = new_measure_with_value<TestWeight>(c.value, TestWeight::kilograms);
        // A new measure starts in display form; asking for the storage text switches it off, and
        // asking for the display text afterwards does not switch it back.
        EXPECT_TRUE(weight->in_display_format());
        EXPECT_EQ(weight->value_text(), c.storage);
        EXPECT_FALSE(weight->in_display_format());
        EXPECT_EQ(weight->displayed_value_text(), c.display);
        EXPECT_EQ(weight->value_text(), c.storage);
        EXPECT_EQ(weight->full_display_text(), std::string(c.display) + " kilograms");
    }
}

// Duplicate, set_from on a fresh target and make each leave the result in display form, whatever
// the state of the source.
TEST(Measure, EveryCreationStartsInDisplayForm)
{
    const auto weight = new_measure_with_value<TestWeight>(12345.6, TestWeight::grams);
    weight->value_text();
    ASSERT_FALSE(weight->in_display_format());

    const auto copy = weight->duplicate();
    EXPECT_TRUE(copy->in_display_format());
    EXPECT_EQ(copy->value_text(), "12346.");

    // set_from copies the value, not the switch.
    TestWeight target;
    target.make();
    target.set_from(*weight);
    EXPECT_TRUE(target.in_display_format());
    // make again on an existing measure also goes back to display form.
    weight->make();
    EXPECT_TRUE(weight->in_display_format());
}

TEST(Measure, FullDisplayTextWithoutUnitHasNoTrailingBlank)
{
    // Unit 0 has no name, so no blank is added before it.
    const auto weight = new_measure_with_value<TestWeight>(1.5, 0);
    EXPECT_EQ(weight->full_display_text(), "1.5000");
}

// Setters run their hook even when the new value or unit equals the old one; clear_value runs the
// value hook and set_default_unit the unit hook.
TEST(Measure, SettersMarkChangedAndRunTheirHookEveryTime)
{
    TestWeight weight;
    weight.make();
    weight.set_value(3.0);
    weight.set_value(3.0);
    weight.set_unit_of_measure(TestWeight::grams);
    weight.set_unit_of_measure(TestWeight::grams);
    weight.clear_value();
    weight.set_default_unit();
    EXPECT_TRUE(weight.some_change_since_retrieve());
    EXPECT_EQ(weight.hooks, (Hooks{"value", "value", "unit", "unit", "value", "unit"}));

    weight.hooks.clear();
    weight.clear_change_flag();
    weight.set_value(3.0);
    // reset makes the measure null with value 0 and unit 0, runs the value and then the unit hook,
    // and counts as a change.
    weight.reset();
    EXPECT_TRUE(weight.is_null());
    EXPECT_EQ(weight.value(), 0.0);
    EXPECT_EQ(weight.unit_of_measure(), 0);
    EXPECT_TRUE(weight.some_change_since_retrieve());
    EXPECT_EQ(weight.hooks, (Hooks{"value", "value", "unit"}));
}

TEST(Measure, ValueFromText)
{
    struct Case {
        const char* text;
        bool valid;
        double value;
    };
    // Commas are taken only as separators of three-digit groups, so "1,5" fails while "1,500" is
    // 1500. Outside blanks are skipped, the empty text is 0, and an overflow such as 1e999 is
    // invalid.
    const Case cases[] = {
        {"  1,234.5 ", true, 1234.5},
        {"1,500", true, 1500.0},
        {"1,5", false, 0.0},
        {"", true, 0.0},
        {"12abc", false, 0.0},
        {"1e999", false, 0.0},
    };
    // Valid or not, each text leaves the measure not null, with 0 for invalid text, one value hook
    // and the change flag set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Measure::is_valid_value_text(c.text), c.valid);
        TestWeight weight;
        weight.make();
        weight.set_value_from_text(c.text);
        EXPECT_EQ(weight.value(), c.value);
        EXPECT_FALSE(weight.is_null());
        EXPECT_EQ(weight.hooks, Hooks{"value"});
        EXPECT_TRUE(weight.some_change_since_retrieve());
    }
}

TEST(Measure, UnitChangeConvertsOnlyWhileConversionIsOnFromARealUnit)
{
    struct Case {
        bool conversion;
        int from;
        int to;
        double expected;
        Hooks hooks;
    };
    // Conversion runs only while it is on and the old unit is a real one: 2 kg becomes 2000 g,
    // with the value hook before the unit hook. From unit 0 the number stays.
    const Case cases[] = {
        {false, TestWeight::kilograms, TestWeight::grams, 2.0, {"unit"}},
        {true, TestWeight::kilograms, TestWeight::grams, 2000.0, {"value", "unit"}},
        {true, 0, TestWeight::grams, 2.0, {"unit"}},
        // The same code again converts nothing but still runs the hook.
        {true, TestWeight::grams, TestWeight::grams, 2.0, {"unit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hooks));
        const auto weight = new_measure_with_value<TestWeight>(2.0, c.from);
        if (c.conversion)
            weight->enable_conversion();
        weight->set_unit_of_measure(c.to);
        EXPECT_EQ(weight->value(), c.expected);
        EXPECT_EQ(weight->unit_of_measure(), c.to);
        EXPECT_TRUE(weight->some_change_since_retrieve());
        EXPECT_EQ(weight->hooks, c.hooks);
    }
}

// A null measure goes through a converting unit change and stays null, so its storage text stays
// empty.
TEST(Measure, NullValueConvertsAndStaysNull)
{
    TestWeight weight(TestWeight::kilograms);
    weight.make();
    weight.enable_conversion();
    weight.set_unit_of_measure(TestWeight::grams);
    EXPECT_TRUE(weight.is_null());
    EXPECT_EQ(weight.value_text(), "");
}

TEST(Measure, UnitFromText)
{
    const auto weight = new_measure_with_value<TestWeight>(2.0, TestWeight::kilograms);
    weight->enable_conversion();
    // Both by abbreviation and by name, the change converts: 2 kg becomes 2000 g and back to 2 kg.
    weight->set_unit_from_abbreviation("g");
    EXPECT_EQ(weight->unit_of_measure(), TestWeight::grams);
    EXPECT_EQ(weight->value(), 2000.0);
    weight->set_unit_from_name("kilograms");
    EXPECT_EQ(weight->unit_of_measure(), TestWeight::kilograms);
    EXPECT_EQ(weight->value(), 2.0);
    EXPECT_EQ(weight->unit_name_text(), "kilograms");
    EXPECT_EQ(weight->unit_abbreviation_text(), "kg");

    // The empty text sets the default unit without conversion, conversion on or not.
    weight->hooks.clear();
    // The class has no default unit, so the empty abbreviation gives unit 0; only the unit hook
    // runs.
    weight->set_unit_from_abbreviation("");
    EXPECT_EQ(weight->unit_of_measure(), 0);
    EXPECT_EQ(weight->value(), 2.0);
    EXPECT_EQ(weight->hooks, Hooks{"unit"});
}

// A unit text read from a file or a list that no unit carries leaves the measure as it was.
TEST(Measure, UnknownUnitTextLeavesTheMeasureAsItWas)
{
    // Matching is exact: case, a trailing blank and the singular all fail, and a full name is no
    // abbreviation. Just as "kg" below is no name.
    const char* texts[] = {"KG", "kg ", "kilogram", "stone", "kilograms"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto weight = new_measure_with_value<TestWeight>(2.0, TestWeight::kilograms);
        weight->enable_conversion();
        weight->set_unit_from_abbreviation(text);
        EXPECT_EQ(weight->unit_of_measure(), TestWeight::kilograms);
        EXPECT_EQ(weight->value(), 2.0);
        EXPECT_FALSE(weight->some_change_since_retrieve());
        EXPECT_TRUE(weight->hooks.empty());
        EXPECT_FALSE(weight->has_unit_abbreviation(text));
    }
    const auto weight = new_measure_with_value<TestWeight>(2.0, TestWeight::kilograms);
    weight->set_unit_from_name("kg");
    EXPECT_EQ(weight->unit_of_measure(), TestWeight::kilograms);
    EXPECT_TRUE(weight->hooks.empty());
}

// value_in_unit converts 2 kg to 2000 g without turning conversion on or touching the measure.
TEST(Measure, ValueInUnitLeavesTheMeasureUntouched)
{
    const auto weight = new_measure_with_value<TestWeight>(2.0, TestWeight::kilograms);
    EXPECT_EQ(weight->value_in_unit(TestWeight::grams), 2000.0);
    EXPECT_EQ(weight->value_in_unit(TestWeight::kilograms), 2.0);
    EXPECT_EQ(weight->value(), 2.0);
    EXPECT_EQ(weight->unit_of_measure(), TestWeight::kilograms);
    EXPECT_FALSE(weight->conversion_enabled());
    EXPECT_FALSE(weight->some_change_since_retrieve());
    EXPECT_TRUE(weight->hooks.empty());
}

// The result is a new measure of the same dynamic class and unit; the source keeps 3 lb.
TEST(Measure, DividedByGivesANewMeasure)
{
    const auto weight = new_measure_with_value<TestWeight>(3.0, TestWeight::pounds);
    const auto half = weight->divided_by(2.0);
    EXPECT_EQ(half->value(), 1.5);
    EXPECT_EQ(half->unit_of_measure(), TestWeight::pounds);
    EXPECT_EQ(weight->value(), 3.0);
    EXPECT_NE(dynamic_cast<TestWeight*>(half.get()), nullptr);

    // Dividing by zero gives an infinite value, which shows as the empty text.
    const auto by_zero = weight->divided_by(0.0);
    EXPECT_TRUE(std::isinf(by_zero->value()));
    EXPECT_EQ(by_zero->displayed_value_text(), "");
}

TEST(Measure, QuantityCarriesTheUnitTags)
{
    const auto weight = new_measure_with_value<TestWeight>(3.0, TestWeight::pounds);
    // The quantity takes the value and one numerator tag for the unit, with no denominator tags.
    const Quantity pounds = weight->quantity();
    EXPECT_EQ(pounds.value(), 3.0);
    EXPECT_EQ(pounds.numerator_array(), std::vector<int>{35});
    EXPECT_TRUE(pounds.denominator_array().empty());
}

// The copy has equal state, conversion switch included, and its own value.
TEST(Measure, DuplicateIsAnIndependentEqualMeasure)
{
    const auto weight = new_measure_with_value<TestWeight>(3.0, TestWeight::pounds);
    weight->enable_conversion();
    const auto copy = weight->duplicate();
    EXPECT_TRUE(copy->same_measure(*weight));
    EXPECT_TRUE(*copy == *weight);
    EXPECT_TRUE(copy->conversion_enabled());
    copy->set_value(4.0);
    EXPECT_EQ(weight->value(), 3.0);
}

TEST(Measure, EqualityComparesValueNullFlagUnitAndConversionMode)
{
    const auto a = new_measure_with_value<TestWeight>(3.0, TestWeight::pounds);
    const auto b = a->duplicate();
    b->enable_conversion();
    // same_measure also compares the conversion switch, the unit and the null flag, so a null
    // measure differs from a measure holding 0 with unit 0.
    EXPECT_FALSE(a->same_measure(*b));
    b->disable_conversion();
    EXPECT_TRUE(a->same_measure(*b));
    b->set_unit_of_measure(TestWeight::grams);
    EXPECT_FALSE(a->same_measure(*b));

    const auto null_one = new_measure<TestWeight>();
    const auto zero = new_measure_with_value<TestWeight>(0.0, 0);
    EXPECT_FALSE(null_one->same_measure(*zero));
}

TEST(Measure, SetFromCopiesStateAndRunsValueThenUnitHook)
{
    const auto source = new_measure_with_value<TestWeight>(3.0, TestWeight::pounds);
    source->enable_conversion();
    TestWeight target;
    target.make();
    // set_from copies value, unit and conversion switch, runs the value hook before the unit hook
    // and marks a change.
    target.set_from(*source);
    EXPECT_TRUE(target.same_measure(*source));
    EXPECT_TRUE(target.some_change_since_retrieve());
    EXPECT_EQ(target.hooks, (Hooks{"value", "unit"}));

    const auto distance = new_measure<TestDistance>();
    // A source of another class is refused with KorvandeError.
    EXPECT_THROW(distance->set_from(*source), KorvandeError);
}

TEST(Measure, OrderingComparesInThisMeasuresUnit)
{
    struct Case {
        double a;
        int a_unit;
        double b;
        int b_unit;
        bool less;
    };
    // The other measure is taken in this measure's unit: 1500 g is 1.5 kg, more than 1 kg; 900 g
    // is 0.9 kg; 2 lb is about 0.91 kg. A measure with unit 0 sorts before any with a unit.
    const Case cases[] = {
        {1.0, TestWeight::kilograms, 2.0, TestWeight::kilograms, true},
        {2.0, TestWeight::kilograms, 2.0, TestWeight::kilograms, false},
        {1.0, TestWeight::kilograms, 1500.0, TestWeight::grams, true},
        {1.0, TestWeight::kilograms, 900.0, TestWeight::grams, false},
        {1.0, TestWeight::kilograms, 2.0, TestWeight::pounds, false},
        // A measure without unit is the smallest.
        {5.0, 0, 1.0, TestWeight::grams, true},
        {1.0, TestWeight::grams, 5.0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.a_unit << " < " << c.b << " " << c.b_unit);
        const auto a = new_measure_with_value<TestWeight>(c.a, c.a_unit);
        const auto b = new_measure_with_value<TestWeight>(c.b, c.b_unit);
        EXPECT_EQ(a->is_less(*b), c.less);
        EXPECT_EQ(*a < *b, c.less);
        EXPECT_EQ(*b > *a, c.less);
        EXPECT_EQ(*a >= *b, !c.less);
        // No hook runs on the other side, so comparing never changes it.
        EXPECT_TRUE(b->hooks.empty());
    }
}

// A class that forgets its own duplicate would hand back an object of its parent.
class ForgetfulWeight : public TestWeight { };

TEST(Measure, DuplicateOfAClassThatDoesNotRedefineItFails)
{
    const auto weight = new_measure<ForgetfulWeight>();
    // duplicate checks the dynamic class of what it made and throws KorvandeError when it differs.
    EXPECT_THROW(weight->duplicate(), KorvandeError);
}

// The texts of these program errors name the classes as the source does.
TEST(Measure, ProgramErrorsNameTheClassesReadably)
{
    // Fails when act throws nothing and compares the error text exactly; an exception of another
    // type leaves the test.
    const auto expect_error = [](const std::function<void()>& act, const std::string& text) {
        try {
            act();
            ADD_FAILURE() << "no error: " << text;
        } catch (const KorvandeError& error) {
            EXPECT_EQ(std::string(error.what()), text);
        }
    };
    const auto weight = new_measure<ForgetfulWeight>();
    // The text names the class made first, then the class duplicate was asked of.
    expect_error([&] { (void)weight->duplicate(); }, "duplicate makes a test_heirs::TestWeight of a ForgetfulWeight");
    const auto distance = new_measure<TestDistance>();
    // For TestDistance the text names RestrictedMeasure as the class of set_from, while the
    // pressure case names Pressure.
    expect_error([&] { distance->set_from(*weight); },
        "Measure of another class in RestrictedMeasure::set_from: ForgetfulWeight");
    const auto pressure = new_measure<Pressure>();
    const auto temperature = new_triple<TripleTemperature>();
    expect_error(
        [&] { pressure->set_from(*temperature); }, "Measure of another class in Pressure::set_from: TripleTemperature");
}

}  // namespace
}  // namespace korvande
