#pragma once

#include "foundation/measures/measure.h"

#include <cstddef>
#include <vector>

namespace korvande {

// Conversion through a table of factors relative to a base unit. A factor-converting measure
// supplies it, and a triple that converts its three values by factors uses it (see
// triple_measure_addin.h).
class FactorConversion {
public:
    virtual ~FactorConversion() = default;
    // v in unit code expressed in the base unit / v in the base unit expressed in unit code.
    virtual double to_base_value(int code, double v) const = 0;
    virtual double from_base_value(int code, double v) const = 0;
    virtual int base_unit() const = 0;
};

// A measure that converts between its units through a table of factors: entry k is the number of
// base units in one unit k, and the base unit is the class's smallest code, whose factor is 1.
// A step to or from the base unit is skipped, not multiplied or divided by 1.
class MeasureWithAutomaticConversion : public virtual Measure, public virtual FactorConversion {
public:
    // The measure's creation, then a new factor table over the class's codes, filled by
    // set_up_conversion_factors.
    void make() override;
    void make_with_value(double v, int unit) override;

    void set_conversion_factor(int code, double factor);
    // v × factor(code) / v ÷ factor(code). A code outside the class's range has no factor: a
    // program error (KorvandeError), never a read past the table.
    double to_base_value(int code, double v) const override;
    double from_base_value(int code, double v) const override;
    int base_unit() const override { return smallest_unit_of_measure(); }

protected:
    // Fills the table with set_conversion_factor.
    virtual void set_up_conversion_factors() = 0;
    // The value through the base unit into new_code; then the value hook.
    void convert_value_to_unit(int new_code) override;

private:
    void make_conversion_table();
    std::size_t factor_index(int code) const;
    double factor(int code) const;

    std::vector<double> array_of_conversion_factors_;
};

}  // namespace korvande
