#pragma once
#include <string>
#include <string_view>

#include "platform/file_dialog.h"

namespace korvande {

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

}  // namespace korvande
