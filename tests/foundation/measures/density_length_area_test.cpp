/*
 * Tests Length, LengthSquared and Density. It checks conversion between every pair of units
 * against exact definitions, and bit-exact results that fix the order of the arithmetic. It also
 * checks unit lists, names and units texts, permitted range and exclusion, circle area, and the
 * internal-error path for a missing conversion rule.
 */
#include "foundation/measures/density.h"
#include "foundation/errors/error_log.h"
#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"

#include "foundation/measure_test_heirs.h"
#include "foundation/unit_conversion_cases.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::converted;

// Exact definitions: 1 in = 25.4 mm, 1 ft = 12 in, 1 yd = 36 in, 1 mi = 5280 ft.
constexpr double exact = 1e-12;

// Each list gives one quantity's value in every unit.
TEST(LengthConversion, EveryUnitToEveryOther)
{
    testing::expect_every_pair_converts<Length>("one mile",
        {{Length::millimeters, 1609344.0, exact}, {Length::centimeters, 160934.4, exact},
            {Length::inches, 63360.0, exact}, {Length::feet, 5280.0, exact}, {Length::meters, 1609.344, exact},
            {Length::yards, 1760.0, exact}, {Length::kilometers, 1.609344, exact}, {Length::miles, 1.0, exact}});
    testing::expect_every_pair_converts<Length>("one inch",
        {{Length::millimeters, 25.4, exact}, {Length::centimeters, 2.54, exact}, {Length::inches, 1.0, exact},
            {Length::feet, 1.0 / 12.0, exact}, {Length::meters, 0.0254, exact}, {Length::yards, 1.0 / 36.0, exact},
            {Length::kilometers, 0.0000254, exact}, {Length::miles, 1.0 / 63360.0, exact}});
}

// EXPECT_EQ pins the exact double, so these lines fix the conversion path. Feet go to inches
// (×12), then metres (×0.0254), then millimetres. Metres to feet goes through inches, using the
// decimal factors as written. Miles go through feet and inches. Another order of operations could
// change the last bit.
TEST(LengthConversion, WorkedValuesToTheLastBit)
{
    EXPECT_EQ(converted<Length>(1.0, Length::feet, Length::millimeters), (1.0 * 12.0) * 0.0254 * 1000.0);
    EXPECT_EQ(converted<Length>(1.0, Length::meters, Length::feet), (1.0 * 39.37007874015748) * 0.08333333333333333);
    EXPECT_EQ(converted<Length>(1.0, Length::miles, Length::kilometers), ((1.0 * 5280.0) * 12.0) * 0.0254 * 0.001);
}

// A new Length has unit 0, which lists as a blank first entry. The range millimetres to inches,
// less centimetres, leaves "mm" and "in". The default unit becomes millimetres, and "in" is at
// list position 2, so positions start at 1. The singular units text is "inch". The duplicate keeps
// the exclusion.
TEST(Length, UnitsAndRange)
{
    auto length = new_measure<Length>();
    EXPECT_EQ(length->unit_of_measure(), 0);
    test_heirs::EntryList all;
    length->fill_unit_list(all);
    EXPECT_EQ(all.entries, (std::vector<std::string>{"", "mm", "cm", "in", "ft", "m", "yd", "km", "mi"}));

    // The pipe's inside diameter: millimetres and inches.
    length->set_permitted_range(Length::millimeters, Length::inches);
    length->set_excluded_units({Length::centimeters});
    length->set_default_unit();
    EXPECT_EQ(length->unit_of_measure(), Length::millimeters);
    test_heirs::EntryList pipe;
    length->fill_unit_list(pipe);
    EXPECT_EQ(pipe.entries, (std::vector<std::string>{"mm", "in"}));
    length->set_unit_from_abbreviation("in");
    EXPECT_EQ(length->unit_list_position(), 2);
    EXPECT_EQ(length->unit_name_text(), "inches");
    EXPECT_EQ(length->quantity().units_text(), "inch");

    auto copy = length->duplicate();
    EXPECT_TRUE(copy->same_measure(*length));
    EXPECT_FALSE(copy->has_unit_abbreviation("cm"));
}

