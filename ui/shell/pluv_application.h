#pragma once
#include <string_view>

#include "foundation/errors/error_log.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "ui/shell/pluv_main_window.h"
#include "ui/shell/pluv_message_box.h"

namespace korvande {

// The in-house application base: the platform's message loop with its idle action, the platform's
// message box (language 9, sub-language 1: the buttons in US English), and the binding to the
// shared error log, whose callback it is.
class PluvApplication : public platform::Application,
                        public platform::MessageBox,
                        public ErrorLogCallback,
                        public MainWindowHolder {
public:
    PluvApplication();
    ~PluvApplication() override;

    // The program's one main window, made on first use and the same for the whole run.
    PluvMainWindow& main_window() override = 0;
    // The menu bar the main window takes; none in the base.
    virtual platform::Menu* main_menu() { return nullptr; }
    // Every menu command of the main window but its close command.
    virtual void on_menu_command(int) { }
    // Every paint of the main window's client area.
    virtual void on_paint() { }
    // The main window's close box: true lets the window be destroyed.
    virtual bool may_close_main_window() { return true; }

    ErrorLog* error_log() const { return error_log_; }
    int message_box_result() const { return result(); }

    // An information box over the main window.
    void show_information(std::string_view text, std::string_view title);

    // ErrorLogCallback: the error-log display; nothing in the base.
    void show_error_log() override { }
    // A warning box over the main window (without an owner while the main window does not exist).
    void show_warning_box(const std::string& text, const std::string& caption) override;

protected:
    // The shared message box bound to this application, the main window made through it, and the
    // error log bound to this application, ordered by date with duplicates permitted.
    void initialize_shared_objects();
    void configure_error_log();
    // The main window when it has been made; null before.
    virtual platform::Window* existing_main_window() const = 0;

private:
    ErrorLog* error_log_ = nullptr;
};

}  // namespace korvande
