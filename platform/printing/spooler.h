#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform::printing {

// What a program run to its end (or to its time limit) left.
struct ProgramRun {
    bool started = false;  // false: reason says why it could not start
    bool timed_out = false;  // killed at its time limit
    int exit_status = -1;  // its exit status; -1 when it ended otherwise
    std::string output;  // standard output
    std::string errors;  // standard error
    std::string reason;

    bool succeeded() const { return started && !timed_out && exit_status == 0; }
};

// Runs a program found on the PATH with these arguments (the first is the program's name), no
// shell between: every argument reaches it as it is. It reads `input` on its standard input. Its
// environment is this process's with `settings` ("NAME=value") put over it.
// The program runs in a process group of its own: when time_limit has passed before it has ended
// (its output closed or not), the whole group is killed, the programs it started among them; zero
// means no limit.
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

// The print spooler's queues (lpstat).
PrinterList query_printers(std::chrono::milliseconds time_limit = printer_list_time_limit);
// query_printers, asked once in a run; later calls give the same list.
const PrinterList& spooler_printers();

// Hands a PostScript document to a printer's queue through the spooler's lp; media names the
// paper ("A4"). Empty when the spooler took the job, else why it did not.
std::string spool(
    std::string_view printer, int copies, std::string_view media, std::string_view title, std::string_view postscript);

}  // namespace platform::printing
