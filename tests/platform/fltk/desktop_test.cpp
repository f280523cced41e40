#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_size_limit.h"
#include "platform/fltk/fltk_backend.h"
#include "platform/fltk/fltk_text.h"
#include "ui/controls/text_box.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/shell/preview_report_window.h"

namespace screen_test {
namespace {

using platform::Window;

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A program run by the test, in a process group of its own, its output in a file. `prepare` runs
// in the child before the program starts.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::string& directory, const std::string& output,
        const std::vector<std::pair<std::string, std::string>>& environment, const std::function<void()>& prepare = {})
    {
        pid_ = fork();
        if (pid_ != 0)
            return;
        setpgid(0, 0);
        if (prepare)
            prepare();
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out, 1);
        dup2(out, 2);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (chdir(directory.c_str()) != 0)
            _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~Child()
    {
        if (pid_ > 0 && !ended_) {
            kill(-pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    pid_t process_group() const { return pid_; }
    // The exit status once the program has ended by itself within the seconds given (0: has it
    // ended now), else -1.
    int wait_for_end(int seconds)
    {
        if (ended_)
            return status_;
        for (int i = 0;; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return status_;
            }
            if (i >= seconds * 20)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

private:
    pid_t pid_ = 0;
    bool ended_ = false;
    int status_ = 0;
};

// While the program starts, windows come and go (the window manager's frame-size probe among
// them): a window the tree listed may be gone when its title is asked. Xlib's own handler would end
// the test on that BadWindow; the search takes such a window as untitled instead.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// A top-level window on the screen (mapped) titled so, or so and ": " and more (the main window
// names its file so), at any depth under the root (a window manager puts its frame between); 0
// when there is none.
::Window find_shown(Display* display, ::Window parent, const std::string& title)
{
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0)
        return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        const std::string shown_title = window_title(display, children[i]);
        XWindowAttributes attributes{};
        if ((shown_title == title || shown_title.starts_with(title + ": "))
            && XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
            found = children[i];
        else
            found = find_shown(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// find_shown from the root; a window that goes while it is looked at is passed over.
::Window shown_now(Display* display, const std::string& title)
{
    XSync(display, False);
    XErrorHandler kept = XSetErrorHandler(ignore_x_error);
    const ::Window found = find_shown(display, DefaultRootWindow(display), title);
    XSync(display, False);
    XSetErrorHandler(kept);
    return found;
}

// True once the condition holds, asked ten times a second for the seconds given.
bool within(int seconds, const std::function<bool()>& condition)
{
    for (int i = 0; i < seconds * 10; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The window titled so once it is on the screen: it is titled before it is mapped (under a window
// manager, a while before). 0 when it does not show within the seconds given.
::Window shown_window(Display* display, const std::string& title, int seconds)
{
    ::Window found = 0;
    within(seconds, [&] { return (found = shown_now(display, title)) != 0; });
    return found;
}

// True once no window titled so is on the screen, within the seconds given.
bool window_gone(Display* display, const std::string& title, int seconds)
{
    return within(seconds, [&] { return shown_now(display, title) == 0; });
}

// A data folder of the program's own for a test run.
std::string fresh_data_folder(const std::string& name)
{
    const std::string folder = std::string(KORVANDE_SCREENSHOT_DIR) + "/../screen-test-data/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANDE_SOURCE_DIR) + "/data"))
        std::filesystem::copy(entry.path(), folder + "/" + entry.path().filename().string());
    return folder;
}

// The working folder of the program the scripts/run started (a process of the run's group named
// korvande); empty when there is none.
std::string program_folder(pid_t group)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = read_file(entry.path().string() + "/stat");
        // pid (comm) state ppid pgrp ...
        const std::size_t name_end = stat.rfind(')');
        if (stat.find("(korvande)") == std::string::npos || name_end == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(name_end + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t process_group = 0;
        rest >> state >> parent >> process_group;
        std::error_code error;
        if (process_group == group)
            return std::filesystem::read_symlink(entry.path() / "cwd", error).string();
    }
    return {};
}

// The frame's close box: the window manager's request to close the window.
void close_box(Display* display, ::Window window)
{
    send_client_message(display, window, window, "WM_PROTOCOLS",
        {static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False)), CurrentTime}, NoEventMask);
}

// One scripts/run on the display named, with HOME set so: the program's window shows there, 800 by
// 600; closing it from its frame ends the run with status 0. Returns the folder the program worked
// in and what the run said.
void run_scripts_run(
    Display* display, const char* name, const std::string& home, std::string& folder, std::string& said)
{
    const std::string log = std::string(KORVANDE_SCREENSHOT_DIR) + "/../scripts-run.log";
    std::filesystem::create_directories(KORVANDE_SCREENSHOT_DIR);
    Child run({"bash", std::string(KORVANDE_SOURCE_DIR) + "/scripts/run"}, KORVANDE_SOURCE_DIR, log,
        {{"DISPLAY", name}, {"KORVANDE_BUILD_DIR", KORVANDE_BINARY_DIR}, {"HOME", home}});
    // The program is built already: configuring and starting take seconds.
    const ::Window main = shown_window(display, "ZAVO Sizing Program", 120);
    ASSERT_NE(main, 0u) << "no program window on " << name << "; scripts/run said:\n" << read_file(log);
    const WindowGeometry g = frame_geometry(display, main);
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.height, 600);
    folder = program_folder(run.process_group());

    close_box(display, main);
    EXPECT_EQ(run.wait_for_end(60), 0) << read_file(log);
    said = read_file(log);
}

// scripts/run on a display that answers (the tests' own) shows the program there, and does not
// start a virtual server of its own. The program works in ~/korvande, made from data/ on the first
// run; a later run copies back a start file that is missing and leaves the user's files as they are.
TEST(ProgramStarted, ScriptsRunShowsTheProgramOnTheDisplayThatAnswersInTheUsersFolder)
{
    const char* name = std::getenv("DISPLAY");
    ASSERT_NE(name, nullptr);
    Display* display = XOpenDisplay(name);
    ASSERT_NE(display, nullptr);
    const std::string home
        = std::filesystem::weakly_canonical(std::string(KORVANDE_BINARY_DIR) + "/screen-test-data/ScriptsRunHome");
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const std::string user_folder = home + "/korvande";
    const std::string data = std::string(KORVANDE_SOURCE_DIR) + "/data";
    const std::string working_folder_said = "The program works in " + user_folder + ":";

    std::string folder;
    std::string said;
    run_scripts_run(display, name, home, folder, said);
    if (!HasFatalFailure()) {
        EXPECT_EQ(folder, user_folder) << said;
        EXPECT_NE(said.find(working_folder_said), std::string::npos) << said;
        EXPECT_EQ(said.find("started a virtual X server"), std::string::npos) << said;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string file_name = entry.path().filename().string();
            EXPECT_EQ(read_file(user_folder + "/" + file_name), read_file(entry.path().string())) << file_name;
        }

        // The user's own sample sizing, and a start file gone.
        const std::string sample = user_folder + "/air_insertion_turbine.siz";
        std::ofstream(sample, std::ios::binary | std::ios::app) << "COMMENT2,Changed by the user\r\n";
        const std::string changed = read_file(sample);
        std::filesystem::remove(user_folder + "/zavologo.bmp");
        run_scripts_run(display, name, home, folder, said);
        if (!HasFatalFailure()) {
            EXPECT_EQ(folder, user_folder) << said;
            EXPECT_NE(said.find(working_folder_said), std::string::npos) << said;
            EXPECT_EQ(read_file(sample), changed);
            EXPECT_EQ(read_file(user_folder + "/zavologo.bmp"), read_file(data + "/zavologo.bmp"));
        }
    }
    XCloseDisplay(display);
}

TEST(ProgramStarted, WithoutADisplayThatAnswersTheProgramSaysSoAndEnds)
{
    const std::string folder = fresh_data_folder("NoDisplay");
    const std::string log = folder + "/output.log";
    // A display number with no server behind it.
    int number = 9000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    const std::string display = ":" + std::to_string(number);
    Child program({KORVANDE_PROGRAM}, folder, log, {{"DISPLAY", display}});
    EXPECT_EQ(program.wait_for_end(60), 0);
    EXPECT_NE(read_file(log).find("the X display " + display + " does not answer"), std::string::npos)
        << read_file(log);
}

// The clients connected to the X server of the display number: the server's ends of their
// connections, which the kernel lists under the server's socket name. Counted without a
// connection of the test's own, which would keep the server from resetting.
int x_clients(const std::string& number)
{
    const std::string socket = "/tmp/.X11-unix/X" + number;
    std::istringstream table(read_file("/proc/net/unix"));
    int count = 0;
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        constexpr const char* connected = "03";
        if (state == connected && (path == socket || path == "@" + socket))
            ++count;
    }
    return count;
}

// An X server resets itself when its last client leaves, and refuses a connection made while it
// is about to: the program opens its display once, so that it comes up also when it is the only
// client, started again and again. Each start waits until the server has seen the last client
// leave.
TEST(ProgramStarted, OnAServerWithNoOtherClientTheProgramComesUpEveryTime)
{
    if (VirtualScreen::has_window_manager())
        GTEST_SKIP() << "a server of the test's own with no other client: the run without a window manager tries it";
    const std::string folder = fresh_data_folder("OnlyClient");
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    Child server(
        {"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, folder,
        folder + "/server.log", {});
    close(pipe_ends[1]);
    std::string number;
    for (char c = 0; read(pipe_ends[0], &c, 1) == 1 && c != '\n';)
        number += c;
    close(pipe_ends[0]);
    ASSERT_FALSE(number.empty()) << read_file(folder + "/server.log");
    const std::string name = ":" + number;
    const std::string log = folder + "/output.log";
    constexpr int starts = 30;
    for (int start = 1; start <= starts; ++start) {
        ASSERT_TRUE(within(30, [&] { return x_clients(number) == 0; })) << "start " << start;
        Child program({KORVANDE_PROGRAM}, folder, log, {{"DISPLAY", name}});
        // Up once it holds a connection, asked twice: a connection opened and closed at once
        // would be seen only once.
        int seen = 0;
        within(60, [&] {
            seen = x_clients(number) > 0 ? seen + 1 : 0;
            return seen == 2 || program.wait_for_end(0) >= 0;
        });
        ASSERT_EQ(program.wait_for_end(0), -1) << "start " << start << " ended:\n" << read_file(log);
        Display* display = XOpenDisplay(name.c_str());
        ASSERT_NE(display, nullptr) << "start " << start;
        const ::Window main = shown_window(display, "ZAVO Sizing Program", 60);
        if (main != 0)
            close_box(display, main);
        const int status = main != 0 ? program.wait_for_end(60) : -1;
        XCloseDisplay(display);
        ASSERT_NE(main, 0u) << "start " << start << ": no main window; the program said:\n" << read_file(log);
        ASSERT_EQ(status, 0) << "start " << start << ":\n" << read_file(log);
    }
}

// The keys go to the window under the pointer, or to the one the window manager gave the keyboard.
void keys_into(Display* display, ::Window window, const std::function<void()>& keys)
{
    const WindowGeometry g = window_geometry(display, window);
    move_pointer(display, g.x + g.width / 2, g.y + g.height / 2);
    keys();
}

// An item of the main window's File menu, by its underlined letter.
void file_menu(Display* display, ::Window main, KeySym item)
{
    const WindowGeometry g = window_geometry(display, main);
    click(display, g.x + 20, g.y + 10);
    press_key(display, item);
}

// Steps: the program's main window, then File > Open of the sample in the program's folder. True
// once the main window names the sample.
bool open_the_sample(Display* display, const std::string& folder, ::Window& main)
{
    main = shown_window(display, "ZAVO Sizing Program", 60);
    if (main == 0)
        return false;
    file_menu(display, main, XK_o);
    const ::Window open = shown_window(display, "Open", 30);
    if (open == 0)
        return false;
    keys_into(display, open, [&] {
        type_text(display, "air_insertion_turbine.siz");
        press_key(display, XK_Return);
    });
    const std::string sample = std::filesystem::path(folder + "/air_insertion_turbine.siz").lexically_normal().string();
    return shown_window(display, "ZAVO Sizing Program: " + sample, 30) != 0;
}

// A write that failed left no temporary of the program's beside its target.
void expect_no_temporary_in(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".korvande-")) << entry.path();
}

// The program run as a user runs it under the shell's `ulimit -f`: a write past the limit raises
// SIGXFSZ, whose default action ends the process. A save of the sample past the limit is told,
// the program lives on, the file is as it was and nothing is left beside it.
TEST(ProgramStarted, ASavePastAFileSizeLimitIsToldAndTheProgramLivesOn)
{
    const char* name = std::getenv("DISPLAY");
    ASSERT_NE(name, nullptr);
    Display* display = XOpenDisplay(name);
    ASSERT_NE(display, nullptr);
    const std::string folder = fresh_data_folder("FileSizeLimit");
    const std::string sample = folder + "/air_insertion_turbine.siz";
    const std::string before = read_file(sample);
    constexpr rlim_t limit = 1024;
    ASSERT_GT(before.size(), limit);
    const std::string log = folder + "/../FileSizeLimit.log";
    Child program({KORVANDE_PROGRAM}, folder, log, {{"DISPLAY", name}}, [] {
        if (!korvande::test_support::limit_file_size_for_program(limit))
            _exit(125);
    });
    const auto said = [&] { return "the program's output:\n" + read_file(log); };

    ::Window main = 0;
    ASSERT_TRUE(open_the_sample(display, folder, main)) << said();
    file_menu(display, main, XK_s);
    const ::Window box = shown_window(display, "File Error", 30);
    EXPECT_NE(box, 0u) << "no box; the program ended with " << program.wait_for_end(0) << "; " << said();
    EXPECT_EQ(program.wait_for_end(0), -1) << "the program ended";
    EXPECT_EQ(read_file(sample), before);
    expect_no_temporary_in(folder);
    if (box != 0) {
        keys_into(display, box, [&] { press_key(display, XK_Return); });
        EXPECT_TRUE(window_gone(display, "File Error", 30));
        file_menu(display, main, XK_x);
        EXPECT_EQ(program.wait_for_end(60), 0) << said();
    }
    XCloseDisplay(display);
}

// The program run under the shell's `ulimit -f` of one block, and of a few: a print to a file,
// from the Report menu and from the preview's Print, fails when cairo's pages or the print file
// meet the limit. Each is told in a box, the program lives on, the file printed over is as it was
// and nothing is left beside it.
TEST(ProgramStarted, APrintPastAFileSizeLimitIsToldAndTheProgramLivesOn)
{
    const char* name = std::getenv("DISPLAY");
    ASSERT_NE(name, nullptr);
    Display* display = XOpenDisplay(name);
    ASSERT_NE(display, nullptr);
    const std::string folder = fresh_data_folder("PrintFileSizeLimit");
    const std::string old_file = folder + "/old.ps";
    const std::string bin = folder + "/bin";
    std::filesystem::create_directories(bin);
    // No printer: the print dialog proposes a file.
    std::ofstream(bin + "/lpstat") << "#!/bin/sh\necho 'lpstat: No destinations added.' >&2\nexit 1\n";
    std::filesystem::permissions(bin + "/lpstat", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string log = folder + "/../PrintFileSizeLimit.log";
    const auto said = [&] { return "the program's output:\n" + read_file(log); };

    for (const rlim_t limit : {rlim_t{1024}, rlim_t{8 * 1024}}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        std::ofstream(old_file) << "an earlier print";
        Child program({KORVANDE_PROGRAM}, folder, log,
            {{"DISPLAY", name}, {"HOME", folder}, {"PATH", bin + ":" + (path != nullptr ? path : "")}}, [limit] {
                if (!korvande::test_support::limit_file_size_for_program(limit))
                    _exit(125);
            });
        ::Window main = 0;
        ASSERT_TRUE(open_the_sample(display, folder, main)) << said();
        const auto report_menu = [&](KeySym item) {
            keys_into(display, main, [&] {
                press_key_with_alt(display, XK_r);
                press_key(display, item);
            });
        };

        // Each way to print: its steps up to the print dialog.
        const std::pair<const char*, std::function<void()>> routes[] = {
            {"Report > Print Report", [&] { report_menu(XK_p); }},
            {"the preview's Print",
                [&] {
                    report_menu(XK_v);
                    const ::Window preview = shown_window(display, "Print Preview", 30);
                    ASSERT_NE(preview, 0u) << said();
                    keys_into(display, preview, [&] {
                        press_key_with_control(display, XK_Tab);
                        press_key(display, XK_space);
                    });
                }},
        };
        for (const auto& [route, to_print_dialog] : routes) {
            SCOPED_TRACE(route);
            to_print_dialog();
            const ::Window dialog = shown_window(display, "Print", 30);
            ASSERT_NE(dialog, 0u) << said();
            keys_into(display, dialog, [&] {
                press_key_with_control(display, XK_a);
                type_text(display, "~/old.ps");
                press_key(display, XK_Return);
            });
            const ::Window question = shown_window(display, "Confirm Print", 30);
            ASSERT_NE(question, 0u) << said();
            keys_into(display, question, [&] { press_key(display, XK_y); });
            const ::Window box = shown_window(display, "File Error", 30);
            EXPECT_EQ(program.wait_for_end(0), -1) << "the program ended; " << said();
            ASSERT_NE(box, 0u) << said();
            EXPECT_EQ(read_file(old_file), "an earlier print");
            expect_no_temporary_in(folder);
            keys_into(display, box, [&] { press_key(display, XK_Return); });
            EXPECT_TRUE(window_gone(display, "File Error", 30));
        }
        // The preview is still open: File > Exit ends the program as usual.
        file_menu(display, main, XK_x);
        EXPECT_EQ(program.wait_for_end(60), 0) << said();
    }
    XCloseDisplay(display);
}

// The user's folder that scripts/run makes, under a file size limit that a start file passes
// (the signal's default action ends the copy): the run fails, and leaves neither a half-made
// folder nor a start file copied in part.
TEST(ProgramStarted, TheUsersFolderIsMadeWholeOrNotAtAllUnderAFileSizeLimit)
{
    namespace fs = std::filesystem;
    const std::string home = fresh_data_folder("FileSizeLimitHome");
    for (const auto& entry : fs::directory_iterator(home))
        fs::remove_all(entry.path());
    const std::string data = std::string(KORVANDE_SOURCE_DIR) + "/data";
    const std::string folder = home + "/korvande";
    const std::string log = home + "/../FileSizeLimitHome.log";
    ASSERT_GT(fs::file_size(data + "/zavologo.bmp"), 1024u);
    const auto prepare = [&](bool limited) {
        Child run({"bash", "-c", "source \"$0\" && korvande_prepare_user_folder \"$1\" \"$2\"",
                      std::string(KORVANDE_SOURCE_DIR) + "/scripts/deps.sh", data, folder},
            home, log, {}, [limited] {
                if (limited && !korvande::test_support::limit_file_size_for_program(1024))
                    _exit(125);
            });
        return run.wait_for_end(60);
    };
    const auto names = [](const std::string& path) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(path))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };

    EXPECT_NE(prepare(true), 0) << read_file(log);
    EXPECT_EQ(names(home), std::vector<std::string>{}) << "a half-made folder left";

    ASSERT_EQ(prepare(false), 0) << read_file(log);
    fs::remove(folder + "/zavologo.bmp");
    EXPECT_NE(prepare(true), 0) << read_file(log);
    EXPECT_EQ(names(folder), (std::vector<std::string>{"CONFIG.TXT", "air_insertion_turbine.siz", "default.siz"}))
        << "a start file copied in part";
}

// Presses a key when it goes out of scope, also when a failed assertion leaves the scope early:
// the dialog is answered whatever the checks found.
class KeyAfterChecks {
public:
    KeyAfterChecks(Display* display, KeySym key)
        : display_(display)
        , key_(key)
    {
    }
    ~KeyAfterChecks() { press_key(display_, key_); }

private:
    Display* display_;
    KeySym key_;
};

class DesktopOnScreen : public ProgramOnScreen {
protected:
    // The X window of the modal dialog FLTK shows now; 0 when none.
    static ::Window dialog()
    {
        Fl_Window* box = Fl::modal();
        return box != nullptr && box->shown() ? fl_xid(box) : 0;
    }
    // Steps: a dialog titled so stands above the screen with the keyboard, transient for its
    // owner; then the keys are typed into it.
    void expect_dialog_over(const std::string& title, std::function<const Window*()> owner,
        const std::string& screen_title, const std::string& keys, KeySym last_key)
    {
        // Under a window manager the dialog takes the keyboard once it has been mapped: a dialog
        // that never does makes the wait fail.
        robot().wait_until(title, [this, title] {
            return dialog() != 0 && window_title(display(), dialog()) == title
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), dialog()));
        });
        robot().act(title + " over " + screen_title, [this, title, owner, screen_title, keys, last_key] {
            KeyAfterChecks checks(display(), last_key);
            const Window* screen = shown_popup(screen_title);
            ASSERT_NE(screen, nullptr) << screen_title;
            ASSERT_NE(owner(), nullptr);
            EXPECT_EQ(transient_for(display(), dialog()), x_window(*owner())) << title;
            EXPECT_TRUE(stands_above(display(), dialog(), x_window(*screen))) << title;
            if (VirtualScreen::has_window_manager()) {
                EXPECT_TRUE(has_input_focus(display(), dialog())) << title << " has not the keyboard";
            }
            if (!keys.empty())
                type_text(display(), keys);
        });
    }
};

