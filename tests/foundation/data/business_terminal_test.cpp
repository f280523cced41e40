/*
 * Tests how a business terminal binds, displays, closes and removes its views, using fake window
 * and group views that write each display, close and destruction into a shared string log.
 * LoggingTerminal adds entries from its back, next and ok hooks, each with the number of views
 * still bound, so a test can tell whether a hook ran before or after a view left. The
 * InterfaceTerminal tests check the lower view list on its own: duplicates, pruning by identity,
 * and unlinking when either side is destroyed. Tests that touch the shared error log reset it
 * before and after.
 */
#include "foundation/data/business_terminal.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/senior_business_terminal.h"

#include "foundation/fake_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::FakeGroupView;
using testing::FakeWindowView;
using Log = std::vector<std::string>;

// A data object that logs its close hooks with the number of views left at that moment.
class LoggingTerminal : public SeniorBusinessTerminal {
public:
    explicit LoggingTerminal(Log& log)
        : log_(log)
    {
    }

protected:
    void on_back() override { log_.push_back("on_back, views " + std::to_string(interface_count())); }
    void on_next() override { log_.push_back("on_next, views " + std::to_string(interface_count())); }
    void on_ok() override { log_.push_back("on_ok, views " + std::to_string(interface_count())); }

private:
    Log& log_;
};

class DataObject : public ::testing::Test {
protected:
    std::shared_ptr<FakeWindowView> window(const std::string& name, int id)
    {
        // Every window shares the fixture's terminal and log, so entries from all views and hooks
        // land in one ordered list.
        return std::make_shared<FakeWindowView>(name, id, data, log);
    }

    // Declared before data so the log exists when data takes a reference to it; members are built
    // in declaration order.
    Log log;
    LoggingTerminal data{log};
};

TEST(Retrievable, ChangedFlagGoesUpAndIsCleared)
{
    Retrievable record;
    EXPECT_FALSE(record.some_change_since_retrieve());
    // Marked twice but cleared once below: the flag is a single yes/no state, not a count of
    // changes.
    record.mark_changed();
    record.mark_changed();
    EXPECT_TRUE(record.some_change_since_retrieve());
    record.clear_change_flag();
    EXPECT_FALSE(record.some_change_since_retrieve());
}

TEST_F(DataObject, NewViewIsBoundAndDisplayed)
{
    data.add_interface_unique(window("customer", 1));
    EXPECT_EQ(log, (Log{"customer display"}));
    EXPECT_EQ(data.interface_count(), 1u);
}

TEST_F(DataObject, SecondViewWithTheSameIdIsDroppedAndTheBoundOneRedisplayed)
{
    // Both windows carry id 1; uniqueness is judged by that id, not by the object.
    data.add_interface_unique(window("first", 1));
    auto second = window("second", 1);
    // The weak pointer shows whether the terminal kept any owner of the refused view; expired
    // means it was destroyed once refused.
    std::weak_ptr<FakeWindowView> watch = second;
    data.add_interface_unique(std::move(second));
    // The duplicate is destroyed before the bound view is redisplayed.
    EXPECT_EQ(log, (Log{"first display", "second destroyed", "first redisplay"}));
    EXPECT_TRUE(watch.expired());
    ASSERT_EQ(data.interface_count(), 1u);
    EXPECT_EQ(data.interface_at(0).interface_id(), 1);
}

TEST_F(DataObject, CloseAllClosesFromTheLastBoundWithoutHooks)
{
    data.add_interface_unique(window("application", 2));
    data.add_interface_unique(window("meter type", 3));
    FakeGroupView group(0);
    // The group view is added by reference, beside the two shared windows.
    data.add_interface(group);
    log.clear();

    data.close_all_interfaces();
    // Windows go in reverse order of binding, meter type before application, each closed with the
    // event logged as 6 (the number the self-closing view below logs for window_closed_event) and
    // then destroyed; no on_back, on_next or on_ok entry appears.
    EXPECT_EQ(log, (Log{"meter type close 6", "meter type destroyed", "application close 6", "application destroyed"}));
    // The control group's view is not a window's and stays.
    ASSERT_EQ(data.interface_count(), 1u);
    EXPECT_EQ(&data.interface_at(0), &group);
}

TEST_F(DataObject, CloseAllWithNoViewsDoesNothing)
{
    EXPECT_NO_THROW(data.close_all_interfaces());
    EXPECT_TRUE(log.empty());
}

TEST_F(DataObject, RemoveInterfaceRunsTheEventsHookAfterTheRemoval)
{
    struct Case {
        int event;
        const char* hook;
    };
    // Only back, next and close events map to a hook; the window-closed event and an unknown
    // number such as 7 remove the view without one.
    const Case cases[] = {
        {event_constants::back_event, "on_back, views 0"},
        {event_constants::next_event, "on_next, views 0"},
        {event_constants::close_event, "on_ok, views 0"},
        {event_constants::window_closed_event, nullptr},
        {7, nullptr},
    };
    for (const Case& c : cases) {
        // The same id 4 is bound again on each pass because each removal leaves the terminal
        // empty.
        data.add_interface_unique(window("screen", 4));
        log.clear();
        data.remove_interface(4, c.event);
        Log expected{"screen destroyed"};
        if (c.hook != nullptr)
            expected.push_back(c.hook);
        EXPECT_EQ(log, expected) << "event " << c.event;
        EXPECT_EQ(data.interface_count(), 0u);
    }
}

