/*
 * Carries out New, Open, Save and Save As on one KorvandeFile, with SizingFileDialogs supplying
 * the question, the file choosers and the failure box. New and Open first go through
 * offer_to_save, which asks only while the sizing is modified and goes on only on No or on a save
 * that worked. Open reads the chosen file before it runs before_replacing, so a file that cannot
 * be read leaves the sizing and the caller's state alone. Save turns into Save As while the file
 * still has the untitled name.
 */
#include "documents/korvande_file_commands.h"

#include "documents/korvande_file.h"

namespace korvande {

KorvandeFileCommands::KorvandeFileCommands(KorvandeFile& file, SizingFileDialogs& dialogs)
    : file_(file)
    , dialogs_(dialogs)
{
}

KorvandeFileCommands::~KorvandeFileCommands() = default;

// Each slot gets its dialog on the first call, made with the file's path at that moment, and every
// later call shows that same object again.
SizingFileDialog& KorvandeFileCommands::dialog(std::unique_ptr<SizingFileDialog>& kept, SizingFileDialogs::Kind kind)
{
    if (!kept)
        kept = dialogs_.make_dialog(
            kind, {{"KORVANDE file (*.SIZ)", "*.siz"}, {"All files", "*.*"}}, "siz", file_.file_path());
    return *kept;
}

bool KorvandeFileCommands::new_file(const std::function<void()>& before_replacing)
{
    if (!offer_to_save())
        return false;
    if (before_replacing)
        before_replacing();
    file_.load_from_default();
    return true;
}

bool KorvandeFileCommands::open_file(const std::function<void()>& before_replacing)
{
    if (!offer_to_save())
        return false;
    SizingFileDialog& chooser = dialog(open_dialog_, SizingFileDialogs::Kind::open);
    if (!chooser.show())
        return false;
    const std::string directory = chooser.selected_directory();
    const std::string name = chooser.selected_file_name();
    // The file is read here but not applied, so a failure is shown before before_replacing runs
    // and the current sizing is never replaced by a file that cannot be used.
    std::optional<SizingFileEntries> read = file_.read_file(directory, name);
    if (!read) {
        dialogs_.show_failure(file_.failure_text());
        return false;
    }
    if (before_replacing)
        before_replacing();
    file_.apply_file(directory, name, std::move(*read));
    return true;
}

bool KorvandeFileCommands::save_file()
{
    if (!dialogs_.entries_accepted())
        return false;
    // An untitled sizing has no file of its own to write over, so Save asks for a name the way
    // Save As does.
    if (file_.file_name() == KorvandeFile::untitled_file_name)
        return choose_file_and_save();
    return told(file_.write_file());
}

bool KorvandeFileCommands::save_file_as() { return dialogs_.entries_accepted() && choose_file_and_save(); }

bool KorvandeFileCommands::choose_file_and_save()
{
    SizingFileDialog& chooser = dialog(save_dialog_, SizingFileDialogs::Kind::save);
    if (!chooser.show())
        return false;
    return told(file_.write_file_as(chooser.selected_directory(), chooser.selected_file_name()));
}

bool KorvandeFileCommands::told(bool done)
{
    if (!done)
        dialogs_.show_failure(file_.failure_text());
    return done;
}

bool KorvandeFileCommands::ask_save_changes()
{
    // A No answer goes on without saving; a Yes goes on only if save_file succeeds, including its
    // Save As dialog for an untitled sizing, so a cancelled dialog or a failed write stops the
    // caller.
    if (!dialogs_.ask_question(save_question, save_question))
        return true;
    return save_file();
}

bool KorvandeFileCommands::offer_to_save() { return !file_.is_modified() || ask_save_changes(); }

}  // namespace korvande
