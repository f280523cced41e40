#pragma once

#include "foundation/measures/measure_with_automatic_conversion.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_measure.h"

namespace korvande {

// A triple that converts all three values through the factor table of the factor-converting
// measure it is combined with (density, pressure): class TripleX : public X,
// public TripleMeasureWithAutomaticConversion. X's single-value conversion and this one both
// override convert_value_to_unit, so the combined class names this one as its own.
// A triple that converts by another rule (temperature, flow rate) derives from TripleMeasure or
// PublicTripleMeasure and overrides convert_value_to_unit itself.
template <class Triple>
class TripleMeasureAddinOf : public Triple, public virtual FactorConversion {
public:
    using Triple::Triple;

protected:
    void convert_value_to_unit(int new_code) override { this->convert_by_factors(new_code, *this); }
};

using TripleMeasureAddin = TripleMeasureAddinOf<TripleMeasure>;
using PublicTripleMeasureAddin = TripleMeasureAddinOf<PublicTripleMeasure>;
// The parents of the factor-converting triples; they add nothing to the add-ins.
using TripleMeasureWithAutomaticConversion = TripleMeasureAddin;
using PublicTripleMeasureWithAutomaticConversion = PublicTripleMeasureAddin;

}  // namespace korvande
