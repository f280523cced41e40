#pragma once

#include "foundation/data/interface.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace korvande {

// Anything views are bound to: a data object, or a window holding its control-group views. The
// list keeps the order in which views were added and compares them by identity.
//
// A view added as a shared_ptr is kept alive while it stands in the list; a view added by
// reference is not. A view destroyed while listed leaves the list by itself, and a terminal
// destroyed first unlinks its views.
class InterfaceTerminal {
public:
    InterfaceTerminal() = default;
    // Views belong to one object: a copy starts with none, an assignment keeps its own.
    InterfaceTerminal(const InterfaceTerminal&) noexcept { }
    InterfaceTerminal& operator=(const InterfaceTerminal&) noexcept { return *this; }
    virtual ~InterfaceTerminal();

    // Appends, with no duplicate check.
    void add_interface(Interface& view);
    void add_interface(std::shared_ptr<Interface> view);
    // Removes every occurrence of `view`.
    void prune_interface(Interface& view);

    std::size_t interface_count() const { return interface_array_.size(); }
    // The view at `index`, counted from 0; a program error outside the list.
    Interface& interface_at(std::size_t index) const;

protected:
    // The view at `index`, held for the caller: a listed view stays alive while the pointer
    // lives, even when a call on it removes it from the list.
    std::shared_ptr<Interface> hold_interface_at(std::size_t index) const;
    // Index of the first view with that id, or interface_count() when there is none.
    std::size_t find_interface_id(int id) const;
    void remove_interface_at(std::size_t index);

private:
    struct Entry {
        Interface* view;
        // Null for a view added by reference.
        std::shared_ptr<Interface> owner;
    };
    friend class Interface;

    void append(Interface& view, std::shared_ptr<Interface> owner);
    void unlink_if_unlisted(Interface& view);
    void erase_entries(Interface& view);

    std::vector<Entry> interface_array_;
};

}  // namespace korvande
