#pragma once
#include <optional>
#include <string>

#include "documents/korvande_results.h"
#include "ui/shell/pluv_main_window.h"
#include "ui/shell/pluv_text_line_window.h"

namespace korvande {

class CustomerApplication;
class KorvandeApplication;
class TripleMeasure;

// The main window's text displays behind the data screens: the normal display (a summary of the
// sizing), the sizing file as it would be saved, the error log, the memory statistics and the
// About page. Every paint draws the current display afresh from the live sizing; the summary brings
// the results up to date first. The same drawing goes to a printer for the File menu's Print
// Screen, as one page.
class MainWindowReport : public ResultUser {
public:
    static constexpr int normal_mode = 1;
    static constexpr int file_mode = 2;
    static constexpr int error_log_mode = 3;
    static constexpr int memory_mode = 4;
    static constexpr int initial_mode = 5;
    static constexpr int about_mode = 6;

    static constexpr int text_lines = 60;
    static constexpr int text_columns = 80;

    // The About page shows the application's directories.
    MainWindowReport(PluvMainWindow& main_window, const KorvandeApplication& application);

    // Draws the current display on the display surface.
    void display();

    // Each: the mode, then the whole client area repainted.
    void set_normal_mode();
    void set_file_mode();
    void set_error_log_mode();
    void set_memory_mode();
    void set_about_mode();

    // The print dialog over the main window; when confirmed, the current display as one page of the
    // document "KORVANDE Screen Print".
    void print_screen();

    int current_display_mode() const { return current_display_mode_; }
    bool needs_initialization() const { return needs_initialization_; }
    PluvTextLineWindow& display_surface() const { return *display_surface_; }

private:
    void set_mode(int mode);
    void prepare_display();
    void display_initial();
    void display_normal();
    void display_file();
    void display_error_log();
    void display_memory();
    void display_about();

    // The current display as one page of a document on the printer; false when the page failed.
    bool print_display(platform::PrinterDc& dc);
    void put_labelled_value(const std::string& label, const std::optional<std::string>& value);
    void put_row(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4,
        const std::string& c5);
    void put_triple_row(const std::string& label, const TripleMeasure& triple);
    void put_empty_row(const std::string& label);
    void put_pipe_lines(const std::string& prefix, const Pipe& pipe);
    void put_table(const std::string& title, const CustomerApplication& application);

    PluvTextLineWindow* display_surface_;
    PluvMainWindow& main_window_;
    const KorvandeApplication& application_;
    bool needs_initialization_ = false;
    int current_display_mode_ = initial_mode;
};

}  // namespace korvande
