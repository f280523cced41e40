#pragma once

#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

// The flag by which the sizing knows whether an input changed since its last calculation: every
// change of a value, unit or reference clears it, each calculation sets it.
class CalculationSource {
public:
    virtual ~CalculationSource() = default;

    // False from creation until the first calculation.
    bool no_change_since_calculation() const { return no_change_since_calculation_; }
    void mark_changed_since_calculation()
    {
        no_change_since_calculation_ = false;
        SizingModifiedFlag::raise();
    }
    void mark_calculated() { no_change_since_calculation_ = true; }

private:
    bool no_change_since_calculation_ = false;
};

}  // namespace korvande
