#pragma once
#include "ui/bridges/triple_value_bridge.h"

namespace korvande {

// A value box of a triple that is itself its interface's data object (pressure, temperature,
// flow rate).
class TripleMeasureValueBridge : public TripleValueBridge {
public:
    // The interface's data object as a triple.
    PublicTripleMeasure* triple() const override;

protected:
    using TripleValueBridge::TripleValueBridge;
};

}  // namespace korvande
