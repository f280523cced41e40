#pragma once

#include "foundation/measures/calculation_source.h"

namespace korvande {

// A public triple that is an input of the sizing calculation: after each notice of a value or of
// the unit, the calculation is marked stale. PublicTriple is PublicTripleMeasure or one of its
// heirs (an add-in). The pressure, temperature, viscosity and flow-rate triples are such inputs.
template <class PublicTriple>
class CalculationSourceTriple : public PublicTriple, public CalculationSource {
public:
    using PublicTriple::PublicTriple;

protected:
    void on_value_change() override
    {
        PublicTriple::on_value_change();
        mark_changed_since_calculation();
    }
    void on_unit_change() override
    {
        PublicTriple::on_unit_change();
        mark_changed_since_calculation();
    }
    void on_minimum_change() override
    {
        PublicTriple::on_minimum_change();
        mark_changed_since_calculation();
    }
    void on_maximum_change() override
    {
        PublicTriple::on_maximum_change();
        mark_changed_since_calculation();
    }
};

}  // namespace korvande
