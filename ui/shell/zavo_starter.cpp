#include "ui/shell/zavo_starter.h"

#include <exception>
#include <iostream>

#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "platform/message_box.h"
#include "ui/shell/pluv_message_box.h"
#include "ui/shell/retried_korvande_application.h"

namespace korvande {

ZavoStarter::ZavoStarter(StartupOptions options, Clock clock)
    : options_(std::move(options))
    , clock_(std::move(clock))
    , run_(std::make_unique<OncePerRun>())
{
}

ZavoStarter::~ZavoStarter()
{
    // The sizing file and the displays refer to the first application, and the applications'
    // screens to the main window: documents first, then the applications, then the windows.
    run_->end_documents();
    current_.reset();
    first_.reset();
    run_.reset();
}

KorvandeApplication& ZavoStarter::next_application(bool retried, const std::string& failure)
{
    if (!retried) {
        first_ = std::make_unique<KorvandeApplication>(*run_, options_);
        return *first_;
    }
    // The first application stays (the main window keeps it); a later one is replaced.
    current_.reset();
    current_ = std::make_unique<RetriedKorvandeApplication>(*run_, options_, failure);
    return *current_;
}

int ZavoStarter::make()
{
    bool retried = false;
    std::string failure;
    for (;;) {
        KorvandeApplication* application = nullptr;
        // A file that could not be read or made is told as such; any other failure is internal.
        bool file_failure = false;
        try {
            application = &next_application(retried, failure);
            application->make();
            return 0;
        } catch (const FileError& error) {
            failure = error.what();
            file_failure = true;
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown exception";
        }
        bool restart = false;
        try {
            restart = application != nullptr && application->loop_started() && restart_allowed();
            // The screens and the preview go with the application that failed: the restart
            // replaces the sizing objects they show.
            if (restart)
                first_->close_screens_and_preview();
        } catch (...) {
            // No restart that cannot be counted, nor one that would leave a window behind.
            restart = false;
        }
        if (!restart) {
            stop(failure, file_failure);
            return 1;
        }
        retried = true;
        ++restart_count_;
    }
}

bool ZavoStarter::restart_allowed()
{
    const auto now = clock_();
    while (!restarts_.empty() && now - restarts_.front() >= std::chrono::seconds(60))
        restarts_.pop_front();
    if (static_cast<int>(restarts_.size()) >= restarts_per_minute)
        return false;
    restarts_.push_back(now);
    return true;
}

void ZavoStarter::stop(const std::string& failure, bool file_failure) noexcept
{
    try {
        std::cerr << "korvande: " << failure << '\n';
        platform::Window* owner = run_->main_window && run_->main_window->exists() ? run_->main_window.get() : nullptr;
        platform::MessageBox box;
        if (file_failure)
            box.show_error(owner, PluvMessageBox::file_failure_for_display(failure), FileError::box_caption);
        else
            box.show_warning(owner, ErrorLogEntry::internal_error_text, ErrorLogEntry::internal_error_caption);
    } catch (...) {
        // The box itself failed: the program ends all the same, with its status.
    }
}

}  // namespace korvande
