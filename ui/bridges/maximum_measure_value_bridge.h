#pragma once
#include "ui/bridges/triple_measure_value_bridge.h"

namespace korvande {

// The maximum box of a triple; made with the triple's maximum_value_dispatcher.
class MaximumMeasureValueBridge : public TripleMeasureValueBridge {
public:
    MaximumMeasureValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TripleMeasureValueBridge(interface, text_box, dispatcher, TripleValue::maximum)
    {
    }
};

}  // namespace korvande
