/*
 * Tests for triple measures, which hold a minimum, a nominal and a maximum in one unit. The public
 * variant adds a dispatcher for each value and one for the unit, so listeners hear each change.
 * Two heirs combine TestWeight's factor table with triple conversion, and one of them is also a
 * calculation source. TripleListeners logs, in order, which dispatcher spoke. The central rule: a
 * minimum set into a triple fills whichever of nominal and maximum are still null, and
 * all_set_to_minimum records when all three came from one such fill.
 */
#include "foundation/measures/calculation_source.h"
#include "foundation/data/public_measure_unit_dispatcher.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_measure.h"
#include "foundation/measures/triple_measure_addin.h"

#include "foundation/measure_test_heirs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using test_heirs::NamedListener;
using test_heirs::TestWeight;
using Log = std::vector<std::string>;

// A weight triple converted by the weight's factors, as a density triple is.
class TestTripleWeight : public TestWeight, public TripleMeasureWithAutomaticConversion {
public:
    // Builds a fresh triple of the same type and has duplicate_from copy into it.
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_triple<TestTripleWeight>()); }

protected:
    // Both bases supply convert_value_to_unit. This override picks the triple's version, which the
    // tests show converting all three values through the weight's factors.
    void convert_value_to_unit(int new_code) override
    {
        TripleMeasureWithAutomaticConversion::convert_value_to_unit(new_code);
    }
};

// A public weight triple that is a calculation source, as the pressure triple is.
class TestPublicTripleWeight : public TestWeight,
                               public PublicTripleMeasureWithAutomaticConversion,
                               public CalculationSource {
public:
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_triple<TestPublicTripleWeight>()); }

protected:
    void convert_value_to_unit(int new_code) override
    {
        PublicTripleMeasureWithAutomaticConversion::convert_value_to_unit(new_code);
    }
    // Each change hook keeps the public triple's own handling and then marks the calculation
    // source changed, so any edit makes no_change_since_calculation false.
    void on_value_change() override
    {
        PublicTripleMeasure::on_value_change();
        mark_changed_since_calculation();
    }
    void on_unit_change() override
    {
        PublicTripleMeasure::on_unit_change();
        mark_changed_since_calculation();
    }
    void on_minimum_change() override
    {
        PublicTripleMeasure::on_minimum_change();
        mark_changed_since_calculation();
    }
    void on_maximum_change() override
    {
        PublicTripleMeasure::on_maximum_change();
        mark_changed_since_calculation();
    }
};

// Listens to the four data items of a public triple and logs which one spoke.
struct TripleListeners {
    Log log;
    NamedListener minimum;
    NamedListener nominal;
    NamedListener maximum;
    NamedListener unit;

    // Registration happens here, so only operations after construction are logged. All four
    // listeners write to one log, which keeps the order across the items.
    explicit TripleListeners(PublicTripleMeasure& triple)
        : minimum("minimum", log, triple.minimum_value_dispatcher())
        , nominal("nominal", log, triple.nominal_value_dispatcher())
        , maximum("maximum", log, triple.maximum_value_dispatcher())
        , unit("unit", log, triple.unit_of_measure_dispatcher())
    {
    }
};

// Maximum and nominal are set before the minimum, so by then nothing is null. The minimum fills
// nothing, each value keeps the number given, and all_set_to_minimum stays false.
void set_all(TripleMeasure& triple, double minimum, double nominal, double maximum)
{
    triple.set_maximum(maximum);
    triple.set_value(nominal);
    triple.set_minimum(minimum);
}

TEST(TripleMeasure, NewTripleIsEmpty)
{
    const auto triple = new_triple<TestTripleWeight>();
    EXPECT_TRUE(triple->minimum_is_null());
    EXPECT_TRUE(triple->nominal_is_null());
    EXPECT_TRUE(triple->maximum_is_null());
    EXPECT_FALSE(triple->all_set_to_minimum());
    EXPECT_EQ(triple->unit_of_measure(), 0);
    EXPECT_EQ(triple->minimum_text(), "");
    EXPECT_EQ(triple->displayed_maximum_text(), "");
    EXPECT_FALSE(triple->some_change_since_retrieve());
    // The measure's creation ran: the factor table is there.
    EXPECT_EQ(triple->to_base_value(TestWeight::kilograms, 1.0), 1000.0);
}

