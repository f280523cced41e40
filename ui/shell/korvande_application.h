#pragma once
#include <functional>
#include <memory>
#include <string>

#include "documents/korvande_results.h"
#include "documents/sizing_file_application.h"
#include "foundation/records/korvande_configuration.h"
#include "foundation/records/package_factory.h"
#include "platform/win32_constants.h"
#include "sizing/application/screen_navigator.h"
#include "sizing/application/sizing.h"
#include "ui/shell/korvande_main_window.h"
#include "ui/shell/korvande_state_manager.h"
#include "ui/shell/pluv_application.h"

namespace korvande {

class FileDialogPlaces;
class KorvandeApplication;
class KorvandeFile;
class KorvandeFileCommands;
class MainWindowReport;
class PluvSizingFileDialogs;
class ReportCommands;
class ScreenViewFactory;

// What the program is started with: main() gives the process's values, tests their own.
struct StartupOptions {
    // The process's working directory at start, taken as the executable's directory.
    std::string working_directory;
    // Where the data files are when the working directory does not hold them.
    std::string default_data_directory = KorvandeConfiguration::build_data_directory();
    int show_command = platform::SW_SHOWNORMAL;
    // The five screens' views; without it no screen opens (each attempt is reported in the error log).
    ScreenViewFactory* screens = nullptr;
    // Makes the report on the application; without it the Report menu's items answer as unknown ones.
    std::function<std::unique_ptr<ReportCommands>(KorvandeApplication&)> make_report;
};

// The objects made once for the run, by whichever application object first asks for them, and
// kept when a failure restarts the application.
struct OncePerRun {
    OncePerRun();
    ~OncePerRun();
    OncePerRun(const OncePerRun&) = delete;
    OncePerRun& operator=(const OncePerRun&) = delete;

    // The sizing file and the displays go before the application objects they refer to.
    void end_documents();

    std::unique_ptr<platform::Menu> main_menu;
    std::unique_ptr<KorvandeMainWindow> main_window;
    std::unique_ptr<KorvandeFile> sizing_file;
    std::unique_ptr<FileDialogPlaces> file_dialog_places;
    std::unique_ptr<PluvSizingFileDialogs> file_dialogs;
    std::unique_ptr<KorvandeFileCommands> file_commands;
    std::unique_ptr<MainWindowReport> main_window_report;
    std::unique_ptr<ReportCommands> report;
    bool report_made = false;
    std::string logo_bitmap_path;
    // The sizing the screens show, taken by the state manager at the first screen.
    SizingSpecification* screens_sizing_specification = nullptr;
};

// The application object: it builds the program in a fixed order, runs the message loop, answers
// the first idle moment by opening the first screen (or by running the test script) and dispatches
// the menu commands. It owns its SizingSpecification and its state manager; the objects of the
// run (main window, menu, sizing file, displays, report) it shares with every application object
// of the run, and the main window keeps the application that made it.
class KorvandeApplication : public PluvApplication,
                            public ResultsCoordinator,
                            public SizingFileApplication,
                            public ScreenNavigatorHolder {
public:
    static constexpr char const* test_file_name = "air_insertion_turbine.siz";

    KorvandeApplication(OncePerRun& run, const StartupOptions& options);
    ~KorvandeApplication() override;

    // The start sequence, then the message loop; returns when the loop has ended.
    void make();
    // make() has reached the message loop.
    bool loop_started() const { return loop_started_; }

    // ---- Objects of the run ----
    OncePerRun& once_per_run() const { return run_; }
    KorvandeMainWindow& main_window() override;
    platform::Menu* main_menu() override;
    KorvandeFile& sizing_file() override;
    KorvandeFileCommands& file_commands();
    // Where the program's file dialogs open and what they propose.
    FileDialogPlaces& file_dialog_places();
    MainWindowReport& main_window_report();
    // Null when the program was started without a report.
    ReportCommands* report();
    // The logo bitmap of the report's first page, in the data directory of the first asking.
    const std::string& logo_bitmap_path();
    ScreenViewFactory* screen_views() const { return options_.screens; }

    // ---- This application's own ----
    const StringTable& configuration_data() const;
    // Ends with "/"; empty before the configuration is read.
    std::string data_path() const override { return data_path_; }
    const std::string& exe_path() const { return exe_path_; }
    KorvandeStateManager* state_manager() override { return state_manager_.get(); }
    SizingSpecification& current_sizing_specification() { return *current_sizing_specification_; }

    // The configuration's "MODE" is "Test", exactly.
    bool is_test_mode() const;
    void run_test_script();

    // ---- Menu, paint, Window menu ----
    void on_menu_command(int id) override;
    void on_paint() override;
    // The Window menu's items at positions below n enabled, the others grayed.
    void update_window_menu(int n);
    // When File New or Open replaces the sizing, just before: the screens closed and "Customer
    // Information" shown, unless it is the screen on display; the Window menu back to its first two
    // items. A New or Open that stops (the save asked for not made, the dialog cancelled, the file
    // refused) leaves the screens and the menu as they were.
    void prepare_for_new_file();
    // Before the application is made again after a failure: the screens and the report preview
    // closed and their windows destroyed, so that none is left reaching what the restart replaces.
    void close_screens_and_preview();
    // File Exit: the screen windows and the main window destroyed, after a modified sizing was
    // offered for saving; a Yes without a save keeps the program running.
    void exit_program();
    bool may_close_main_window() override;

    // ---- The error log's callback and the sizing file's needs ----
    void show_error_log() override;
    void clear_sizing_specification() override;
    void show_sizing_file_title(const std::string& full_path, bool modified) override;
    void redraw_main_window() override;

protected:
    void idle_action() override;
    platform::Window* existing_main_window() const override;

private:
    void read_configuration();
    // The start-up read of "default.siz", after a modified sizing was offered for saving.
    void read_default_sizing_file();
    void close_report_preview();

    OncePerRun& run_;
    const StartupOptions& options_;
    std::unique_ptr<SizingSpecification> current_sizing_specification_;
    std::string exe_path_;
    std::unique_ptr<KorvandeConfiguration> configuration_;
    std::string data_path_;
    std::unique_ptr<PackageFactory> package_factory_;
    std::unique_ptr<KorvandeStateManager> state_manager_;
    bool loop_started_ = false;
};

}  // namespace korvande
