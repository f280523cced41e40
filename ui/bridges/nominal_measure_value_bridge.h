#pragma once
#include "ui/bridges/triple_measure_value_bridge.h"

namespace korvande {

// The nominal box of a triple; made with the triple's nominal_value_dispatcher.
class NominalMeasureValueBridge : public TripleMeasureValueBridge {
public:
    NominalMeasureValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleMeasureValueBridge(interface, text_box, dispatcher, TripleValue::nominal)
    {
    }
};

}  // namespace korvande
