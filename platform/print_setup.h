#pragma once
#include <string>

namespace platform {

enum class PrintPaper { a4, letter };

// What the print dialog shows and what the user confirms in it: where the job goes, on which paper.
struct PrintSetup {
    std::string printer;  // the spooler's queue, as the spooler names it; empty: a PostScript file
    std::string file;  // the file's path: in a request as proposed, in a choice as typed
    PrintPaper paper = PrintPaper::a4;
    int copies = 1;

    bool to_file() const { return printer.empty(); }
    friend bool operator==(const PrintSetup&, const PrintSetup&) = default;
};

}  // namespace platform
