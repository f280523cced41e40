#pragma once

#include "documents/sizing_file_dialogs.h"

#include <functional>
#include <memory>

namespace korvande {

class KorvandeFile;

// The File menu's New, Open, Save and Save As on the program's one sizing file. The dialogs are
// made at their first use and kept for the run; the user interface decides where each showing
// opens and what name it proposes.
//
// A modified sizing is offered for saving before it is replaced. When the user answers Yes and the
// sizing is then not saved (Save As cancelled, or the write failed), the command that asked stops,
// so the work the user wanted to keep is never discarded. A save or an open that fails is told in
// a box that names the file and the reason; it changes nothing. A save stops, writing nothing, while
// a value the user typed is refused.
class KorvandeFileCommands {
public:
    static constexpr char const* save_question = "Save changes?";

    KorvandeFileCommands(KorvandeFile& file, SizingFileDialogs& dialogs);
    ~KorvandeFileCommands();
    KorvandeFileCommands(const KorvandeFileCommands&) = delete;
    KorvandeFileCommands& operator=(const KorvandeFileCommands&) = delete;

    KorvandeFile& file() const { return file_; }

    // Each returns whether it was carried out. New and Open run before_replacing just before the
    // sizing is replaced, and only then: not when they stop at the question, at a cancelled
    // dialog, or at a file that cannot be opened.
    bool new_file(const std::function<void()>& before_replacing = {});
    bool open_file(const std::function<void()>& before_replacing = {});
    bool save_file();
    bool save_file_as();

    // "Save changes?": No goes on; Yes saves, and goes on only when the sizing was saved.
    bool ask_save_changes();
    // ask_save_changes while the sizing is modified; otherwise goes on.
    bool offer_to_save();

private:
    // Save As's dialog, then the write.
    bool choose_file_and_save();
    // A failed save is told in the box; returns done.
    bool told(bool done);
    SizingFileDialog& dialog(std::unique_ptr<SizingFileDialog>& kept, SizingFileDialogs::Kind kind);

    KorvandeFile& file_;
    SizingFileDialogs& dialogs_;
    std::unique_ptr<SizingFileDialog> open_dialog_;
    std::unique_ptr<SizingFileDialog> save_dialog_;
};

}  // namespace korvande
