/*
 * Provides the X screen for the whole test run and the Robot that drives each test. A global gtest
 * environment starts Xvfb before the first test and stops it after the last. Xvfb writes its
 * display number on a pipe, and that number becomes DISPLAY. When the window-manager variable
 * names a program, it is started and waited on until it answers a frame-extents request. The Robot
 * keeps a queue of named steps, and an FLTK timeout calls tick each turn. tick settles the screen,
 * runs the front step, drops it when it answers true, and gives up after max_tries turns. Giving
 * up saves stuck.png, then each later turn closes menus and modal windows and asks the loop to
 * quit.
 */
#include "screen_session.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fltk/window_manager.h"
#include "platform/window_system.h"

namespace screen_test {

namespace {

// Zero means not running. start and stop test these, so the server starts once and only running
// children are stopped.
pid_t server_pid = 0;
pid_t window_manager_pid = 0;

// One robot turn every 50 ms. With max_tries at 600 that makes the thirty seconds below.
constexpr double turn_seconds = 0.05;
// About thirty seconds of turns for a step that waits.
constexpr int max_tries = 600;

}  // namespace

namespace {

// Starts a program of the test run: it ends with the tests, however they end, and keeps off
// their output. It inherits the open files but the one to close (-1: none).
pid_t start_child(const std::vector<std::string>& arguments, int close_fd)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child gets SIGTERM when the test process dies, so an aborted run leaves no server
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Standard input, output and error all go to /dev/null, keeping the child's output out of the
    // test report.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // argv points into the caller's strings. Those strings live in this process image until execvp
    // replaces it.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Lets the child drop a descriptor it would otherwise inherit, such as the read end of the
    // display pipe in Xvfb.
    if (close_fd >= 0)
        close(close_fd);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the atexit handlers and gtest state that were
    // copied into the child.
    _exit(127);
}

// The pid is taken by reference and reset to 0, so stopping twice, or stopping a child that never
// started, does nothing.
void stop_child(pid_t& pid)
{
    if (pid == 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    // The wait reaps the child so that no zombie is left.
    waitpid(pid, &status, 0);
    pid = 0;
}

// Waits until a window manager has taken the screen and handles requests: it names its check
// window on the root, and answers a request for the frame of a window to come.
bool window_manager_started(pid_t pid)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const ::Window root = DefaultRootWindow(display);
    // A 10 by 10 window that is never mapped. It only serves as the subject of the frame-extents
    // request.
    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    bool started = false;
    // Up to 800 tries, 25 ms apart, which is about twenty seconds.
    for (int attempt = 0; attempt < 800 && !started; ++attempt) {
        // Asked again each turn: a request sent before the window manager listens is lost.
        const bool asked = platform::fltk::window_property(display, root, "_NET_SUPPORTING_WM_CHECK").size() == 1;
        if (asked) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = probe;
            event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
            event.xclient.format = 32;
            // Sent to the root with the substructure masks, which is where a window manager
            // listens for such client messages.
            XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
            XFlush(display);
        }
        // Four values on the probe (left, right, top, bottom) show that the manager handled the
        // request.
        started = asked && platform::fltk::window_property(display, probe, "_NET_FRAME_EXTENTS").size() == 4;
        int status = 0;
        // WNOHANG leaves a running manager alone. A returned pid means the manager exited, so
        // waiting longer is pointless.
        if (!started && waitpid(pid, &status, WNOHANG) == pid)
            break;  // it ended: not installed, or it failed
        if (!started)
            usleep(25000);
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return started;
}

}  // namespace

