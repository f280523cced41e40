/*
 * Describes the eight pressure units in a row table: each row has the unit's name, its
 * abbreviation, how many psi make one unit, and its unit tags. The psi factors fill the inherited
 * conversion table. The gage or absolute reference is kept in a GageOption. When conversion is on,
 * changing the reference moves the value by one standard atmosphere in the current unit. That
 * amount is taken from a per-unit table, which is built once from one_atmosphere.
 */
#include "foundation/measures/pressure.h"

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/quantity_uom_list.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace korvande {

namespace {

// The reference tag ("absolute" or "gage") is added to the numerator tags below.
struct PressureUnit {
    std::string_view name;
    std::string_view abbreviation;
    double psi_per_unit;
    std::vector<int> numerator_tags;
    std::vector<int> denominator_tags;
};

// The factors are the program's own decimal constants, kept as written: 14.696 psi per
// atmosphere (not 14.6959), 0.0360833 per inch and 0.433 per foot of water. Stored sizings
// depend on them.
const PressureUnit& unit_row(int code)
{
    // Row k belongs to code smallest_unit_of_measure + k, so the row order must match the code
    // constants in the header, from psi = 1 through feet_of_water = 8.
    static const PressureUnit units[] = {
        {"pounds/square-inch", "psi", 1.0, {uom_tag::pound}, {uom_tag::square_inch}},
        {"atmospheres", "atm", 14.696, {uom_tag::atmosphere}, {}},
        {"bars", "bar", 14.5038, {uom_tag::bar}, {}},
        {"kg/square-cm", "kg/cm-sq", 14.223343, {uom_tag::kilogram}, {uom_tag::square_centimeter}},
        {"kiloPascals", "kPa", 0.145038, {uom_tag::kilo_pascal}, {}},
        {"Pascals", "Pa", 0.000145038, {uom_tag::pascal}, {}},
        {"inches of water", "in. water", 0.0360833, {uom_tag::inch, uom_tag::water}, {}},
        {"feet of water", "ft. water", 0.433, {uom_tag::foot, uom_tag::water}, {}},
    };
    // A code outside the range, such as 0 for a pressure without a unit, gets this empty row:
    // empty name and abbreviation, a factor of 0 and no tags.
    static const PressureUnit no_unit{};
    // For example, bars is code 3, which gives index 2, the third row.
    const int index = code - pressure_measure_constants::smallest_unit_of_measure;
    if (index < 0 || index >= static_cast<int>(std::size(units)))
        return no_unit;
    return units[index];
}

}  // namespace

void Pressure::make()
{
    MeasureWithAutomaticConversion::make();
    // The reference is reset after the base creation has already built the factor table, so a
    // newly made pressure always starts on the default option.
    secret_gage_option_ = GageOption();
}

void Pressure::make_with_value(double v, int unit)
{
    MeasureWithAutomaticConversion::make_with_value(v, unit);
    secret_gage_option_ = GageOption();
}

void Pressure::initialize_format()
{
    PluvFormatDouble& format = use_display_format();
    format.enable_trim();
    format.set_significant_digits(4);
}

void Pressure::set_up_conversion_factors()
{
    // psi has factor 1.0, which makes it the base unit that to_base_value and from_base_value
    // skip.
    for (int code = smallest_unit_of_measure(); code <= largest_unit_of_measure(); ++code)
        set_conversion_factor(code, unit_row(code).psi_per_unit);
}

std::unique_ptr<GageOption> Pressure::gage_option() const { return secret_gage_option_.read_only_copy(); }

bool Pressure::is_absolute() const { return secret_gage_option_.selected_option_text() == absolute_reference_text; }

// This relies on codes 3 to 6 (bars, kg/cm-sq, kPa, Pa) being consecutive.
bool Pressure::is_metric_unit() const { return unit_of_measure_ >= bars && unit_of_measure_ <= pascals; }

std::unique_ptr<Pressure> Pressure::one_atmosphere() const
{
    // A new pressure, not one of the sizing: expressing it in this unit changes nothing stored.
    const SizingModifiedFlag::Preserve unmodified;
    // The value starts as 1 in atmospheres. Conversion is switched on only for the change of unit,
    // so the value is converted with it: 1 atm becomes 14.696 psi, which in bars is 14.696 /
    // 14.5038 ≈ 1.01325. Conversion is switched off again before the pressure is returned.
    auto atmosphere = new_measure_with_value<Pressure>(1.0, atmospheres);
    if (unit_of_measure_ != atmospheres) {
        atmosphere->enable_conversion();
        atmosphere->set_unit_of_measure(unit_of_measure_);
        atmosphere->disable_conversion();
    }
    return atmosphere;
}

double Pressure::one_atmosphere_value() const
{
    constexpr int first = pressure_measure_constants::smallest_unit_of_measure;
    constexpr int last = pressure_measure_constants::largest_unit_of_measure;
    // The atmosphere depends on the unit alone: each unit's is taken once, from a pressure of
    // that unit, the way the calculation would take it every time.
    static const auto atmospheres_by_unit = [] {
        const SizingModifiedFlag::Preserve unmodified;
        std::array<double, last - first + 1> values{};
        for (int code = first; code <= last; ++code)
            values[static_cast<std::size_t>(code - first)]
                = new_measure_with_value<Pressure>(1.0, code)->one_atmosphere()->value();
        return values;
    }();
    // A unit outside the range gets no cached entry, so it is computed again on each call.
    if (unit_of_measure_ < first || unit_of_measure_ > last)
        return one_atmosphere()->value();
    return atmospheres_by_unit[static_cast<std::size_t>(unit_of_measure_ - first)];
}

double Pressure::value_for_reference(double v, std::string_view reference) const
{
    const double atmosphere = one_atmosphere_value();
    // For example, 20 psi with the gage reference text gives 20 − 14.696 = 5.304.
    return reference == gage_reference_text ? v - atmosphere : v + atmosphere;
}

void Pressure::set_gage_reference(std::string_view reference)
{
    // An unknown text returns before anything changes, so the hook does not run either.
    if (!is_reference_text(reference))
        return;
    // A value is converted only when it has a reference to move away from; the first selection
    // only labels it. The conversion must come before the new selection is made, because
    // value_for_reference decides the direction from the target text.
    if (conversion_enabled_ && reference != secret_gage_option_.selected_option_text()
        && secret_gage_option_.has_selection())
        convert_gage_reference(reference);
    secret_gage_option_.select_by_text(reference);
    // This hook also runs when the same reference is selected again.
    on_gage_change();
}

bool Pressure::is_reference_text(std::string_view reference)
{
    return GageOptionList::shared().has_option_text(reference);
}

void Pressure::convert_gage_reference(std::string_view reference)
{
    value_ = value_for_reference(value_, reference);
    on_value_change();
}

void Pressure::copy_gage_selection(const Pressure& other)
{
    secret_gage_option_.copy_selection(other.secret_gage_option_);
}

std::string Pressure::unit_text() const
{
    // Code 0 means no unit is set.
    if (unit_of_measure_ == 0)
        return {};
    return unit_abbreviation_text() + " " + secret_gage_option_.selected_option_text();
}

std::string Pressure::unit_name(int code) const { return std::string(unit_row(code).name); }

std::string Pressure::unit_abbreviation(int code) const { return std::string(unit_row(code).abbreviation); }

std::vector<int> Pressure::unit_numerator_tags() const
{
    // This copies the row's tags, so appending the reference tag does not change the shared table.
    // A pressure without a unit gets the empty row, so only the reference tag is returned.
    std::vector<int> tags = unit_row(unit_of_measure_).numerator_tags;
    tags.push_back(is_absolute() ? uom_tag::absolute : uom_tag::gage);
    return tags;
}

std::vector<int> Pressure::unit_denominator_tags() const { return unit_row(unit_of_measure_).denominator_tags; }

bool Pressure::same_measure(const Measure& other) const
{
    const auto* pressure = dynamic_cast<const Pressure*>(&other);
    // A measure of another kind gives a null pointer and returns false before the base comparison
    // is made.
    return pressure != nullptr && Measure::same_measure(other)
        && secret_gage_option_.same_selection(pressure->secret_gage_option_);
}

void Pressure::set_from(const Measure& other)
{
    const auto& pressure = same_kind<Pressure>(*this, other, "Pressure::set_from");
    // The base copy runs first. The reference selection is then copied without a hook, so
    // on_gage_change runs exactly once, at the end.
    Measure::set_from(other);
    copy_gage_selection(pressure);
    on_gage_change();
}

std::unique_ptr<Measure> Pressure::duplicate() const { return duplicate_from(new_measure<Pressure>()); }

}  // namespace korvande
