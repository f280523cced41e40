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

// How long lp may take to take a job: a print server that does not answer fails the job instead
// of holding the program.
constexpr std::chrono::milliseconds spool_time_limit{60000};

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
    bool limited() const { return end_.has_value(); }
    bool passed() const { return end_ && std::chrono::steady_clock::now() >= *end_; }
    // The time left, at most `longest` milliseconds; -1 without a limit.
    int poll_milliseconds(int longest) const
    {
        if (!end_)
            return -1;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(*end_ - std::chrono::steady_clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left, 0, longest));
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

// The standard streams of a program run, from this process's side.
struct Streams {
    Pipe in;
    Pipe out;
    Pipe err;
};

// Starts the program as the leader of a process group of its own, its standard streams on the
// pipes. The signals this process ignores or catches take their usual effect in it: a size
// limit or a closed pipe ends it as it would anywhere else. Its process id; -1, with the error
// number in `error`, when it could not start.
pid_t start(
    const std::vector<std::string>& arguments, const std::vector<std::string>& settings, Streams& streams, int& error)
{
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
    pid_t pid = -1;
    error = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    Pipe::close(streams.in.read);
    Pipe::close(streams.out.write);
    Pipe::close(streams.err.write);
    return pid;
}

// Gives the program its input and takes its output and errors until it has closed all three
// streams. False when the deadline came first.
bool exchange(Streams& streams, std::string_view input, const Deadline& deadline, ProgramRun& run)
{
    IgnoreBrokenPipe ignore;
    if (input.empty())
        Pipe::close(streams.in.write);
    char buffer[4096];
    while (streams.in.write >= 0 || streams.out.read >= 0 || streams.err.read >= 0) {
        if (deadline.passed())
            return false;
        pollfd fds[3] = {{streams.in.write, POLLOUT, 0}, {streams.out.read, POLLIN, 0}, {streams.err.read, POLLIN, 0}};
        const int ready = ::poll(fds, 3, deadline.poll_milliseconds(1000));
        if (ready < 0 && errno != EINTR)
            return true;
        if (ready <= 0)
            continue;
        if (fds[0].revents != 0) {
            const ssize_t n = ::write(streams.in.write, input.data(), input.size());
            if (n > 0)
                input.remove_prefix(static_cast<std::size_t>(n));
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || input.empty())
                Pipe::close(streams.in.write);
        }
        for (int i = 1; i < 3; ++i) {
            if (fds[i].revents == 0)
                continue;
            int& fd = i == 1 ? streams.out.read : streams.err.read;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 1 ? run.output : run.errors).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                Pipe::close(fd);
        }
    }
    return true;
}

// How often a program that has closed its output is asked whether it has ended.
constexpr int end_check_milliseconds = 10;

// Waits for the program's end; false when the deadline comes first.
bool wait_for_end(pid_t pid, const Deadline& deadline, int& status)
{
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, deadline.limited() ? WNOHANG : 0);
        if (ended == pid || (ended < 0 && errno != EINTR))
            return true;
        if (deadline.passed())
            return false;
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(deadline.poll_milliseconds(end_check_milliseconds)));
    }
}

// Kills the program's process group, the programs it started with it, and takes its status.
void end_group(pid_t pid, int& status)
{
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
}

// Why a run that started did not succeed; empty when it did.
std::string reason_of(const ProgramRun& run, const std::string& program)
{
    if (run.timed_out)
        return program + " did not answer";
    if (run.exit_status == 0)
        return {};
    const std::string said = trimmed(run.errors);
    return !said.empty() ? said : program + " ended with status " + std::to_string(run.exit_status);
}

}  // namespace

ProgramRun run_program(const std::vector<std::string>& arguments, std::string_view input,
    std::chrono::milliseconds time_limit, const std::vector<std::string>& settings)
{
    ProgramRun run;
    Streams streams;
    if (arguments.empty() || !streams.in.open(false) || !streams.out.open(true) || !streams.err.open(true)) {
        run.reason = arguments.empty() ? "no program" : std::strerror(errno);
        return run;
    }
    const Deadline deadline(time_limit);
    int error = 0;
    const pid_t pid = start(arguments, settings, streams, error);
    if (pid < 0) {
        run.reason = arguments[0] + ": " + std::strerror(error);
        return run;
    }
    run.started = true;
    int status = 0;
    // At the limit the group goes, also when its leader has ended and a program it started holds
    // the streams.
    run.timed_out = !exchange(streams, input, deadline, run) || !wait_for_end(pid, deadline, status);
    if (run.timed_out)
        end_group(pid, status);
    else if (WIFEXITED(status))
        run.exit_status = WEXITSTATUS(status);
    run.reason = reason_of(run, arguments[0]);
    return run;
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

const PrinterList& spooler_printers()
{
    static const PrinterList printers = query_printers();
    return printers;
}

std::string spool(
    std::string_view printer, int copies, std::string_view media, std::string_view title, std::string_view postscript)
{
    const ProgramRun run
        = run_program({"lp", "-s", "-d", std::string(printer), "-n", std::to_string(std::max(1, copies)), "-t",
                          std::string(title), "-o", "media=" + std::string(media)},
            postscript, spool_time_limit);
    if (run.succeeded())
        return {};
    return run.reason.empty() ? std::string("The print spooler did not take the job") : run.reason;
}

}  // namespace platform::printing
