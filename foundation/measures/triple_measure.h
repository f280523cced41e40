#pragma once

#include "foundation/measures/measure.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvande {

class FactorConversion;

// The minimum, nominal and maximum of one measure in one shared unit, each with its null flag.
// The measure's own value and null flag are the nominal ones. No order between the three values is
// enforced: a minimum above the maximum is stored as given.
//
// Every setter marks the triple changed and runs the hook of the value it changed, also when the
// value is the same: on_minimum_change, on_value_change (the nominal), on_maximum_change.
//
// Creation: make_triple() (new_triple<T>()) after construction.
class TripleMeasure : public virtual Measure {
public:
    // initialize_triple.
    virtual void make_triple();
    // The class's measure creation (make), then all three values 0 and null.
    virtual void initialize_triple();

    double minimum_value() const { return minimum_value_; }
    double nominal_value() const { return value_; }
    double maximum_value() const { return maximum_value_; }
    bool minimum_is_null() const { return minimum_is_null_; }
    bool nominal_is_null() const { return is_null_; }
    bool maximum_is_null() const { return maximum_is_null_; }
    // True just after set_minimum filled both a null nominal and a null maximum with the minimum;
    // any later change of a single value clears it. The screens move the focus on by it.
    bool all_set_to_minimum() const { return all_set_to_minimum_; }

    // Stores the minimum; a null nominal, then a null maximum, take the same value through their
    // setters (their listeners hear first); then the minimum's hook.
    void set_minimum(double v);
    // The nominal.
    void set_value(double v) override;
    void set_maximum(double v);
    void clear_minimum();
    void clear_nominal();
    void clear_maximum();
    // Clears the minimum, the nominal and the maximum, in that order.
    void clear_value() override;
    // The user's number text (blanks and "," dropped, the empty text is 0), then the setter.
    void set_minimum_from_text(std::string_view s);
    void set_nominal_from_text(std::string_view s);
    void set_maximum_from_text(std::string_view s);
    // Lowers the minimum to v (with set_minimum's filling) and raises the maximum to v where v lies
    // outside them; the stored numbers are compared whatever the null flags say.
    void widen_to_include(double v);
    // The measure's copy (nominal, unit: their hooks), then the minimum and the maximum with their
    // null flags and hooks. all_set_to_minimum is cleared, not copied.
    void set_from(const Measure& other) override;

    // Storage form, empty when that value is null.
    std::string minimum_text() const;
    std::string maximum_text() const;
    // Display form, empty when that value is null.
    virtual std::string displayed_minimum_text() const;
    virtual std::string displayed_maximum_text() const;
    // That value with the triple's unit tags; null flags are ignored.
    Quantity minimum_quantity() const;
    Quantity maximum_quantity() const;

    // The measure's equality and equal minimum and maximum with their null flags
    // (all_set_to_minimum is not compared).
    bool same_measure(const Measure& other) const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    virtual void on_minimum_change() { }
    virtual void on_maximum_change() { }

    // The conversion of a factor-converting triple (see triple_measure_addin.h), called while
    // unit_of_measure_ still holds the old code: all three values through the base unit; minimum
    // and maximum are written directly (null flags kept, no hook), the nominal through set_value
    // (its listeners hear while the maximum still holds its old number).
    void convert_by_factors(int new_code, const FactorConversion& factors);

    double minimum_value_ = 0.0;
    double maximum_value_ = 0.0;
    bool minimum_is_null_ = true;
    bool maximum_is_null_ = true;
    bool all_set_to_minimum_ = false;

private:
    static double read_value_text(std::string_view s);
};

template <class T>
std::unique_ptr<T> new_triple()
{
    auto triple = std::make_unique<T>();
    triple->make_triple();
    return triple;
}

}  // namespace korvande
