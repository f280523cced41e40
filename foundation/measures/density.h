#pragma once

#include "foundation/measures/measure_with_automatic_conversion.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

// The unit range of densities; other classes use the same numbers.
namespace density_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 4;
}  // namespace density_measure_constants

// A fluid's density in grams per cubic metre (1, the base unit), grams per cubic centimetre,
// kilograms per cubic metre or pounds per cubic foot, converted by factors in grams per cubic
// metre. A new density has no unit. Four significant digits.
class Density : public virtual MeasureWithAutomaticConversion {
public:
    static constexpr int grams_per_cubic_meter = 1;
    static constexpr int grams_per_cubic_centimeter = 2;
    static constexpr int kilograms_per_cubic_meter = 3;
    static constexpr int pounds_per_cubic_foot = 4;

    // Not the 16018.4634 that follows from 453.59237 g per pound and 0.3048 m per foot: the
    // program's densities have always been converted with this value.
    static constexpr double grams_per_cubic_meter_per_pcf = 16018.483628507833;

    int smallest_unit_of_measure() const override { return density_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return density_measure_constants::largest_unit_of_measure; }
    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    std::vector<int> unit_numerator_tags() const override;
    std::vector<int> unit_denominator_tags() const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    void initialize_format() override;
    void set_up_conversion_factors() override;
};

}  // namespace korvande
