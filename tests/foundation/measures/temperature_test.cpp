/*
 * Tests for Temperature: conversion among Fahrenheit, Celsius, Kelvin and Rankine at fixed points
 * and on exact worked values, the conversion of a null value, the value and unit texts, the unit
 * list that offers only F and C, and the error log entry written when a unit code has no
 * conversion rule. Conversions go through the shared helpers converted and
 * expect_every_pair_converts. The TemperatureLog fixture clears the process-wide error log before
 * and after each of its tests, so its counts cover that test alone.
 */
#include "foundation/measures/temperature.h"

#include "foundation/errors/error_log.h"

#include "foundation/measure_test_heirs.h"
#include "foundation/unit_conversion_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::converted;

// Fixed points of the four scales: 0 K is -273.15 C; the Fahrenheit and Rankine degrees are
// 5/9 of the Celsius and Kelvin degrees; water freezes at 0 C = 32 F = 491.67 R.
TEST(TemperatureConversion, EveryScaleToEveryOtherAtFixedPoints)
{
    struct Point {
        const char* name;
        double fahrenheit, celsius, kelvin, rankine;
    };
    // Furnace row: 1000 F is (1000 - 32) x 5/9 = 4840/9 C, and in Rankine 1000 + 459.67 = 1459.67.
    const Point points[] = {
        {"absolute zero", -459.67, -273.15, 0.0, 0.0},
        {"minus forty", -40.0, -40.0, 233.15, 419.67},
        {"water freezes", 32.0, 0.0, 273.15, 491.67},
        {"room", 68.0, 20.0, 293.15, 527.67},
        {"water boils", 212.0, 100.0, 373.15, 671.67},
        {"furnace", 1000.0, 4840.0 / 9.0, 273.15 + 4840.0 / 9.0, 1459.67},
    };
    for (const Point& p : points) {
        // Every ordered pair of the four scales is checked at each point, within a tolerance of
        // 1e-9.
        testing::expect_every_pair_converts<Temperature>(p.name,
            {{Temperature::fahrenheit, p.fahrenheit, 0.0}, {Temperature::celsius, p.celsius, 0.0},
                {Temperature::kelvin, p.kelvin, 0.0}, {Temperature::rankine, p.rankine, 0.0}},
            1e-9);
    }
}

TEST(TemperatureConversion, WorkedValues)
{
    // These checks use exact equality, so they pin the exact arithmetic of each conversion and not
    // only its rounded result.
    EXPECT_EQ(converted<Temperature>(212.0, Temperature::fahrenheit, Temperature::celsius), 100.0);
    EXPECT_EQ(converted<Temperature>(100.0, Temperature::celsius, Temperature::fahrenheit), 212.0);
    EXPECT_EQ(converted<Temperature>(0.0, Temperature::celsius, Temperature::kelvin), 273.15);
    EXPECT_EQ(converted<Temperature>(491.67, Temperature::rankine, Temperature::fahrenheit), 32.0);
    // Through Celsius with the double nearest 5/9, multiplied: (0 - 32) x 0.5555555555555556.
    EXPECT_EQ(converted<Temperature>(0.0, Temperature::fahrenheit, Temperature::celsius), -17.77777777777778);
}

TEST(TemperatureConversion, NullValueIsConvertedAndStaysNull)
{
    // A new temperature is null and in Fahrenheit. Its stored 0 is still converted, as 0 F, to (0
    // - 32) x 5/9, about -17.78 C, but the null flag stays set and the displayed text stays empty.
    auto temperature = new_measure<Temperature>();
    temperature->enable_conversion();
    temperature->set_unit_of_measure(Temperature::celsius);
    EXPECT_TRUE(temperature->is_null());
    EXPECT_EQ(temperature->value(), (0.0 - 32.0) * 0.5555555555555556);
    EXPECT_EQ(temperature->displayed_value_text(), "");
}

