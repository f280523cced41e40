/*
 * Keeps a minimum and a maximum beside the measure's own nominal value, each with a null flag, and
 * routes every change through its setter so the matching hook runs. all_set_to_minimum_ is raised
 * only by set_minimum when it fills a null nominal and a null maximum, and the other setters lower
 * it. The text setters parse with FormattedDouble and then call the numeric setters.
 * convert_by_factors moves all three values through a factor table's base unit.
 */
#include "foundation/measures/triple_measure.h"

#include "foundation/text/formatted_double.h"
#include "foundation/measures/measure_with_automatic_conversion.h"

namespace korvande {

void TripleMeasure::make_triple() { initialize_triple(); }

void TripleMeasure::initialize_triple()
{
    // make runs first, and the three values are then set to 0 and null whatever it left behind.
    make();
    minimum_value_ = 0.0;
    value_ = 0.0;
    maximum_value_ = 0.0;
    minimum_is_null_ = true;
    is_null_ = true;
    maximum_is_null_ = true;
}

void TripleMeasure::set_minimum(double v)
{
    minimum_value_ = v;
    minimum_is_null_ = false;
    // both is read before the fills, because set_value and set_maximum each clear the flag, and it
    // is written back after them. On a fresh triple, set_minimum(5) makes all three values 5 and
    // the flag true. With a nominal of 7 already set, only the maximum becomes 5 and the flag
    // stays false.
    const bool both = is_null_ && maximum_is_null_;
    if (is_null_)
        set_value(v);
    if (maximum_is_null_)
        set_maximum(v);
    mark_changed();
    all_set_to_minimum_ = both;
    on_minimum_change();
}

void TripleMeasure::set_value(double v)
{
    all_set_to_minimum_ = false;
    Measure::set_value(v);
}

void TripleMeasure::set_maximum(double v)
{
    all_set_to_minimum_ = false;
    maximum_value_ = v;
    maximum_is_null_ = false;
    mark_changed();
    on_maximum_change();
}

void TripleMeasure::clear_minimum()
{
    all_set_to_minimum_ = false;
    minimum_is_null_ = true;
    minimum_value_ = 0.0;
    mark_changed();
    on_minimum_change();
}

void TripleMeasure::clear_nominal()
{
    all_set_to_minimum_ = false;
    Measure::clear_value();
}

void TripleMeasure::clear_maximum()
{
    all_set_to_minimum_ = false;
    maximum_is_null_ = true;
    maximum_value_ = 0.0;
    mark_changed();
    on_maximum_change();
}

void TripleMeasure::clear_value()
{
    clear_minimum();
    clear_nominal();
    clear_maximum();
}

double TripleMeasure::read_value_text(std::string_view s)
{
    FormattedDouble reader;
    reader.set_from_text(s);
    return reader.value();
}

void TripleMeasure::set_minimum_from_text(std::string_view s) { set_minimum(read_value_text(s)); }

void TripleMeasure::set_nominal_from_text(std::string_view s)
{
    all_set_to_minimum_ = false;
    set_value_from_text(s);
}

void TripleMeasure::set_maximum_from_text(std::string_view s) { set_maximum(read_value_text(s)); }

void TripleMeasure::widen_to_include(double v)
{
    // The flag is cleared first, yet set_minimum may raise it again. On a fresh triple (all 0 and
    // null), widen_to_include(-3) fills all three with -3 and raises the flag. widen_to_include(4)
    // only sets the maximum to 4, leaving the minimum at 0 and null.
    all_set_to_minimum_ = false;
    if (v < minimum_value_)
        set_minimum(v);
    if (v > maximum_value_)
        set_maximum(v);
}

void TripleMeasure::set_from(const Measure& other)
{
    const auto& triple = same_kind<TripleMeasure>(*this, other, "TripleMeasure::set_from");
    // The minimum and maximum hooks fire only after both values are copied, so listeners see the
    // whole copied triple.
    all_set_to_minimum_ = false;
    Measure::set_from(other);
    minimum_value_ = triple.minimum_value_;
    maximum_value_ = triple.maximum_value_;
    minimum_is_null_ = triple.minimum_is_null_;
    maximum_is_null_ = triple.maximum_is_null_;
    on_minimum_change();
    on_maximum_change();
}

std::string TripleMeasure::minimum_text() const
{
    return minimum_is_null_ ? std::string() : storage_text(minimum_value_);
}

std::string TripleMeasure::maximum_text() const
{
    return maximum_is_null_ ? std::string() : storage_text(maximum_value_);
}

std::string TripleMeasure::displayed_minimum_text() const
{
    return minimum_is_null_ ? std::string() : display_text(minimum_value_);
}

std::string TripleMeasure::displayed_maximum_text() const
{
    return maximum_is_null_ ? std::string() : display_text(maximum_value_);
}

Quantity TripleMeasure::minimum_quantity() const
{
    return Quantity::make_from_arrays(minimum_value_, unit_numerator_tags(), unit_denominator_tags());
}

Quantity TripleMeasure::maximum_quantity() const
{
    return Quantity::make_from_arrays(maximum_value_, unit_numerator_tags(), unit_denominator_tags());
}

bool TripleMeasure::same_measure(const Measure& other) const
{
    const auto* triple = dynamic_cast<const TripleMeasure*>(&other);
    // An other that is not a triple is never equal.
    return triple != nullptr && Measure::same_measure(other) && minimum_value_ == triple->minimum_value_
        && maximum_value_ == triple->maximum_value_ && minimum_is_null_ == triple->minimum_is_null_
        && maximum_is_null_ == triple->maximum_is_null_;
}

std::unique_ptr<Measure> TripleMeasure::duplicate() const { return duplicate_from(new_triple<TripleMeasure>()); }

void TripleMeasure::convert_by_factors(int new_code, const FactorConversion& factors)
{
    const int old_code = unit_of_measure_;
    const int base = factors.base_unit();
    double minimum = minimum_value_;
    double nominal = value_;
    double maximum = maximum_value_;
    // Each step is skipped when its code is the base unit, so converting from base to base leaves
    // the numbers untouched.
    if (old_code != base) {
        minimum = factors.to_base_value(old_code, minimum);
        nominal = factors.to_base_value(old_code, nominal);
        maximum = factors.to_base_value(old_code, maximum);
    }
    if (new_code != base) {
        minimum = factors.from_base_value(new_code, minimum);
        nominal = factors.from_base_value(new_code, nominal);
        maximum = factors.from_base_value(new_code, maximum);
    }
    minimum_value_ = minimum;
    // set_value also clears all_set_to_minimum_.
    set_value(nominal);
    maximum_value_ = maximum;
}

}  // namespace korvande
