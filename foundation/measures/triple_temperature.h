#pragma once

#include "foundation/measures/calculation_source_triple.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/temperature.h"

#include <memory>

namespace korvande {

// The customer application's minimum, nominal and maximum temperature. Each value and the unit
// notify their own data item, and every change marks the calculation stale. Made by
// new_triple<TripleTemperature>(): all three null, Fahrenheit, no permitted range; the customer
// application narrows the range to Fahrenheit and Celsius.
//
// Notices, in order, beyond those of a public triple:
//   set_unit_of_measure, conversion on   minimum, nominal, maximum, unit (flag after each)
//   set_from                             nominal, unit, nominal, unit, minimum, maximum
class TripleTemperature : public Temperature, public CalculationSourceTriple<PublicTripleMeasure> {
public:
    // make_temperature_triple.
    void make_triple() override;
    void make_temperature_triple();

    // The restricted equality (nominal, unit, conversion mode, permitted range, exclusions) and
    // the triple's equality.
    bool same_measure(const Measure& other) const override;
    // The restricted copy (with range and exclusions), then the triple's copy.
    void set_from(const Measure& other) override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    // Minimum, nominal and maximum through Celsius, null flags untouched; then their hooks in
    // that order.
    void convert_value_to_unit(int new_code) override;
};

}  // namespace korvande
