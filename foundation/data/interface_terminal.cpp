#include "foundation/data/interface_terminal.h"

#include "foundation/errors/korvande_error.h"

#include <algorithm>
#include <string>
#include <utility>

namespace korvande {

Interface::~Interface()
{
    // Each removal also drops the terminal from terminals_.
    while (!terminals_.empty())
        terminals_.back()->erase_entries(*this);
}

InterfaceTerminal::~InterfaceTerminal()
{
    // Unlink first: a released view's destructor must not come back to this list.
    std::vector<Entry> entries = std::move(interface_array_);
    interface_array_.clear();
    for (const Entry& entry : entries)
        std::erase(entry.view->terminals_, this);
}

void InterfaceTerminal::add_interface(Interface& view) { append(view, nullptr); }

void InterfaceTerminal::add_interface(std::shared_ptr<Interface> view)
{
    if (!view)
        throw KorvandeError("InterfaceTerminal::add_interface: no view");
    Interface& added = *view;
    append(added, std::move(view));
}

void InterfaceTerminal::prune_interface(Interface& view) { erase_entries(view); }

Interface& InterfaceTerminal::interface_at(std::size_t index) const
{
    if (index >= interface_array_.size()) {
        throw KorvandeError("InterfaceTerminal::interface_at: index " + std::to_string(index) + " outside a list of "
            + std::to_string(interface_array_.size()));
    }
    return *interface_array_[index].view;
}

std::shared_ptr<Interface> InterfaceTerminal::hold_interface_at(std::size_t index) const
{
    Interface& view = interface_at(index);
    const std::shared_ptr<Interface>& owner = interface_array_[index].owner;
    if (owner)
        return owner;
    // A view the list does not own: a pointer that holds nothing.
    return std::shared_ptr<Interface>(std::shared_ptr<Interface>(), &view);
}

std::size_t InterfaceTerminal::find_interface_id(int id) const
{
    const auto found = std::find_if(interface_array_.begin(), interface_array_.end(),
        [id](const Entry& entry) { return entry.view->interface_id() == id; });
    return static_cast<std::size_t>(found - interface_array_.begin());
}

void InterfaceTerminal::remove_interface_at(std::size_t index)
{
    if (index >= interface_array_.size())
        return;
    Entry removed = std::move(interface_array_[index]);
    interface_array_.erase(interface_array_.begin() + static_cast<std::ptrdiff_t>(index));
    unlink_if_unlisted(*removed.view);
    // `removed.owner` may be the last hold on the view: it is released here, after the list is
    // consistent again.
}

void InterfaceTerminal::append(Interface& view, std::shared_ptr<Interface> owner)
{
    interface_array_.push_back(Entry{&view, std::move(owner)});
    auto& terminals = view.terminals_;
    if (std::find(terminals.begin(), terminals.end(), this) == terminals.end())
        terminals.push_back(this);
}

void InterfaceTerminal::unlink_if_unlisted(Interface& view)
{
    const bool listed = std::any_of(
        interface_array_.begin(), interface_array_.end(), [&view](const Entry& entry) { return entry.view == &view; });
    if (!listed)
        std::erase(view.terminals_, this);
}

void InterfaceTerminal::erase_entries(Interface& view)
{
    // Owned views are released when this returns, with the list consistent again.
    std::vector<std::shared_ptr<Interface>> released;
    for (auto entry = interface_array_.begin(); entry != interface_array_.end();) {
        if (entry->view == &view) {
            released.push_back(std::move(entry->owner));
            entry = interface_array_.erase(entry);
        } else {
            ++entry;
        }
    }
    std::erase(view.terminals_, this);
}

}  // namespace korvande