// The first value typed into an empty triple, when it is the minimum, fills all three.
TEST(TripleMeasure, MinimumOfAnEmptyTripleFillsNominalAndMaximum)
{
    PublicTripleMeasure triple;
    triple.make_triple();
    TripleListeners listeners(triple);
    // On an empty triple the fill notifies nominal and maximum first and the minimum last.
    triple.set_minimum(5.0);
    EXPECT_EQ(triple.minimum_value(), 5.0);
    EXPECT_EQ(triple.nominal_value(), 5.0);
    EXPECT_EQ(triple.maximum_value(), 5.0);
    EXPECT_FALSE(triple.minimum_is_null());
    EXPECT_FALSE(triple.nominal_is_null());
    EXPECT_FALSE(triple.maximum_is_null());
    EXPECT_TRUE(triple.all_set_to_minimum());
    EXPECT_EQ(listeners.log, (Log{"nominal", "maximum", "minimum"}));

    // Setting the nominal on its own clears all_set_to_minimum and leaves the minimum at 5.
    triple.set_value(6.0);
    EXPECT_FALSE(triple.all_set_to_minimum());
    EXPECT_EQ(triple.minimum_value(), 5.0);
}

TEST(TripleMeasure, MinimumFillsOnlyTheValuesThatAreNull)
{
    PublicTripleMeasure triple;
    triple.make_triple();
    triple.set_maximum(9.0);
    TripleListeners listeners(triple);
    // With the maximum already 9, only the null nominal is filled and notified.
    triple.set_minimum(5.0);
    EXPECT_EQ(triple.nominal_value(), 5.0);
    EXPECT_EQ(triple.maximum_value(), 9.0);
    EXPECT_FALSE(triple.all_set_to_minimum());
    EXPECT_EQ(listeners.log, (Log{"nominal", "minimum"}));

    // Once all three are given, the minimum changes alone.
    listeners.log.clear();
    triple.set_minimum(4.0);
    EXPECT_EQ(triple.nominal_value(), 5.0);
    EXPECT_EQ(listeners.log, Log{"minimum"});
}

