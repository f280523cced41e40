/*
 * Keeps two-way links between data items and listeners. Each item has an ordered list of
 * listeners, and each listener records the items whose lists hold it, so whichever side is
 * destroyed first unlinks itself from the other. Notices go out through walk. During a walk,
 * removals only null out entries, and the entries are compacted when the outermost walk ends. A
 * destroyed item marks every running walk frame, and those walks then stop without touching it
 * again.
 */
#include "foundation/data/data_dispatcher.h"

#include <algorithm>

namespace korvande {

DataDispatcher::~DataDispatcher()
{
    // Marking every nested frame makes each walk on the stack return at once, and their scopes
    // then skip end_walk on this dead object.
    for (WalkFrame* frame = innermost_walk_; frame != nullptr; frame = frame->outer) {
        frame->dispatcher_destroyed = true;
    }
    for (Notifiable* listener : notifiable_array_) {
        if (listener != nullptr)
            listener->forget(*this);
    }
}

void DataDispatcher::add_notifiable(Notifiable& n)
{
    notifiable_array_.push_back(&n);
    // listened_to_ keeps one entry per item even when a listener is added twice, whereas this
    // item's list keeps the duplicates.
    auto& items = n.listened_to_;
    if (std::find(items.begin(), items.end(), this) == items.end())
        items.push_back(this);
}

void DataDispatcher::remove_notifiable(Notifiable& n)
{
    erase_entries(n);
    // forget removes this item from the listener's side, so the listener's destructor does not
    // come back here later.
    n.forget(*this);
}

void DataDispatcher::notify_all()
{
    walk([](Notifiable& listener) { listener.on_notification(); });
}

std::size_t DataDispatcher::notifiable_count() const
{
    return static_cast<std::size_t>(std::count_if(
        notifiable_array_.begin(), notifiable_array_.end(), [](const Notifiable* n) { return n != nullptr; }));
}

void DataDispatcher::erase_entries(const Notifiable& n)
{
    if (innermost_walk_ != nullptr) {
        // A walk is indexing the list: keep the places, empty them.
        for (Notifiable*& entry : notifiable_array_) {
            if (entry == &n) {
                entry = nullptr;
                has_empty_entries_ = true;
            }
        }
        return;
    }
    // With no walk running, the entries go at once and later listeners shift down.
    std::erase(notifiable_array_, &n);
}

void DataDispatcher::end_walk(WalkFrame& frame)
{
    innermost_walk_ = frame.outer;
    // Only the outermost walk compacts, because enclosing loops still index by position. For
    // example, removing b from [a, b, c] inside a nested walk leaves [a, null, c] until the outer
    // walk ends.
    if (innermost_walk_ == nullptr && has_empty_entries_) {
        std::erase(notifiable_array_, nullptr);
        has_empty_entries_ = false;
    }
}

Notifiable::~Notifiable()
{
    // Each removal also drops the item from listened_to_.
    while (!listened_to_.empty())
        listened_to_.back()->remove_notifiable(*this);
}

void Notifiable::register_with(DataDispatcher& d)
{
    // Leaving first keeps at most one registration, while items this listener was added to
    // directly remain in listened_to_.
    unregister();
    dispatcher_ = &d;
    d.add_notifiable(*this);
}

void Notifiable::unregister()
{
    if (dispatcher_ != nullptr)
        dispatcher_->remove_notifiable(*this);
    dispatcher_ = nullptr;
}

void Notifiable::forget(const DataDispatcher& d)
{
    // Called by an item on removal or destruction; the registration is cleared only when it points
    // at that item.
    std::erase(listened_to_, &d);
    if (dispatcher_ == &d)
        dispatcher_ = nullptr;
}

}  // namespace korvande
