#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

SizingModifiedFlag::State& SizingModifiedFlag::state()
{
    static State shared;
    return shared;
}

void SizingModifiedFlag::set(bool raised)
{
    State& s = state();
    if (s.raised == raised)
        return;
    s.raised = raised;
    if (s.preserving == 0 && s.listener) {
        // A copy: the listener may replace itself.
        auto listener = s.listener;
        listener();
    }
}

}  // namespace korvande
