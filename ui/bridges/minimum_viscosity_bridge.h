#pragma once
#include "ui/bridges/triple_viscosity_bridge.h"

namespace korvande {

// The minimum viscosity box; made with the viscosity's minimum_value_dispatcher. Its interface must be a
// TripleRowOwner.
class MinimumViscosityBridge : public TripleViscosityBridge {
public:
    MinimumViscosityBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleViscosityBridge(interface, text_box, dispatcher, TripleValue::minimum)
    {
    }
};

}  // namespace korvande
