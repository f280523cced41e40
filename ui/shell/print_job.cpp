#include "ui/shell/print_job.h"

#include <string>

#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "platform/device_context.h"
#include "platform/platform_error.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

namespace {

void tell(std::string_view routine, const platform::PrintError& error)
{
    ErrorLogEntry entry("PRINT_JOB", std::string(routine), "Error attempting to print");
    entry.add_string_context(error.to_file() ? "Path" : "Printer", error.destination());
    entry.add_string_context("Reason", error.reason());
    entry.record();
    // The text ends the reason with its own full stop.
    std::string reason = error.reason();
    while (reason.ends_with('.'))
        reason.pop_back();
    PluvMessageBox box;
    box.show_file_failure(file_failure_text(
        error.to_file() ? FileError::Action::save : FileError::Action::print, error.destination(), reason));
}

}  // namespace

bool run_print_job(
    std::string_view routine, platform::PrinterDc& dc, const std::function<bool(platform::PrinterDc&)>& job)
{
    try {
        if (job(dc))
            return true;
        // A page the printer failed has aborted the job; the printer gave no reason of its own.
        const platform::PrintSetup& setup = dc.setup();
        tell(routine,
            platform::PrintError(setup.to_file(), setup.to_file() ? setup.file : setup.printer,
                "The print job failed on page " + std::to_string(dc.page_number())));
    } catch (const platform::PrintError& error) {
        tell(routine, error);
    }
    return false;
}

}  // namespace korvande
