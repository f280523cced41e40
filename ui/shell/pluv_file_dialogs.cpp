/*
 * Decides where file dialogs open and which names they propose. show seeds each dialog with
 * directory(), and on a confirmed choice stores that file's folder. This stored folder is used
 * whenever the sizing has no file path of its own.
 */
#include "ui/shell/pluv_file_dialogs.h"

#include "documents/korvande_file.h"

namespace korvande {

std::string selected_directory(std::string_view path, int file_name_offset)
{
    // An offset of 0 or below means no directory part, and the text returned is empty.
    if (file_name_offset < 1)
        return {};
    // For "C:\data\a.siz" with offset 8 this gives "C:\data\", the separator kept.
    const auto end = static_cast<std::size_t>(file_name_offset);
    return std::string(path.substr(0, end));
}

FileDialogPlaces::FileDialogPlaces(const KorvandeFile& sizing_file, std::string data_directory)
    : sizing_file_(sizing_file)
    , data_directory_(std::move(data_directory))
{
}

std::string FileDialogPlaces::directory() const
{
    // The untitled name counts as having no file, whatever path is set.
    if (sizing_file_.file_name() != KorvandeFile::untitled_file_name && !sizing_file_.file_path().empty())
        return sizing_file_.file_path();
    if (!last_directory_.empty())
        return last_directory_;
    return data_directory_;
}

std::string FileDialogPlaces::sizing_name() const { return sizing_file_.file_name(); }

std::string FileDialogPlaces::base_name() const
{
    std::string name = sizing_file_.file_name();
    // A leading dot starts a name, not an extension.
    const std::size_t dot = name.rfind('.');
    // A dot at position 0 is kept, so ".siz" stays whole, while "a.b.siz" becomes "a.b".
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

std::string FileDialogPlaces::rtf_name() const { return base_name() + ".rtf"; }

std::string FileDialogPlaces::print_name() const { return base_name() + ".ps"; }

bool FileDialogPlaces::show(platform::FileDialog& dialog, platform::Window* owner, std::string proposed_name)
{
    dialog.set_initial_directory(directory());
    dialog.set_initial_file_name(std::move(proposed_name));
    if (!dialog.show(owner))
        return false;
    const std::string& path = dialog.file_name();
    // Set only on a confirmed choice; a cancelled dialog leaves the previous folder.
    last_directory_ = selected_directory(path, dialog.file_name_offset());
    return true;
}

}  // namespace korvande
