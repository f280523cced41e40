#pragma once
#include "ui/bridges/triple_measure_value_bridge.h"

namespace korvande {

// The minimum box of a triple; made with the triple's minimum_value_dispatcher. Its interface must be a TripleRowOwner.
class MinimumMeasureValueBridge : public TripleMeasureValueBridge {
public:
    MinimumMeasureValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleMeasureValueBridge(interface, text_box, dispatcher, TripleValue::minimum)
    {
    }
};

}  // namespace korvande
