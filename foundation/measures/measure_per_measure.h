#pragma once

#include "foundation/measures/restricted_measure.h"

#include <string>
#include <string_view>

namespace korvande {

// A restricted measure whose unit has a second code, the denominator (the time unit of a flow
// rate). unit_of_measure() is the numerator unit. Denominator codes are numbered like unit codes,
// in their own range, with no exclusions. The heir supplies the unit tables and both conversions.
class MeasurePerMeasure : public RestrictedMeasure {
public:
    // The measure's creation, then the default denominator (without hook).
    void make() override;
    void make_per_measure() { make(); }

    int denominator_unit_of_measure() const { return denominator_unit_of_measure_; }

    virtual int default_denominator_unit() const { return 0; }
    virtual int smallest_denominator_unit() const { return 1; }
    virtual int largest_denominator_unit() const { return 1; }
    // Texts of a code of the denominator range (empty in this class).
    virtual std::string denominator_unit_name(int code) const;
    virtual std::string denominator_unit_abbreviation(int code) const;

    // v, in the current numerator (denominator) unit, expressed in new_code.
    virtual double converted_value(double v, int new_code) const = 0;
    virtual double converted_denominator_value(double v, int new_code) const = 0;

    // Converts first while conversion is on, the code differs and the current denominator is
    // valid; then marks changed and runs the denominator hook.
    void set_denominator_unit(int code);
    // The default denominator, without conversion.
    void set_default_denominator_unit();
    // The empty text sets the default denominator; otherwise the first valid denominator whose
    // abbreviation is exactly s, through set_denominator_unit. A text that no denominator carries
    // leaves the measure as it was.
    void set_denominator_from_abbreviation(std::string_view s);

    bool is_valid_denominator_unit(int code) const;
    // Empty for no denominator or a code outside the range.
    std::string denominator_name_text() const;
    std::string denominator_abbreviation_text() const;
    // A blank entry first when the default denominator is 0, then every valid abbreviation.
    void fill_denominator_list(DropDownList& list) const;
    // The place of the denominator in that list, its blank entry counted; 0 for none.
    int denominator_list_position() const;

    // The restricted equality and the same denominator.
    bool same_measure(const Measure& other) const override;
    // The restricted copy, then the denominator; the denominator hook.
    void set_from(const Measure& other) override;
    // Values compared in this measure's numerator and denominator; a measure without either is
    // smallest.
    bool is_less(const Measure& other) const override;

protected:
    // The value through converted_value; then the value hook.
    void convert_value_to_unit(int new_code) override;
    // The value through converted_denominator_value while the old code is still current; then the
    // value hook.
    virtual void convert_value_to_denominator_unit(int new_code);
    virtual void on_denominator_change() { }

    int denominator_unit_of_measure_ = 0;

private:
    int denominator_with_abbreviation(std::string_view s) const;
};

}  // namespace korvande
