#pragma once
#include <functional>
#include <string_view>

namespace korvande {

// Runs a print job (the print dialog and the pages). A job that does not reach its file or
// printer is told with a box that names the file or printer and the system's reason, as a failed
// save is, and is recorded in the error log; nothing else changes. False when it failed so.
bool run_print_job(std::string_view routine, const std::function<void()>& job);

}  // namespace korvande
