#pragma once
#include "ui/bridges/triple_viscosity_bridge.h"

namespace korvande {

// The nominal viscosity box; made with the viscosity's nominal_value_dispatcher.
class NominalViscosityBridge : public TripleViscosityBridge {
public:
    NominalViscosityBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleViscosityBridge(interface, text_box, dispatcher, TripleValue::nominal)
    {
    }
};

}  // namespace korvande
