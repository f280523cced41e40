#include "platform/printing/spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

extern char** environ;

namespace platform::printing {

namespace {

// A pipe's two ends, closed on exec; the parent's end does not block.
struct Pipe {
    int read = -1;
    int write = -1;
    bool open(bool parent_reads)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        read = ends[0];
        write = ends[1];
        ::fcntl(parent_reads ? read : write, F_SETFL, O_NONBLOCK);
        return true;
    }
    static void close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    ~Pipe()
    {
        close(read);
        close(write);
    }
};

// A program that ends before it has read its input fails; it does not end this program.
struct IgnoreBrokenPipe {
    struct sigaction before { };
    IgnoreBrokenPipe()
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &before);
    }
    ~IgnoreBrokenPipe() { ::sigaction(SIGPIPE, &before, nullptr); }
    IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
    IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;
};

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A point in time a run may not pass; none without a time limit.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit)
    {
        if (limit.count() > 0)
            end_ = std::chrono::steady_clock::now() + limit;
    }
    bool passed() const { return end_ && std::chrono::steady_clock::now() >= *end_; }
    // The time left, at most `longest`.
    std::chrono::milliseconds left(std::chrono::milliseconds longest) const
    {
        if (!end_)
            return longest;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(*end_ - std::chrono::steady_clock::now());
        return std::clamp(left, std::chrono::milliseconds(0), longest);
    }

private:
    std::optional<std::chrono::steady_clock::time_point> end_;
};

// This process's environment with the settings ("NAME=value") put over it.
std::vector<std::string> environment_with(const std::vector<std::string>& settings)
{
    const auto name_of = [](const std::string& setting) { return setting.substr(0, setting.find('=') + 1); };
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const bool replaced = std::any_of(settings.begin(), settings.end(),
            [&](const std::string& setting) { return variable.starts_with(name_of(setting)); });
        if (!replaced)
            environment.push_back(variable);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

std::vector<char*> pointers_to(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// How often a program that has closed its output is asked whether it has ended.
constexpr std::chrono::milliseconds end_check{10};

// Why a run that is over did not succeed; empty when it did.
std::string reason_of(const ProgramRun& run, const std::string& program, int wait_error)
{
    if (run.timed_out)
        return program + " did not answer";
    if (wait_error != 0)
        return "the end of " + program + " could not be followed: " + std::strerror(wait_error);
    if (run.signal != 0) {
        const char* name = ::strsignal(run.signal);
        return program + " was ended by signal " + std::to_string(run.signal)
            + (name != nullptr ? " (" + std::string(name) + ")" : std::string());
    }
    if (run.exit_status == 0)
        return {};
    const std::string said = trimmed(run.errors);
    return !said.empty() ? said : program + " ended with status " + std::to_string(run.exit_status);
}

}  // namespace

// The standard streams of a program run, from this process's side.
struct RunningProgram::Streams {
    Pipe in;
    Pipe out;
    Pipe err;
    bool open() const { return in.write >= 0 || out.read >= 0 || err.read >= 0; }
};

RunningProgram::RunningProgram(
    const std::vector<std::string>& arguments, std::string input, const std::vector<std::string>& settings)
    : input_(std::move(input))
    , streams_(std::make_unique<Streams>())
{
    Streams& streams = *streams_;
    if (arguments.empty() || !streams.in.open(false) || !streams.out.open(true) || !streams.err.open(true)) {
        run_.reason = arguments.empty() ? "no program" : std::strerror(errno);
        ended_ = true;
        streams_ = std::make_unique<Streams>();
        return;
    }
    // The program leads a process group of its own, its standard streams on the pipes. The
    // signals this process ignores or catches take their usual effect in it: a size limit or a
    // closed pipe ends it as it would anywhere else.
    const std::vector<std::string> environment = environment_with(settings);
    std::vector<char*> argv = pointers_to(arguments);
    std::vector<char*> envp = pointers_to(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, streams.in.read, 0);
    posix_spawn_file_actions_adddup2(&actions, streams.out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, streams.err.write, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    const int error = ::posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid_ = -1;
        run_.reason = arguments[0] + ": " + std::strerror(error);
        ended_ = true;
        streams_ = std::make_unique<Streams>();
        return;
    }
    run_.started = true;
    program_ = arguments[0];
    Pipe::close(streams.in.read);
    Pipe::close(streams.out.write);
    Pipe::close(streams.err.write);
    if (input_.empty())
        Pipe::close(streams.in.write);
}

RunningProgram::~RunningProgram() { stop(); }

bool RunningProgram::over() const { return ended_ && !streams_->open(); }

bool RunningProgram::advance_within(std::chrono::milliseconds longest)
{
    if (over())
        return true;
    exchange(static_cast<int>(longest.count()));
    if (!streams_->open() && !ended_) {
        take_end();
        if (!ended_ && longest.count() > 0)
            std::this_thread::sleep_for(std::min(longest, end_check));
        if (!ended_)
            take_end();
    }
    return over();
}

// Gives the program its input and takes its output and errors, as far as they go without waiting
// longer than wait_milliseconds for the first of them; a program that talks without end is
// taken a bounded share at a time, so that the caller's loop goes on.
void RunningProgram::exchange(int wait_milliseconds)
{
    constexpr int most_rounds = 256;
    Streams& streams = *streams_;
    IgnoreBrokenPipe ignore;
    char buffer[4096];
    for (int round = 0; streams.open() && round < most_rounds; ++round) {
        pollfd fds[3] = {{streams.in.write, POLLOUT, 0}, {streams.out.read, POLLIN, 0}, {streams.err.read, POLLIN, 0}};
        const int ready = ::poll(fds, 3, round == 0 ? wait_milliseconds : 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        if (fds[0].revents != 0) {
            const std::string_view rest = std::string_view(input_).substr(written_);
            const ssize_t n = ::write(streams.in.write, rest.data(), rest.size());
            if (n > 0)
                written_ += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written_ == input_.size()) {
                Pipe::close(streams.in.write);
                std::string().swap(input_);
            }
        }
        for (int i = 1; i < 3; ++i) {
            if (fds[i].revents == 0)
                continue;
            int& fd = i == 1 ? streams.out.read : streams.err.read;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 1 ? run_.output : run_.errors).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                Pipe::close(fd);
        }
    }
}