// The question to save and the open dialog both stand above the current screen with the
// keyboard: the keys typed go to them, not to the form behind.
TEST_F(DesktopOnScreen, TheSaveQuestionAndTheOpenDialogStandAboveTheScreenWithTheKeyboard)
{
    const std::string screen_title = korvande::CustomerMaintenanceWindow::title_text;
    robot().wait_until("the first screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("a customer's name", [&] {
        auto& screen = dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup(screen_title));
        const platform::Rect r = screen_rect(screen.customer_name_text());
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        type_text(display(), "Acme");
    });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    expect_dialog_over("Save changes?", main_window, screen_title, "", XK_n);
    expect_dialog_over("Open", main_window, screen_title, "air_insertion_turbine.siz", XK_Return);
    robot().wait_until("the file opened",
        [&] { return main_window()->text().find("air_insertion_turbine.siz") != std::string::npos; });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().if_still_running("No to the question to save", [&] {
        if (dialog() == 0)
            return false;
        press_key(display(), XK_n);
        return true;
    });
    EXPECT_EQ(run_program(), 0);
}

// The screens open below the main window's menu bar, which stays in sight and takes clicks.
TEST_F(DesktopOnScreen, ScreensStandBelowTheMainWindowsMenuBar)
{
    const std::string screen_title = korvande::CustomerMaintenanceWindow::title_text;
    robot().wait_until("the first screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("a click on the Window menu's title", [&] {
        const Window& main = *main_window();
        const Window& screen = *shown_popup(screen_title);
        const WindowGeometry inside = window_geometry(display(), x_window(main));
        const int menu_bottom = inside.y + platform::fltk::FltkBackend::menu_height;
        const WindowGeometry screen_frame = geometry(screen);
        EXPECT_GE(screen_frame.y, menu_bottom) << "the screen's frame covers the menu bar";
        EXPECT_EQ(screen_frame.x, geometry(main).x);
        EXPECT_EQ(screen_frame.y + screen_frame.height, geometry(main).y + geometry(main).height);
        screenshot("screen_below_menu_bar", main);
        click(display(), inside.x + 80, inside.y + platform::fltk::FltkBackend::menu_height / 2);
    });
    robot().wait_until("the Window menu open", [&] { return Fl::grab() != nullptr; });
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the menu closed", [&] { return Fl::grab() == nullptr; });
    robot().act("File > Exit", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_x); });
    EXPECT_EQ(run_program(), 0);
}

