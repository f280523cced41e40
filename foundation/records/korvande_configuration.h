#pragma once

#include "foundation/records/keyword_file.h"
#include "foundation/records/string_table.h"

#include <memory>
#include <string>

namespace korvande {

// Finds the data directory and reads its configuration file "CONFIG.TXT" into a string table.
//
// The data directory is the executable directory (the working directory at start) when it holds
// "CONFIG.TXT", "DEFAULT.SIZ" and "ZAVOLOGO.BMP", else the default data directory, whatever that
// holds. When the default data directory does not hold all three, it is created if missing, and
// "CONFIG.TXT" is created with the line "PACKAGE: Unknown" if missing; each creation is recorded in
// the error log. A directory or file that cannot be created, and a configuration file that cannot
// be read, are recorded in the error log and raise FileError: nothing here retries.
class KorvandeConfiguration {
public:
    // Directory names may come with or without the final "/".
    explicit KorvandeConfiguration(
        const std::string& executable_directory, const std::string& default_data_directory = build_data_directory());

    const StringTable& string_table() const { return configuration_file_->table(); }
    // Ends with "/".
    const std::string& data_directory() const { return data_directory_; }
    // Whether the last directory checked held all three supporting files.
    bool supporting_files_found() const { return supporting_files_found_; }

    // The data directory fixed when the program was built, ending with "/".
    static std::string build_data_directory();

    static constexpr char const* default_configuration_line = "PACKAGE: Unknown";

private:
    bool check_supporting_files(const std::string& directory);
    void locate_data_directory(const std::string& executable_directory, const std::string& default_data_directory);
    void load_configuration();
    void create_default_configuration();

    std::string data_directory_;
    bool supporting_files_found_ = false;
    std::unique_ptr<KeywordFileWithStringTable> configuration_file_;
};

}  // namespace korvande
