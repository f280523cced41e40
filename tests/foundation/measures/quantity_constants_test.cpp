/*
 * Checks the shared conversion constants. Each accessor returns a Quantity whose value and unit
 * text are compared exactly, and repeated calls return the same object. Constants combined through
 * Quantity arithmetic agree with independently known conversions within a relative tolerance. A
 * last test shows that feet_cubed_per_cubic_foot changes a volume's unit tags but not its value.
 */
#include "foundation/measures/quantity_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvande {
namespace {

namespace qc = QuantityConstants;

// Holds the constant by reference. This relies on each accessor returning the same lasting object,
// as EachIsMadeOnce checks.
struct ConstantCase {
    const Quantity& constant;
    double value;
    const char* units;
};

// For example, liters_per_cubic_foot equals 1000 / 35.31466672, which gives 28.316846593193617
// (the same quotient quantity_test computes). Likewise, pounds_per_metric_ton is 2.2046223 × 1000.
TEST(QuantityConstants, ValuesAndUnits)
{
    // The program's own values, exactly; the derived ones are the double results of their
    // arithmetic.
    const ConstantCase cases[] = {
        {qc::minutes_per_hour(), 60, "minute / hour"},
        {qc::seconds_per_minute(), 60, "second / minute"},
        {qc::hours_per_day(), 24, "hour / day"},
        {qc::inches_per_foot(), 12, "inch / foot"},
        {qc::feet_per_meter(), 3.28084, "foot / meter"},
        {qc::centimeters_per_inch(), 2.54, "centimeter / inch"},
        {qc::millimeters_per_centimeter(), 10, "millimeter / centimeter"},
        {qc::cubic_feet_per_cubic_meter(), 35.31466672, "cubic foot / cubic meter"},
        {qc::liters_per_cubic_meter(), 1000, "liter / cubic meter"},
        {qc::cubic_centimeters_per_liter(), 1000, "cubic centimeter / liter"},
        {qc::us_gallons_per_cubic_foot(), 7.48055, "US gallon / cubic foot"},
        {qc::cubic_feet_per_barrel_of_liquid(), 4.211, "cubic foot / barrel of liquid"},
        {qc::cubic_feet_per_barrel_of_petroleum(), 5.6145, "cubic foot / barrel of petroleum"},
        {qc::pounds_per_kilogram(), 2.2046223, "pound / kilogram"},
        {qc::kilograms_per_metric_ton(), 1000, "kilogram / metric ton"},
        {qc::pounds_per_ton(), 2000, "pound / ton"},
        {qc::grams_per_pound(), 453.59237, "gram / pound"},
        {qc::feet_cubed_per_cubic_foot(), 1.0, "foot foot foot / cubic foot"},
        {qc::psi_per_bar(), 14.5038, "pound / bar square inch"},
        {qc::one(), 1.0, ""},
        {qc::seconds_per_hour(), 3600, "second / hour"},
        {qc::seconds_per_day(), 86400, "second / day"},
        {qc::millimeters_per_inch(), 25.4, "millimeter / inch"},
        {qc::liters_per_cubic_foot(), 28.316846593193617, "liter / cubic foot"},
        {qc::cubic_centimeters_per_cubic_foot(), 28316.846593193615, "cubic centimeter / cubic foot"},
        {qc::pounds_per_metric_ton(), 2204.6223, "pound / metric ton"},
    };
    for (const auto& c : cases) {
        // The unit text in the failure message names the case that failed.
        EXPECT_EQ(c.constant.value(), c.value) << c.units;
        EXPECT_EQ(c.constant.units_text(), c.units);
    }
    // These two tags are used directly by Quantity::make in VolumeUnitsChangeOnly.
    EXPECT_EQ(qc::cubic_foot_tag, 10);
    EXPECT_EQ(qc::cubic_meter_tag, 12);
}

TEST(QuantityConstants, EachIsMadeOnce)
{
    // Comparing addresses checks that each accessor builds its object once and returns it on every
    // call.
    EXPECT_EQ(&qc::seconds_per_day(), &qc::seconds_per_day());
    EXPECT_EQ(&qc::psi_per_bar(), &qc::psi_per_bar());
    EXPECT_EQ(&qc::one(), &qc::one());
}

struct ConversionCase {
    const char* what;
    // Held by value, since the arithmetic results are temporaries.
    Quantity computed;
    double known;  // published value
    double tolerance;  // relative, from the digits the program's constant carries
    const char* units;
};

TEST(QuantityConstants, AgreeWithPublishedConversions)
{
    // Known values: exact definitions (international inch and pound, US gallon of 231 in3, US
    // barrels of 31.5 and 42 gallons) and NIST SP 811 (1 psi = 6.894757 kPa, 1 bar = 14.50377 psi).
    const ConversionCase cases[] = {
        {"1 psi in kPa", qc::psi_per_bar().reciprocal().scaled_by(100.0), 6.894757, 1e-5, "bar square inch / pound"},
        {"1 bar in psi", qc::psi_per_bar(), 14.503774, 1e-5, "pound / bar square inch"},
        {"1 m in ft", qc::feet_per_meter(), 1 / 0.3048, 1e-6, "foot / meter"},
        {"1 in in mm", qc::millimeters_per_inch(), 25.4, 1e-15, "millimeter / inch"},
        {"1 m3 in ft3", qc::cubic_feet_per_cubic_meter(), std::pow(1 / 0.3048, 3), 1e-9, "cubic foot / cubic meter"},
        {"1 ft3 in L", qc::liters_per_cubic_foot(), 28.316846592, 1e-9, "liter / cubic foot"},
        {"1 ft3 in US gal", qc::us_gallons_per_cubic_foot(), 1728.0 / 231.0, 1e-5, "US gallon / cubic foot"},
        {"1 m3 in US gal", qc::us_gallons_per_cubic_foot().times(qc::cubic_feet_per_cubic_meter()), 264.172052, 1e-5,
            "US gallon / cubic meter"},
        {"1 US gal in L", qc::liters_per_cubic_foot().divided_by(qc::us_gallons_per_cubic_foot()), 3.785411784, 1e-5,
            "liter / US gallon"},
        {"1 bbl (liquid) in ft3", qc::cubic_feet_per_barrel_of_liquid(), 31.5 * 231.0 / 1728.0, 1e-4,
            "cubic foot / barrel of liquid"},
        {"1 bbl (petroleum) in ft3", qc::cubic_feet_per_barrel_of_petroleum(), 42.0 * 231.0 / 1728.0, 1e-4,
            "cubic foot / barrel of petroleum"},
        {"1 kg in lb", qc::pounds_per_kilogram(), 1 / 0.45359237, 1e-6, "pound / kilogram"},
        {"1 lb in g", qc::grams_per_pound(), 453.59237, 1e-15, "gram / pound"},
        {"1 t in lb", qc::pounds_per_metric_ton(), 1000 / 0.45359237, 1e-6, "pound / metric ton"},
        {"1 ft3/s in US gal/min", qc::us_gallons_per_cubic_foot().times(qc::seconds_per_minute()), 448.831169, 1e-5,
            "second US gallon / cubic foot minute"},
        {"1 ft3 in cm3", qc::cubic_centimeters_per_cubic_foot(), 28316.846592, 1e-9, "cubic centimeter / cubic foot"},
        {"1 day in s", qc::seconds_per_day(), 86400, 0, "second / day"},
    };
    for (const auto& c : cases) {
        // The tolerance is multiplied by the known value, making it relative. For example, 1e-5 of
        // 264.172052 allows about 0.0026.
        EXPECT_NEAR(c.computed.value(), c.known, c.tolerance * c.known) << c.what;
        EXPECT_EQ(c.computed.units_text(), c.units) << c.what;
    }
}

TEST(QuantityConstants, VolumeUnitsChangeOnly)
{
    // A denominator tag of 0 adds no unit, so the text is just "cubic foot".
    const Quantity volume = Quantity::make(2.5, qc::cubic_foot_tag, 0);
    // The constant's cubic-foot denominator cancels the volume's cubic foot. Because the
    // constant's value is 1.0, the value stays 2.5.
    const Quantity as_lengths = volume.times(qc::feet_cubed_per_cubic_foot());
    EXPECT_EQ(as_lengths.value(), 2.5);
    EXPECT_EQ(as_lengths.units_text(), "foot foot foot");
    // Dividing cancels the three feet against the constant's numerator and leaves its cubic foot.
    const Quantity back = as_lengths.divided_by(qc::feet_cubed_per_cubic_foot());
    EXPECT_EQ(back.units_text(), "cubic foot");
    EXPECT_EQ(back.value(), 2.5);
}

}  // namespace
}  // namespace korvande