// Selection and the desktop's clipboard, as another program sees them: a drag and Shift+Home
// select (drawn highlighted), Ctrl+C puts the selection where xclip reads it, and what xclip
// offers Ctrl+V pastes over the selection.
TEST_F(DesktopOnScreen, TextIsSelectedCopiedAndPastedThroughTheDesktopsClipboard)
{
    const std::string screen_title = korvande::CustomerMaintenanceWindow::title_text;
    const std::string folder = fresh_data_folder("Clipboard");
    const auto name_box = [&]() -> korvande::TextBox& {
        return dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup(screen_title)).customer_name_text();
    };
    std::unique_ptr<Child> xclip;
    ::Window program_owner = 0;
    const auto xclip_ended = [&] { return xclip->wait_for_end(0) >= 0; };
    const std::string copied = folder + "/copied.txt";
    const std::string offered = folder + "/offered.txt";
    write_file(offered, "Z\u00FCrich Instruments\nsecond line");
    // Where the text's character n ends on the screen (the box draws its text 3 pixels in).
    const auto after_char = [&](int n) {
        const platform::Rect r = screen_rect(name_box());
        const std::string head = name_box().text().substr(0, static_cast<std::size_t>(n));
        return platform::Point{
            r.left + 3 + platform::fltk::measure_width(name_box().font().log_font(), head), (r.top + r.bottom) / 2};
    };

    robot().wait_until("the first screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("a customer's name typed", [&] {
        const platform::Rect r = screen_rect(name_box());
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        type_text(display(), "Acme Flow");
    });
    robot().act("the button pressed before the name", [&] {
        EXPECT_EQ(name_box().text(), "Acme Flow");
        const platform::Point p = after_char(0);
        press_button(display(), p.x + 1, p.y);
    });
    robot().act("moved", [&] { move_pointer(display(), after_char(2).x, after_char(2).y); });
    robot().act("moved further", [&] { move_pointer(display(), after_char(4).x, after_char(4).y); });
    robot().act("let go", [&] { release_button(display()); });
    robot().act("xclip reads the primary selection", [&] {
        xclip = std::make_unique<Child>(std::vector<std::string>{"xclip", "-selection", "primary", "-o"}, folder,
            copied, std::vector<std::pair<std::string, std::string>>{{"DISPLAY", std::getenv("DISPLAY")}});
    });
    robot().wait_until("xclip has read the primary selection", xclip_ended);
    robot().act("Ctrl+C, and xclip reads the clipboard", [&] {
        EXPECT_EQ(read_file(copied), "Acme") << "offered as the primary selection";
        std::filesystem::remove(copied);
        EXPECT_EQ(name_box().selected_text(), "Acme");
        // The highlight shows over the first half of the text, not over the second.
        const Image shot = screenshot("selection_dragged", *shown_popup(screen_title));
        const Image screen = grab_screen(display());
        const auto highlighted = [&](int from, int to) {
            const platform::Rect r = screen_rect(name_box());
            int count = 0;
            for (int x = from; x < to; ++x) {
                for (int y = r.top + 2; y < r.bottom - 2; ++y)
                    count += screen.at(x, y) == Pixel{0, 0, 128} ? 1 : 0;
            }
            return count;
        };
        EXPECT_GT(highlighted(after_char(0).x, after_char(4).x), 20);
        EXPECT_EQ(highlighted(after_char(5).x, after_char(9).x), 0);
        press_key_with_control(display(), XK_c);
        xclip = std::make_unique<Child>(std::vector<std::string>{"xclip", "-selection", "clipboard", "-o"}, folder,
            copied, std::vector<std::pair<std::string, std::string>>{{"DISPLAY", std::getenv("DISPLAY")}});
    });
    robot().wait_until("xclip has read the clipboard", xclip_ended);
    robot().act("End, Shift+Home", [&] {
        EXPECT_EQ(read_file(copied), "Acme");
        press_key(display(), XK_End);
        press_key(display(), XK_Home, true);
    });
    robot().act("xclip offers a text", [&] {
        EXPECT_EQ(name_box().selected_text(), "Acme Flow");
        program_owner = XGetSelectionOwner(display(), XInternAtom(display(), "CLIPBOARD", False));
        xclip = std::make_unique<Child>(
            std::vector<std::string>{"xclip", "-selection", "clipboard", "-i", "-quiet", offered}, folder,
            folder + "/xclip.log",
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", std::getenv("DISPLAY")}});
    });
    robot().wait_until("xclip holds the clipboard", [&] {
        const ::Window owner = XGetSelectionOwner(display(), XInternAtom(display(), "CLIPBOARD", False));
        return owner != 0 && owner != program_owner;
    });
    robot().act("Ctrl+V", [&] { press_key_with_control(display(), XK_v); });
    robot().wait_until("the text pasted over the selection, its first line only",
        [&] { return name_box().text() == "Z\xFCrich Instruments"; });
    robot().act("File > Exit", [&] {
        xclip.reset();
        alt_key(XK_f);
    });
    robot().act("", [&] { press_key(display(), XK_x); });
    robot().if_still_running("No to the question to save", [&] {
        if (dialog() == 0)
            return false;
        press_key(display(), XK_n);
        return true;
    });
    EXPECT_EQ(run_program(), 0);
}

