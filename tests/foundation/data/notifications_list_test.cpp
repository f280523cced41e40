/*
 * Tests the notifications list: the numbered text it builds from its messages, its side flag, and
 * how display and close_window manage its single window view. FakeMainWindow stands in for the
 * main window held by the shared common object and builds a new numbered fake view on each
 * request, so the log shows which view was displayed, closed or destroyed. The fixture sets that
 * main window and clears it again, since display needs one.
 */
#include "foundation/errors/korvande_error.h"
#include "foundation/data/notifications_list.h"
#include "foundation/data/view_parent_window.h"

#include "foundation/fake_views.h"
#include "foundation/listener_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using Log = std::vector<std::string>;

// The main window: every notification view it makes is numbered and logs what happens to it.
class FakeMainWindow : public ViewParentWindow {
public:
    explicit FakeMainWindow(Log& log)
        : log_(log)
    {
    }
    std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) override
    {
        // Views are numbered from 1 in the order made; each has id 0, so a later one for the same
        // list is a duplicate of the bound one.
        return std::make_shared<testing::FakeWindowView>("view " + std::to_string(++made_), 0, list, log_);
    }

private:
    Log& log_;
    int made_ = 0;
};

class NotificationsListTest : public ::testing::Test {
protected:
    NotificationsListTest() { SeniorBusinessTerminal::shared_common().set_main_window(&main_window); }
    // Cleared so later tests, such as the one expecting no main window, see none.
    ~NotificationsListTest() override { SeniorBusinessTerminal::shared_common().set_main_window(nullptr); }

    Log log;
    FakeMainWindow main_window{log};
    NotificationsList list{"Meter Type Notes"};
};

TEST(NotificationsList, FullTextNumbersTheMessagesAndKeepsThemAsGiven)
{
    NotificationsList list("Insufficient Data");
    EXPECT_EQ(list.full_text(), "Insufficient Data:\r\n\r\n");
    EXPECT_TRUE(list.is_empty());

    list.add_message("Some fluid type must be selected.");
    list.add_message("Two lines\r\nof text  ");
    EXPECT_EQ(list.count(), 2u);
    // Messages are numbered from 1 and kept as given, inner line breaks and trailing spaces
    // included; each ends with two CRLF pairs, as the header does.
    EXPECT_EQ(list.full_text(),
        "Insufficient Data:\r\n\r\n"
        "(1) Some fluid type must be selected.\r\n\r\n"
        "(2) Two lines\r\nof text  \r\n\r\n");

    list.clear_messages();
    EXPECT_EQ(list.full_text(), "Insufficient Data:\r\n\r\n");
}

TEST(NotificationsList, OpensOnTheRightUnlessSetToTheLeft)
{
    NotificationsList list("Insufficient Data");
    EXPECT_FALSE(list.left_side());
    list.set_left_side();
    EXPECT_TRUE(list.left_side());
}

TEST_F(NotificationsListTest, SecondDisplayBringsTheWindowForwardAndRefreshesItsText)
{
    testing::ReadingListener text_box([&] { return list.full_text(); });
    text_box.register_with(list.full_notification_text_dispatcher());

    list.add_message("Pressure above the meter's limit.");
    list.display();
    list.add_message("Temperature above the meter's limit.");
    list.display();

    // The second display builds view 2, which is dropped as a duplicate of view 1; view 1 is
    // redisplayed instead.
    EXPECT_EQ(log, (Log{"view 1 display", "view 2 destroyed", "view 1 redisplay"}));
    EXPECT_EQ(list.interface_count(), 1u);
    ASSERT_EQ(text_box.seen.size(), 2u);
    // The text dispatcher was notified twice over the two rounds, and its last read matches the
    // full text holding both messages.
    EXPECT_EQ(text_box.seen[1], list.full_text());
}

TEST_F(NotificationsListTest, CloseWindowUnbindsTheViewAndTheNextDisplayBuildsANewOne)
{
    list.close_window();
    // Closing with no view bound logs nothing.
    EXPECT_TRUE(log.empty());

    list.add_message("Incompatible options.");
    list.display();
    list.close_window();
    list.display();
    EXPECT_EQ(log, (Log{"view 1 display", "view 1 close 6", "view 1 destroyed", "view 2 display"}));
    // Closing removes the view but keeps the messages.
    EXPECT_EQ(list.count(), 1u);
}

TEST(NotificationsList, DisplayWithoutAMainWindowIsAProgramError)
{
    NotificationsList list("Compatibility Exceptions");
    ASSERT_EQ(SeniorBusinessTerminal::shared_common().main_window(), nullptr);
    // Nothing is bound when display throws.
    EXPECT_THROW(list.display(), KorvandeError);
    EXPECT_EQ(list.interface_count(), 0u);
}

}  // namespace
}  // namespace korvande