TEST(LengthSquaredConversion, EveryUnitToEveryOther)
{
    // Square codes 1 to 8 follow the length codes: square millimetres up to square miles.
    testing::expect_every_pair_converts<LengthSquared>("one square mile",
        {{1, 2589988110336.0, exact}, {2, 25899881103.36, exact}, {3, 4014489600.0, exact}, {4, 27878400.0, exact},
            {5, 2589988.110336, exact}, {6, 3097600.0, exact}, {7, 2.589988110336, exact}, {8, 1.0, exact}});
    testing::expect_every_pair_converts<LengthSquared>("one square inch",
        {{1, 645.16, exact}, {2, 6.4516, exact}, {3, 1.0, exact}, {4, 1.0 / 144.0, exact}, {5, 0.00064516, exact},
            {6, 1.0 / 1296.0, exact}, {7, 6.4516e-10, exact}, {8, 1.0 / 4014489600.0, exact}});
}

TEST(LengthSquaredConversion, GoesThroughALengthOfOne)
{
    // The side of 1 ft in inches, squared: 143.99999999999997, not 144.
    EXPECT_EQ(converted<LengthSquared>(1.0, 4, 3), 143.99999999999997);
}

TEST(LengthSquared, PairsWithTheLengthUnits)
{
    // Codes outside 1 to 8 (−1, 0, 9, 10) map to 0 in both directions; the codes inside map to
    // themselves.
    for (int code = -1; code <= 10; ++code) {
        const int paired = code >= 1 && code <= 8 ? code : 0;
        EXPECT_EQ(LengthSquared::square_unit_of_length_unit(code), paired) << code;
        EXPECT_EQ(LengthSquared::length_unit_of_square_unit(code), paired) << code;
    }
    auto area = new_measure<LengthSquared>();
    EXPECT_EQ(area->unit_of_measure(), 0);
    test_heirs::EntryList list;
    area->fill_unit_list(list);
    EXPECT_EQ(list.entries,
        (std::vector<std::string>{"", "sq mm", "sq cm", "sq in", "sq ft", "sq m", "sq yd", "sq km", "sq mi"}));
    area->set_unit_from_abbreviation("sq ft");
    EXPECT_EQ(area->unit_name_text(), "square feet");
    // The units text of an area names the length unit twice.
    EXPECT_EQ(area->quantity().units_text(), "foot foot");
}

// The area is π r² in the square of the radius's unit: 1 in gives π sq in, and 2 m gives 4π sq m.
// A radius with a value but no unit gives unit 0. A radius with no value gives 0, and the area is
// still not null.
TEST(LengthSquared, CircleArea)
{
    auto inch = new_measure_with_value<Length>(1.0, Length::inches);
    auto area = LengthSquared::make_circle_area(*inch);
    EXPECT_EQ(area->value(), std::numbers::pi);
    EXPECT_EQ(area->unit_abbreviation_text(), "sq in");
    EXPECT_FALSE(area->is_null());

    auto metres = new_measure_with_value<Length>(2.0, Length::meters);
    EXPECT_EQ(LengthSquared::make_circle_area(*metres)->value(), 2.0 * 2.0 * std::numbers::pi);

    // A radius without unit or value still gives an area: no unit, not null.
    auto bare = new_measure<Length>();
    bare->set_value(1.0);
    auto bare_area = LengthSquared::make_circle_area(*bare);
    EXPECT_EQ(bare_area->value(), std::numbers::pi);
    EXPECT_EQ(bare_area->unit_of_measure(), 0);
    auto null_area = LengthSquared::make_circle_area(*new_measure<Length>());
    EXPECT_FALSE(null_area->is_null());
    EXPECT_EQ(null_area->value(), 0.0);
}

// Keeps boxes and log hooks in one list so the test can check their order.
class BoxRecorder : public ErrorLogCallback {
public:
    std::vector<std::string> events;
    void show_error_log() override { events.push_back("log"); }
    void show_warning_box(const std::string& text, const std::string& caption) override
    {
        events.push_back("box " + caption + ": " + text);
    }
};