// What the keys select is X's primary selection, which the middle button of another program
// pastes: a box's text, selected as Shift+Tab brings the focus back into it, and the preview's
// first lines, selected with Shift+Down (their line ends as line feeds).
TEST_F(DesktopOnScreen, WhatTheKeysSelectIsOfferedAsThePrimarySelection)
{
    const std::string screen_title = korvande::CustomerMaintenanceWindow::title_text;
    const std::string preview_title = korvande::PreviewReportWindow::title;
    const std::string folder = fresh_data_folder("PrimarySelection");
    const std::string read = folder + "/primary.txt";
    std::unique_ptr<Child> xclip;
    const auto read_primary = [&] {
        std::filesystem::remove(read);
        xclip = std::make_unique<Child>(std::vector<std::string>{"xclip", "-selection", "primary", "-o"}, folder, read,
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", std::getenv("DISPLAY")}});
    };
    const auto xclip_ended = [&] { return xclip->wait_for_end(0) >= 0; };
    const auto name_box = [&]() -> korvande::TextBox& {
        return dynamic_cast<korvande::CustomerMaintenanceWindow&>(*shown_popup(screen_title)).customer_name_text();
    };
    const auto preview_text = [&]() -> korvande::ZavoPrintPreviewControl& {
        return dynamic_cast<korvande::PreviewReportWindow&>(*shown_popup(preview_title)).edit_box();
    };

    robot().wait_until("the first screen", [&] { return on_screen(shown_popup(screen_title)); });
    robot().act("a name typed, Tab, Shift+Tab", [&] {
        const platform::Rect r = screen_rect(name_box());
        click(display(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        type_text(display(), "Acme Flow");
        press_key(display(), XK_Tab);
        press_key(display(), XK_Tab, true);
    });
    robot().wait_until("the name selected", [&] { return name_box().selected_text() == "Acme Flow"; });
    robot().act("xclip reads the primary selection", read_primary);
    robot().wait_until("xclip has read it", xclip_ended);
    robot().act("Report > Preview Report", [&] {
        EXPECT_EQ(read_file(read), "Acme Flow");
        alt_key(XK_r);
    });
    robot().act("", [&] { press_key(display(), XK_v); });
    robot().wait_until("the preview on the screen with the keyboard",
        [&] { return on_screen(shown_popup(preview_title)) && preview_text().has_focus(); });
    robot().act("Shift+Down twice", [&] {
        press_key(display(), XK_Down, true);
        press_key(display(), XK_Down, true);
    });
    robot().wait_until(
        "two lines selected", [&] { return preview_text().line_from_char(preview_text().caret()) == 2; });
    robot().act("xclip reads the primary selection", read_primary);
    robot().wait_until("xclip has read it", xclip_ended);
    robot().act("the preview's Close", [&] {
        std::string lines = preview_text().selected_text();
        for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at))
            lines.erase(at, 1);
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(read_file(read), platform::fltk::to_utf8(lines));
        click_button(*shown_popup(preview_title), "Close");
    });
    robot().wait_until("the preview gone", [&] { return shown_popup(preview_title) == nullptr; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
