/*
 * Describes the four density units in one table and answers Density's unit questions from it:
 * names, abbreviations, conversion factors and the numerator and denominator quantity tags. A code
 * with no row gives an empty name, abbreviation or tag list.
 */
#include "foundation/measures/density.h"

#include "foundation/measures/quantity_uom_list.h"

#include <string_view>

namespace korvande {

namespace {

struct DensityUnit {
    std::string_view name;
    std::string_view abbreviation;
    double grams_per_cubic_meter;
    int numerator_tag;
    int denominator_tag;
};

// Rows are in code order, and each factor is grams per cubic metre in one of that unit: code 2,
// grams per cubic centimetre, has 1000000.
constexpr DensityUnit units[] = {
    {"grams/cubic-meter", "g / cu-m", 1.0, uom_tag::gram, uom_tag::cubic_meter},
    {"grams/cubic-centimeter", "g / cu-cm", 1000000.0, uom_tag::gram, uom_tag::cubic_centimeter},
    {"kilograms/cubic-meter", "kg / cu-m", 1000.0, uom_tag::kilogram, uom_tag::cubic_meter},
    {"pounds/cubic-foot", "pounds / cu-ft", Density::grams_per_cubic_meter_per_pcf, uom_tag::pound,
        uom_tag::cubic_foot},
};

const DensityUnit* unit_of(int code)
{
    // Code 1 maps to row 0; a code below 1 gives a negative index and is refused like one past the
    // table.
    const int index = code - density_measure_constants::smallest_unit_of_measure;
    if (index < 0 || index >= static_cast<int>(std::size(units)))
        return nullptr;
    return &units[index];
}

}  // namespace

void Density::initialize_format()
{
    PluvFormatDouble& format = use_display_format();
    format.enable_trim();
    format.set_significant_digits(4);
}

void Density::set_up_conversion_factors()
{
    // Codes 1..4 each have a row, so the pointer is not null for them.
    for (int code = smallest_unit_of_measure(); code <= largest_unit_of_measure(); ++code)
        set_conversion_factor(code, unit_of(code)->grams_per_cubic_meter);
}

std::string Density::unit_name(int code) const
{
    const DensityUnit* unit = unit_of(code);
    return unit ? std::string(unit->name) : std::string();
}

std::string Density::unit_abbreviation(int code) const
{
    const DensityUnit* unit = unit_of(code);
    return unit ? std::string(unit->abbreviation) : std::string();
}

std::vector<int> Density::unit_numerator_tags() const
{
    // Uses the density's current unit, not a given code; a density with no unit yet gets no tags.
    const DensityUnit* unit = unit_of(unit_of_measure_);
    return unit ? std::vector<int>{unit->numerator_tag} : std::vector<int>{};
}

std::vector<int> Density::unit_denominator_tags() const
{
    const DensityUnit* unit = unit_of(unit_of_measure_);
    return unit ? std::vector<int>{unit->denominator_tag} : std::vector<int>{};
}

std::unique_ptr<Measure> Density::duplicate() const { return duplicate_from(new_measure<Density>()); }

}  // namespace korvande
