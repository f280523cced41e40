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

}  // namespace

ProgramRun run_program(
    const std::vector<std::string>& arguments, std::string_view input, std::chrono::milliseconds time_limit)
{
    ProgramRun run;
    Pipe in;
    Pipe out;
    Pipe err;
    if (arguments.empty() || !in.open(false) || !out.open(true) || !err.open(true)) {
        run.reason = arguments.empty() ? "no program" : std::strerror(errno);
        return run;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.reason = arguments[0] + ": " + std::strerror(spawned);
        return run;
    }
    run.started = true;
    Pipe::close(in.read);
    Pipe::close(out.write);
    Pipe::close(err.write);

    IgnoreBrokenPipe ignore;
    const auto deadline = std::chrono::steady_clock::now() + time_limit;
    if (input.empty())
        Pipe::close(in.write);
    char buffer[4096];
    while (in.write >= 0 || out.read >= 0 || err.read >= 0) {
        pollfd fds[3] = {{in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
        int wait_ms = -1;
        if (time_limit.count() > 0) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                run.timed_out = true;
                break;
            }
            wait_ms = static_cast<int>(std::min<long long>(left.count(), 1000));
        }
        const int ready = ::poll(fds, 3, wait_ms);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        if (fds[0].revents != 0) {
            const ssize_t n = ::write(in.write, input.data(), input.size());
            if (n > 0)
                input.remove_prefix(static_cast<std::size_t>(n));
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || input.empty())
                Pipe::close(in.write);
        }
        for (int i = 1; i < 3; ++i) {
            if (fds[i].revents == 0)
                continue;
            int& fd = i == 1 ? out.read : err.read;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 1 ? run.output : run.errors).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                Pipe::close(fd);
        }
    }
    if (run.timed_out)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (!run.timed_out && WIFEXITED(status))
        run.exit_status = WEXITSTATUS(status);
    if (run.timed_out)
        run.reason = arguments[0] + " did not answer";
    else if (run.exit_status != 0)
        run.reason = !trimmed(run.errors).empty()
            ? trimmed(run.errors)
            : arguments[0] + " ended with status " + std::to_string(run.exit_status);
    return run;
}

std::vector<std::string> query_printers(std::chrono::milliseconds time_limit)
{
    // One question for both: the default destination first ("system default destination: NAME",
    // or a sentence when there is none), then every queue, one a line. A queue's name holds no
    // blank, so a line with one is never a queue.
    const ProgramRun run = run_program({"lpstat", "-d", "-e"}, {}, time_limit);
    std::vector<std::string> printers;
    if (run.timed_out || !run.started)
        return printers;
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
            if (std::find(printers.begin(), printers.end(), line) == printers.end())
                printers.push_back(line);
        } else if (line.starts_with("system default destination: ") && colon != std::string::npos) {
            default_printer = line.substr(colon + 2);
        }
    }
    const auto it = std::find(printers.begin(), printers.end(), default_printer);
    if (it != printers.end())
        std::rotate(printers.begin(), it, it + 1);
    return printers;
}

const std::vector<std::string>& spooler_printers()
{
    static const std::vector<std::string> printers = query_printers();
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