TEST(Temperature, NewTemperatureAndItsTexts)
{
    auto temperature = new_measure<Temperature>();
    EXPECT_TRUE(temperature->is_null());
    EXPECT_EQ(temperature->unit_of_measure(), Temperature::fahrenheit);
    temperature->set_value(70.0);
    // Values show one decimal. The displayed text adds thousands separators while value_text does
    // not: 1234.56 becomes "1,234.6" and "1234.6".
    EXPECT_EQ(temperature->displayed_value_text(), "70.0");
    EXPECT_EQ(temperature->value_text(), "70.0");
    temperature->set_value(1234.56);
    EXPECT_EQ(temperature->displayed_value_text(), "1,234.6");
    EXPECT_EQ(temperature->value_text(), "1234.6");

    const char* names[] = {"degrees Fahrenheit", "degrees Celsius", "degrees Kelvin", "degrees Rankine"};
    const char* texts[] = {"degrees F", "degrees C", "degrees K", "degrees R"};
    const char* units_texts[] = {"degree Fahrenheit", "degree Celsius", "degree Kelvin", "degree Rankine"};
    // Codes 1 to 4 are Fahrenheit, Celsius, Kelvin and Rankine in that order, hence the index unit
    // - 1.
    for (int unit = 1; unit <= 4; ++unit) {
        temperature->set_unit_of_measure(unit);
        EXPECT_EQ(temperature->unit_name_text(), names[unit - 1]);
        EXPECT_EQ(temperature->unit_text(), texts[unit - 1]);
        EXPECT_EQ(temperature->quantity().units_text(), units_texts[unit - 1]);
    }
    // Code 0 has no unit, so the unit text and the quantity's units text are both empty.
    temperature->set_unit_of_measure(0);
    EXPECT_EQ(temperature->unit_text(), "");
    EXPECT_EQ(temperature->quantity().units_text(), "");
}

TEST(Temperature, UnitListOffersFahrenheitAndCelsiusOnly)
{
    auto unranged = new_measure<Temperature>();
    test_heirs::EntryList list;
    unranged->fill_unit_list(list);
    // Even without a range, only F and C are offered, yet unit_list_count still reports all 4
    // codes.
    EXPECT_EQ(list.entries, (std::vector<std::string>{"F", "C"}));
    EXPECT_EQ(unranged->unit_list_count(), 4);

    auto application = new_measure<Temperature>();
    // A range of 1 to 2 makes the count agree with the two offered entries. "C" then sits at
    // position 2.
    application->set_permitted_range(1, 2);
    EXPECT_EQ(application->unit_list_count(), 2);
    application->set_unit_from_abbreviation("C");
    EXPECT_EQ(application->unit_list_position(), 2);
    // Kelvin is outside the application's range: the unit stays.
    application->set_unit_from_abbreviation("K");
    EXPECT_EQ(application->unit_of_measure(), Temperature::celsius);
}

// The error log is shared by the whole process. SetUp clears it and permits duplicates so both
// similar reports are kept; TearDown clears it again so no entry reaches another test.
class TemperatureLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ErrorLogEntry::shared_error_log().reset_for_testing();
        ErrorLogEntry::shared_error_log().permit_duplicates();
    }
    void TearDown() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
};

// Only a code outside 1 to 4 lacks a rule, and unit texts never produce one; the guard still
// reports instead of inventing a number.
TEST_F(TemperatureLog, CodeWithoutRuleIsReported)
{
    // Code 0 is one of the codes with no rule.
    auto temperature = new_measure_with_value<Temperature>(50.0, 0);
    // No rule for the old code: taken as 0 degrees Celsius.
    EXPECT_EQ(temperature->new_temperature_value(50.0, Temperature::fahrenheit), 32.0);
    temperature->set_unit_of_measure(Temperature::celsius);
    // No rule for the new code: 0.
    EXPECT_EQ(temperature->new_temperature_value(50.0, 9), 0.0);

    // Exactly two reports: one for the old code 0 and one for the new code 9. Each names the
    // class, the routine and "Missing conversion", and carries one context item that gives the
    // code as text.
    const ErrorLog& log = ErrorLogEntry::shared_error_log();
    ASSERT_EQ(log.count(), 2u);
    const char* codes[] = {"0", "9"};
    for (std::size_t i = 0; i < log.count(); ++i) {
        const ErrorLogEntry& entry = log.item(i);
        EXPECT_EQ(entry.class_name(), "TEMPERATURE");
        EXPECT_EQ(entry.routine_name(), "new_temperature_value");
        EXPECT_EQ(entry.description(), "Missing conversion");
        ASSERT_EQ(entry.context_count(), 1u);
        EXPECT_EQ(entry.context_list()[0]->description(), "Unit of measure");
        EXPECT_EQ(entry.context_list()[0]->value_text(), codes[i]);
    }
    // new_temperature_value only returns a number, so the stored value is still 50.
    EXPECT_EQ(temperature->value(), 50.0);
}

}  // namespace
}  // namespace korvande
