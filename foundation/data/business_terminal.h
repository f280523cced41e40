#pragma once

#include "foundation/data/interface_terminal.h"
#include "foundation/data/retrievable.h"

#include <memory>

namespace korvande {

// Base of every data object: the views now showing it and its changed flag. The flag is a virtual
// base: a public triple is a measure and a data object, with one changed flag.
class BusinessTerminal : public InterfaceTerminal, public virtual Retrievable {
public:
    // Makes sure exactly one view with `view`'s id is bound, and shows it: a new view is appended
    // and displayed; when a view with that id is already bound, that one is redisplayed and
    // `view` is dropped (and deleted unless the caller still holds it). A view to show that is
    // not a window's view is reported in the error log and not shown; an appended one stays.
    void add_interface_unique(std::shared_ptr<Interface> view);
    // Removes the first view with that id; nothing when there is none.
    void remove_interface_with_id(int id);
};

}  // namespace korvande
