// Asking a measure something is no change of the sizing: the run's modified flag stays as it was,
// even where the answer is worked out on a converted copy.

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/density.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"

#include "foundation/measure_test_heirs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using test_heirs::EntryList;
using test_heirs::TestDistance;
using test_heirs::TestRate;
using test_heirs::TestWeight;

// One named check; the name is streamed into the failure message, so a raised flag points at the
// exact query. The action captures references or pointers into measures owned by the Pair list, so
// those measures must outlive every row.
struct Query {
    std::string name;
    std::function<void()> run;
};

// Two measures of one class in different units (where the class has units), so that every
// comparison and conversion has to convert.
struct Pair {
    // Prefix of each row name, so the failing measure class shows in the message.
    std::string kind;
    // Measure every query of a row is asked of.
    std::unique_ptr<Measure> measure;
    // Second measure of the same class, used as the other side of each comparison.
    std::unique_ptr<Measure> other;
    // Target unit for value_in_unit; the helpers pass the other measure's unit, so measures with
    // real units must convert.
    int other_unit;
};

// Builds a pair of plain measures of class T, v in unit and w in other_unit, and records
// other_unit as the conversion target.
template <class T>
Pair single(std::string kind, double v, int unit, double w, int other_unit)
{
    return {std::move(kind), new_measure_with_value<T>(v, unit), new_measure_with_value<T>(w, other_unit), other_unit};
}

// Builds a ratio measure; unit and denominator are set before the value so that the stored value
// ends up as v whatever the unit setters do.
std::unique_ptr<TestRate> rate(double v, int unit, int denominator)
{
    auto r = new_measure<TestRate>();
    r->set_unit_of_measure(unit);
    r->set_denominator_unit(denominator);
    r->set_value(v);
    return r;
}

// Builds a triple; the nominal value goes through set_value, between minimum and maximum, after
// the unit is set.
template <class T>
std::unique_ptr<T> triple(double minimum, double nominal, double maximum, int unit)
{
    // new_triple is used rather than new_measure, so the triple's own creation path runs.
    auto t = new_triple<T>();
    t->set_unit_of_measure(unit);
    t->set_minimum(minimum);
    t->set_value(nominal);
    t->set_maximum(maximum);
    return t;
}

// Pair of triples with bounds 1, 2, 3 and 4, 5, 6; classes without units are called with unit 0
// for both.
template <class T>
Pair triples(std::string kind, int unit, int other_unit)
{
    return {std::move(kind), triple<T>(1.0, 2.0, 3.0, unit), triple<T>(4.0, 5.0, 6.0, other_unit), other_unit};
}

// Appends every general query for one pair. The lambdas capture the pointed-to measures, not the
// Pair, so growth of the pair vector after this call would not move them.
void add_measure_queries(std::vector<Query>& rows, const Pair& pair)
{
    const Measure& m = *pair.measure;
    const Measure& o = *pair.other;
    const int unit = pair.other_unit;
    const std::string& kind = pair.kind;
    // Converts into the other measure's unit, the path most likely to go through a converted copy.
    rows.push_back({kind + " value_in_unit", [&m, unit] { (void)m.value_in_unit(unit); }});
    // Asks all three comparison forms, in both directions, so each may convert the other side.
    rows.push_back({kind + " ordering", [&m, &o] {
                        (void)m.is_less(o);
                        (void)(o < m);
                        (void)(m >= o);
                    }});
    // The duplicate is a temporary that lives until the end of the comparison; duplicating is
    // itself a query that must not raise the flag.
    rows.push_back({kind + " equality", [&m, &o] {
                        (void)m.same_measure(o);
                        (void)(m == *m.duplicate());
                    }});
    // divided_by returns a new measure; making it must not count as a change of the sizing.
    rows.push_back({kind + " divided_by", [&m] { (void)m.divided_by(4.0); }});
    rows.push_back({kind + " texts", [&m] {
                        (void)m.value_text();
                        (void)m.displayed_value_text();
                        (void)m.full_display_text();
                        (void)m.unit_text();
                        (void)m.unit_name_text();
                        (void)m.unit_abbreviation_text();
                    }});
    // The list is local, so filling it changes nothing outside the query.
    rows.push_back({kind + " unit list", [&m] {
                        EntryList list;
                        m.fill_unit_list(list);
                        (void)m.unit_list_position();
                        (void)m.unit_list_count();
                        (void)m.valid_unit_count();
                        (void)m.has_unit_abbreviation(m.unit_abbreviation_text());
                    }});
    rows.push_back({kind + " quantity", [&m] { (void)m.quantity(); }});
    // Triple-only queries are added just for measures whose dynamic class is a TripleMeasure; the
    // plain pointer is captured because the triple outlives the rows.
    if (const auto* t = dynamic_cast<const TripleMeasure*>(&m)) {
        rows.push_back({kind + " triple texts and quantities", [t] {
                            (void)t->minimum_text();
                            (void)t->maximum_text();
                            (void)t->displayed_minimum_text();
                            (void)t->displayed_maximum_text();
                            (void)t->minimum_quantity();
                            (void)t->maximum_quantity();
                        }});
    }
}