// Which data items each operation of a public triple notifies, in order. Screens and the sizing
// file rely on these orders.
TEST(PublicTripleMeasure, NotificationOrderPerOperation)
{
    using Step = std::function<void(PublicTripleMeasure&)>;
    struct Case {
        const char* operation;
        Step prepare;
        Step operate;
        Log expected;
    };
    // Two starting states: empty, or full with 1, 2, 3 through set_all.
    const Step empty = [](PublicTripleMeasure&) {};
    const Step full = [](PublicTripleMeasure& t) { set_all(t, 1.0, 2.0, 3.0); };
    const auto source = new_triple<PublicTripleMeasure>();
    set_all(*source, 7.0, 8.0, 9.0);

    // Notes on the expected orders: clear_value notifies all three values, reset adds the unit,
    // and set_from reports nominal and unit before minimum and maximum. A value inside the range
    // makes widen_to_include notify nothing.
    const Case cases[] = {
        {"set_value", empty, [](auto& t) { t.set_value(1.0); }, {"nominal"}},
        {"set_nominal_from_text", empty, [](auto& t) { t.set_nominal_from_text("1"); }, {"nominal"}},
        {"clear_nominal", full, [](auto& t) { t.clear_nominal(); }, {"nominal"}},
        {"set_minimum, empty", empty, [](auto& t) { t.set_minimum(1.0); }, {"nominal", "maximum", "minimum"}},
        {"set_minimum_from_text, empty", empty, [](auto& t) { t.set_minimum_from_text("1"); },
            {"nominal", "maximum", "minimum"}},
        {"set_minimum, full", full, [](auto& t) { t.set_minimum(0.5); }, {"minimum"}},
        {"set_maximum", empty, [](auto& t) { t.set_maximum(1.0); }, {"maximum"}},
        {"set_maximum_from_text", empty, [](auto& t) { t.set_maximum_from_text("1"); }, {"maximum"}},
        {"clear_maximum", full, [](auto& t) { t.clear_maximum(); }, {"maximum"}},
        {"clear_minimum", full, [](auto& t) { t.clear_minimum(); }, {"minimum"}},
        {"clear_value", full, [](auto& t) { t.clear_value(); }, {"minimum", "nominal", "maximum"}},
        {"reset", full, [](auto& t) { t.reset(); }, {"minimum", "nominal", "maximum", "unit"}},
        {"set_unit_of_measure", full, [](auto& t) { t.set_unit_of_measure(1); }, {"unit"}},
        {"set_default_unit", full, [](auto& t) { t.set_default_unit(); }, {"unit"}},
        {"set_unit_from_abbreviation", full, [](auto& t) { t.set_unit_from_abbreviation(""); }, {"unit"}},
        {"set_from", empty, [&](auto& t) { t.set_from(*source); }, {"nominal", "unit", "minimum", "maximum"}},
        {"widen_to_include, both ends", full,
            [](auto& t) {
                t.widen_to_include(0.0);
                t.widen_to_include(4.0);
            },
            {"minimum", "maximum"}},
        {"widen_to_include, inside", full, [](auto& t) { t.widen_to_include(2.5); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        PublicTripleMeasure triple;
        triple.make_triple();
        c.prepare(triple);
        triple.clear_change_flag();
        TripleListeners listeners(triple);
        c.operate(triple);
        EXPECT_EQ(listeners.log, c.expected);
        EXPECT_EQ(triple.some_change_since_retrieve(), !c.expected.empty());
    }
}

TEST(TripleMeasure, ClearAndResetEmptyAllThree)
{
    TestTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::kilograms);
    set_all(triple, 1.0, 2.0, 3.0);
    // reset nulls all three values and sets the unit back to 0. Null values read as 0.
    triple.reset();
    EXPECT_TRUE(triple.minimum_is_null());
    EXPECT_TRUE(triple.nominal_is_null());
    EXPECT_TRUE(triple.maximum_is_null());
    EXPECT_EQ(triple.minimum_value(), 0.0);
    EXPECT_EQ(triple.maximum_value(), 0.0);
    EXPECT_EQ(triple.unit_of_measure(), 0);
}

TEST(TripleMeasure, ValuesFromText)
{
    TestTripleWeight triple;
    triple.make_triple();
    // A leading space and a thousands separator are accepted. Because the triple is empty, this
    // minimum also fills the maximum.
    triple.set_minimum_from_text(" 1,234.5");
    EXPECT_EQ(triple.maximum_value(), 1234.5);
    // Empty text stores 0 as a real value, not a null.
    triple.set_maximum_from_text("");
    EXPECT_EQ(triple.maximum_value(), 0.0);
    EXPECT_FALSE(triple.maximum_is_null());
    // Text with trailing letters gives 0 for the nominal and leaves the minimum as it was.
    triple.set_nominal_from_text("12abc");
    EXPECT_EQ(triple.nominal_value(), 0.0);
    EXPECT_EQ(triple.minimum_value(), 1234.5);
}

// A triple that does not order its values stores a minimum above the maximum as given.
TEST(TripleMeasure, NoOrderIsEnforced)
{
    TestTripleWeight triple;
    triple.make_triple();
    // set_all gives the values in the order maximum, nominal, minimum; none of them is sorted or
    // clamped.
    set_all(triple, 9.0, 5.0, 1.0);
    EXPECT_EQ(triple.minimum_value(), 9.0);
    EXPECT_EQ(triple.nominal_value(), 5.0);
    EXPECT_EQ(triple.maximum_value(), 1.0);
}

TEST(TripleMeasure, WidenToIncludeFromAnInvertedRange)
{
    struct Case {
        bool nominal_null;
        std::vector<double> values;
        double minimum;
        double nominal;
        double maximum;
    };
    // Every case starts inverted, with minimum 3e38 and maximum -3e38, so the first value widens
    // both ends to itself. The nominal holds 3e38, filled by that first set_minimum, unless it was
    // cleared; a null nominal is filled with the first widening value.
    const Case cases[] = {
        {false, {1500.0}, 1500.0, 3.0e38, 1500.0},
        {true, {1500.0}, 1500.0, 1500.0, 1500.0},
        {false, {1500.0, 200.0, 9000.0, 700.0}, 200.0, 3.0e38, 9000.0},
        // A value that is not a number widens nothing.
        {false, {std::numeric_limits<double>::quiet_NaN(), 4.0}, 4.0, 3.0e38, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.size());
        PublicTripleMeasure reynolds;
        reynolds.make_triple();
        // On the empty triple this minimum also fills nominal and maximum with 3e38. The next line
        // then replaces the maximum.
        reynolds.set_minimum(3.0e38);
        reynolds.set_maximum(-3.0e38);
        if (c.nominal_null)
            reynolds.clear_nominal();
        for (const double v : c.values)
            reynolds.widen_to_include(v);
        EXPECT_EQ(reynolds.minimum_value(), c.minimum);
        EXPECT_EQ(reynolds.nominal_value(), c.nominal);
        EXPECT_EQ(reynolds.maximum_value(), c.maximum);
        EXPECT_FALSE(reynolds.nominal_is_null());
        EXPECT_FALSE(reynolds.all_set_to_minimum());
    }
}

TEST(TripleMeasure, TextsOfEachValue)
{
    TestTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::grams);
    // The storage text of 12345.6 shows no decimals and ends in a point; the displayed form adds a
    // separator. With minimum and nominal still null, their texts are empty.
    triple.set_maximum(12345.6);
    EXPECT_EQ(triple.minimum_text(), "");
    EXPECT_EQ(triple.displayed_minimum_text(), "");
    EXPECT_EQ(triple.value_text(), "");
    EXPECT_EQ(triple.maximum_text(), "12346.");
    EXPECT_EQ(triple.displayed_maximum_text(), "12,346.");
    // This minimum fills the null nominal, so value_text, which is the nominal's text, reads
    // 1234.5 as well.
    triple.set_minimum(1234.5);
    EXPECT_EQ(triple.minimum_text(), "1234.5");
    EXPECT_EQ(triple.displayed_minimum_text(), "1,234.5");
    EXPECT_EQ(triple.value_text(), "1234.5");
    EXPECT_EQ(triple.full_display_text(), "1,234.5 grams");

    // The storage form stays without separators when it is asked first.
    TestTripleWeight fresh;
    fresh.make_triple();
    fresh.set_minimum(12345.6);
    EXPECT_EQ(fresh.minimum_text(), "12346.");
}

