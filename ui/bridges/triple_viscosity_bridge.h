#pragma once
#include "foundation/measures/viscosity.h"
#include "ui/bridges/triple_value_bridge.h"

namespace korvande {

class CustomerApplication;
class Fluid;

// A value box of the viscosity of the current fluid of the customer application that is its
// interface's data object.
class TripleViscosityBridge : public TripleValueBridge {
public:
    CustomerApplication* customer_application() const;
    // The application's current fluid and its viscosity; null when there is none.
    Fluid* fluid() const;
    Viscosity* viscosity() const;
    PublicTripleMeasure* triple() const override { return viscosity(); }

protected:
    using TripleValueBridge::TripleValueBridge;
};

}  // namespace korvande
