#pragma once

namespace korvande {

// The Report menu's commands as the main window's dispatcher reaches them. The report implements
// it; the application makes it once for the run through the maker main() hands over.
class ReportCommands {
public:
    virtual ~ReportCommands() = default;

    virtual void preview_report() = 0;
    virtual void print_report() = 0;
    virtual void save_report_rtf() = 0;
    // Closes the report's preview window, when one is open.
    virtual void close_preview() { }
};

}  // namespace korvande
