/*
 * Shared behaviour of every measure: two-phase creation, and setters that mark the measure changed
 * and then run the value or unit hook. It also covers unit lookup by text, the unit drop-down
 * list, and one formatter switched lazily between its storage and display forms. A value changes
 * unit only through convert_value_to_unit, which set_unit_of_measure calls only while conversion
 * is enabled. value_in_unit, is_less and divided_by work on duplicates inside a
 * SizingModifiedFlag::Preserve scope.
 */
#include "foundation/measures/measure.h"

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/text/formatted_double.h"

#include <limits>
#include <typeinfo>

namespace korvande {

// Division by zero in divided_by and conversions must give IEEE infinities and NaN.
static_assert(std::numeric_limits<double>::is_iec559);

void Measure::make()
{
    // A null measure still holds 0, so quantity() and the comparisons, which ignore the flag, see
    // 0.
    value_ = 0.0;
    unit_of_measure_ = default_unit_of_measure();
    is_null_ = true;
    finish_creation();
}

void Measure::make_with_value(double v, int unit)
{
    value_ = v;
    unit_of_measure_ = unit;
    is_null_ = false;
    finish_creation();
}

void Measure::finish_creation()
{
    conversion_enabled_ = false;
    // A new formatter starts in the display form.
    format_manager_ = PluvFormatDouble();
    in_display_format_ = true;
    initialize_format();
}

void Measure::set_value(double v)
{
    value_ = v;
    is_null_ = false;
    mark_changed();
    on_value_change();
}

void Measure::clear_value()
{
    value_ = 0.0;
    is_null_ = true;
    mark_changed();
    on_value_change();
}

void Measure::set_value_from_text(std::string_view s)
{
    FormattedDouble reader;
    reader.set_from_text(s);
    value_ = reader.value();
    is_null_ = false;
    mark_changed();
    on_value_change();
}

void Measure::set_unit_of_measure(int code)
{
    // From an invalid old unit, such as 0, the number is kept and only relabelled. The conversion
    // runs before the store, so convert_value_to_unit still finds the old code in
    // unit_of_measure_.
    if (conversion_enabled_ && code != unit_of_measure_ && is_valid_unit(unit_of_measure_))
        convert_value_to_unit(code);
    unit_of_measure_ = code;
    mark_changed();
    on_unit_change();
}

void Measure::set_default_unit()
{
    unit_of_measure_ = default_unit_of_measure();
    mark_changed();
    on_unit_change();
}

void Measure::set_unit_from_name(std::string_view s) { set_unit_from_text(s, false); }

void Measure::set_unit_from_abbreviation(std::string_view s) { set_unit_from_text(s, true); }

void Measure::set_unit_from_text(std::string_view s, bool by_abbreviation)
{
    if (s.empty()) {
        set_default_unit();
        return;
    }
    if (const int code = unit_with_text(s, by_abbreviation); code != 0)
        set_unit_of_measure(code);
}

int Measure::unit_with_text(std::string_view s, bool by_abbreviation) const
{
    for (int code = smallest_unit_of_measure(); code <= largest_unit_of_measure(); ++code) {
        if (is_valid_unit(code) && (by_abbreviation ? unit_abbreviation(code) : unit_name(code)) == s)
            return code;
    }
    return 0;
}

void Measure::reset()
{
    clear_value();
    set_default_unit();
}

void Measure::set_from(const Measure& other)
{
    value_ = other.value_;
    is_null_ = other.is_null_;
    unit_of_measure_ = other.unit_of_measure_;
    // The conversion mode travels with the value, so a duplicate of a converting measure converts
    // too.
    conversion_enabled_ = other.conversion_enabled_;
    mark_changed();
    on_value_change();
    on_unit_change();
}

PluvFormatDouble& Measure::use_storage_format() const
{
    // Only a real switch touches the formatter; repeated calls in one form leave its settings as
    // they are.
    if (in_display_format_) {
        format_manager_.disable_thousands_separator();
        in_display_format_ = false;
    }
    return format_manager_;
}

PluvFormatDouble& Measure::use_display_format() const
{
    if (!in_display_format_) {
        format_manager_.enable_thousands_separator();
        in_display_format_ = true;
    }
    return format_manager_;
}

std::string Measure::value_text() const { return is_null_ ? std::string() : storage_text(value_); }

std::string Measure::displayed_value_text() const { return is_null_ ? std::string() : display_text(value_); }

std::string Measure::full_display_text() const
{
    if (is_null_)
        return {};
    std::string text = displayed_value_text();
    if (unit_of_measure_ != 0)
        text += " " + unit_name_text();
    return text;
}

bool Measure::is_valid_value_text(std::string_view s) { return FormattedDouble().is_valid_text(s); }

namespace {

bool in_class_range(const Measure& m, int code)
{
    return code >= m.smallest_unit_of_measure() && code <= m.largest_unit_of_measure();
}

}  // namespace

std::string Measure::unit_name_text() const
{
    // The range test keeps unit_name from being asked for a code outside the class's table, such
    // as a code that make_with_value stored unchecked.
    return unit_of_measure_ != 0 && in_class_range(*this, unit_of_measure_) ? unit_name(unit_of_measure_)
                                                                            : std::string();
}

std::string Measure::unit_abbreviation_text() const
{
    return unit_of_measure_ != 0 && in_class_range(*this, unit_of_measure_) ? unit_abbreviation(unit_of_measure_)
                                                                            : std::string();
}

std::string Measure::unit_text() const { return unit_abbreviation_text(); }

std::string Measure::unit_name(int) const { return {}; }

std::string Measure::unit_abbreviation(int) const { return {}; }

bool Measure::is_valid_unit(int code) const { return in_class_range(*this, code); }

bool Measure::has_unit_abbreviation(std::string_view s) const
{
    if (s.empty())
        return default_unit_of_measure() == 0;
    return unit_with_text(s, true) != 0;
}

int Measure::valid_unit_count() const
{
    int count = 0;
    for (int code = smallest_unit_of_measure(); code <= largest_unit_of_measure(); ++code) {
        if (is_valid_unit(code))
            ++count;
    }
    return count;
}

// Example: three valid codes and default unit 0 give 3 + 1 = 4 entries, the blank one included.
int Measure::unit_list_count() const { return valid_unit_count() + (default_unit_of_measure() == 0 ? 1 : 0); }

int Measure::unit_list_position() const
{
    if (unit_of_measure_ < 1)
        return 0;
    // The blank first entry counts too, or a list with one would select the entry before the unit.
    int position = default_unit_of_measure() == 0 ? 1 : 0;
    // Counts the valid codes up to and including the current one. Example: default 0, valid codes
    // 1 to 3, unit 2: the count starts at 1, then codes 1 and 2 bring it to 3, the third list
    // entry.
    for (int code = smallest_unit_of_measure(); code <= unit_of_measure_ && code <= largest_unit_of_measure(); ++code) {
        if (is_valid_unit(code))
            ++position;
    }
    return position;
}

void Measure::fill_unit_list(DropDownList& list) const
{
    // The blank entry goes first so that the positions from unit_list_position line up with the
    // entries added below.
    if (default_unit_of_measure() == 0)
        list.add_string("");
    for (int code = smallest_unit_of_measure(); code <= largest_unit_of_measure(); ++code) {
        if (is_valid_unit(code))
            list.add_string(unit_abbreviation(code));
    }
}

void Measure::convert_value_to_unit(int) { }

double Measure::value_in_unit(int code) const
{
    // The same code makes no duplicate. Otherwise the duplicate converts only from a valid unit,
    // so from unit 0 the number comes back unchanged.
    if (code == unit_of_measure_)
        return value_;
    // The converted copy is a working copy: what its setters do is no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    const auto converted = duplicate();
    converted->enable_conversion();
    converted->set_unit_of_measure(code);
    return converted->value_;
}

std::unique_ptr<Measure> Measure::divided_by(double d) const
{
    const SizingModifiedFlag::Preserve unmodified;
    auto result = duplicate();
    // set_value makes the result non-null even when this measure is null, and runs the result's
    // value hook.
    result->set_value(value_ / d);
    return result;
}

Quantity Measure::quantity() const
{
    return Quantity::make_from_arrays(value_, unit_numerator_tags(), unit_denominator_tags());
}

bool Measure::same_measure(const Measure& other) const
{
    // Exact double comparison; since the conversion mode is part of equality, equal values with
    // different modes are unequal.
    return value_ == other.value_ && is_null_ == other.is_null_ && unit_of_measure_ == other.unit_of_measure_
        && conversion_enabled_ == other.conversion_enabled_;
}

bool Measure::is_less(const Measure& other) const
{
    if (unit_of_measure_ == other.unit_of_measure_)
        return value_ < other.value_;
    if (unit_of_measure_ == 0)
        return true;
    if (other.unit_of_measure_ == 0)
        return false;
    // Example: 2 in unit A against 5 in unit B: other is re-expressed in A through value_in_unit,
    // and 2 is compared with that number.
    return value_ < other.value_in_unit(unit_of_measure_);
}

std::unique_ptr<Measure> Measure::duplicate_from(std::unique_ptr<Measure> fresh) const
{
    const Measure& made = *fresh;
    // The check runs before any copying, so a fresh object of the wrong class is never set.
    if (typeid(made) != typeid(*this))
        throw KorvandeError("duplicate makes a " + class_name_of(made) + " of a " + class_name_of(*this));
    // A copy to read is no change of the sizing.
    const SizingModifiedFlag::Preserve unmodified;
    fresh->set_from(*this);
    return fresh;
}

}  // namespace korvande
