#include "ui/shell/print_job.h"

#include <string>

#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "platform/device_context.h"
#include "platform/platform_error.h"
#include "platform/print_dialog.h"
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
    if (error.to_file())
        box.show_file_failure(file_failure_text(FileError::Action::save, error.destination(), reason));
    else
        box.show_print_failure(file_failure_text(FileError::Action::print, error.destination(), reason));
}

}  // namespace

bool run_print_job(
    std::string_view routine, platform::PrintDialog& dialog, const std::function<bool(platform::PrinterDc&)>& job)
{
    platform::PrinterDc* dc = dialog.dc();
    if (dc == nullptr)
        return false;
    bool printed = false;
    try {
        printed = job(*dc);
        if (!printed) {
            // A page the printer failed has aborted the job; the printer gave no reason of its own.
            const platform::PrintSetup& setup = dialog.setup();
            tell(routine,
                platform::PrintError(setup.to_file(), setup.to_file() ? setup.file : setup.printer,
                    "The print job failed on page " + std::to_string(dc->page_number())));
        }
    } catch (const platform::PrintCancelled&) {
        // The user gave the job up: there is nothing to tell.
    } catch (const platform::PrintError& error) {
        tell(routine, error);
    }
    dialog.job_done();
    return printed;
}

}  // namespace korvande
