#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/headless/headless_backend.h"
#include "ui/screens/korvande_screen_views.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/zavo_starter.h"

int main() {
  // Only the test backend exists so far: the program starts, runs to its first idle moment and,
  // having no user input to wait for, ends.
  platform::headless::install_headless_backend();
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
