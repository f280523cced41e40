/*
 * Keeps a table of conversion factors with one entry per unit code, from the class's smallest code
 * to its largest, and converts values through the base unit. make and make_with_value first run
 * the measure's own creation and then rebuild the table, which the subclass fills through
 * set_up_conversion_factors. Each lookup maps a code to an index and checks it against the table's
 * size before reading.
 */
#include "foundation/measures/measure_with_automatic_conversion.h"

#include <string>

namespace korvande {

void MeasureWithAutomaticConversion::make()
{
    Measure::make();
    make_conversion_table();
}

void MeasureWithAutomaticConversion::make_with_value(double v, int unit)
{
    Measure::make_with_value(v, unit);
    make_conversion_table();
}

void MeasureWithAutomaticConversion::make_conversion_table()
{
    // The range is inclusive: codes 1 to 8 give 8 entries. If largest is below smallest, the table
    // is empty and every later lookup throws.
    const int count = largest_unit_of_measure() - smallest_unit_of_measure() + 1;
    array_of_conversion_factors_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0);
    set_up_conversion_factors();
}

void MeasureWithAutomaticConversion::set_conversion_factor(int code, double factor)
{
    array_of_conversion_factors_[factor_index(code)] = factor;
}

std::size_t MeasureWithAutomaticConversion::factor_index(int code) const
{
    // The subtraction is done in long so that a far-off code cannot overflow int. For example,
    // with smallest code 1, code 3 gives index 2, and code 0 gives -1, which is rejected.
    const long index = static_cast<long>(code) - smallest_unit_of_measure();
    if (index < 0 || index >= static_cast<long>(array_of_conversion_factors_.size()))
        throw KorvandeError("No conversion factor for unit " + std::to_string(code));
    return static_cast<std::size_t>(index);
}

double MeasureWithAutomaticConversion::factor(int code) const
{
    return array_of_conversion_factors_[factor_index(code)];
}

double MeasureWithAutomaticConversion::to_base_value(int code, double v) const { return v * factor(code); }

double MeasureWithAutomaticConversion::from_base_value(int code, double v) const { return v / factor(code); }

void MeasureWithAutomaticConversion::convert_value_to_unit(int new_code)
{
    double v = value_;
    // The value is first put into base units, skipping the step when it is already in the base
    // unit, and is then divided out into the new unit. With psi as the base unit, 2 atmospheres
    // becomes 2 × 14.696 = 29.392 psi, and converting that to bars gives 29.392 / 14.5038 ≈
    // 2.0265.
    if (unit_of_measure_ != base_unit())
        v = to_base_value(unit_of_measure_, v);
    value_ = new_code == base_unit() ? v : from_base_value(new_code, v);
    on_value_change();
}

}  // namespace korvande