// Asks whether the program has ended, without waiting, and takes how.
void RunningProgram::take_end()
{
    int status = 0;
    pid_t ended = -1;
    do {
        ended = ::waitpid(pid_, &status, WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0)
        return;
    ended_ = true;
    int wait_error = 0;
    if (ended < 0) {
        // Its end cannot be known (SIGCHLD ignored, a handler that took it): never a success.
        wait_error = errno;
    } else if (WIFEXITED(status)) {
        run_.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run_.signal = WTERMSIG(status);
    }
    run_.reason = reason_of(run_, program_, wait_error);
}

void RunningProgram::stop()
{
    if (over() || pid_ < 0)
        return;
    end_group();
    streams_ = std::make_unique<Streams>();
    run_.timed_out = true;
    run_.exit_status = -1;
    run_.signal = 0;
    run_.reason = reason_of(run_, program_, 0);
}

// Kills the program's process group, the programs it started with it, and takes its status.
void RunningProgram::end_group()
{
    ::kill(-pid_, SIGKILL);
    if (!ended_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
        ended_ = true;
    }
}

void RunningProgram::wait(std::chrono::milliseconds time_limit)
{
    const Deadline deadline(time_limit);
    while (!advance_within(deadline.left(std::chrono::milliseconds(1000)))) {
        if (deadline.passed()) {
            stop();
            return;
        }
    }
}

ProgramRun run_program(const std::vector<std::string>& arguments, std::string_view input,
    std::chrono::milliseconds time_limit, const std::vector<std::string>& settings)
{
    RunningProgram program(arguments, std::string(input), settings);
    program.wait(time_limit);
    return program.run();
}

PrinterList query_printers(std::chrono::milliseconds time_limit)
{
    // One question for both: the default destination first ("system default destination: NAME",
    // or a sentence when there is none), then every queue, one a line. A queue's name holds no
    // blank, so a line with one is never a queue. The sentences are read in English: the
    // spooler is asked in the C locale.
    const ProgramRun run = run_program({"lpstat", "-d", "-e"}, {}, time_limit, {"LC_ALL=C"});
    PrinterList printers;
    if (run.timed_out) {
        printers.answered = false;
        return printers;
    }
    if (!run.started)
        return printers;
    std::vector<std::string>& queues = printers.queues;
    std::string default_printer;
    std::size_t start = 0;
    while (start < run.output.size()) {
        std::size_t end = run.output.find('\n', start);
        if (end == std::string::npos)
            end = run.output.size();
        const std::string line = run.output.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = line.rfind(": ");
        if (line.find(' ') == std::string::npos && !line.empty()) {
            if (std::find(queues.begin(), queues.end(), line) == queues.end())
                queues.push_back(line);
        } else if (line.starts_with("system default destination: ") && colon != std::string::npos) {
            default_printer = line.substr(colon + 2);
        }
    }
    const auto it = std::find(queues.begin(), queues.end(), default_printer);
    if (it != queues.end())
        std::rotate(queues.begin(), it, it + 1);
    return printers;
}

std::unique_ptr<RunningProgram> start_spooling(
    std::string_view printer, int copies, std::string_view media, std::string_view title, std::string postscript)
{
    return std::make_unique<RunningProgram>(
        std::vector<std::string>{"lp", "-s", "-d", std::string(printer), "-n", std::to_string(std::max(1, copies)),
            "-t", std::string(title), "-o", "media=" + std::string(media)},
        std::move(postscript));
}

std::string spooling_failure(const ProgramRun& run)
{
    if (run.succeeded())
        return {};
    return run.reason.empty() ? std::string("The print spooler did not take the job") : run.reason;
}

}  // namespace platform::printing
