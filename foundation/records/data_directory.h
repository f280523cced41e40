#pragma once

#include <optional>
#include <string>

namespace korvande {

// The program's own files in the data directory. Looked up without regard to letter case, as on
// the file system the program first ran on.
inline constexpr char const* configuration_file_name = "CONFIG.TXT";
inline constexpr char const* default_sizing_file_name = "DEFAULT.SIZ";
inline constexpr char const* logo_file_name = "ZAVOLOGO.BMP";

// A directory name as the program keeps it: ending with "/" (the empty name stays empty and
// means the working directory).
std::string with_trailing_separator(std::string directory);

// The directory and the name, with one "/" between them.
std::string join_path(const std::string& directory, const std::string& name);

// The path of the entry (file or directory) in the directory whose name equals `name` apart from
// ASCII letter case: the exact spelling first, otherwise the first match in byte order. Nothing
// when there is none or the directory cannot be read.
std::optional<std::string> find_file_ignoring_case(const std::string& directory, const std::string& name);

}  // namespace korvande
