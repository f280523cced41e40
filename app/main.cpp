#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/headless/headless_backend.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"
#ifdef KORVANDE_HAVE_FLTK
#include "platform/fltk/fltk_backend.h"
#endif

int main()
{
    // On a display the program shows its windows; without one it runs on the test backend, to
    // its first idle moment and, having no user input to wait for, ends.
#ifdef KORVANDE_HAVE_FLTK
    if (platform::fltk::display_available()) {
        platform::fltk::install_fltk_backend();
    } else {
        platform::headless::install_headless_backend();
    }
#else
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
