#pragma once
#include "x_screen.h"

#include <deque>
#include <functional>
#include <string>

namespace screen_test {

// A virtual X server for the whole test run (1024 by 768, 24 bits), started on a free display
// number; DISPLAY names it while the tests run. When KORVANDE_TEST_WINDOW_MANAGER names a window
// manager (ctest runs the suite twice: bare, and with "openbox"), it runs on the server too, as
// on a desktop, from before the first window on.
class VirtualScreen {
public:
    static constexpr const char* window_manager_variable = "KORVANDE_TEST_WINDOW_MANAGER";
    static void start();
    static void stop();
    // True while the tests run under a window manager.
    static bool has_window_manager();
};

// A test's user: steps run one after the other from FLTK's event loop, whichever loop runs at
// the moment (the program's or a modal box's), each once the screen has settled (every input
// handled, every window drawn). A step answers false to be tried again at the next turn; a
// step that never succeeds fails the test and ends the program, and so does a program that
// goes on long after the last step.
class Robot {
public:
    using Step = std::function<bool()>;

    // Input goes through the server on the program's own connection.
    Robot();
    ~Robot();
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    void act(std::string name, std::function<void()> action);
    void wait_until(std::string name, Step condition);
    // A wait with the robot's hands off: from the step's turn on, the robot's timer stops, so
    // that nothing of the test wakes the program's loop, and the condition is asked each time a
    // loop of FLTK is about to sleep; the test fails when it does not hold within the deadline.
    void wait_untouched(std::string name, Step condition, double deadline_seconds);
    // A last step that the program's own end may make needless (it may end before the step's
    // turn comes).
    void if_still_running(std::string name, Step step);
    void start();
    // Every step was taken, but those the program's end made needless.
    bool finished() const;

    Display* display() const;

private:
    struct Entry {
        std::string name;
        Step step;
        bool needless_after_end = false;
        double untouched_deadline = 0;  // seconds; 0 for a step taken at the robot's turns
    };
    static void tick(void* self);
    static void watch_untouched(void* self);
    static void untouched_deadline_passed(void* self);
    // The robot's turns come again after a wait with its hands off.
    void end_untouched();
    void give_up(const std::string& awaited);
    void end_program();

    std::deque<Entry> steps_;
    int tries_ = 0;
    bool started_ = false;
    bool gave_up_ = false;
};

// Where screenshots are kept: the build folder's screenshots/, under a window manager its
// sub-folder of the window manager's name (screenshots/openbox/).
std::string screenshot_path(const std::string& name);

}  // namespace screen_test
