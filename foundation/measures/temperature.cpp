/*
 * Converts temperatures between four scales by going through Celsius: celsius_of brings a value
 * into Celsius from its code, celsius_in takes it out to the target, and new_temperature_value
 * chains the two, logging any code neither knows. convert_value_to_unit applies that chain to the
 * stored value while unit_of_measure_ still holds the old code. The other members map codes 1 to 4
 * to texts, unit tags and the unit list.
 */
#include "foundation/measures/temperature.h"

#include "foundation/errors/error_log.h"
#include "foundation/measures/quantity_uom_list.h"

#include <optional>
#include <string_view>

namespace korvande {

namespace {

constexpr std::string_view unit_names[]
    = {"degrees Fahrenheit", "degrees Celsius", "degrees Kelvin", "degrees Rankine"};
constexpr std::string_view unit_abbreviations[] = {"F", "C", "K", "R"};

// The double nearest to 5/9, multiplied rather than dividing by 1.8: stored values depend on it.
constexpr double five_ninths = 0.5555555555555556;

void report_missing_conversion(int code)
{
    ErrorLogEntry entry("TEMPERATURE", "new_temperature_value", "Missing conversion");
    entry.add_string_context("Unit of measure", std::to_string(code));
    entry.record();
}

// For example, 212 F gives (212 - 32) * five_ninths = 100, and 491.67 R gives 0.
std::optional<double> celsius_of(double v, int code)
{
    switch (code) {
    case Temperature::fahrenheit:
        return (v - 32.0) * five_ninths;
    case Temperature::celsius:
        return v;
    case Temperature::kelvin:
        return v - 273.15;
    case Temperature::rankine:
        return (v - 491.67) * five_ninths;
    default:
        return std::nullopt;
    }
}

// In the other direction, 100 C gives 212 F and 373.15 K. This step multiplies by 1.8 rather than
// dividing by five_ninths.
std::optional<double> celsius_in(double c, int code)
{
    switch (code) {
    case Temperature::fahrenheit:
        return c * 1.8 + 32.0;
    case Temperature::celsius:
        return c;
    case Temperature::kelvin:
        return c + 273.15;
    case Temperature::rankine:
        return c * 1.8 + 491.67;
    default:
        return std::nullopt;
    }
}

}  // namespace

double Temperature::new_temperature_value(double v, int new_code) const
{
    const std::optional<double> c = celsius_of(v, unit_of_measure_);
    if (!c)
        report_missing_conversion(unit_of_measure_);
    // A failed first step still runs the second step on 0 degrees Celsius, so an unknown old code
    // with new code kelvin returns 273.15.
    const std::optional<double> result = celsius_in(c.value_or(0.0), new_code);
    if (!result)
        report_missing_conversion(new_code);
    return result.value_or(0.0);
}

void Temperature::convert_value_to_unit(int new_code)
{
    // Reads unit_of_measure_ as the source, so this must run before the unit code is switched. The
    // value hook fires afterwards.
    value_ = new_temperature_value(value_, new_code);
    on_value_change();
}

void Temperature::initialize_format()
{
    PluvFormatDouble& format = use_display_format();
    format.enable_trim();
    format.disable_significant_digits();
    format.set_decimals(1);
}

std::string Temperature::unit_text() const
{
    // Code 0 means no unit and gives an empty text rather than "degrees ".
    if (unit_of_measure_ == 0)
        return {};
    return "degrees " + unit_abbreviation_text();
}

std::string Temperature::unit_name(int code) const { return table_text(unit_names, smallest_unit_of_measure(), code); }

std::string Temperature::unit_abbreviation(int code) const
{
    return table_text(unit_abbreviations, smallest_unit_of_measure(), code);
}

std::vector<int> Temperature::unit_numerator_tags() const
{
    switch (unit_of_measure_) {
    case fahrenheit:
        return {uom_tag::degree_fahrenheit};
    case celsius:
        return {uom_tag::degree_celsius};
    case kelvin:
        return {uom_tag::degree_kelvin};
    case rankine:
        return {uom_tag::degree_rankine};
    default:
        return {};
    }
}

void Temperature::fill_unit_list(DropDownList& list) const
{
    if (default_unit_of_measure() == 0)
        list.add_string(std::string());
    // Kelvin and Rankine are never listed, even when they are valid.
    for (const int code : {fahrenheit, celsius}) {
        if (is_valid_unit(code))
            list.add_string(unit_abbreviation(code));
    }
}

std::unique_ptr<Measure> Temperature::duplicate() const { return duplicate_from(new_measure<Temperature>()); }

}  // namespace korvande
