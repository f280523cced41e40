#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/data/business_terminal.h"
#include "foundation/data/interface.h"

namespace korvande {
class Bridge;
}

namespace korvande::ui {

// The user interface's side of a view: one data object (a business terminal) bound to the
// bridges of one window or of one group of controls. The interface owns its bridges; the data
// object and the controls are owned elsewhere and outlive them.
//
// Named as the foundation's abstract view it implements; the ui namespace tells them apart.
class Interface : public virtual korvande::Interface {
public:
    static constexpr std::size_t bridge_array_capacity = 10;

    ~Interface() override;

    int interface_id() const override { return interface_id_; }

    // The data object shown; null after a close.
    BusinessTerminal* business_terminal() const { return business_terminal_; }
    bool has_business_terminal() const { return business_terminal_ != nullptr; }

    // Appends, with no duplicate check (Bridge::make calls it).
    void add_bridge(std::shared_ptr<Bridge> bridge);
    // Disconnects, detaches and removes the last entry that is this bridge; nothing when it is
    // absent.
    void remove_bridge(Bridge& bridge);
    // Each from first to last. The array may change during the walk (a refresh can make an
    // interface rebuild bridges): bridges added are reached, removed ones are not.
    void detach_all_bridges();  // then empties the array
    void disconnect_all_bridges();
    void connect_all_bridges();
    virtual void refresh_all_bridges();

    std::size_t bridge_count() const { return bridge_array_.size(); }
    Bridge& bridge_at(std::size_t index) const;

    // By default: the interface has its data object.
    virtual bool is_ready_to_refresh() const { return has_business_terminal(); }
    // Run by the window on its owner and on every child interface before it reports a close.
    virtual void prepare_to_close() { }

protected:
    explicit Interface(BusinessTerminal* business_terminal);
    void set_interface_id(int id) { interface_id_ = id; }
    void set_business_terminal(BusinessTerminal* terminal) { business_terminal_ = terminal; }
    // The heir builds its bridges here.
    virtual void make_bridges() { }

private:
    template <class Action>
    void for_each_bridge(Action action);

    BusinessTerminal* business_terminal_;
    std::vector<std::shared_ptr<Bridge>> bridge_array_;
    int interface_id_ = 0;
};

}  // namespace korvande::ui
