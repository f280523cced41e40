#pragma once

#include "foundation/measures/length.h"
#include "foundation/measures/measure.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

// The unit range of areas; other classes use the same numbers.
namespace length_squared_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 8;
}  // namespace length_squared_measure_constants

// An area in the square units that pair with the length units: square code k is the square of
// length code k. It converts through a length of 1 in the old unit. A new area has no unit.
class LengthSquared : public virtual Measure {
public:
    // The area of a circle: radius × radius × π in the square of the radius's unit (no unit when
    // the radius has none); not null, even when the radius is.
    static std::unique_ptr<LengthSquared> make_circle_area(const Length& radius);

    // Square code k pairs with length code k, for k from 1 to 8; every other code with 0.
    static int square_unit_of_length_unit(int code);
    static int length_unit_of_square_unit(int code);

    // v, in the current square unit, expressed in new_code; this area does not change. Without a
    // length unit on either side the conversion is missing: reported with the internal-error box,
    // and the result is 0.
    double new_length_squared_value(double v, int new_code) const;

    int smallest_unit_of_measure() const override { return length_squared_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return length_squared_measure_constants::largest_unit_of_measure; }
    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    std::vector<int> unit_numerator_tags() const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    void convert_value_to_unit(int new_code) override;
};

}  // namespace korvande
