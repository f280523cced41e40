/*
 * Assembles the program in make(), in this order: the sizing specification, the paths, the
 * configuration, the package factory, the links to the results and the state manager; it then
 * reads the default sizing and runs the message loop. The objects of the run are made on first
 * request and parked in OncePerRun, so an application made again after a failure finds the same
 * main window, menu, sizing file and displays. Menu ids go to the file commands, the state
 * manager, the main-window report or the report.
 */
#include "ui/shell/korvande_application.h"

#include "documents/korvande_file.h"
#include "documents/korvande_file_commands.h"
#include "documents/sizing_file_reader.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/data_directory.h"
#include "platform/text_encoding.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/main_window_report.h"
#include "ui/shell/pluv_file_dialogs.h"
#include "ui/shell/pluv_sizing_file_dialogs.h"
#include "ui/shell/report_commands.h"
#include "ui/shell/zavo_test_script.h"

namespace korvande {

OncePerRun::OncePerRun() = default;

OncePerRun::~OncePerRun() { end_documents(); }

void OncePerRun::end_documents()
{
    // Each holder goes before what it was made with: the report and the displays first, the file
    // commands before the dialogs, and the sizing file last; the main window and menu are left to
    // the members' own destruction.
    report.reset();
    main_window_report.reset();
    file_commands.reset();
    file_dialogs.reset();
    file_dialog_places.reset();
    sizing_file.reset();
}

KorvandeApplication::KorvandeApplication(OncePerRun& run, const StartupOptions& options)
    : run_(run)
    , options_(options)
{
}

KorvandeApplication::~KorvandeApplication() = default;

void KorvandeApplication::make()
{
    current_sizing_specification_ = std::make_unique<SizingSpecification>(this);
    initialize_shared_objects();
    // The executable's path must be set before read_configuration, which is given it.
    exe_path_ = with_trailing_separator(options_.working_directory);
    read_configuration();
    package_factory_ = std::make_unique<PackageFactory>(configuration_data());
    package_factory_->manufacture();
    results().set_application(*this);
    results().set_sizing_specification(*current_sizing_specification_);
    state_manager_ = std::make_unique<KorvandeStateManager>(main_window(), *this);
    state_manager_->start();
    // Needs the configuration, since file_commands() builds the sizing file and its dialogs from
    // it and from the data path.
    read_default_sizing_file();
    set_idle_action_enabled(true);
    loop_started_ = true;
    // Blocks in the message loop; the idle action enabled just above opens the first screen once
    // the loop is idle.
    run(main_window(), options_.show_command);
}

void KorvandeApplication::read_configuration()
{
    configuration_ = std::make_unique<KorvandeConfiguration>(exe_path_, options_.default_data_directory);
    data_path_ = configuration_->data_directory();
}

const StringTable& KorvandeApplication::configuration_data() const
{
    // Before read_configuration, an empty table answers in place of the configuration.
    static const StringTable none;
    return configuration_ ? configuration_->string_table() : none;
}

void KorvandeApplication::read_default_sizing_file()
{
    // A sizing still modified (a restart after a failure) is offered for saving first; when the
    // user wanted it saved and it was not, it stays instead of the template.
    bool go_on = true;
    try {
        go_on = file_commands().offer_to_save();
    } catch (const std::exception& failure) {
        // A throw while saving is logged and counts as not going on, so the modified sizing stays
        // loaded instead of the default one.
        ErrorLogEntry entry("KORVANDE_APPLICATION", "make", "Error saving the sizing before the restart");
        entry.add_string_context("Exception", failure.what());
        entry.record();
        go_on = false;
    }
    if (go_on)
        sizing_file().load_from_default();
}

// ---- Objects of the run ----

KorvandeMainWindow& KorvandeApplication::main_window()
{
    // Made at first request and kept in the run, so an application made again after a failure
    // reuses this window.
    if (!run_.main_window)
        run_.main_window = std::make_unique<KorvandeMainWindow>(*this);
    return *run_.main_window;
}

platform::Window* KorvandeApplication::existing_main_window() const { return run_.main_window.get(); }

platform::Menu* KorvandeApplication::main_menu()
{
    if (!run_.main_menu)
        run_.main_menu = make_main_menu();
    return run_.main_menu.get();
}

KorvandeFile& KorvandeApplication::sizing_file()
{
    if (!run_.sizing_file) {
        // The reader is chosen from the configuration at hand when the file is first asked for; a
        // later configuration does not change it.
        run_.sizing_file = std::make_unique<KorvandeFile>(*this, configured_sizing_file_reader(configuration_data()));
    }
    return *run_.sizing_file;
}

KorvandeFileCommands& KorvandeApplication::file_commands()
{
    // The dialogs are made together with the commands that use them; file_dialog_places() in turn
    // makes the sizing file if needed.
    if (!run_.file_commands) {
        run_.file_dialogs = std::make_unique<PluvSizingFileDialogs>(*this, file_dialog_places());
        run_.file_commands = std::make_unique<KorvandeFileCommands>(sizing_file(), *run_.file_dialogs);
    }
    return *run_.file_commands;
}

FileDialogPlaces& KorvandeApplication::file_dialog_places()
{
    if (!run_.file_dialog_places)
        run_.file_dialog_places = std::make_unique<FileDialogPlaces>(sizing_file(), data_path());
    return *run_.file_dialog_places;
}

MainWindowReport& KorvandeApplication::main_window_report()
{
    if (!run_.main_window_report)
        run_.main_window_report = std::make_unique<MainWindowReport>(main_window(), *this);
    return *run_.main_window_report;
}

ReportCommands* KorvandeApplication::report()
{
    // The flag, not the pointer, marks the attempt, so make_report runs at most once per run even
    // when it yields null.
    if (!run_.report_made) {
        run_.report_made = true;
        if (options_.make_report)
            run_.report = options_.make_report(*this);
    }
    return run_.report.get();
}

const std::string& KorvandeApplication::logo_bitmap_path()
{
    // Empty means not yet looked up; a case-insensitive match in the data directory wins, else the
    // default name is joined to it whether or not that file exists.
    if (run_.logo_bitmap_path.empty()) {
        run_.logo_bitmap_path
            = find_file_ignoring_case(data_path_, logo_file_name).value_or(join_path(data_path_, "zavologo.bmp"));
    }
    return run_.logo_bitmap_path;
}

// ---- Idle action and test mode ----

void KorvandeApplication::idle_action()
{
    // Disabled before the work, so the action is not repeated at the next idle moment.
    set_idle_action_enabled(false);
    if (is_test_mode()) {
        run_test_script();
    } else {
        state_manager_->show_customer_information();
    }
}

bool KorvandeApplication::is_test_mode() const { return configuration_data().item("MODE") == "Test"; }

void KorvandeApplication::run_test_script() { ZavoTestScript(*this).run(); }

// ---- Menu ----

void KorvandeApplication::on_menu_command(int id)
{
    using namespace menu_option_constants;
    // Commands that need no report end here; any other id reaches the second switch, and an id
    // neither switch handles (or a report command without a report) ends in the information box.
    switch (id) {
    // A sizing made by New or Open starts with "Customer Information" shown and the keyboard in
    // its first box, whichever screen the user was on.
    case file_new:
        // The callback runs just before the sizing is replaced; only a true result, meaning a new
        // sizing was made, moves the keyboard to the first box.
        if (file_commands().new_file([this] { prepare_for_new_file(); }))
            state_manager_->focus_first_box();
        return;
    case file_open:
        if (file_commands().open_file([this] { prepare_for_new_file(); }))
            state_manager_->focus_first_box();
        return;
    case file_save:
        file_commands().save_file();
        return;
    case file_save_as:
        file_commands().save_file_as();
        return;
    case file_print_screen:
        main_window_report().print_screen();
        return;
    case file_exit:
        exit_program();
        return;
    case window_customer_information:
        state_manager_->show_customer_information();
        return;
    case window_application_input:
        state_manager_->show_application_input();
        return;
    case window_meter_type:
        state_manager_->show_meter_type();
        return;
    case window_order_code_buildup:
        state_manager_->show_order_code_buildup();
        return;
    case display_normal:
        main_window_report().set_normal_mode();
        return;
    case display_file:
        main_window_report().set_file_mode();
        return;
    case display_error_log:
        main_window_report().set_error_log_mode();
        return;
    case display_memory:
        main_window_report().set_memory_mode();
        return;
    case display_about:
        main_window_report().set_about_mode();
        return;
    default:
        break;
    }
    if (ReportCommands* commands = report()) {
        switch (id) {
        case report_preview:
            commands->preview_report();
            return;
        case report_print:
            commands->print_report();
            return;
        case report_save_rtf:
            commands->save_report_rtf();
            return;
        default:
            break;
        }
    }
    show_information("Menu item number " + std::to_string(id) + " was selected.", "Menu Item Selected");
}

void KorvandeApplication::on_paint() { main_window_report().display(); }

void KorvandeApplication::update_window_menu(int n)
{
    // E.g. n = 4 enables items 0 to 3 and grays the rest; a bar without a Window pop-up leaves
    // nothing to do.
    platform::Menu* bar = main_menu();
    platform::Menu* window_menu = bar->popup_menu(menu_option_constants::window_menu_position);
    if (window_menu == nullptr)
        return;
    for (int i = 0; i < window_menu->count(); ++i) {
        if (i < n) {
            window_menu->enable_item(i);
        } else {
            window_menu->disable_item(i);
        }
    }
}

void KorvandeApplication::prepare_for_new_file()
{
    // The preview shows the sizing being replaced: it goes with it.
    close_report_preview();
    // Every screen after "Customer Information" goes before the sizing is replaced, also one
    // left open beneath it: kept, it would take the new sizing's figures (and bring up its
    // meter type's notes on them) behind a Window menu that no longer reaches it.
    if (state_manager_->state() != KorvandeStateManager::customer_information_state
        || state_manager_->later_screen_open()) {
        // The keyboard waits on the main window while the screens close, rather than going from
        // one closing screen to the next.
        main_window().set_focus();
        current_sizing_specification_->close_all_interfaces();
        state_manager_->show_customer_information();
    }
    // The Window menu returns to its first two items whether or not screens were closed.
    state_manager_->reset_highest_enabled_window();
    // Each screen of the new sizing starts at its first box.
    state_manager_->forget_last_boxes();
}

void KorvandeApplication::close_screens_and_preview()
{
    // The preview goes before the screens; start() inside close_all_screens then resets the state
    // and the Window menu.
    close_report_preview();
    state_manager_->close_all_screens();
}

void KorvandeApplication::close_report_preview()
{
    if (run_.report)
        run_.report->close_preview();
}

void KorvandeApplication::exit_program()
{
    // A false answer (cancelled, or a wanted save not made) leaves everything open.
    if (!file_commands().offer_to_save())
        return;
    // The screen windows go before the main window they open over.
    state_manager_->destroy_saved_windows();
    main_window().destroy();
}

bool KorvandeApplication::may_close_main_window() { return file_commands().offer_to_save(); }

// ---- Callbacks ----

void KorvandeApplication::show_error_log() { main_window_report().set_error_log_mode(); }

void KorvandeApplication::clear_sizing_specification() { current_sizing_specification_->reset(); }

void KorvandeApplication::show_sizing_file_title(const std::string& full_path, bool modified)
{
    // The path is the file system's bytes; the caption shows it in the program's text.
    main_window().set_text(KorvandeMainWindow::title() + ": " + platform::file_name_for_display(full_path)
        + (modified ? " (modified)" : ""));
}

void KorvandeApplication::redraw_main_window() { main_window().refresh(); }

}  // namespace korvande
