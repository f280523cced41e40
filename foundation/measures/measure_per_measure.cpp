/*
 * Adds a denominator unit to the restricted measure, with its own setters, text lookup, drop-down
 * list and hook, mirroring those of the numerator unit. Both conversions delegate to the heir's
 * converted_value and converted_denominator_value, each called while the old code is still stored.
 * Equality, copying and ordering extend the restricted versions with the denominator.
 */
#include "foundation/measures/measure_per_measure.h"

#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void MeasurePerMeasure::make()
{
    RestrictedMeasure::make();
    // Assigned directly, so no mark and no denominator hook run during creation.
    denominator_unit_of_measure_ = default_denominator_unit();
}

std::string MeasurePerMeasure::denominator_unit_name(int) const { return {}; }

std::string MeasurePerMeasure::denominator_unit_abbreviation(int) const { return {}; }

void MeasurePerMeasure::set_denominator_unit(int code)
{
    // As with the numerator, nothing is converted from an invalid current denominator such as 0;
    // the number is only relabelled.
    if (conversion_enabled_ && code != denominator_unit_of_measure_
        && is_valid_denominator_unit(denominator_unit_of_measure_))
        convert_value_to_denominator_unit(code);
    denominator_unit_of_measure_ = code;
    mark_changed();
    on_denominator_change();
}

void MeasurePerMeasure::set_default_denominator_unit()
{
    denominator_unit_of_measure_ = default_denominator_unit();
    mark_changed();
    on_denominator_change();
}

void MeasurePerMeasure::set_denominator_from_abbreviation(std::string_view s)
{
    if (s.empty()) {
        set_default_denominator_unit();
        return;
    }
    if (const int code = denominator_with_abbreviation(s); code != 0)
        set_denominator_unit(code);
}

int MeasurePerMeasure::denominator_with_abbreviation(std::string_view s) const
{
    for (int code = smallest_denominator_unit(); code <= largest_denominator_unit(); ++code) {
        if (is_valid_denominator_unit(code) && denominator_unit_abbreviation(code) == s)
            return code;
    }
    return 0;
}

// Every code in the range is valid, which is why fill_denominator_list adds each code without a
// test.
bool MeasurePerMeasure::is_valid_denominator_unit(int code) const
{
    return code >= smallest_denominator_unit() && code <= largest_denominator_unit();
}

std::string MeasurePerMeasure::denominator_name_text() const
{
    return is_valid_denominator_unit(denominator_unit_of_measure_) ? denominator_unit_name(denominator_unit_of_measure_)
                                                                   : std::string();
}

std::string MeasurePerMeasure::denominator_abbreviation_text() const
{
    return is_valid_denominator_unit(denominator_unit_of_measure_)
        ? denominator_unit_abbreviation(denominator_unit_of_measure_)
        : std::string();
}

void MeasurePerMeasure::fill_denominator_list(DropDownList& list) const
{
    if (default_denominator_unit() == 0)
        list.add_string("");
    for (int code = smallest_denominator_unit(); code <= largest_denominator_unit(); ++code)
        list.add_string(denominator_unit_abbreviation(code));
}

int MeasurePerMeasure::denominator_list_position() const
{
    if (denominator_unit_of_measure_ == 0)
        return 0;
    // Counted like the unit list: the blank first entry moves every place by one.
    return denominator_unit_of_measure_ - smallest_denominator_unit() + 1 + (default_denominator_unit() == 0 ? 1 : 0);
}

bool MeasurePerMeasure::same_measure(const Measure& other) const
{
    // A measure of another class is simply unequal here, whereas set_from and is_less throw for
    // it.
    const auto* ratio = dynamic_cast<const MeasurePerMeasure*>(&other);
    return ratio != nullptr && RestrictedMeasure::same_measure(other)
        && denominator_unit_of_measure_ == ratio->denominator_unit_of_measure_;
}

void MeasurePerMeasure::set_from(const Measure& other)
{
    // The class check comes before any copying, so a mismatched other leaves this measure as it
    // was. The base copy runs the value and unit hooks before the denominator is set and its hook
    // runs.
    const auto& ratio = same_kind<MeasurePerMeasure>(*this, other, "MeasurePerMeasure::set_from");
    RestrictedMeasure::set_from(other);
    denominator_unit_of_measure_ = ratio.denominator_unit_of_measure_;
    on_denominator_change();
}

bool MeasurePerMeasure::is_less(const Measure& other) const
{
    const auto& ratio = same_kind<MeasurePerMeasure>(*this, other, "MeasurePerMeasure::is_less");
    // With the same numerator and denominator the raw values compare. Otherwise a missing
    // numerator ranks smallest, and that is tested before a missing denominator.
    if (unit_of_measure_ == ratio.unit_of_measure_
        && denominator_unit_of_measure_ == ratio.denominator_unit_of_measure_)
        return value_ < ratio.value_;
    if (unit_of_measure_ == 0)
        return true;
    if (ratio.unit_of_measure_ == 0)
        return false;
    if (denominator_unit_of_measure_ == 0)
        return true;
    if (ratio.denominator_unit_of_measure_ == 0)
        return false;
    // A working copy: converting it is no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    // The copy of other is converted in its numerator first, then its denominator, each through
    // its own conversion, so its value ends in this measure's units.
    const auto converted = ratio.duplicate();
    auto& converted_ratio = dynamic_cast<MeasurePerMeasure&>(*converted);
    converted_ratio.enable_conversion();
    converted_ratio.set_unit_of_measure(unit_of_measure_);
    converted_ratio.set_denominator_unit(denominator_unit_of_measure_);
    return value_ < converted_ratio.value();
}

void MeasurePerMeasure::convert_value_to_unit(int new_code)
{
    // Called from set_unit_of_measure before new_code is stored, so converted_value still reads
    // the old numerator from unit_of_measure_.
    value_ = converted_value(value_, new_code);
    on_value_change();
}

void MeasurePerMeasure::convert_value_to_denominator_unit(int new_code)
{
    value_ = converted_denominator_value(value_, new_code);
    on_value_change();
}

}  // namespace korvande
