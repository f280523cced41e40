#pragma once

#include <cstddef>
#include <vector>

namespace korvande {

class Notifiable;

// A data item: tells its listeners, in the order they registered, that its
// value has changed. The notice carries no data; listeners read it back.
//
// The walk tolerates a changing list (listeners rebuild bridges on the item
// that is calling them):
// - a listener added during a walk is reached in that walk, after all others;
// - a listener removed or destroyed during a walk is not called afterwards;
// - walks may nest; the item may even be destroyed by one of its listeners,
//   and the walk then stops at once.
// Listeners are not owned. When the item is destroyed first, every listener
// still registered with it is unlinked (its dispatcher() becomes null).
class DataDispatcher {
public:
    DataDispatcher() = default;
    // Listeners belong to one object: a copy starts without any, and an
    // assignment keeps the listeners of the object assigned to.
    DataDispatcher(const DataDispatcher&) noexcept { }
    DataDispatcher& operator=(const DataDispatcher&) noexcept { return *this; }
    virtual ~DataDispatcher();

    // Appends `n`, with no duplicate check: a listener added twice hears twice.
    void add_notifiable(Notifiable& n);
    // Removes every occurrence of `n`; an absent `n` changes nothing.
    void remove_notifiable(Notifiable& n);
    // Calls on_notification of every listener in registration order.
    void notify_all();

    // Number of entries now listening (a listener added twice counts twice).
    std::size_t notifiable_count() const;

protected:
    // The notification walk: calls `visit(listener)` for every listener in
    // registration order, under the rules above. `visit` must not use the
    // listener after it returns from the call it makes on it.
    template <class Visit>
    void walk(Visit&& visit);

private:
    // One running walk; frames of nested walks form a chain on the stack.
    struct WalkFrame {
        WalkFrame* outer = nullptr;
        bool dispatcher_destroyed = false;
    };
    class WalkScope;
    friend class Notifiable;

    void erase_entries(const Notifiable& n);
    void end_walk(WalkFrame& frame);

    // Entries removed during a walk are set to null and compacted when the
    // outermost walk ends.
    std::vector<Notifiable*> notifiable_array_;
    WalkFrame* innermost_walk_ = nullptr;
    bool has_empty_entries_ = false;
};

// Anything that listens to a data item.
class Notifiable {
public:
    Notifiable() = default;
    Notifiable(const Notifiable&) = delete;
    Notifiable& operator=(const Notifiable&) = delete;
    // Leaves every data item whose list still holds this listener.
    virtual ~Notifiable();

    // The data item this listener is registered with, or null.
    DataDispatcher* dispatcher() const { return dispatcher_; }
    // Leaves the item registered before, then joins `d`. (`register` is a
    // C++ keyword.)
    void register_with(DataDispatcher& d);
    // Leaves the registered item (every occurrence); nothing when unregistered.
    void unregister();

    virtual void on_notification() = 0;

private:
    friend class DataDispatcher;
    void forget(const DataDispatcher& d);

    DataDispatcher* dispatcher_ = nullptr;
    // Every data item whose list holds this listener, registered or added
    // directly, so that a destroyed listener leaves them all.
    std::vector<DataDispatcher*> listened_to_;
};

class DataDispatcher::WalkScope {
public:
    explicit WalkScope(DataDispatcher& d)
        : dispatcher_(d)
    {
        frame_.outer = d.innermost_walk_;
        d.innermost_walk_ = &frame_;
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    ~WalkScope()
    {
        if (!frame_.dispatcher_destroyed)
            dispatcher_.end_walk(frame_);
    }
    bool dispatcher_destroyed() const { return frame_.dispatcher_destroyed; }

private:
    DataDispatcher& dispatcher_;
    WalkFrame frame_;
};

template <class Visit>
void DataDispatcher::walk(Visit&& visit)
{
    if (notifiable_array_.empty())
        return;
    WalkScope scope(*this);
    // The size is read again at every step, so listeners appended by a
    // reaction are reached in this walk.
    for (std::size_t i = 0; i < notifiable_array_.size(); ++i) {
        Notifiable* listener = notifiable_array_[i];
        if (listener == nullptr)
            continue;
        visit(*listener);
        if (scope.dispatcher_destroyed())
            return;
    }
}

}  // namespace korvande
