/*
 * Implements value arithmetic on quantities that carry two lists of unit tags. Multiplication,
 * division and reciprocal all go through combined, which joins the lists and cancels them.
 * cancel_units sorts both lists and walks them together, dropping one tag from each side for every
 * match. Text forms look up tag names in the shared table, and units_signature turns the tags into
 * numbers so that two quantities' units can be compared as strings.
 */
#include "foundation/measures/quantity.h"

#include "foundation/text/pluv_format_double.h"

#include <algorithm>

namespace korvande {

namespace {

// This appends without sorting; the cancelling step that follows does the sorting.
void append_tags(std::vector<int>& list, const std::vector<int>& tags)
{
    list.insert(list.end(), tags.begin(), tags.end());
}

}  // namespace

const QuantityUomList& Quantity::uom_list()
{
    // A function-local static is built on the first call and returned by reference for the rest of
    // the run.
    static const QuantityUomList instance;
    return instance;
}

Quantity Quantity::make(double v, int numerator_tag, int denominator_tag)
{
    Quantity q = make_empty();
    q.value_ = v;
    // A tag of 0 or less means "no unit". Nothing is cancelled here.
    if (numerator_tag > 0)
        q.numerator_scalars_.push_back(numerator_tag);
    if (denominator_tag > 0)
        q.denominator_scalars_.push_back(denominator_tag);
    return q;
}

Quantity Quantity::make_from_arrays(double v, const std::vector<int>& numerators, const std::vector<int>& denominators)
{
    Quantity q = make_empty();
    q.value_ = v;
    q.set_units(numerators, denominators);
    return q;
}

Quantity Quantity::make_unity()
{
    Quantity q = make_empty();
    q.value_ = 1.0;
    return q;
}

Quantity Quantity::make_empty()
{
    // Called only so that the tag table exists before the quantity is used.
    uom_list();
    return Quantity();
}

void Quantity::set_units(const std::vector<int>& numerators, const std::vector<int>& denominators)
{
    numerator_scalars_ = numerators;
    denominator_scalars_ = denominators;
    cancel_common_units();
}

void Quantity::add_units(const std::vector<int>& numerators, const std::vector<int>& denominators)
{
    append_tags(numerator_scalars_, numerators);
    append_tags(denominator_scalars_, denominators);
    cancel_common_units();
}

void Quantity::add_denominator_unit(int tag)
{
    denominator_scalars_.push_back(tag);
    cancel_common_units();
}

void Quantity::copy_value_and_units(const Quantity& other)
{
    value_ = other.value_;
    set_units(other.numerator_scalars_, other.denominator_scalars_);
}

void Quantity::expand_units()
{
    numerator_scalars_ = QuantityUomList::expanded_units(numerator_scalars_);
    denominator_scalars_ = QuantityUomList::expanded_units(denominator_scalars_);
    cancel_common_units();
}

void Quantity::simplify_units()
{
    expand_units();
    numerator_scalars_ = QuantityUomList::compacted_units(numerator_scalars_);
    denominator_scalars_ = QuantityUomList::compacted_units(denominator_scalars_);
    cancel_common_units();
}

void Quantity::cancel_common_units() { cancel_units(numerator_scalars_, denominator_scalars_); }

void Quantity::cancel_units(std::vector<int>& a, std::vector<int>& b)
{
    // Sorting lets a single merge walk find every shared tag. For example, a=[18,18] and b=[20,18]
    // sort to [18,18] and [18,20]. The first 18s match and are both dropped; the second 18 is less
    // than 20, so it is kept; then b's 20 is left over, giving [18] over [20].
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<int> kept_a;
    std::vector<int> kept_b;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            kept_a.push_back(a[i++]);
        } else {
            kept_b.push_back(b[j++]);
        }
    }
    // Whatever is left in either list after the other runs out has no partner, so it is kept.
    kept_a.insert(kept_a.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    kept_b.insert(kept_b.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    a = std::move(kept_a);
    b = std::move(kept_b);
}

Quantity Quantity::combined(double v, const std::vector<int>& numerators, const std::vector<int>& more_numerators,
    const std::vector<int>& denominators, const std::vector<int>& more_denominators)
{
    Quantity q;
    q.value_ = v;
    q.numerator_scalars_ = numerators;
    append_tags(q.numerator_scalars_, more_numerators);
    q.denominator_scalars_ = denominators;
    append_tags(q.denominator_scalars_, more_denominators);
    q.cancel_common_units();
    return q;
}

Quantity Quantity::times(const Quantity& other) const
{
    return combined(value_ * other.value_, numerator_scalars_, other.numerator_scalars_, denominator_scalars_,
        other.denominator_scalars_);
}

Quantity Quantity::divided_by(const Quantity& other) const
{
    // Dividing moves the other quantity's denominators into the numerators and the other way
    // round. For example, 60 minute/hour ÷ 60 second/minute has value 1 and units minute minute /
    // hour second.
    return combined(value_ / other.value_, numerator_scalars_, other.denominator_scalars_, denominator_scalars_,
        other.numerator_scalars_);
}

Quantity Quantity::reciprocal() const
{
    // The two lists trade places; with a value of 0.0 the new value is infinity under IEEE
    // arithmetic.
    return combined(1.0 / value_, denominator_scalars_, {}, numerator_scalars_, {});
}

Quantity Quantity::scaled_by(double factor) const
{
    // The copy keeps the lists as they are and only scales the value.
    Quantity q = *this;
    q.value_ = value_ * factor;
    return q;
}

Quantity Quantity::unity() const { return make_unity(); }

Quantity Quantity::zero_with_same_units() const
{
    Quantity q = *this;
    q.value_ = 0.0;
    return q;
}

const std::string& Quantity::unit_name(int tag) { return uom_list().uom_name(tag); }

std::string Quantity::units_text() const
{
    std::string text;
    for (const int tag : numerator_scalars_) {
        text += unit_name(tag);
        text += ' ';
    }
    if (!denominator_scalars_.empty()) {
        text += "/ ";
        for (const int tag : denominator_scalars_) {
            text += unit_name(tag);
            text += ' ';
        }
    }
    // This removes the trailing blank. If the text is empty or all blanks, npos + 1 wraps to 0 and
    // everything is erased, giving "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Quantity::as_text() const { return PluvFormatDouble().value_to_text(value_) + " " + units_text(); }

std::string Quantity::units_signature() const
{
    std::string text;
    for (const int tag : numerator_scalars_)
        text += std::to_string(tag) + " ";
    if (!denominator_scalars_.empty()) {
        text += "/ ";
        for (const int tag : denominator_scalars_)
            text += std::to_string(tag) + " ";
    }
    // The trailing blank is kept. Equal signatures need the same tags in the same order, which
    // holds once both lists have been sorted by cancelling.
    return text;
}

bool Quantity::has_same_units(const Quantity& other) const { return units_signature() == other.units_signature(); }

// Values are compared as exact doubles.
bool Quantity::same_quantity(const Quantity& other) const { return value_ == other.value_ && has_same_units(other); }

}  // namespace korvande
