#pragma once
#include <chrono>
#include <string_view>

#include "platform/pending_work.h"

namespace platform {

// How long a printer's spooler may take to take a job: a print server that does not answer fails
// the job instead of holding it for ever.
inline constexpr std::chrono::milliseconds spooler_time_limit{60000};

// The title of the wait box shown while the spooler takes a job.
inline constexpr const char* sending_title = "Printing";

// Follows the spooler while it takes a job for the printer (named as the spooler names it), with
// a wait box that says so, the program answering meanwhile: true once the work is over (done, or
// stopped at spooler_time_limit), false when the user gave the job up (the work is stopped).
bool follow_spooler(PendingWork& spooler, std::string_view printer);

}  // namespace platform