// A square code outside the table has no rule; unit texts never produce one, so this is a guard.
TEST(LengthSquared, MissingConversionIsReportedWithTheInternalErrorBox)
{
    // The log is shared, so it is reset before and after to leave this report as the only item.
    ErrorLog& log = ErrorLogEntry::shared_error_log();
    log.reset_for_testing();
    BoxRecorder application;
    log.set_callback_reference(&application);

    // Code 9 has no length unit, so length_unit_of_square_unit gives 0, which appears as "New
    // linear uom: 0". The result is 0.0. The box comes before the log hook.
    auto area = new_measure_with_value<LengthSquared>(5.0, 4);
    EXPECT_EQ(area->new_length_squared_value(5.0, 9), 0.0);
    EXPECT_EQ(application.events,
        (std::vector<std::string>{"box Error Message: Something in the software is incorrect at this point.", "log"}));
    ASSERT_EQ(log.count(), 1u);
    const ErrorLogEntry& entry = log.item(0);
    EXPECT_EQ(entry.class_name(), "LENGTH_SQUARED");
    EXPECT_EQ(entry.routine_name(), "new_length_squared_value");
    EXPECT_EQ(entry.description(), "Missing conversion rules");
    ASSERT_EQ(entry.context_count(), 2u);
    EXPECT_EQ(entry.context_list()[0]->display_text(), "Old linear uom: 4");
    EXPECT_EQ(entry.context_list()[1]->display_text(), "New linear uom: 0");
    log.reset_for_testing();
}

// Grams per cubic metre: 1 g/cm3 = 1 000 000, 1 kg/m3 = 1000, 1 lb/ft3 = 453.59237 g / 0.3048^3 m3
// = 16 018.463 g/m3. The program's pound factor is 16018.483628507833, 1.3 parts per million
// above.
TEST(DensityConversion, EveryUnitToEveryOther)
{
    // Only the pound entries get the looser tolerance, because of the offset in the program's
    // pound factor.
    constexpr double pound_tolerance = 2e-6;
    testing::expect_every_pair_converts<Density>("water at its densest",
        {{Density::grams_per_cubic_meter, 999972.0, exact}, {Density::grams_per_cubic_centimeter, 0.999972, exact},
            {Density::kilograms_per_cubic_meter, 999.972, exact},
            {Density::pounds_per_cubic_foot, 62.4262126, pound_tolerance}});
    testing::expect_every_pair_converts<Density>("one pound per cubic foot",
        {{Density::grams_per_cubic_meter, 16018.463374, exact},
            {Density::grams_per_cubic_centimeter, 0.016018463374, exact},
            {Density::kilograms_per_cubic_meter, 16.018463374, exact},
            {Density::pounds_per_cubic_foot, 1.0, pound_tolerance}});
}

// 1 lb/ft³ in kg/m³ is exactly the program's factor divided by 1000, and 1 g/cm³ is exactly
// 1,000,000 g/m³.
TEST(DensityConversion, KeepsTheProgramsPoundFactor)
{
    EXPECT_EQ(converted<Density>(1.0, Density::pounds_per_cubic_foot, Density::kilograms_per_cubic_meter),
        16018.483628507833 / 1000.0);
    EXPECT_EQ(converted<Density>(1.0, Density::grams_per_cubic_centimeter, Density::grams_per_cubic_meter), 1000000.0);
}

// A new Density has unit 0 and an empty units text. The list shows abbreviations after the blank
// for unit 0. Both value texts round to four significant digits: 1234.56 displays as "1,235." with
// a thousands comma and a trailing point, and 0.062428 as "0.06243".
TEST(Density, UnitsTagsAndTexts)
{
    auto density = new_measure<Density>();
    EXPECT_EQ(density->unit_of_measure(), 0);
    EXPECT_EQ(density->quantity().units_text(), "");
    test_heirs::EntryList list;
    density->fill_unit_list(list);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"", "g / cu-m", "g / cu-cm", "kg / cu-m", "pounds / cu-ft"}));

    // Both tables are indexed by unit − 1, since unit codes start at 1.
    const char* names[] = {"grams/cubic-meter", "grams/cubic-centimeter", "kilograms/cubic-meter", "pounds/cubic-foot"};
    const char* units_texts[]
        = {"gram / cubic meter", "gram / cubic centimeter", "kilogram / cubic meter", "pound / cubic foot"};
    for (int unit = 1; unit <= 4; ++unit) {
        density->set_unit_of_measure(unit);
        EXPECT_EQ(density->unit_name_text(), names[unit - 1]);
        EXPECT_EQ(density->quantity().units_text(), units_texts[unit - 1]);
    }
    density->set_value(1234.56);
    EXPECT_EQ(density->displayed_value_text(), "1,235.");
    density->set_value(0.062428);
    EXPECT_EQ(density->value_text(), "0.06243");
}

}  // namespace
}  // namespace korvande
