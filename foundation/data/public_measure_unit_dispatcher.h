#pragma once

#include "foundation/data/data_dispatcher.h"

namespace korvande {

// The part of a unit drop-down bridge that the unit dispatcher calls. The
// user interface's unit bridge implements it beside its listener role.
class UnitListBridge {
public:
    virtual ~UnitListBridge() = default;
    // Empties the drop-down's unit list; the bridge's next refresh fills it
    // again from the units the measure now permits.
    virtual void clear_unit_list() = 0;
};

// The dispatcher of a triple's unit of measure.
class PublicMeasureUnitDispatcher : public DataDispatcher {
public:
    // Walks the listeners as notify_all does and empties the list of every
    // unit bridge among them; calls no on_notification. Callers follow it with
    // notify_all, whose refreshes fill the lists again.
    void notify_unit_bridges();
};

}  // namespace korvande
