/*
 * Tests FlowRate and TripleFlowRate on their own, without a CustomerApplication. flow_in and
 * triple build measures with conversion off, so units are only labels until enable_conversion is
 * called; after that, a unit or time-unit change converts the values. Tables check the unit codes
 * and their texts, conversions within one family and between time units, the errors when a
 * conversion needs a fluid or a pipe, and the per-second factor from unit_quantity. The triple
 * tests add the filling of missing values, notifications through the per-value dispatchers, the
 * calculated flag and copying.
 */
#include "sizing/application/flow_rate.h"
#include "sizing/application/triple_flow_rate.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/quantity_uom_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using F = FlowRate;

std::unique_ptr<FlowRate> flow_in(int unit, int time_unit, double v)
{
    // Conversion is off on a new measure, so these settings only label the value.
    auto flow = new_measure<FlowRate>();
    flow->set_unit_of_measure(unit);
    flow->set_denominator_unit(time_unit);
    flow->set_value(v);
    return flow;
}

TEST(FlowRate, NewFlowRateIsActualCubicFeetPerMinute)
{
    const auto flow = new_measure<FlowRate>();
    // A new flow rate has no value and no application.
    EXPECT_TRUE(flow->is_null());
    EXPECT_EQ(flow->unit_of_measure(), F::actual_cubic_feet);
    EXPECT_EQ(flow->denominator_unit_of_measure(), F::minute);
    EXPECT_EQ(flow->unit_text(), "act cu-ft / min");
    EXPECT_EQ(flow->unit_name_text(), "actual cubic feet");
    EXPECT_EQ(flow->denominator_name_text(), "minute");
    // 17 numerator units, with codes 1 to 17 as in the table below.
    EXPECT_EQ(flow->unit_list_count(), 17);
    EXPECT_EQ(flow->customer_application(), nullptr);
}