TEST(TripleMeasure, QuantitiesCarryTheUnitTags)
{
    TestTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::pounds);
    set_all(triple, 1.0, 2.0, 3.0);
    // Each value has its own quantity, and quantity() gives the nominal's. Each quantity carries
    // the current unit's tags.
    EXPECT_EQ(triple.minimum_quantity().value(), 1.0);
    EXPECT_EQ(triple.maximum_quantity().value(), 3.0);
    EXPECT_EQ(triple.maximum_quantity().numerator_array(), std::vector<int>{35});
    EXPECT_EQ(triple.quantity().value(), 2.0);
}

TEST(TripleMeasure, EqualityIgnoresAllSetToMinimum)
{
    TestTripleWeight filled;
    filled.make_triple();
    filled.set_minimum(5.0);
    ASSERT_TRUE(filled.all_set_to_minimum());
    TestTripleWeight typed;
    typed.make_triple();
    set_all(typed, 5.0, 5.0, 5.0);
    ASSERT_FALSE(typed.all_set_to_minimum());
    // One triple was filled by a single minimum and the other typed value by value. They are equal
    // because same_measure compares values and null flags but not all_set_to_minimum.
    EXPECT_TRUE(filled.same_measure(typed));

    // A null maximum differs from a maximum of 5, even though both read as 5 elsewhere in the
    // test.
    typed.clear_maximum();
    EXPECT_FALSE(filled.same_measure(typed));
    typed.set_maximum(5.0);
    typed.set_minimum(4.0);
    EXPECT_FALSE(filled.same_measure(typed));
}