// Each query runs alone with the flag cleared first, so a query that raises it is caught by name
// and not hidden by an earlier one.
TEST(MeasureQueries, LeaveTheModifiedFlagCleared)
{
    std::vector<Pair> pairs;
    // Kilograms against pounds, so every comparison goes through a factor.
    pairs.push_back(single<TestWeight>("factor measure", 2.0, TestWeight::kilograms, 3.0, TestWeight::pounds));
    pairs.push_back(
        single<TestDistance>("restricted measure", 5.0, TestDistance::inches, 40.0, TestDistance::millimeters));
    // Ratio measures that differ in the numerator, and in the time unit only.
    pairs.push_back({"ratio measure", rate(2.0, TestRate::liters, TestRate::per_minute),
        rate(1.0, TestRate::cubic_meters, TestRate::per_minute), TestRate::cubic_meters});
    // Same numerator unit, half a litre a second against twenty litres a minute, so only the time
    // unit has to convert.
    pairs.push_back({"ratio measure per second", rate(0.5, TestRate::liters, TestRate::per_second),
        rate(20.0, TestRate::liters, TestRate::per_minute), TestRate::liters});
    pairs.push_back(single<Pressure>("pressure", 30.0, Pressure::psi, 2.0, Pressure::bars));
    pairs.push_back(single<Temperature>("temperature", 70.0, Temperature::fahrenheit, 20.0, Temperature::celsius));
    pairs.push_back(
        single<Density>("density", 62.4, Density::pounds_per_cubic_foot, 1.0, Density::grams_per_cubic_centimeter));
    pairs.push_back(single<Length>("length", 2.0, Length::inches, 50.0, Length::millimeters));
    // The area class takes its unit codes from Length.
    pairs.push_back(single<LengthSquared>("area", 3.0, Length::inches, 900.0, Length::millimeters));
    // Unitless triple classes get unit 0 on both sides.
    pairs.push_back(triples<TripleMeasure>("triple", 0, 0));
    pairs.push_back(triples<PublicTripleMeasure>("public triple", 0, 0));
    pairs.push_back(triples<TriplePressure>("pressure triple", Pressure::psi, Pressure::kilopascals));
    pairs.push_back(triples<TripleTemperature>("temperature triple", Temperature::fahrenheit, Temperature::celsius));
    pairs.push_back(
        triples<TripleDensity>("density triple", Density::kilograms_per_cubic_meter, Density::pounds_per_cubic_foot));
    pairs.push_back(triples<Viscosity>("viscosity", 0, 0));

    std::vector<Query> rows;
    for (const Pair& pair : pairs)
        add_measure_queries(rows, pair);

    // Pressure-only queries, run on a plain pressure and on a pressure triple, both seen through
    // const Pressure pointers.
    const auto pressure = new_measure_with_value<Pressure>(30.0, Pressure::kilopascals);
    const auto pressure_triple = triple<TriplePressure>(10.0, 20.0, 30.0, Pressure::bars);
    for (const Pressure* p :
        {static_cast<const Pressure*>(pressure.get()), static_cast<const Pressure*>(pressure_triple.get())}) {
        rows.push_back({"one_atmosphere", [p] { (void)p->one_atmosphere(); }});
        // Asks for both references, so the gage and the absolute path each run.
        rows.push_back({"value_for_reference", [p] {
                            (void)p->value_for_reference(5.0, "gage");
                            (void)p->value_for_reference(5.0, "abs");
                        }});
        rows.push_back({"reference queries", [p] {
                            (void)p->gage_option();
                            (void)p->is_absolute();
                            (void)p->is_metric_unit();
                        }});
    }
    // One measure each for the class-specific factories and ratio calls below; the lambdas capture
    // them by reference, and they live until the end of the test.
    const auto length = new_measure_with_value<Length>(2.0, Length::feet);
    const auto area = new_measure_with_value<LengthSquared>(2.0, Length::feet);
    const auto temperature = new_measure_with_value<Temperature>(70.0, Temperature::fahrenheit);
    const auto flow = rate(20.0, TestRate::liters, TestRate::per_minute);
    rows.push_back({"new_length_value", [&] { (void)length->new_length_value(2.0, Length::meters); }});
    rows.push_back({"new_length_squared_value", [&] { (void)area->new_length_squared_value(2.0, Length::meters); }});
    // Static factory that makes an area from a length; the length it is given must stay unchanged.
    rows.push_back({"make_circle_area", [&] { (void)LengthSquared::make_circle_area(*length); }});
    rows.push_back(
        {"new_temperature_value", [&] { (void)temperature->new_temperature_value(70.0, Temperature::kelvin); }});
    // Numerator and denominator conversions, texts and list on one flow of twenty litres a minute.
    rows.push_back({"ratio conversions and denominator", [&] {
                        (void)flow->converted_value(1.0, TestRate::cubic_meters);
                        (void)flow->converted_denominator_value(1.0, TestRate::per_hour);
                        (void)flow->denominator_name_text();
                        (void)flow->denominator_abbreviation_text();
                        (void)flow->denominator_list_position();
                        EntryList list;
                        flow->fill_denominator_list(list);
                    }});

    // The flag is shared state of the run, so it is cleared before each query and read straight
    // after it.
    for (const Query& query : rows) {
        SizingModifiedFlag::clear();
        query.run();
        EXPECT_FALSE(SizingModifiedFlag::is_raised()) << query.name;
    }
    // A query also leaves a raised flag raised.
    SizingModifiedFlag::raise();
    // Second pass with the flag raised: no query may lower it.
    for (const Query& query : rows)
        query.run();
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
    // Clears the shared flag so later tests in the same run start with it cleared.
    SizingModifiedFlag::clear();
}

}  // namespace
}  // namespace korvande
