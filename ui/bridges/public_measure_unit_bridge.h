#pragma once
#include <optional>
#include <string>

#include "foundation/data/public_measure_unit_dispatcher.h"
#include "foundation/measures/public_triple_measure.h"
#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

// The unit drop-down of a triple that is its interface's data object; made with the triple's
// unit_of_measure_dispatcher. The list holds the measure's unit abbreviations (a blank entry
// first when its default unit is 0); it is built again when its length no longer matches the
// measure's or after clear_unit_list, and the current unit's entry is selected. A choice is
// stored by its abbreviation.
class PublicMeasureUnitBridge : public DropDownBoxBridge, public UnitListBridge {
public:
    PublicMeasureUnitBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher)
        : DropDownBoxBridge(interface, drop_down_box, dispatcher)
    {
    }

    // The interface's data object as a triple; null when it is something else.
    PublicTripleMeasure* measure() const;
    BusinessTerminal* data_object() const override { return measure(); }

    void refresh() override;
    // The unit's abbreviation; empty without unit.
    std::optional<std::string> data_string() const override;
    // The measure takes the unit with that abbreviation (the default unit for the empty text).
    void control_to_data() override;
    // Empties the list; the next refresh fills it again.
    void clear_unit_list() override;
};

}  // namespace korvande
