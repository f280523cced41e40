#pragma once

#include "foundation/measures/restricted_measure.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

// The unit range of lengths; other classes use the same numbers.
namespace length_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 8;
}  // namespace length_measure_constants

// A length in millimetres, centimetres, inches, feet, metres, yards, kilometres or miles,
// converted through metres. A new length has no unit until a permitted range gives it one (the
// pipe offers only millimetres and inches).
class Length : public RestrictedMeasure {
public:
    static constexpr int millimeters = 1;
    static constexpr int centimeters = 2;
    static constexpr int inches = 3;
    static constexpr int feet = 4;
    static constexpr int meters = 5;
    static constexpr int yards = 6;
    static constexpr int kilometers = 7;
    static constexpr int miles = 8;

    // v, in the current unit, expressed in new_code; this length does not change. A code outside
    // the table is taken as metres in its step.
    double new_length_value(double v, int new_code) const;

    // The quantity tag of a length unit; 0 for a code outside the table. Areas pair with it.
    static int length_tag(int code);

    int smallest_unit_of_measure() const override { return length_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return length_measure_constants::largest_unit_of_measure; }
    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    std::vector<int> unit_numerator_tags() const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    void convert_value_to_unit(int new_code) override;
};

}  // namespace korvande