TEST(TripleMeasure, DuplicateCopiesEverythingButAllSetToMinimum)
{
    TestTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::kilograms);
    // This sequence leaves the nominal at 5 from the first fill, with minimum 4 and maximum 5. The
    // later edits have cleared all_set_to_minimum.
    triple.set_minimum(5.0);
    triple.clear_maximum();
    triple.set_maximum(5.0);
    triple.set_minimum(4.0);
    ASSERT_TRUE(triple.nominal_value() == 5.0 && !triple.all_set_to_minimum());

    const auto copy = triple.duplicate();
    auto& weights = dynamic_cast<TestTripleWeight&>(*copy);
    EXPECT_TRUE(weights.same_measure(triple));
    EXPECT_EQ(weights.minimum_value(), 4.0);
    EXPECT_EQ(weights.maximum_value(), 5.0);

    TestTripleWeight filled;
    filled.make_triple();
    filled.set_minimum(5.0);
    // set_from does not copy the source's all_set_to_minimum.
    weights.set_from(filled);
    EXPECT_FALSE(weights.all_set_to_minimum());

    const auto plain = new_measure<TestWeight>();
    // A plain, non-triple measure cannot be a source for a triple, so set_from throws.
    EXPECT_THROW(weights.set_from(*plain), KorvandeError);
}

TEST(PublicTripleMeasure, DuplicateHasItsOwnDataItems)
{
    PublicTripleMeasure triple;
    triple.make_triple();
    set_all(triple, 1.0, 2.0, 3.0);
    TripleListeners listeners(triple);
    // The copy gets its own dispatchers: changes made through it reach none of the original's
    // listeners and leave the original's nominal at 2.
    const auto copy = triple.duplicate();
    auto& public_copy = dynamic_cast<PublicTripleMeasure&>(*copy);
    EXPECT_TRUE(public_copy.same_measure(triple));
    public_copy.set_value(9.0);
    public_copy.set_minimum(0.0);
    public_copy.set_unit_of_measure(1);
    EXPECT_TRUE(listeners.log.empty());
    EXPECT_EQ(triple.nominal_value(), 2.0);
}

// A public triple is a measure and a data object with one changed flag, which the sizing file reads
// through either.
TEST(PublicTripleMeasure, OneChangedFlagAsMeasureAndDataObject)
{
    PublicTripleMeasure triple;
    triple.make_triple();
    BusinessTerminal& data_object = triple;
    Retrievable& as_data_object = data_object;
    // Reached through either base, the Retrievable is one object, so one change flag serves both
    // views.
    Retrievable& as_measure = static_cast<Measure&>(triple);
    EXPECT_EQ(&as_data_object, &as_measure);
    triple.set_maximum(1.0);
    EXPECT_TRUE(data_object.some_change_since_retrieve());
    data_object.clear_change_flag();
    EXPECT_FALSE(triple.some_change_since_retrieve());
}

TEST(PublicTripleMeasure, UnitDataItemOfTheClassesKind)
{
    // The triple takes ownership of the unit dispatcher passed in and hands back that same object
    // as its unit data item.
    auto own = std::make_unique<PublicMeasureUnitDispatcher>();
    PublicMeasureUnitDispatcher* unit_item = own.get();
    PublicTripleMeasure triple(std::move(own));
    triple.make_triple();
    EXPECT_EQ(&triple.unit_of_measure_dispatcher(), unit_item);
}

