/*
 * Finds the triple by casting the data object itself, giving null for any other type.
 */
#include "ui/bridges/triple_measure_value_bridge.h"

namespace korvande {

PublicTripleMeasure* TripleMeasureValueBridge::triple() const
{
    return dynamic_cast<PublicTripleMeasure*>(data_object());
}

}  // namespace korvande
