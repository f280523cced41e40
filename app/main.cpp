#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/headless/headless_backend.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"
#ifdef KORVANDE_HAVE_FLTK
#include "platform/fltk/fltk_backend.h"
#endif

namespace {

void say_without_windows(const std::string& reason)
{
    std::cerr << "korvande: " << reason << "; the program runs without windows, on the test backend, and ends.\n";
}

}  // namespace

int main()
{
    // A write past a limit on the size of files (ulimit -f) fails with "File too large" and is
    // told as a full disk is, instead of ending the program with the user's work unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // On a display the program shows its windows; without one it runs on the test backend, to
    // its first idle moment and, having no user input to wait for, ends.
#ifdef KORVANDE_HAVE_FLTK
    if (platform::fltk::open_display()) {
        platform::fltk::install_fltk_backend();
    } else {
        const char* display = std::getenv("DISPLAY");
        say_without_windows(display == nullptr || *display == '\0'
                ? std::string("no X display (DISPLAY is not set)")
                : "the X display " + std::string(display) + " does not answer");
        platform::headless::install_headless_backend();
    }
#else
    say_without_windows("built without the on-screen backend");
    platform::headless::install_headless_backend();
#endif
    korvande::KorvandeScreenViews screens;
    korvande::StartupOptions options;
    options.screens = &screens;
    std::error_code error;
    options.working_directory = std::filesystem::current_path(error).string();
    options.make_report = [](korvande::KorvandeApplication& application) -> std::unique_ptr<korvande::ReportCommands> {
        return std::make_unique<korvande::ReportPreview>(application);
    };
    korvande::ZavoStarter starter(std::move(options));
    return starter.make();
}
