#pragma once
#include <functional>
#include <string_view>

namespace platform {
class PrinterDc;
}

namespace korvande {

// Runs a print job on the printer the print dialog handed out: job prints the pages and answers
// whether every page went through. A job that does not reach its file or printer, or loses a page
// on the way, is told with a box that names the file or printer and the reason, as a failed save
// is, and is recorded in the error log; nothing else changes. False when it failed so.
bool run_print_job(
    std::string_view routine, platform::PrinterDc& dc, const std::function<bool(platform::PrinterDc&)>& job);

}  // namespace korvande
