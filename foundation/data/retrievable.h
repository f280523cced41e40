#pragma once

#include "foundation/data/sizing_modified_flag.h"

namespace korvande {

// The changed flag of a data object: raised by its setters, cleared when the sizing is saved or
// loaded.
class Retrievable {
public:
    bool some_change_since_retrieve() const { return some_change_since_retrieve_; }
    void mark_changed()
    {
        some_change_since_retrieve_ = true;
        SizingModifiedFlag::raise();
    }
    void clear_change_flag() { some_change_since_retrieve_ = false; }

private:
    bool some_change_since_retrieve_ = false;
};

}  // namespace korvande
