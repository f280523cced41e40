#pragma once
#include <functional>
#include <string_view>

namespace platform {
class PrintDialog;
class PrinterDc;
}  // namespace platform

namespace korvande {

// Runs a print job on the printer the print dialog handed out: job prints the pages and answers
// whether every page went through. A job that does not reach its file or printer, or loses a page
// on the way, is told with a box that names the file or printer and the reason, as a failed save
// is (a printer's under the title "Print Error"), and is recorded in the error log; nothing else
// changes. A job the user gave up while the spooler had it is not told. False when it failed so.
// The dialog keeps its choice for the next dialogs once the job went through.
bool run_print_job(
    std::string_view routine, platform::PrintDialog& dialog, const std::function<bool(platform::PrinterDc&)>& job);

}  // namespace korvande
