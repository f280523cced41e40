/*
 * Areas in square units paired one to one with the length units, so every area conversion borrows
 * the length conversion. new_length_squared_value converts a side of 1 and squares the resulting
 * factor. convert_value_to_unit applies that factor when set_unit_of_measure changes the unit
 * while conversion is on. The tables below give each code's name and abbreviation.
 */
#include "foundation/measures/length_squared.h"

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"

#include <numbers>
#include <string_view>

namespace korvande {

namespace {

// Read through table_text at code minus 1; each table holds eight entries, one per code from 1 to
// 8.
constexpr std::string_view unit_names[] = {"square millimeters", "square centimeters", "square inches", "square feet",
    "square meters", "square yards", "square kilometers", "square miles"};
constexpr std::string_view unit_abbreviations[]
    = {"sq mm", "sq cm", "sq in", "sq ft", "sq m", "sq yd", "sq km", "sq mi"};

// A code pairs with a length unit exactly when it lies in the length range; because the pairing
// keeps the number, both functions below are the same test.
bool pairs_with_length(int code)
{
    return code >= length_measure_constants::smallest_unit_of_measure
        && code <= length_measure_constants::largest_unit_of_measure;
}

}  // namespace

std::unique_ptr<LengthSquared> LengthSquared::make_circle_area(const Length& radius)
{
    const double r = radius.value();
    return new_measure_with_value<LengthSquared>(
        r * r * std::numbers::pi, square_unit_of_length_unit(radius.unit_of_measure()));
}

int LengthSquared::square_unit_of_length_unit(int code) { return pairs_with_length(code) ? code : 0; }

int LengthSquared::length_unit_of_square_unit(int code) { return pairs_with_length(code) ? code : 0; }

double LengthSquared::new_length_squared_value(double v, int new_code) const
{
    const int old_length_unit = length_unit_of_square_unit(unit_of_measure_);
    const int new_length_unit = length_unit_of_square_unit(new_code);
    if (old_length_unit == 0 || new_length_unit == 0) {
        ErrorLogEntry entry("LENGTH_SQUARED", "new_length_squared_value", "Missing conversion rules");
        entry.add_integer_context("Old linear uom", old_length_unit);
        entry.add_integer_context("New linear uom", new_length_unit);
        ErrorLogEntry::show_internal_error_box();
        entry.record();
        return 0.0;
    }
    // A side of 1 in the old unit, converted: a working length, no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    const auto side = new_measure_with_value<Length>(1.0, old_length_unit);
    side->enable_conversion();
    side->set_unit_of_measure(new_length_unit);
    // Example: if the side of 1 reads 10 in the new unit, f is 10 and an area of 3 becomes 10 × 10
    // × 3 = 300.
    const double f = side->value();
    return (f * f) * v;
}

void LengthSquared::convert_value_to_unit(int new_code)
{
    value_ = new_length_squared_value(value_, new_code);
    on_value_change();
}

std::vector<int> LengthSquared::unit_numerator_tags() const
{
    // The area unit is its length unit taken twice, hence two equal tags; a length unit without a
    // tag gives none.
    const int tag = Length::length_tag(length_unit_of_square_unit(unit_of_measure_));
    if (tag == 0)
        return {};
    return {tag, tag};
}

std::string LengthSquared::unit_name(int code) const
{
    return table_text(unit_names, smallest_unit_of_measure(), code);
}

std::string LengthSquared::unit_abbreviation(int code) const
{
    return table_text(unit_abbreviations, smallest_unit_of_measure(), code);
}

std::unique_ptr<Measure> LengthSquared::duplicate() const { return duplicate_from(new_measure<LengthSquared>()); }

}  // namespace korvande
