#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

void SizingModifiedFlag::change(bool raised)
{
    State& s = state();
    s.raised = raised;
    if (s.preserving == 0 && s.listener) {
        // A copy: the listener may replace itself.
        auto listener = s.listener;
        listener();
    }
}

}  // namespace korvande
