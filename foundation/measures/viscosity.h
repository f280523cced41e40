#pragma once

#include "foundation/measures/calculation_source_triple.h"
#include "foundation/measures/public_triple_measure.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

// A fluid's minimum, nominal and maximum viscosity, always in centipoise: the only viscosity of
// the program. It has no unit code (a unit change keeps the numbers) and shows four decimals.
// Each value notifies its own data item, and every change marks the calculation stale. Made by
// new_triple<Viscosity>(): all three null.
class Viscosity : public CalculationSourceTriple<PublicTripleMeasure> {
public:
    // "centipoise", with or without unit code.
    std::string unit_text() const override;
    std::vector<int> unit_numerator_tags() const override;
    std::unique_ptr<Measure> duplicate() const override;

protected:
    void initialize_format() override;
};

}  // namespace korvande
