/*
 * Converts lengths between eight units through metres: meters_of takes a value in one unit to
 * metres, meters_in takes metres to another unit, and new_length_value chains the two starting
 * from the length's current unit. convert_value_to_unit stores the result and then signals the
 * change. Names and abbreviations come from two tables in code order, and length_tag gives each
 * unit's quantity tag.
 */
#include "foundation/measures/length.h"

#include "foundation/measures/quantity_uom_list.h"

#include <string_view>

namespace korvande {

namespace {

constexpr std::string_view unit_names[]
    = {"millimeters", "centimeters", "inches", "feet", "meters", "yards", "kilometers", "miles"};
constexpr std::string_view unit_abbreviations[] = {"mm", "cm", "in", "ft", "m", "yd", "km", "mi"};

// Each step multiplies by these decimal constants in the order written; the results are the
// stored numbers, so the order of the products matters to the last bit.
double meters_of(double v, int code)
{
    switch (code) {
    case Length::millimeters:
        return v * 0.001;
    case Length::centimeters:
        return v * 0.01;
    case Length::inches:
        return v * 0.0254;
    case Length::feet:
        // Feet, yards and miles go through inches first; for example 2 ft is 2 * 12 = 24 in, and
        // 24 * 0.0254 = 0.6096 m.
        return (v * 12.0) * 0.0254;
    case Length::meters:
        return v;
    case Length::yards:
        return (v * 36.0) * 0.0254;
    case Length::kilometers:
        return v * 1000.0;
    case Length::miles:
        return ((v * 5280.0) * 12.0) * 0.0254;
    default:
        return v;
    }
}

double meters_in(double m, int code)
{
    // The reciprocal of 0.0254, so it matches the inch step of meters_of.
    constexpr double inches_per_meter = 39.37007874015748;
    switch (code) {
    case Length::millimeters:
        return m * 1000.0;
    case Length::centimeters:
        return m * 100.0;
    case Length::inches:
        return m * inches_per_meter;
    case Length::feet:
        // The multipliers are 1/12, 1/36 and 1/5280, so feet, yards and miles are reached through
        // inches and, for miles, feet.
        return (m * inches_per_meter) * 0.08333333333333333;
    case Length::meters:
        return m;
    case Length::yards:
        return (m * inches_per_meter) * 0.027777777777777776;
    case Length::kilometers:
        return m * 0.001;
    case Length::miles:
        return ((m * inches_per_meter) * 0.08333333333333333) * 0.0001893939393939394;
    default:
        return m;
    }
}

}  // namespace

double Length::new_length_value(double v, int new_code) const
{
    // For example 1000 mm to inches: 1000 * 0.001 = 1 m, and 1 * 39.37007874015748 gives about
    // 39.37 in.
    return meters_in(meters_of(v, unit_of_measure_), new_code);
}

void Length::convert_value_to_unit(int new_code)
{
    // new_length_value reads unit_of_measure_ as the old unit, so it must still hold the old code
    // here.
    value_ = new_length_value(value_, new_code);
    on_value_change();
}

int Length::length_tag(int code)
{
    switch (code) {
    case millimeters:
        return uom_tag::millimeter;
    case centimeters:
        return uom_tag::centimeter;
    case inches:
        return uom_tag::inch;
    case feet:
        return uom_tag::foot;
    case meters:
        return uom_tag::meter;
    case yards:
        return uom_tag::yard;
    case kilometers:
        return uom_tag::kilometer;
    case miles:
        return uom_tag::mile;
    default:
        // 0 means no tag; unit_numerator_tags turns it into an empty list.
        return 0;
    }
}

std::vector<int> Length::unit_numerator_tags() const
{
    if (const int tag = length_tag(unit_of_measure_); tag != 0)
        return {tag};
    return {};
}

std::string Length::unit_name(int code) const { return table_text(unit_names, smallest_unit_of_measure(), code); }

std::string Length::unit_abbreviation(int code) const
{
    return table_text(unit_abbreviations, smallest_unit_of_measure(), code);
}

std::unique_ptr<Measure> Length::duplicate() const { return duplicate_from(new_measure<Length>()); }

}  // namespace korvande
