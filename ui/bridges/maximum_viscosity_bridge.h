#pragma once
#include "ui/bridges/triple_viscosity_bridge.h"

namespace korvande {

// The maximum viscosity box; made with the viscosity's maximum_value_dispatcher.
class MaximumViscosityBridge : public TripleViscosityBridge {
public:
    MaximumViscosityBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleViscosityBridge(interface, text_box, dispatcher, TripleValue::maximum)
    {
    }
};

}  // namespace korvande
