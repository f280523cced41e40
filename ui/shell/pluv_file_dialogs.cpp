#include "ui/shell/pluv_file_dialogs.h"

namespace korvande {

std::string selected_directory(std::string_view path, int file_name_offset)
{
    if (file_name_offset < 1)
        return {};
    const auto end = static_cast<std::size_t>(file_name_offset);
    return std::string(path.substr(0, end));
}

}  // namespace korvande
