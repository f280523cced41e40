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

#include "platform/window_system.h"

namespace screen_test {

namespace {

pid_t server_pid = 0;

constexpr double turn_seconds = 0.05;
// About thirty seconds of turns for a step that waits.
constexpr int max_tries = 600;

}  // namespace

void VirtualScreen::start()
{
    if (server_pid != 0)
        return;
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    server_pid = fork();
    if (server_pid == 0) {
        // The server ends with the tests, however they end, and keeps off their output.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-ac",
            static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        stop();
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

void VirtualScreen::stop()
{
    if (server_pid == 0)
        return;
    kill(server_pid, SIGTERM);
    int status = 0;
    waitpid(server_pid, &status, 0);
    server_pid = 0;
}

namespace {

class ScreenEnvironment : public ::testing::Environment {
public:
    void SetUp() override { VirtualScreen::start(); }
    void TearDown() override { VirtualScreen::stop(); }
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

}  // namespace

Robot::Robot() = default;

Robot::~Robot() { Fl::remove_timeout(&Robot::tick, this); }

Display* Robot::display() const { return fl_display; }

void Robot::act(std::string name, std::function<void()> action)
{
    steps_.push_back({std::move(name), [action = std::move(action)] {
                          action();
                          return true;
                      }});
}

void Robot::wait_until(std::string name, Step condition) { steps_.push_back({std::move(name), std::move(condition)}); }

void Robot::if_still_running(std::string name, Step step)
{
    steps_.push_back({std::move(name), std::move(step), true});
}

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
    Fl::repeat_timeout(turn_seconds, &Robot::tick, self);
    if (self->gave_up_) {
        self->end_program();
        return;
    }
    if (self->steps_.empty()) {
        if (++self->tries_ >= max_tries)
            self->give_up("the end of the program after the last step");
        return;
    }
    // The screen settles first: input the server holds is handled, damaged windows drawn.
    Fl::flush();
    XSync(fl_display, False);
    if (XPending(fl_display) > 0 || Fl::damage() != 0)
        return;
    Entry& entry = self->steps_.front();
    if (entry.step()) {
        self->steps_.pop_front();
        self->tries_ = 0;
        return;
    }
    if (++self->tries_ >= max_tries)
        self->give_up(self->steps_.front().name);
}

void Robot::give_up(const std::string& awaited)
{
    ADD_FAILURE() << "the screen never reached: " << awaited << " (see stuck.png)";
    grab_screen(fl_display).save_png(screenshot_path("stuck"));
    steps_.clear();
    gave_up_ = true;
}

void Robot::end_program()
{
    // Every turn until the program ends: open menus get Escape, modal boxes close, the loop is
    // asked to end.
    if (Fl::grab() != nullptr)
        press_key(fl_display, XK_Escape);
    std::vector<Fl_Window*> modal;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        if (w->modal())
            modal.push_back(w);
    }
    for (Fl_Window* w : modal)
        w->hide();
    platform::window_system().post_quit();
}

std::string screenshot_path(const std::string& name)
{
    std::filesystem::create_directories(KORVANDE_SCREENSHOT_DIR);
    return std::string(KORVANDE_SCREENSHOT_DIR) + "/" + name + ".png";
}

}  // namespace screen_test
