#pragma once

#include "foundation/measures/density.h"
#include "foundation/measures/triple_measure_addin.h"

#include <memory>

namespace korvande {

// A fluid's minimum, nominal and maximum density, converted together by the density factors.
// Not public: the fluid tells its own listeners. Made by new_triple<TripleDensity>(): all three
// null, no unit.
class TripleDensity : public Density, public TripleMeasureWithAutomaticConversion {
public:
    // make_density_triple.
    void make_triple() override;
    void make_density_triple();

    std::unique_ptr<Measure> duplicate() const override;

protected:
    // All three values by factors; the nominal through set_value.
    void convert_value_to_unit(int new_code) override;
};

}  // namespace korvande
