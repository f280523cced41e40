#pragma once
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending_work.h"

namespace platform::printing {

// What a program run to its end (or to its time limit) left.
struct ProgramRun {
    bool started = false;  // false: reason says why it could not start
    bool timed_out = false;  // killed before it ended: at its time limit, or given up
    int exit_status = -1;  // its exit status; -1 when it did not exit (a signal, or an end not known)
    int signal = 0;  // the signal that ended it; 0 when none did
    std::string output;  // standard output
    std::string errors;  // standard error
    std::string reason;

    bool succeeded() const { return started && !timed_out && exit_status == 0; }
};

// A program found on the PATH, started with these arguments (the first is the program's name), no
// shell between: every argument reaches it as it is. It reads `input` on its standard input. Its
// environment is this process's with `settings` ("NAME=value") put over it. It runs in a process
// group of its own, which stop ends whole, the programs it started among them.
//
// Nothing here waits unless asked: advance takes the run on as far as it goes at the moment, so
// that a caller with an event loop follows it from there.
class RunningProgram : public PendingWork {
public:
    RunningProgram(
        const std::vector<std::string>& arguments, std::string input, const std::vector<std::string>& settings = {});
    // A program still running is ended.
    ~RunningProgram() override;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Gives the program what it takes of its input, takes what it says, and asks whether it has
    // ended; true once the run is over (it ended and closed its streams, it never started, or it
    // was stopped).
    bool advance() override { return advance_within(std::chrono::milliseconds(0)); }
    // advance, after waiting up to `longest` for the program to do something.
    bool advance_within(std::chrono::milliseconds longest);
    bool over() const;
    // Ends the program's group now, unless it is over: the run counts as timed out.
    void stop() override;
    // Follows the run to its end, at most for time_limit (zero: no limit), then stops it.
    void wait(std::chrono::milliseconds time_limit);
    // The run as it stands; whole once it is over.
    const ProgramRun& run() const { return run_; }

private:
    struct Streams;
    void exchange(int wait_milliseconds);
    void take_end();
    void end_group();

    std::string program_;
    std::string input_;
    std::size_t written_ = 0;
    std::unique_ptr<Streams> streams_;
    pid_t pid_ = -1;
    bool ended_ = false;
    ProgramRun run_;
};

// Runs a program to its end as RunningProgram starts it. When time_limit has passed before it has
// ended (its output closed or not), the whole group is killed; zero means no limit.
ProgramRun run_program(const std::vector<std::string>& arguments, std::string_view input,
    std::chrono::milliseconds time_limit, const std::vector<std::string>& settings = {});

// How long the spooler may take to list its printers before the program goes on without them.
inline constexpr std::chrono::milliseconds printer_list_time_limit{4000};

// The print spooler's queues, its default first.
struct PrinterList {
    std::vector<std::string> queues;
    // False when the spooler did not answer within the time limit: there may be printers, but
    // none is known. Without a spooler, or with one that has no queue, it answered.
    bool answered = true;

    friend bool operator==(const PrinterList&, const PrinterList&) = default;
};

// The print spooler's queues (lpstat), asked anew at each call: a spooler that did not answer
// once may answer the next time, and printers come and go.
PrinterList query_printers(std::chrono::milliseconds time_limit = printer_list_time_limit);

// The spooler's lp, started to take a PostScript document for a printer's queue; media names the
// paper ("A4").
std::unique_ptr<RunningProgram> start_spooling(
    std::string_view printer, int copies, std::string_view media, std::string_view title, std::string postscript);
// Why the spooler did not take the job of a run that is over; empty when it took it.
std::string spooling_failure(const ProgramRun& run);

}  // namespace platform::printing
