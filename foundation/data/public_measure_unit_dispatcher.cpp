/*
 * Finds the unit bridges among the listeners by a dynamic cast and empties their lists; other
 * listeners are skipped.
 */
#include "foundation/data/public_measure_unit_dispatcher.h"

namespace korvande {

void PublicMeasureUnitDispatcher::notify_unit_bridges()
{
    walk([](Notifiable& listener) {
        if (auto* bridge = dynamic_cast<UnitListBridge*>(&listener))
            bridge->clear_unit_list();
    });
}

}  // namespace korvande