TEST_F(DataObject, RemoveWithAnUnboundIdChangesNothing)
{
    data.add_interface_unique(window("screen", 2));
    log.clear();
    data.remove_interface_with_id(3);
    // The event hook still runs when id 5 names no view, and "views 1" shows the bound view was
    // left in place.
    data.remove_interface(5, event_constants::next_event);
    EXPECT_EQ(data.interface_count(), 1u);
    EXPECT_EQ(log, (Log{"on_next, views 1"}));
}

TEST_F(DataObject, ViewThatIsNotAWindowIsReportedAndStays)
{
    ErrorLog& error_log = ErrorLogEntry::shared_error_log();
    // The error log is one shared object, so it is emptied before the count is checked and again
    // at the end for later tests.
    error_log.reset_for_testing();
    data.add_interface_unique(std::make_shared<FakeGroupView>(0));
    ASSERT_EQ(error_log.count(), 1u);
    const ErrorLogEntry& report = error_log.item(0);
    EXPECT_EQ(report.class_name(), "BUSINESS_TERMINAL");
    EXPECT_EQ(report.routine_name(), "add_interface_unique");
    EXPECT_EQ(report.description(), "Not a TOP_INTERFACE");
    // The group view is reported but still bound.
    EXPECT_EQ(data.interface_count(), 1u);
    error_log.reset_for_testing();
}

TEST_F(DataObject, ViewClosingItselfWhileDisplayedStaysAliveForTheCall)
{
    // A view whose window cannot be built closes at once, from inside display.
    class FailingView : public FakeWindowView {
    public:
        using FakeWindowView::FakeWindowView;
        void display() override
        {
            FakeWindowView::display();
            // Closes with window_closed_event while the terminal is still inside the display call
            // made by add_interface_unique.
            close_and_notify(event_constants::window_closed_event);
        }
    };
    data.add_interface_unique(std::make_shared<FailingView>("failing", 1, data, log));
    // Destruction is logged only after the close, and the view ends unbound.
    EXPECT_EQ(log, (Log{"failing display", "failing close 6", "failing destroyed"}));
    EXPECT_EQ(data.interface_count(), 0u);
}

TEST(InterfaceTerminal, AddAndPruneByIdentity)
{
    InterfaceTerminal window;
    FakeGroupView a(0), b(0);
    window.add_interface(a);
    window.add_interface(b);
    // add_interface keeps duplicates: a sits in the list twice.
    window.add_interface(a);
    EXPECT_EQ(window.interface_count(), 3u);
    // Pruning removes every entry for a, leaving b alone at index 0; index 1 is then out of range
    // and throws.
    window.prune_interface(a);
    ASSERT_EQ(window.interface_count(), 1u);
    EXPECT_EQ(&window.interface_at(0), &b);
    EXPECT_THROW(window.interface_at(1), KorvandeError);
}

TEST(InterfaceTerminal, DestroyedViewLeavesEveryList)
{
    InterfaceTerminal window, data;
    FakeGroupView stays(0);
    window.add_interface(stays);
    {
        FakeGroupView gone(0);
        window.add_interface(gone);
        data.add_interface(gone);
        // gone is in window twice and in data once; its destructor takes it out of all three
        // places.
        window.add_interface(gone);
    }
    EXPECT_EQ(window.interface_count(), 1u);
    EXPECT_EQ(data.interface_count(), 0u);
}

TEST(InterfaceTerminal, TerminalDestroyedFirstUnlinksItsViews)
{
    auto group = std::make_unique<FakeGroupView>(0);
    auto shared = std::make_shared<FakeGroupView>(0);
    std::weak_ptr<FakeGroupView> watch = shared;
    InterfaceTerminal other;
    {
        InterfaceTerminal data;
        data.add_interface(*group);
        // After the move the terminal's list holds the only owner.
        data.add_interface(std::move(shared));
        // other gets the same view by reference, so the view must drop out of other when it is
        // destroyed along with data.
        other.add_interface(*watch.lock());
    }
    // The list held the only owner of the shared view; it left `other` as it went.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(other.interface_count(), 0u);
    // The referenced group view outlives its terminal and is destroyed afterwards.
    group.reset();
}

TEST(InterfaceTerminal, CopyStartsWithoutViews)
{
    InterfaceTerminal data;
    FakeGroupView group(0);
    data.add_interface(group);
    // The copy gets the terminal but none of its bound views.
    InterfaceTerminal copy(data);
    EXPECT_EQ(copy.interface_count(), 0u);
}

TEST(SeniorBusinessTerminal, SharedCommonIsOneObject)
{
    EXPECT_EQ(&SeniorBusinessTerminal::shared_common(), &SeniorBusinessTerminal::shared_common());
    // A freshly built common object has no main window; the shared one gets one only from tests
    // that set it.
    EXPECT_EQ(SeniorBusinessCommon().main_window(), nullptr);
}

}  // namespace
}  // namespace korvande
