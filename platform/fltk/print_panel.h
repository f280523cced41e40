#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/print_dialog.h"
#include "platform/printing/spooler.h"

class Fl_Window;

namespace platform::fltk {

class FltkBackend;

// The print dialog: a printer of the print spooler or a PostScript file, the paper and the number
// of copies. It only asks: the core takes the path typed, asks before a file is replaced and
// keeps the choice for the next dialog. Printer names are shown and chosen as the spooler gives
// them; without a printer the dialog says so, or that the spooler did not answer, and offers the
// file.
class PrintPanel {
public:
    static constexpr const char* title = PrintDialog::title;
    static constexpr const char* file_entry = "PostScript file";
    static constexpr const char* no_printer_note = "No printer is set up.";
    static constexpr const char* no_answer_note = "The printer list did not answer.";

    // printers: the queues to offer, the default first.
    PrintPanel(printing::PrinterList printers, PrintDialogRequest request);
    // Modal, centred over its owner; nothing when cancelled.
    std::optional<PrintSetup> run(const FltkBackend& backend, const Fl_Window* owner);

    static constexpr int width = 420;
    static constexpr int height = 190;

private:
    // What the dialog says of the printers: nothing when it offers one.
    const char* note_text() const;

    std::vector<std::string> printers_;
    bool spooler_answered_;
    PrintDialogRequest request_;
};

}  // namespace platform::fltk
