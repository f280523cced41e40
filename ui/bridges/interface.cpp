#include "ui/bridges/interface.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "ui/bridges/bridge.h"

namespace korvande::ui {

Interface::Interface(BusinessTerminal* business_terminal)
    : business_terminal_(business_terminal)
{
    bridge_array_.reserve(bridge_array_capacity);
}

// The bridges go with the interface; each leaves its data item and its control's command table
// as it is destroyed. A bridge that outlives this moment (one still running its handler holds
// itself) is detached first, so that it no longer reaches this interface.
Interface::~Interface()
{
    for (const std::shared_ptr<Bridge>& bridge : bridge_array_) {
        if (bridge->interface() == this)
            bridge->detach();
    }
}

void Interface::add_bridge(std::shared_ptr<Bridge> bridge)
{
    if (!bridge)
        throw KorvandeError("Interface::add_bridge: no bridge");
    bridge_array_.push_back(std::move(bridge));
}

void Interface::remove_bridge(Bridge& bridge)
{
    for (std::size_t i = bridge_array_.size(); i > 0; --i) {
        if (bridge_array_[i - 1].get() != &bridge)
            continue;
        const std::shared_ptr<Bridge> removed = bridge_array_[i - 1];
        // Its control stops running it before it lets go of its data item.
        removed->disconnect();
        removed->detach();
        // detach can reach code that changes the array: find the entry again.
        for (std::size_t j = bridge_array_.size(); j > 0; --j) {
            if (bridge_array_[j - 1] == removed) {
                bridge_array_.erase(bridge_array_.begin() + static_cast<std::ptrdiff_t>(j - 1));
                break;
            }
        }
        return;
    }
}

Bridge& Interface::bridge_at(std::size_t index) const
{
    if (index >= bridge_array_.size()) {
        throw KorvandeError("Interface::bridge_at: index " + std::to_string(index) + " outside "
            + std::to_string(bridge_array_.size()) + " bridges");
    }
    return *bridge_array_[index];
}

template <class Action>
void Interface::for_each_bridge(Action action)
{
    // The size is read at every step and each bridge is held while it acts, since an action can
    // lead to bridges being added to or removed from this array.
    for (std::size_t i = 0; i < bridge_array_.size(); ++i) {
        const std::shared_ptr<Bridge> bridge = bridge_array_[i];
        action(*bridge);
    }
}

void Interface::detach_all_bridges()
{
    for_each_bridge([](Bridge& bridge) { bridge.detach(); });
    // Released outside the array, so that a bridge's destructor finds the array consistent.
    const std::vector<std::shared_ptr<Bridge>> released = std::move(bridge_array_);
    bridge_array_.clear();
}

void Interface::disconnect_all_bridges()
{
    for_each_bridge([](Bridge& bridge) { bridge.disconnect(); });
}

void Interface::connect_all_bridges()
{
    for_each_bridge([](Bridge& bridge) { bridge.connect(); });
}

void Interface::refresh_all_bridges()
{
    for_each_bridge([](Bridge& bridge) { bridge.refresh(); });
}

}  // namespace korvande::ui