// Converting through the factors writes minimum and maximum directly and the nominal through its
// setter: only the nominal's listeners hear, and while they do the maximum is not converted yet.
TEST(PublicTripleMeasure, FactorConversionOfAllThreeValues)
{
    TestPublicTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::kilograms);
    triple.set_maximum(3.0);
    triple.set_minimum(1.0);
    // Setting the minimum filled the null nominal. clear_nominal marks the source changed again,
    // so it needs a second mark_calculated.
    triple.mark_calculated();
    triple.clear_nominal();
    triple.mark_calculated();

    Log log;
    std::vector<double> seen;
    struct Watcher : Notifiable {
        TestPublicTripleWeight& triple;
        Log& log;
        std::vector<double>& seen;
        Watcher(TestPublicTripleWeight& t, Log& l, std::vector<double>& s)
            : triple(t)
            , log(l)
            , seen(s)
        {
            // Reads all three values at the moment the nominal's dispatcher fires, to show how far
            // the conversion has got.
            register_with(t.nominal_value_dispatcher());
        }
        void on_notification() override
        {
            log.push_back("nominal");
            seen = {triple.minimum_value(), triple.nominal_value(), triple.maximum_value()};
        }
    } watcher(triple, log, seen);
    NamedListener minimum("minimum", log, triple.minimum_value_dispatcher());
    NamedListener maximum("maximum", log, triple.maximum_value_dispatcher());
    NamedListener unit("unit", log, triple.unit_of_measure_dispatcher());

    triple.enable_conversion();
    triple.set_unit_of_measure(TestWeight::grams);
    // Minimum and maximum are written directly without notifying; only the nominal, through its
    // setter, and then the unit speak. While the nominal is heard, the minimum is already 1000 g,
    // the nominal is its converted null 0, and the maximum is still 3.
    EXPECT_EQ(log, (Log{"nominal", "unit"}));
    EXPECT_EQ(seen, (std::vector<double>{1000.0, 0.0, 3.0}));
    EXPECT_EQ(triple.minimum_value(), 1000.0);
    EXPECT_EQ(triple.maximum_value(), 3000.0);
    // The null nominal was converted too, and is no longer null.
    EXPECT_FALSE(triple.nominal_is_null());
    // The conversion ran the change hooks, which marked the calculation source changed.
    EXPECT_FALSE(triple.no_change_since_calculation());

    // Null minimum and maximum keep their flags.
    triple.clear_minimum();
    triple.clear_maximum();
    // The converted values of null entries stay hidden: both null flags remain set and the minimum
    // text is empty.
    triple.set_unit_of_measure(TestWeight::pounds);
    EXPECT_TRUE(triple.minimum_is_null());
    EXPECT_TRUE(triple.maximum_is_null());
    EXPECT_EQ(triple.minimum_text(), "");
}

TEST(TripleMeasure, FactorConversionThroughTheBaseUnit)
{
    TestTripleWeight triple;
    triple.make_triple();
    triple.set_unit_of_measure(TestWeight::pounds);
    set_all(triple, 1.0, 2.0, 3.0);
    // The triple is already full, so this minimum changes alone: 5, 2, 3 lb.
    triple.set_minimum(5.0);
    triple.enable_conversion();
    triple.set_unit_of_measure(TestWeight::kilograms);
    constexpr double lb = TestWeight::grams_per_pound;
    // Pounds reach kilograms through grams: multiply by grams_per_pound, then divide by 1000.
    EXPECT_EQ(triple.minimum_value(), 5.0 * lb / 1000.0);
    EXPECT_EQ(triple.nominal_value(), 2.0 * lb / 1000.0);
    EXPECT_EQ(triple.maximum_value(), 3.0 * lb / 1000.0);
    // Code 0 has no factor, so the change throws and the unit stays kilograms.
    EXPECT_THROW(triple.set_unit_of_measure(0), KorvandeError);
    EXPECT_EQ(triple.unit_of_measure(), TestWeight::kilograms);
}

TEST(CalculationSource, StartsChangedUntilTheFirstCalculation)
{
    // A new source counts as changed until mark_calculated is first called. Any later
    // mark_changed_since_calculation makes it changed again.
    CalculationSource source;
    EXPECT_FALSE(source.no_change_since_calculation());
    source.mark_calculated();
    EXPECT_TRUE(source.no_change_since_calculation());
    source.mark_changed_since_calculation();
    EXPECT_FALSE(source.no_change_since_calculation());
}

}  // namespace
}  // namespace korvande