TEST(FlowRate, UnitTable)
{
    struct Row {
        int code;
        const char* name;
        const char* abbreviation;
        const char* singular;
        int flow_type;
        int measure_type;
    };
    // Codes 1 to 9 have measure type 4 and codes 10 to 17 type 5. Flow type 1 covers the mass
    // units together with the standard and normal volumes, 2 the actual volumes and 3 the lengths.
    const Row rows[] = {
        {1, "pounds", "pounds", "pound", 1, 4},
        {2, "tons", "tons", "ton", 1, 4},
        {3, "standard cubic feet", "std cu-ft", "std cu-ft", 1, 4},
        {4, "US gallons", "US gal", "US gal", 2, 4},
        {5, "actual cubic feet", "act cu-ft", "act cu-ft", 2, 4},
        {6, "barrels of US petroleum", "bbl US pet", "bbl US pet", 2, 4},
        {7, "barrels of US liquid", "bbl US liq", "bbl US liq", 2, 4},
        {8, "feet", "feet", "foot", 3, 4},
        {9, "inches", "inches", "inch", 3, 4},
        {10, "kilograms", "kg", "kg", 1, 5},
        {11, "grams", "g", "g", 1, 5},
        {12, "metric tons", "met. tons", "met. ton", 1, 5},
        {13, "normal cubic meters", "nor cu-m", "nor cu-m", 1, 5},
        {14, "actual cubic meters", "act cu-m", "act cu-m", 2, 5},
        {15, "liters", "liters", "liter", 2, 5},
        {16, "cubic centimeters", "cc", "cc", 2, 5},
        {17, "meters", "meters", "meter", 3, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        auto flow = new_measure<FlowRate>();
        // Each row is looked up by its abbreviation, which must give back the row's code.
        flow->set_unit_from_abbreviation(r.abbreviation);
        EXPECT_EQ(flow->unit_of_measure(), r.code);
        EXPECT_EQ(flow->unit_name_text(), r.name);
        EXPECT_EQ(flow->numerator_singular_text(), r.singular);
        EXPECT_EQ(flow->flow_type(), r.flow_type);
        EXPECT_EQ(flow->numerator_measure_type(), r.measure_type);
    }
    const char* times[][2] = {{"second", "sec"}, {"minute", "min"}, {"hour", "hr"}, {"day", "day"}};
    auto flow = new_measure<FlowRate>();
    // Time-unit codes run without gaps from F::second to F::day, so code - F::second indexes the
    // four pairs.
    for (int code = F::second; code <= F::day; ++code) {
        EXPECT_EQ(flow->denominator_unit_name(code), times[code - F::second][0]);
        EXPECT_EQ(flow->denominator_unit_abbreviation(code), times[code - F::second][1]);
    }
}

TEST(FlowRate, UnitTextAndTags)
{
    const auto kg_per_hour = flow_in(F::kilograms, F::hour, 1.0);
    EXPECT_EQ(kg_per_hour->unit_text(), "kg / hr");
    // Tags name the unit on each side of the flow, here kilogram and hour.
    EXPECT_EQ(kg_per_hour->numerator_tags(), std::vector<int>{uom_tag::kilogram});
    EXPECT_EQ(kg_per_hour->denominator_tags(), std::vector<int>{uom_tag::hour});

    const auto feet_per_second = flow_in(F::feet, F::second, 1.0);
    EXPECT_EQ(feet_per_second->unit_text(), "feet / sec");
    // A length flow is a length of pipe cross section per unit of time.
    EXPECT_EQ(feet_per_second->quantity().units_text(), "foot pipe cross section / second");

    auto no_unit = new_measure<FlowRate>();
    // Code 0 is no unit: empty texts, flow type 0 and no tags.
    no_unit->set_unit_of_measure(0);
    EXPECT_EQ(no_unit->unit_text(), "");
    EXPECT_EQ(no_unit->numerator_singular_text(), "");
    EXPECT_EQ(no_unit->flow_type(), 0);
    EXPECT_TRUE(no_unit->numerator_tags().empty());
}

// Conversions within a family, worked out by hand through grams or cubic centimetres with
// G = 1000 / 2.2046223 grams per pound and C = 1000 / 35.31466672 x 1000 cubic centimetres per
// cubic foot.
TEST(FlowRate, ConvertsWithinAFamilyBothWays)
{
    struct Case {
        int from;
        int to;
        double expected;  // for 1 unit
    };
    // Each pair stays within one family, masses with masses and actual volumes with actual
    // volumes. Results are compared exactly, so any change to a factor or to the order of
    // operations shows up here.
    const Case cases[] = {
        {F::pounds, F::kilograms, 0.45359243621912015},
        {F::kilograms, F::pounds, 2.2046223},
        {F::pounds, F::grams, 453.59243621912015},
        {F::grams, F::pounds, 0.0022046223},
        {F::tons, F::pounds, 2000.0},
        {F::pounds, F::tons, 0.0005},
        {F::metric_tons, F::kilograms, 1000.0},
        {F::metric_tons, F::tons, 1.10231115},
        {F::us_gallons, F::actual_cubic_feet, 0.1336805462721843},
        {F::actual_cubic_feet, F::us_gallons, 7.480519999999999},
        {F::barrels_of_petroleum, F::actual_cubic_feet, 5.6145},
        {F::barrels_of_liquid, F::actual_cubic_feet, 4.211},
        {F::actual_cubic_feet, F::actual_cubic_meters, 0.028316846593193615},
        {F::actual_cubic_meters, F::actual_cubic_feet, 35.314666720000005},
        {F::actual_cubic_meters, F::liters, 1000.0},
        {F::cubic_centimeters, F::liters, 0.001},
        {F::liters, F::us_gallons, 0.2641720706922944},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto flow = flow_in(c.from, F::minute, 1.0);
        // converted_value only computes a number; the measure keeps its unit.
        EXPECT_EQ(flow->converted_value(1.0, c.to), c.expected);
        EXPECT_EQ(flow->unit_of_measure(), c.from);
        // With conversion on, set_unit_of_measure converts the stored value as well.
        flow->enable_conversion();
        flow->set_unit_of_measure(c.to);
        EXPECT_EQ(flow->value(), c.expected);
        EXPECT_EQ(flow->unit_of_measure(), c.to);
    }
}

TEST(FlowRate, ConvertsBetweenTimeUnitsBothWays)
{
    struct Case {
        int from;
        int to;
        double value;
        double expected;
    };
    // Values are quantities per time unit, so a longer unit gives a larger number: 2 per minute is
    // 120 per hour.
    const Case cases[] = {
        {F::minute, F::hour, 2.0, 120.0},
        {F::hour, F::minute, 120.0, 2.0},
        {F::minute, F::second, 60.0, 1.0},
        {F::second, F::minute, 1.0, 60.0},
        {F::day, F::second, 86400.0, 1.0},
        {F::second, F::day, 1.0, 86400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto flow = flow_in(F::pounds, c.from, c.value);
        // converted_denominator_value computes without changing the measure.
        EXPECT_EQ(flow->converted_denominator_value(c.value, c.to), c.expected);
        flow->enable_conversion();
        flow->set_denominator_unit(c.to);
        EXPECT_EQ(flow->value(), c.expected);
        // A time-unit change leaves the numerator unit as it was.
        EXPECT_EQ(flow->unit_of_measure(), F::pounds);
    }
}

TEST(FlowRate, UnitChoiceWithoutConversionRelabels)
{
    auto flow = flow_in(F::pounds, F::hour, 12.5);
    // Conversion is not enabled, so 12.5 pounds per hour becomes 12.5 kg per minute.
    flow->set_unit_from_abbreviation("kg");
    flow->set_denominator_from_abbreviation("min");
    EXPECT_EQ(flow->value(), 12.5);
    EXPECT_EQ(flow->unit_text(), "kg / min");
}

TEST(FlowRate, UnitTextsNoUnitHasLeaveTheUnits)
{
    auto flow = flow_in(F::kilograms, F::hour, 3.0);
    flow->enable_conversion();
    // Lookups need the exact abbreviation. An upper-case form, a full name and an unknown text
    // each leave the unit unchanged.
    for (const char* text : {"KG", "kilograms", "furlongs"})
        flow->set_unit_from_abbreviation(text);
    // Time units work the same way: "hour" is a name, and "HR" has the wrong case.
    for (const char* text : {"hour", "HR", "fortnight"})
        flow->set_denominator_from_abbreviation(text);
    EXPECT_EQ(flow->unit_text(), "kg / hr");
    // No unit changed, so the value stays 3 even with conversion on.
    EXPECT_EQ(flow->value(), 3.0);
}

TEST(FlowRate, ConversionAcrossKindsNeedsAnApplication)
{
    struct Case {
        int from;
        int to;
    };
    // Each pair crosses kinds, for example mass or standard volume to actual volume, or length to
    // volume. These need a fluid's density or a pipe's area.
    const Case cases[] = {
        {F::pounds, F::actual_cubic_feet},
        {F::actual_cubic_feet, F::pounds},
        {F::standard_cubic_feet, F::pounds},
        {F::kilograms, F::normal_cubic_meters},
        {F::feet, F::actual_cubic_feet},
        {F::liters, F::meters},
        {F::actual_cubic_feet, F::inches},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        auto flow = flow_in(c.from, F::minute, 7.0);
        // The query and the converting unit change both throw KorvandeError.
        EXPECT_THROW(flow->converted_value(7.0, c.to), KorvandeError);
        flow->enable_conversion();
        EXPECT_THROW(flow->set_unit_of_measure(c.to), KorvandeError);
        // After the failure the unit and the value are unchanged.
        EXPECT_EQ(flow->unit_of_measure(), c.from);
        EXPECT_EQ(flow->value(), 7.0);
    }
}

TEST(FlowRate, ConversionToACodeOutsideTheTableIsAProgramError)
{
    const auto flow = flow_in(F::pounds, F::minute, 1.0);
    // 0 and 18 lie outside the numerator codes 1 to 17.
    EXPECT_THROW(flow->converted_value(1.0, 0), KorvandeError);
    EXPECT_THROW(flow->converted_value(1.0, 18), KorvandeError);
    // Neither 17 nor 22 is a time-unit code.
    EXPECT_THROW(flow->converted_denominator_value(1.0, 17), KorvandeError);
    EXPECT_THROW(flow->converted_denominator_value(1.0, 22), KorvandeError);
}

TEST(FlowRate, UnitQuantityGivesPerSecondInEnglishBaseUnits)
{
    struct Case {
        int unit;
        int time_unit;
        double value;
        const char* units;
    };
    // Each value is the factor to pounds, cubic feet or feet per second, and the units text is
    // what is left to cancel. For example, kg per hour gives 2.2046223 pounds per kilogram over
    // 3600 seconds per hour.
    const Case cases[] = {
        {F::pounds, F::second, 1.0, ""},
        {F::pounds, F::minute, 1.0 / 60, "minute / second"},
        {F::kilograms, F::hour, 2.2046223 / 3600, "hour pound / kilogram second"},
        {F::actual_cubic_meters, F::day, 35.31466672 / 86400, "cubic foot day / cubic meter second"},
        {F::inches, F::second, 1.0 / 12, "foot / inch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const auto flow = flow_in(c.unit, c.time_unit, 1.0);
        const Quantity q = flow->unit_quantity();
        EXPECT_DOUBLE_EQ(q.value(), c.value);
        EXPECT_EQ(q.units_text(), c.units);
    }
    // Applied to the flow's own quantity, the units cancel down to a flow per second.
    const auto kg_per_hour = flow_in(F::kilograms, F::hour, 3600.0);
    // 3600 kg/hr times 2.2046223 / 3600 gives 2.2046223 pounds per second.
    const Quantity per_second = kg_per_hour->quantity().times(kg_per_hour->unit_quantity());
    EXPECT_DOUBLE_EQ(per_second.value(), 2.2046223);
    EXPECT_EQ(per_second.units_text(), "pound / second");
}

TEST(FlowRate, DuplicateIsIndependentAndUnbound)
{
    auto flow = flow_in(F::liters, F::hour, 4.0);
    // The standard and normal units are excluded, as they are for a liquid.
    flow->set_excluded_units({F::standard_cubic_feet, F::normal_cubic_meters});
    const auto copy = flow->duplicate();
    EXPECT_TRUE(copy->same_measure(*flow));
    const auto& copy_flow = dynamic_cast<const FlowRate&>(*copy);
    // The duplicate has no application.
    EXPECT_EQ(copy_flow.customer_application(), nullptr);
    EXPECT_EQ(copy_flow.unit_text(), "liters / hr");
    // The exclusions are copied with the units.
    EXPECT_FALSE(copy_flow.is_valid_unit(F::standard_cubic_feet));
    flow->set_value(5.0);
    // Later changes to the original do not reach the duplicate.
    EXPECT_EQ(copy->value(), 4.0);
}

TEST(FlowRate, ExcludedUnitHasNoFlowType)
{
    auto flow = flow_in(F::standard_cubic_feet, F::minute, 1.0);
    flow->set_excluded_units({F::standard_cubic_feet, F::normal_cubic_meters});
    // Once its own unit is excluded, the flow rate reports flow type 0 and measure type 0, the
    // same as having no unit.
    EXPECT_EQ(flow->flow_type(), 0);
    EXPECT_EQ(flow->numerator_measure_type(), 0);
    EXPECT_FALSE(flow->has_unit_abbreviation("std cu-ft"));
    EXPECT_FALSE(flow->has_unit_abbreviation("nor cu-m"));
    // 17 units less the two excluded ones.
    EXPECT_EQ(flow->unit_list_count(), 15);
}

// The triple.

std::unique_ptr<TripleFlowRate> triple(double minimum, double nominal, double maximum)
{
    auto t = new_triple<TripleFlowRate>();
    t->set_value(nominal);
    t->set_maximum(maximum);
    t->set_minimum(minimum);
    return t;
}

TEST(TripleFlowRate, NewTripleIsEmptyInActualCubicFeetPerMinute)
{
    const auto t = new_triple<TripleFlowRate>();
    EXPECT_TRUE(t->minimum_is_null());
    EXPECT_TRUE(t->nominal_is_null());
    EXPECT_TRUE(t->maximum_is_null());
    EXPECT_EQ(t->unit_text(), "act cu-ft / min");
    EXPECT_EQ(t->secret_density_switch(), TripleFlowRate::nominal_density);
    // A new triple counts as changed since calculation.
    EXPECT_FALSE(t->no_change_since_calculation());
}

TEST(TripleFlowRate, FillMissingValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double minimum, nominal, maximum;
        double filled_minimum, filled_nominal, filled_maximum;
    };
    // Zero and NaN both count as missing. A missing minimum or maximum takes the nominal; a
    // missing nominal takes the maximum, or the minimum if the maximum is missing too; if all
    // three are missing each becomes 1. So 10, 0, 100 fills the nominal with 100, and 0, 50, 100
    // fills the minimum with 50.
    const Case cases[] = {
        {0, 0, 100, 100, 100, 100},
        {0, 50, 100, 50, 50, 100},
        {10, 0, 100, 10, 100, 100},
        {10, 0, 0, 10, 10, 10},
        {0, 0, 0, 1, 1, 1},
        {nan, 50, nan, 50, 50, 50},
        {nan, nan, nan, 1, 1, 1},
        {20, 30, 40, 20, 30, 40},
        {0, 30, 0, 30, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " " + std::to_string(c.nominal) + " " + std::to_string(c.maximum));
        auto t = triple(c.minimum, c.nominal, c.maximum);
        t->fill_missing_values();
        EXPECT_EQ(t->minimum_value(), c.filled_minimum);
        EXPECT_EQ(t->nominal_value(), c.filled_nominal);
        EXPECT_EQ(t->maximum_value(), c.filled_maximum);
    }
}

TEST(TripleFlowRate, FillMissingValuesOfAnEmptyTriple)
{
    auto t = new_triple<TripleFlowRate>();
    t->fill_missing_values();
    EXPECT_EQ(t->minimum_value(), 1.0);
    EXPECT_EQ(t->nominal_value(), 1.0);
    EXPECT_EQ(t->maximum_value(), 1.0);
    // Filling clears the null state as well as setting the values.
    EXPECT_FALSE(t->nominal_is_null());
    EXPECT_FALSE(t->maximum_is_null());

    auto maximum_only = new_triple<TripleFlowRate>();
    maximum_only->set_maximum(100.0);
    maximum_only->fill_missing_values();
    // With only a maximum, the nominal takes the maximum and the minimum then takes the nominal.
    EXPECT_EQ(maximum_only->minimum_value(), 100.0);
    EXPECT_EQ(maximum_only->nominal_value(), 100.0);
}

TEST(TripleFlowRate, TimeUnitChangeConvertsAllThreeValues)
{
    auto t = triple(120.0, 600.0, 3000.0);
    // Set as a label while conversion is off: 120, 600 and 3000 per hour.
    t->set_denominator_unit(F::hour);
    t->enable_conversion();
    // Per hour to per minute divides by 60: 120 to 2, 600 to 10, 3000 to 50.
    t->set_denominator_unit(F::minute);
    EXPECT_EQ(t->minimum_value(), 2.0);
    EXPECT_EQ(t->nominal_value(), 10.0);
    EXPECT_EQ(t->maximum_value(), 50.0);
    EXPECT_EQ(t->secret_density_switch(), TripleFlowRate::nominal_density);
    // Converting back multiplies by 60 and returns the exact values.
    t->set_denominator_unit(F::hour);
    EXPECT_EQ(t->minimum_value(), 120.0);
    EXPECT_EQ(t->nominal_value(), 600.0);
    EXPECT_EQ(t->maximum_value(), 3000.0);
}

TEST(TripleFlowRate, UnitChangeWithinAFamilyConvertsAllThreeValues)
{
    auto t = triple(1.0, 2.0, 4.0);
    t->set_unit_of_measure(F::pounds);
    t->enable_conversion();
    // Each value is multiplied by 0.45359243621912015 kilograms per pound.
    t->set_unit_of_measure(F::kilograms);
    EXPECT_EQ(t->minimum_value(), 0.45359243621912015);
    EXPECT_EQ(t->nominal_value(), 2 * 0.45359243621912015);
    EXPECT_EQ(t->maximum_value(), 4 * 0.45359243621912015);
    EXPECT_EQ(t->secret_density_switch(), TripleFlowRate::nominal_density);
}

TEST(TripleFlowRate, FailedConversionLeavesTheSwitchAtRest)
{
    auto t = triple(1.0, 2.0, 4.0);
    t->set_unit_of_measure(F::pounds);
    t->enable_conversion();
    // Pounds to actual cubic feet needs a fluid, so the unbound triple throws.
    EXPECT_THROW(t->set_unit_of_measure(F::actual_cubic_feet), KorvandeError);
    // After the throw the switch rests at nominal_density and the unit is unchanged.
    EXPECT_EQ(t->secret_density_switch(), TripleFlowRate::nominal_density);
    EXPECT_EQ(t->unit_of_measure(), F::pounds);
}

class Counter : public Notifiable {
public:
    // Counts the notifications received.
    void on_notification() override { ++count; }
    int count = 0;
};

TEST(TripleFlowRate, ChangesNotifyTheirDataItemAndNeedANewCalculation)
{
    auto t = triple(1.0, 2.0, 4.0);
    // One counter for each data item: minimum, nominal, maximum, unit and time unit.
    Counter minimum, nominal, maximum, unit, denominator;
    minimum.register_with(t->minimum_value_dispatcher());
    nominal.register_with(t->nominal_value_dispatcher());
    maximum.register_with(t->maximum_value_dispatcher());
    unit.register_with(t->unit_of_measure_dispatcher());
    denominator.register_with(t->denominator_dispatcher());

    // Each change follows mark_calculated, so the cleared flag shows that one change alone
    // requires a new calculation.
    t->mark_calculated();
    // Without conversion, a time-unit change notifies the time-unit dispatcher once.
    t->set_denominator_unit(F::hour);
    EXPECT_EQ(denominator.count, 1);
    EXPECT_FALSE(t->no_change_since_calculation());

    t->mark_calculated();
    t->set_unit_of_measure(F::liters);
    EXPECT_EQ(unit.count, 1);
    EXPECT_FALSE(t->no_change_since_calculation());

    struct Step {
        void (*change)(TripleFlowRate&);
        Counter* counter;
    };
    const Step steps[] = {
        {[](TripleFlowRate& x) { x.set_minimum(0.5); }, &minimum},
        {[](TripleFlowRate& x) { x.set_value(3.0); }, &nominal},
        {[](TripleFlowRate& x) { x.set_maximum(5.0); }, &maximum},
    };
    // Each setter notifies its own value's dispatcher once.
    for (const Step& s : steps) {
        t->mark_calculated();
        const int before = s.counter->count;
        s.change(*t);
        EXPECT_EQ(s.counter->count, before + 1);
        EXPECT_FALSE(t->no_change_since_calculation());
    }

    // Converting the time unit announces all three values, the time unit last.
    minimum.count = nominal.count = maximum.count = denominator.count = 0;
    // With conversion on, the time-unit change converts every value and notifies each of the four
    // dispatchers once.
    t->enable_conversion();
    t->set_denominator_unit(F::minute);
    EXPECT_EQ(minimum.count, 1);
    EXPECT_EQ(nominal.count, 1);
    EXPECT_EQ(maximum.count, 1);
    EXPECT_EQ(denominator.count, 1);
}

TEST(TripleFlowRate, CopyAndDuplicateAreIndependent)
{
    auto source = triple(1.0, 2.0, 4.0);
    source->set_unit_of_measure(F::kilograms);
    source->set_denominator_unit(F::hour);
    source->set_excluded_units({F::standard_cubic_feet, F::normal_cubic_meters});
    // The maximum is cleared so the copy has to carry a null value.
    source->clear_maximum();

    auto copy = new_triple<TripleFlowRate>();
    // copy_from takes the values, the units, the null maximum and the exclusions.
    copy->copy_from(*source);
    EXPECT_TRUE(copy->same_measure(*source));
    EXPECT_EQ(copy->unit_text(), "kg / hr");
    EXPECT_TRUE(copy->maximum_is_null());
    EXPECT_FALSE(copy->is_valid_unit(F::normal_cubic_meters));

    const auto duplicate = source->duplicate();
    const auto& duplicate_triple = dynamic_cast<const TripleFlowRate&>(*duplicate);
    EXPECT_TRUE(duplicate_triple.same_measure(*source));
    // The duplicate has no application.
    EXPECT_EQ(duplicate_triple.customer_application(), nullptr);

    source->set_minimum(9.0);
    source->set_denominator_unit(F::day);
    // Neither the copy nor the duplicate sees later changes to the source.
    EXPECT_EQ(copy->minimum_value(), 1.0);
    EXPECT_EQ(duplicate_triple.minimum_value(), 1.0);
    EXPECT_FALSE(copy->same_measure(*source));

    // The time unit counts for equality, and so does the maximum.
    auto other = new_triple<TripleFlowRate>();
    // other is copied from copy again before each single change, so each check isolates one
    // difference.
    other->copy_from(*copy);
    other->set_denominator_unit(F::minute);
    EXPECT_FALSE(other->same_measure(*copy));
    other->copy_from(*copy);
    other->set_maximum(4.0);
    EXPECT_FALSE(other->same_measure(*copy));
}

}  // namespace
}  // namespace korvande
