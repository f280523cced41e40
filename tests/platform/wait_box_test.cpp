// Waiting for work outside the program (the spooler taking a job) with the wait box: the program
// answers meanwhile, and the wait ends as the work does, as the user gives up, or at its limit.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "headless_fixture.h"
#include "platform/spooler_wait.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;
using std::chrono::milliseconds;

// Work that is over after a number of takes (never, with -1), or once stopped.
struct CountedWork : PendingWork {
    explicit CountedWork(int takes)
        : takes_needed(takes)
    {
    }
    bool advance() override
    {
        ++takes;
        return stopped || (takes_needed >= 0 && takes >= takes_needed);
    }
    void stop() override { stopped = true; }

    int takes_needed;
    int takes = 0;
    bool stopped = false;
};

struct PaintCounted : FrameWindow {
    PaintCounted()
        : FrameWindow("Main", 0, 0, 800, 600)
    {
    }
    void on_paint(DeviceContext&, const Rect&) override { ++paints; }
    int paints = 0;
};

using WaitBoxTest = HeadlessTest;

TEST_F(WaitBoxTest, TheWaitEndsAsTheWorkEndsAsTheUserGivesUpOrAtTheLimit)
{
    struct Case {
        const char* what;
        int takes;  // until the work is over; -1: never
        bool user_gives_up;
        WaitEnd end;
        bool box_shown;
        bool stopped;
    };
    const Case cases[] = {
        {"over at once", 1, false, WaitEnd::done, false, false},
        {"over at the third take", 3, false, WaitEnd::done, true, false},
        {"given up", -1, true, WaitEnd::given_up, true, true},
        {"never over", -1, false, WaitEnd::timed_out, true, true},
    };
    PaintCounted main;
    main.show();
    window_system().set_main_window(&main);
    driver::run_until_idle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t boxes_before = backend().wait_boxes().size();
        CountedWork work(c.takes);
        if (c.user_gives_up)
            backend().queue_input([&] { backend().give_up_wait(); });
        EXPECT_EQ(window_system().wait_for(work, "Printing", "Sending the job to Lab...", milliseconds(60000)), c.end);
        EXPECT_EQ(work.stopped, c.stopped);
        EXPECT_FALSE(backend().wait_box_shown());
        EXPECT_FALSE(window_system().is_modal());
        ASSERT_EQ(backend().wait_boxes().size(), boxes_before + (c.box_shown ? 1u : 0u));
        if (c.box_shown) {
            const WaitBoxRequest& box = backend().wait_boxes().back();
            EXPECT_EQ(box.owner, &main);
            EXPECT_EQ(box.title, "Printing");
            EXPECT_EQ(box.text, "Sending the job to Lab...");
        }
        if (c.end == WaitEnd::timed_out) {
            EXPECT_EQ(work.takes, 60000 / static_cast<int>(WindowSystem::work_check_interval.count()));
        }
        // No timer of the wait outlives it.
        const int takes = work.takes;
        backend().pass_time(milliseconds(120000));
        EXPECT_EQ(work.takes, takes);
    }
}

// A box shown within another's wait stays until its own work is over, though the other's ends
// meanwhile; the other box then closes, with no input.
TEST_F(WaitBoxTest, ABoxWithinAnothersWaitEndsByItsOwnWork)
{
    PaintCounted main;
    main.show();
    window_system().set_main_window(&main);
    driver::run_until_idle();
    CountedWork outer(3);
    CountedWork inner(10);
    std::optional<WaitEnd> inner_end;
    backend().queue_input([&] {
        inner_end = window_system().wait_for(inner, "Printing", "Sending the job to Annex...", milliseconds(60000));
        EXPECT_TRUE(backend().wait_box_shown()) << "the outer box still shows";
    });
    EXPECT_EQ(
        window_system().wait_for(outer, "Printing", "Sending the job to Lab...", milliseconds(60000)), WaitEnd::done);
    EXPECT_EQ(inner_end, WaitEnd::done);
    EXPECT_FALSE(inner.stopped);
    EXPECT_EQ(inner.takes, 10);
    EXPECT_FALSE(outer.stopped);
    EXPECT_EQ(backend().wait_boxes().size(), 2u);
    EXPECT_FALSE(backend().wait_box_shown());
    EXPECT_FALSE(window_system().is_modal());
}

// While the box shows, the windows repaint and the program's input goes on being handled; the
// windows refuse the user's input, which is the box's. The box stands over the window with the
// keyboard, and the keyboard comes back there.
TEST_F(WaitBoxTest, TheProgramRepaintsWhileItWaitsAndTheKeyboardComesBack)
{
    PaintCounted main;
    window_system().set_main_window(&main);
    NavigatingEdit box(main, 10, 10);
    main.show();
    box.set_focus();
    driver::run_until_idle();
    CountedWork work(-1);
    int paints_before = 0;
    std::optional<bool> typed;
    backend().queue_input([&] {
        EXPECT_TRUE(backend().wait_box_shown());
        paints_before = main.paints;
        main.invalidate();
    });
    backend().queue_input([&] {
        EXPECT_GT(main.paints, paints_before) << "the main window repainted while the box showed";
        typed = driver::type("7");
    });
    backend().queue_input([&] { backend().give_up_wait(); });
    EXPECT_EQ(window_system().wait_for(work, "Printing", "Sending the job to Lab...", milliseconds(60000)),
        WaitEnd::given_up);
    ASSERT_TRUE(typed.has_value());
    EXPECT_FALSE(*typed) << "the box has the keys";
    EXPECT_EQ(box.text(), "");
    ASSERT_FALSE(backend().wait_boxes().empty());
    EXPECT_EQ(backend().wait_boxes().back().owner, &main);
    EXPECT_EQ(window_system().focus(), &box);
}

// The spooler that follow_spooler waits for names the printer as the spooler does, shown in the
// program's text.
TEST_F(WaitBoxTest, TheSpoolersWaitNamesThePrinter)
{
    CountedWork work(2);
    EXPECT_TRUE(follow_spooler(work, "Caf\xC3\xA9|R&D"));
    ASSERT_EQ(backend().wait_boxes().size(), 1u);
    EXPECT_EQ(backend().wait_boxes()[0].title, sending_title);
    EXPECT_EQ(backend().wait_boxes()[0].text, "Sending the job to Caf\xE9|R&D...");
    CountedWork never(-1);
    backend().queue_input([&] { backend().give_up_wait(); });
    EXPECT_FALSE(follow_spooler(never, "Lab"));
    EXPECT_TRUE(never.stopped);
}

}  // namespace
}  // namespace platform::testing