void VirtualScreen::start()
{
    // A second call does nothing while the server runs.
    if (server_pid != 0)
        return;
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    // -displayfd makes Xvfb choose a free display number and write it, followed by a newline, on
    // fds[1]. The read end fds[0] is closed in the server.
    server_pid = start_child(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-ac"},
        fds[0]);
    // The parent's write end is closed so the read below sees end of file if Xvfb exits without
    // writing.
    close(fds[1]);
    std::string number;
    char c = 0;
    // Reads one byte at a time up to the newline. For example, "1\n" gives number "1" and DISPLAY
    // ":1".
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    // Nothing read means the server never came up. stop reaps it before the error is thrown.
    if (number.empty()) {
        stop();
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    // Set before any connection is opened, so FLTK and XOpenDisplay both reach the virtual server.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    const char* manager = std::getenv(window_manager_variable);
    // An unset or empty variable means a bare server with no window manager.
    if (manager != nullptr && *manager != '\0') {
        window_manager_pid = start_child({manager}, -1);
        if (!window_manager_started(window_manager_pid)) {
            stop();
            throw std::runtime_error(std::string(manager) + " did not start (is it installed?)");
        }
    }
}

// The manager is stopped before the server it is a client of.
void VirtualScreen::stop()
{
    stop_child(window_manager_pid);
    stop_child(server_pid);
}

bool VirtualScreen::has_window_manager() { return window_manager_pid != 0; }

namespace {

class ScreenEnvironment : public ::testing::Environment {
public:
    void SetUp() override { VirtualScreen::start(); }
    void TearDown() override { VirtualScreen::stop(); }
};

// Registered during static initialization. gtest owns the environment and calls SetUp before the
// first test and TearDown after the last.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

}  // namespace

Robot::Robot() = default;

Robot::~Robot()
{
    // Removes every callback registered with this pointer, so none of them can run on a destroyed
    // robot.
    Fl::remove_timeout(&Robot::tick, this);
    Fl::remove_timeout(&Robot::untouched_deadline_passed, this);
    Fl::remove_check(&Robot::watch_untouched, this);
}

Display* Robot::display() const { return fl_display; }

void Robot::act(std::string name, std::function<void()> action)
{
    // An action is wrapped to answer true, so it runs exactly once and the queue moves on.
    steps_.push_back({std::move(name), [action = std::move(action)] {
                          action();
                          return true;
                      }});
}

void Robot::wait_until(std::string name, Step condition) { steps_.push_back({std::move(name), std::move(condition)}); }

void Robot::wait_untouched(std::string name, Step condition, double deadline_seconds)
{
    steps_.push_back({std::move(name), std::move(condition), false, deadline_seconds});
}

void Robot::if_still_running(std::string name, Step step)
{
    steps_.push_back({std::move(name), std::move(step), true});
}

// False before start. After start, true only when every queued step is an if_still_running step,
// which includes an empty queue.
bool Robot::finished() const
{
    if (!started_)
        return false;
    for (const Entry& entry : steps_) {
        if (!entry.needless_after_end)
            return false;
    }
    return true;
}

void Robot::start()
{
    started_ = true;
    tries_ = 0;
    Fl::add_timeout(turn_seconds, &Robot::tick, this);
}

void Robot::tick(void* data)
{
    auto* self = static_cast<Robot*>(data);
    // Booked again first, so every return below still leaves a next turn. Only the untouched
    // branch removes it again.
    Fl::repeat_timeout(turn_seconds, &Robot::tick, self);
    // After giving up, the queue is empty and each turn only pushes the program toward its end.
    if (self->gave_up_) {
        self->end_program();
        return;
    }
    // With no steps left the program should end. If it keeps running for max_tries more turns, the
    // test fails.
    if (self->steps_.empty()) {
        if (++self->tries_ >= max_tries)
            self->give_up("the end of the program after the last step");
        return;
    }
    // The screen settles first: input the server holds is handled, damaged windows drawn.
    Fl::flush();
    XSync(fl_display, False);
    // While input is queued or windows are damaged the step waits, and such a turn does not count
    // as a try.
    if (XPending(fl_display) > 0 || Fl::damage() != 0)
        return;
    Entry& entry = self->steps_.front();
    // An untouched wait swaps the repeating timer for a one-shot deadline plus a check that FLTK
    // calls before waiting for events.
    if (entry.untouched_deadline > 0) {
        Fl::remove_timeout(&Robot::tick, self);
        Fl::add_timeout(entry.untouched_deadline, &Robot::untouched_deadline_passed, self);
        Fl::add_check(&Robot::watch_untouched, self);
        return;
    }
    // True pops the step and resets the count, so each step gets max_tries turns of its own.
    if (entry.step()) {
        self->steps_.pop_front();
        self->tries_ = 0;
        return;
    }
    if (++self->tries_ >= max_tries)
        self->give_up(self->steps_.front().name);
}

void Robot::watch_untouched(void* data)
{
    auto* self = static_cast<Robot*>(data);
    // False leaves the check installed, and it is asked again the next time the loop is about to
    // wait.
    if (!self->steps_.front().step())
        return;
    self->steps_.pop_front();
    self->end_untouched();
}

void Robot::untouched_deadline_passed(void* data)
{
    auto* self = static_cast<Robot*>(data);
    // give_up clears the queue, so the ticks that end_untouched restarts go on to end the program.
    self->give_up(self->steps_.front().name);
    self->end_untouched();
}

void Robot::end_untouched()
{
    Fl::remove_check(&Robot::watch_untouched, this);
    Fl::remove_timeout(&Robot::untouched_deadline_passed, this);
    tries_ = 0;
    Fl::add_timeout(turn_seconds, &Robot::tick, this);
}

void Robot::give_up(const std::string& awaited)
{
    ADD_FAILURE() << "the screen never reached: " << awaited << " (see stuck.png)";
    grab_screen(fl_display).save_png(screenshot_path("stuck"));
    // Clearing drops every remaining step, including the if_still_running ones, and the next tick
    // sees gave_up_.
    steps_.clear();
    gave_up_ = true;
}

void Robot::end_program()
{
    // Every turn until the program ends: open menus get Escape, modal boxes close, the loop is
    // asked to end.
    if (Fl::grab() != nullptr)
        press_key(fl_display, XK_Escape);
    // Modal windows are gathered first and hidden afterwards, so hiding them does not change
    // FLTK's window list during the walk.
    std::vector<Fl_Window*> modal;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        if (w->modal())
            modal.push_back(w);
    }
    for (Fl_Window* w : modal)
        w->hide();
    // Asked again on every turn until the loop actually ends.
    platform::window_system().post_quit();
}

std::string screenshot_path(const std::string& name)
{
    std::string folder = KORVANDE_SCREENSHOT_DIR;
    // Under a window manager its name becomes a sub-folder: base/name/stuck.png.
    if (const char* manager = std::getenv(VirtualScreen::window_manager_variable);
        manager != nullptr && *manager != '\0')
        folder += std::string("/") + manager;
    // Creates the whole path when it is missing and does nothing when it exists.
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".png";
}

}  // namespace screen_test
