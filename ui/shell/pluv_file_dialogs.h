#pragma once
#include <string>
#include <string_view>

#include "platform/file_dialog.h"

namespace platform {
class Window;
}

namespace korvande {

class KorvandeFile;

// The directory part of a chosen path: everything before the file name, the last separator
// included; the empty text when the name starts the path. file_name_offset is where the name
// starts (the dialog's file-name offset).
std::string selected_directory(std::string_view path, int file_name_offset);

// The open and save dialogs; their users set filters, titles and start directories.
class PluvOpenFileDialog : public platform::OpenFileDialog {
public:
    std::string selected_directory() const { return korvande::selected_directory(file_name(), file_name_offset()); }
};

class PluvSaveFileDialog : public platform::SaveFileDialog {
public:
    std::string selected_directory() const { return korvande::selected_directory(file_name(), file_name_offset()); }
};

// Where the program's file dialogs open and the names they propose. Every dialog opens in the
// folder of the current sizing's file; for a sizing without a file, in the folder last chosen in
// any of them, else in the data folder.
class FileDialogPlaces {
public:
    // data_directory ends with "/".
    FileDialogPlaces(const KorvandeFile& sizing_file, std::string data_directory);

    std::string directory() const;
    // The sizing's own file name ("UNTITLED.SIZ" for a sizing without a file).
    std::string sizing_name() const;
    // The report's RTF name: the sizing's name with ".rtf" in place of its extension.
    std::string rtf_name() const;
    // The print file's name: the sizing's name with ".ps" in place of its extension.
    std::string print_name() const;
    const std::string& last_directory() const { return last_directory_; }

    // Shows the dialog over the owner in directory(), proposing the name (empty: none), and keeps
    // the folder of the file chosen. True when a file was chosen.
    bool show(platform::FileDialog& dialog, platform::Window* owner, std::string proposed_name);

private:
    // The sizing's name without its extension.
    std::string base_name() const;

    const KorvandeFile& sizing_file_;
    std::string data_directory_;
    std::string last_directory_;
};

}  // namespace korvande
