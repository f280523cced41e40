#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/fltk/cairo_print_surface.h"

class Fl_Window;

namespace platform::fltk {

class FltkBackend;

// The print dialog: a printer of the print spooler (lpstat lists them) or a PostScript file, the
// paper and the number of copies. It only asks: the pages are drawn afterwards, so nothing
// reaches the printer or the file before the whole document is there.
struct PrintChoice {
    std::unique_ptr<PrintOutput> output;
    CairoPrintSurface::Paper paper = CairoPrintSurface::a4;
};

class PrintPanel {
public:
    static constexpr const char* title = "Print";
    static constexpr const char* file_entry = "PostScript file";

    // printers: the queues to offer, the default first; file: the file name proposed.
    PrintPanel(std::vector<std::string> printers, std::string file);
    // Modal, centred over its owner; null when cancelled.
    std::unique_ptr<PrintChoice> run(const FltkBackend& backend, const Fl_Window* owner);

    static constexpr int width = 420;
    static constexpr int height = 190;

private:
    std::vector<std::string> printers_;
    std::string file_;
};

// The print spooler's queues, its default first; empty without a spooler.
std::vector<std::string> spooler_printers();

}  // namespace platform::fltk
