#include "documents/korvande_file_commands.h"

#include "documents/korvande_file.h"

namespace korvande {

KorvandeFileCommands::KorvandeFileCommands(KorvandeFile& file, SizingFileDialogs& dialogs)
    : file_(file)
    , dialogs_(dialogs)
{
}

KorvandeFileCommands::~KorvandeFileCommands() = default;

SizingFileDialog& KorvandeFileCommands::dialog(std::unique_ptr<SizingFileDialog>& kept, SizingFileDialogs::Kind kind)
{
    if (!kept)
        kept = dialogs_.make_dialog(
            kind, {{"KORVANDE file (*.SIZ)", "*.siz"}, {"All files", "*.*"}}, "siz", file_.file_path());
    return *kept;
}

bool KorvandeFileCommands::new_file()
{
    if (!offer_to_save())
        return false;
    file_.load_from_default();
    return true;
}

bool KorvandeFileCommands::open_file()
{
    if (!offer_to_save())
        return false;
    SizingFileDialog& chooser = dialog(open_dialog_, SizingFileDialogs::Kind::open);
    if (!chooser.show())
        return false;
    const std::string directory = chooser.selected_directory();
    const std::string name = chooser.selected_file_name();
    // A file that cannot be read is reported by the reader and leaves everything as it was.
    return KorvandeFile::file_exists(directory, name) && file_.load_file(directory, name);
}

bool KorvandeFileCommands::save_file()
{
    if (file_.file_name() == KorvandeFile::untitled_file_name)
        return save_file_as();
    return file_.write_file();
}

bool KorvandeFileCommands::save_file_as()
{
    SizingFileDialog& chooser = dialog(save_dialog_, SizingFileDialogs::Kind::save);
    if (!chooser.show())
        return false;
    return file_.write_file_as(chooser.selected_directory(), chooser.selected_file_name());
}

bool KorvandeFileCommands::ask_save_changes()
{
    if (!dialogs_.ask_question(save_question, save_question))
        return true;
    return save_file();
}

bool KorvandeFileCommands::offer_to_save() { return !file_.is_modified() || ask_save_changes(); }

}  // namespace korvande
