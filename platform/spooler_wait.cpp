/*
 * Names the printer in a wait box while the spooler takes the job; only the user giving up answers
 * false.
 */
#include "platform/spooler_wait.h"

#include <string>

#include "platform/text_encoding.h"
#include "platform/window_system.h"

namespace platform {

bool follow_spooler(PendingWork& spooler, std::string_view printer)
{
    const std::string text = "Sending the job to " + file_name_for_display(printer) + "...";
    return window_system().wait_for(spooler, sending_title, text, spooler_time_limit) != WaitEnd::given_up;
}

}  // namespace platform
