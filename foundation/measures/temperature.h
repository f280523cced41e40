#pragma once

#include "foundation/measures/restricted_measure.h"

#include <memory>
#include <string>

namespace korvande {

// The unit range of temperatures; other classes use the same numbers.
namespace temperature_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 4;
}  // namespace temperature_measure_constants

// A process temperature in degrees Fahrenheit (1, the default), Celsius (2), Kelvin (3) or
// Rankine (4). The sizing engine works in Fahrenheit. Scales convert through Celsius with their
// offsets, not by factors alone. The unit lists offer only Fahrenheit and Celsius; Kelvin and
// Rankine exist for conversions. Every text has exactly one decimal.
class Temperature : public RestrictedMeasure {
public:
    static constexpr int fahrenheit = 1;
    static constexpr int celsius = 2;
    static constexpr int kelvin = 3;
    static constexpr int rankine = 4;

    // v, in the current unit, expressed in new_code; this temperature does not change. A code
    // without a rule (only a code outside 1 to 4 can lack one) is logged as "Missing conversion":
    // an old code without rule counts as 0 degrees Celsius, a new code without rule gives 0.
    double new_temperature_value(double v, int new_code) const;

    // "degrees " and the abbreviation ("degrees F"); empty without unit.
    std::string unit_text() const override;
    int smallest_unit_of_measure() const override { return temperature_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return temperature_measure_constants::largest_unit_of_measure; }
    int default_unit_of_measure() const override { return fahrenheit; }
    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    std::vector<int> unit_numerator_tags() const override;
    // Fahrenheit and Celsius, where valid.
    void fill_unit_list(DropDownList& list) const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    void initialize_format() override;
    void convert_value_to_unit(int new_code) override;
};

}  // namespace korvande
