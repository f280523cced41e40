#pragma once

#include "foundation/data/gage_option.h"
#include "foundation/measures/measure_with_automatic_conversion.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// The unit range of pressures; other classes use the same numbers.
namespace pressure_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 8;
}  // namespace pressure_measure_constants

// A process pressure in one of eight units, converted by factors in psi (the base unit and the
// default), together with its reference: "gage" (against the atmosphere, the default) or "abs".
// While conversion is on, a change of reference moves the value by one standard atmosphere in
// the current unit; with conversion off (the screens, the file reader) only the label changes.
// Four significant digits.
class Pressure : public virtual MeasureWithAutomaticConversion {
public:
    static constexpr int psi = 1;
    static constexpr int atmospheres = 2;
    static constexpr int bars = 3;
    static constexpr int kg_per_square_cm = 4;
    static constexpr int kilopascals = 5;
    static constexpr int pascals = 6;
    static constexpr int inches_of_water = 7;
    static constexpr int feet_of_water = 8;

    // The measure's creation with the factor table, and a new reference on "gage".
    void make() override;
    void make_with_value(double v, int unit) override;

    // A read-only copy of the reference option.
    std::unique_ptr<GageOption> gage_option() const;
    // The reference is "abs".
    bool is_absolute() const;
    // bar, kg/cm-sq, kPa or Pa.
    bool is_metric_unit() const;
    // One standard atmosphere (14.696 psi) in this pressure's unit, as a new pressure. A pressure
    // without unit has no factor to express it in: a program error (KorvandeError).
    std::unique_ptr<Pressure> one_atmosphere() const;
    // v less one atmosphere for "gage", v plus one atmosphere for any other reference.
    double value_for_reference(double v, std::string_view reference) const;
    // one_atmosphere()->value(), from a table made once by one_atmosphere itself.
    double one_atmosphere_value() const;
    // Selects the reference; while conversion is on and it differs from a selected one, the value
    // moves by one atmosphere first. A text other than "gage" and "abs" leaves the pressure as it
    // was (nothing converted, selected or told): such a text comes only from outside (a file), and
    // a pressure without reference would be taken one atmosphere off.
    virtual void set_gage_reference(std::string_view reference);
    // "gage" or "abs".
    static bool is_reference_text(std::string_view reference);

    // The abbreviation, a blank and the reference ("psi gage"); empty without unit.
    std::string unit_text() const override;
    int smallest_unit_of_measure() const override { return pressure_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return pressure_measure_constants::largest_unit_of_measure; }
    int default_unit_of_measure() const override { return psi; }
    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    // The unit's tags with "absolute" or "gage" among the numerators; only that tag without unit.
    std::vector<int> unit_numerator_tags() const override;
    std::vector<int> unit_denominator_tags() const override;

    // The measure's equality and the same reference.
    bool same_measure(const Measure& other) const override;
    // The measure's copy, then the reference, then on_gage_change.
    void set_from(const Measure& other) override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    // The value moved to the reference; then the value hook.
    virtual void convert_gage_reference(std::string_view reference);
    // Runs after the reference was set or copied; nothing here.
    virtual void on_gage_change() { }

    // Takes other's reference selection (no hook).
    void copy_gage_selection(const Pressure& other);

    void initialize_format() override;
    void set_up_conversion_factors() override;

private:
    GageOption secret_gage_option_;
};

}  // namespace korvande
