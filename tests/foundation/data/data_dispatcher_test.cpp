/*
 * Tests the data dispatcher's listener list: notifications go out in registration order, and the
 * list keeps working while listeners are added, removed or destroyed in the middle of a walk, when
 * a walk is nested, when a reaction throws and when the dispatcher itself is destroyed. Each
 * LoggingListener appends its name to a shared log when notified and then runs an optional
 * reaction, which the tests use to change the list mid-walk. Links run both ways: destroying
 * either a listener or a dispatcher unlinks it from the other.
 */
#include "foundation/data/data_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "foundation/listener_log.h"

namespace korvande {
namespace {

using testing::LoggingListener;
using Log = std::vector<std::string>;

// An item with listeners "a", "b" and "c", registered in that order.
class ThreeListeners : public ::testing::Test {
protected:
    ThreeListeners()
    {
        for (LoggingListener* listener : {&a, &b, &c})
            listener->register_with(item);
    }

    DataDispatcher item;
    Log log;
    // Declared after item, so they are destroyed first and leave it while it still exists; log
    // comes before them because each holds a reference to it.
    LoggingListener a{"a", log}, b{"b", log}, c{"c", log};
};

TEST(DataDispatcher, NotifiesInRegistrationOrderAndNothingWhenEmpty)
{
    DataDispatcher item;
    EXPECT_NO_THROW(item.notify_all());

    Log log;
    LoggingListener a("a", log), b("b", log), c("c", log);
    b.register_with(item);
    a.register_with(item);
    c.register_with(item);
    item.notify_all();
    // Order follows registration, b before a, not the order of declaration.
    EXPECT_EQ(log, (Log{"b", "a", "c"}));
    EXPECT_EQ(a.dispatcher(), &item);
}

TEST(DataDispatcher, ListenerAddedTwiceHearsTwiceAndOneRemovalRemovesBoth)
{
    DataDispatcher item;
    Log log;
    LoggingListener a("a", log), b("b", log);
    item.add_notifiable(a);
    item.add_notifiable(b);
    // add_notifiable does not check for duplicates, so a is listed twice and hears twice.
    item.add_notifiable(a);
    item.notify_all();
    EXPECT_EQ(log, (Log{"a", "b", "a"}));

    log.clear();
    // One removal drops every entry for a, leaving a count of 1.
    item.remove_notifiable(a);
    item.notify_all();
    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(item.notifiable_count(), 1u);
}

TEST(DataDispatcher, ListenerAddedDuringWalkIsCalledLastInThatWalk)
{
    DataDispatcher item;
    Log log;
    LoggingListener a("a", log), b("b", log), late("late", log);
    a.register_with(item);
    b.register_with(item);
    a.react_with([&] {
        // Registers late only once; it joins the end of the list and the running walk still
        // reaches it.
        if (late.dispatcher() == nullptr)
            late.register_with(item);
    });
    item.notify_all();
    EXPECT_EQ(log, (Log{"a", "b", "late"}));
}

TEST_F(ThreeListeners, ListenerRemovedDuringWalkIsNotCalled)
{
    a.react_with([&] { b.unregister(); });
    item.notify_all();
    // The entry for a comes before its reaction, and b, unregistered by then, is skipped; later
    // walks keep the two-listener list.
    EXPECT_EQ(log, (Log{"a", "c"}));
    EXPECT_EQ(item.notifiable_count(), 2u);

    log.clear();
    item.notify_all();
    EXPECT_EQ(log, (Log{"a", "c"}));
}

TEST(DataDispatcher, ListenerDestroyedDuringWalkIsNotCalled)
{
    DataDispatcher item;
    Log log;
    LoggingListener a("a", log), c("c", log);
    auto doomed = std::make_unique<LoggingListener>("doomed", log);
    a.register_with(item);
    doomed->register_with(item);
    c.register_with(item);
    // Destroying doomed takes it off the list before the walk reaches it.
    a.react_with([&] { doomed.reset(); });
    item.notify_all();
    EXPECT_EQ(log, (Log{"a", "c"}));
}

TEST(DataDispatcher, ListenerMayUnregisterAndDestroyItselfDuringWalk)
{
    DataDispatcher item;
    Log log;
    auto self_closing = std::make_unique<LoggingListener>("self", log);
    LoggingListener after("after", log);
    self_closing->register_with(item);
    after.register_with(item);
    self_closing->react_with([&] { self_closing.reset(); });
    item.notify_all();
    EXPECT_EQ(log, (Log{"self", "after"}));
    // self is logged, then destroyed inside its own call; the walk goes on to after, and the list
    // keeps one listener.
    EXPECT_EQ(item.notifiable_count(), 1u);
}

TEST_F(ThreeListeners, NestedWalkOfTheSameItem)
{
    // "a" notifies the item again the first time it hears; inside that nested
    // walk "b" removes "c". The outer walk goes on and does not reach "c".
    bool nested = false;
    a.react_with([&] {
        if (nested)
            return;
        nested = true;
        item.notify_all();
    });
    b.react_with([&] {
        if (c.dispatcher() != nullptr)
            c.unregister();
    });
    item.notify_all();
    // Trace: outer a logs and starts a nested walk; there a logs again and returns, b logs and
    // unregisters c, and c is skipped. The outer walk resumes with b, which logs but finds c
    // already gone, and c is skipped again.
    EXPECT_EQ(log, (Log{"a", "a", "b", "b"}));
    EXPECT_EQ(item.notifiable_count(), 2u);
}

TEST_F(ThreeListeners, ListenerThatThrowsLeavesTheItemUsable)
{
    a.react_with([&] {
        b.unregister();
        throw KorvandeError("failure in a reaction");
    });
    // The exception leaves notify_all; the removal of b made before it still holds, leaving a and
    // c.
    EXPECT_THROW(item.notify_all(), KorvandeError);
    EXPECT_EQ(item.notifiable_count(), 2u);

    log.clear();
    // Clearing the reaction lets a log normally; a listener added afterwards is called in its
    // turn.
    a.react_with(nullptr);
    LoggingListener d("d", log);
    d.register_with(item);
    item.notify_all();
    EXPECT_EQ(log, (Log{"a", "c", "d"}));
}

TEST(DataDispatcher, DestroyedListenerLeavesTheItem)
{
    DataDispatcher item;
    Log log;
    LoggingListener a("a", log);
    a.register_with(item);
    {
        LoggingListener gone("gone", log);
        gone.register_with(item);
        // gone is listed twice; its destructor removes both entries.
        item.add_notifiable(gone);
    }
    EXPECT_EQ(item.notifiable_count(), 1u);
    item.notify_all();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(DataDispatcher, DestroyedItemUnlinksItsListeners)
{
    Log log;
    LoggingListener a("a", log);
    auto item = std::make_unique<DataDispatcher>();
    a.register_with(*item);
    item.reset();
    // The dispatcher's destructor cleared a's link, so unregistering afterwards finds nothing to
    // leave.
    EXPECT_EQ(a.dispatcher(), nullptr);
    EXPECT_NO_THROW(a.unregister());

    // A listener added without registering is unlinked as well: destroying it
    // afterwards touches nothing.
    auto other = std::make_unique<DataDispatcher>();
    auto b = std::make_unique<LoggingListener>("b", log);
    other->add_notifiable(*b);
    other.reset();
    // b was unlinked when other went, so its own destruction does not reach back to the destroyed
    // dispatcher.
    b.reset();
}

TEST(DataDispatcher, ItemDestroyedByItsOwnListenerEndsTheWalk)
{
    Log log;
    auto item = std::make_unique<DataDispatcher>();
    LoggingListener a("a", log), b("b", log);
    a.register_with(*item);
    b.register_with(*item);
    a.react_with([&] { item.reset(); });
    item->notify_all();
    // The walk ends after a, and b was unlinked by the destructor.
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(b.dispatcher(), nullptr);
}

TEST(DataDispatcher, RegisteringLeavesTheEarlierItem)
{
    DataDispatcher first, second;
    Log log;
    LoggingListener a("a", log);
    a.register_with(first);
    // Registering with second leaves first, so first has no listeners and notifies nobody.
    a.register_with(second);
    EXPECT_EQ(first.notifiable_count(), 0u);
    EXPECT_EQ(a.dispatcher(), &second);
    first.notify_all();
    second.notify_all();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(DataDispatcher, CopyStartsWithoutListeners)
{
    DataDispatcher item;
    Log log;
    LoggingListener a("a", log);
    a.register_with(item);
    DataDispatcher copy(item);
    EXPECT_EQ(copy.notifiable_count(), 0u);
    // Copy construction and copy assignment both leave the target without listeners.
    copy = item;
    EXPECT_EQ(copy.notifiable_count(), 0u);
    item = copy;
    // Assigning into item leaves item's own listener in place.
    EXPECT_EQ(item.notifiable_count(), 1u);
}

}  // namespace
}  // namespace korvande
