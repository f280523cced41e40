/*
 * Two outputs for a print job's PostScript. PrintFile passes each write to a ReplacingFile, which
 * puts the document in place only when finish commits it. PrintQueue keeps every byte in memory
 * and, at finish, hands the whole document to lp, then follows lp through the caller's Follow or
 * waits at most spooler_time_limit. Either one's failures become the PrintError that error()
 * builds.
 */
#include "platform/printing/print_output.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/printing/spooler.h"
#include "platform/spooler_wait.h"
#include "platform/text_encoding.h"

namespace platform::printing {

PrintFile::PrintFile(std::string path)
    : path_(std::move(path))
    , file_(path_)
{
}

bool PrintFile::write(std::string_view bytes) noexcept { return file_.write(bytes); }

void PrintFile::finish(std::string_view)
{
    if (!file_.commit())
        throw error(file_.reason());
}

void PrintFile::discard() noexcept { file_.drop(); }

// Fewer than one copy asks for one: 0 or -2 become 1.
PrintQueue::PrintQueue(std::string printer, int copies, std::string media, Follow follow)
    : printer_(std::move(printer))
    , copies_(std::max(1, copies))
    , media_(std::move(media))
    , follow_(std::move(follow))
{
}

bool PrintQueue::write(std::string_view bytes) noexcept
{
    if (!failure_.empty())
        return false;
    try {
        postscript_.append(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        // Once set, every later write returns false and finish throws this reason.
        failure_ = "Not enough memory for the document";
        postscript_.clear();
        return false;
    }
}

void PrintQueue::finish(std::string_view document_name)
{
    if (!failure_.empty())
        throw error(failure_);
    const std::string title = utf8_from_windows_1252(document_name);
    const std::unique_ptr<RunningProgram> lp = start_spooling(
        printer_, copies_, media_, title.empty() ? "KORVANDE" : title, std::exchange(postscript_, std::string()));
    if (follow_) {
        if (!follow_(*lp)) {
            lp->stop();
            throw PrintCancelled(printer_);
        }
        // A follower that gave up without saying so leaves no job running.
        lp->stop();
    } else {
        lp->wait(spooler_time_limit);
    }
    // Empty only when lp started, was not stopped and exited with status 0.
    const std::string refused = spooling_failure(lp->run());
    if (!refused.empty())
        throw error(refused);
}

void PrintQueue::discard() noexcept { std::string().swap(postscript_); }

}  // namespace platform::printing
