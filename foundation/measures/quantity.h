#pragma once

#include "foundation/measures/quantity_uom_list.h"

#include <string>
#include <vector>

namespace korvande {

// A number with the units it is counted in: value x (product of the numerator units) / (product
// of the denominator units), each unit a tag of the QuantityUomList. The units are carried along
// for bookkeeping and display, and cancel as on paper; no operation ever refuses a quantity
// because of its units, and no unit is converted implicitly.
//
// Quantities are values: arithmetic returns a new quantity. The tag lists are sorted ascending
// (duplicates allowed), and after every operation that changes them no tag stands in both lists,
// except after make, which does not cancel.
class Quantity {
public:
    // Value 0, no units.
    Quantity() = default;

    // Each tag greater than 0 goes into its list; no cancelling, so make(5, foot, foot) keeps foot
    // on both sides until the next cancelling operation.
    static Quantity make(double v, int numerator_tag, int denominator_tag);
    static Quantity make_from_arrays(
        double v, const std::vector<int>& numerators, const std::vector<int>& denominators);
    static Quantity make_unity();
    static Quantity make_empty();

    // The one tag table of the run, built on first use.
    static const QuantityUomList& uom_list();

    double value() const { return value_; }
    void set_value(double v) { value_ = v; }
    void set_units(const std::vector<int>& numerators, const std::vector<int>& denominators);
    void add_units(const std::vector<int>& numerators, const std::vector<int>& denominators);
    // Used to divide by the pipe cross section.
    void add_denominator_unit(int tag);
    void copy_value_and_units(const Quantity& other);
    // Square and cubic units become runs of their linear unit, then cancel.
    void expand_units();
    // expand_units, then runs of two or three equal linear units become square or cubic units.
    void simplify_units();
    void cancel_common_units();

    Quantity times(const Quantity& other) const;
    Quantity divided_by(const Quantity& other) const;
    Quantity reciprocal() const;
    Quantity scaled_by(double factor) const;
    Quantity unity() const;
    Quantity zero_with_same_units() const;

    const std::vector<int>& numerator_array() const { return numerator_scalars_; }
    const std::vector<int>& denominator_array() const { return denominator_scalars_; }

    // "pound / cubic foot", "/ second", "foot foot", "".
    std::string units_text() const;
    // The value with five significant digits, a blank and the units: "60.000 minute / hour";
    // a plain number keeps the blank: "1.0000 ".
    std::string as_text() const;
    static const std::string& unit_name(int tag);
    // The tags in decimal: "35 / 4 39 " for pound per bar square inch.
    std::string units_signature() const;
    bool has_same_units(const Quantity& other) const;

    // Values only; the units are not compared.
    bool is_less(const Quantity& other) const { return value_ < other.value_; }
    bool is_greater_or_equal(const Quantity& other) const { return value_ >= other.value_; }
    // Equal values and the same units.
    bool same_quantity(const Quantity& other) const;

    // Sorts both lists and removes one occurrence on each side for every tag they share:
    // [18, 18] over [18] leaves [18] over nothing.
    static void cancel_units(std::vector<int>& a, std::vector<int>& b);

private:
    // value v over the two numerator lists and the two denominator lists, cancelled.
    static Quantity combined(double v, const std::vector<int>& numerators, const std::vector<int>& more_numerators,
        const std::vector<int>& denominators, const std::vector<int>& more_denominators);

    std::vector<int> numerator_scalars_;
    std::vector<int> denominator_scalars_;
    double value_ = 0.0;
};

}  // namespace korvande
