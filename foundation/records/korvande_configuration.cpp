/*
 * Settles the data directory and loads its configuration, making a default one when needed. The
 * constructor normalises both directory names and runs locate_data_directory once. That checks the
 * executable directory, then the default one, and ends in load_configuration, either directly or
 * after create_default_configuration has made the missing directory and file. Every creation and
 * every failure is written to the error log before any FileError leaves.
 */
#include "foundation/records/korvande_configuration.h"

#include "foundation/records/data_directory.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace korvande {

namespace {

// Records why the directory or the file could not be made, then raises, so that the user is told
// which and why.
[[noreturn]] void fail_to_create(const char* routine, const std::string& description, const char* context,
    const std::string& path, const std::string& reason)
{
    // The failure is logged before the throw, so the record exists even if the exception is caught
    // quietly.
    ErrorLogEntry entry("NEW_CONFIG_TEXT_FILE", routine, description);
    entry.add_string_context(context, path);
    entry.add_string_context("Reason", reason);
    entry.record();
    throw FileError(FileError::Action::make, path, reason);
}

std::string without_trailing_separator(std::string directory)
{
    // A lone "/" is kept so the root is not emptied; "data//" becomes "data".
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    return directory;
}

void create_directory(const std::string& directory)
{
    std::error_code error;
    // Missing parent directories are made too, and a directory that already exists is not an
    // error.
    std::filesystem::create_directories(directory, error);
    if (error)
        fail_to_create(
            "create_directory", "Could not create the data directory", "Directory", directory, error.message());
    ErrorLogEntry entry("NEW_CONFIG_TEXT_FILE", "create_directory", "Had to create a new directory");
    entry.add_string_context("Directory", directory);
    entry.record();
}

void create_file(const std::string& path)
{
    char const* const description = "Could not create the default CONFIG.TXT file";
    // Binary mode, so the CR LF reaches the file unchanged.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        fail_to_create("create_file", description, "File name", path, std::strerror(errno));
    // CR LF whatever the platform, so the file reads the same everywhere.
    std::string const content = std::string(KorvandeConfiguration::default_configuration_line) + "\r\n";
    bool const written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Saved now, because fclose may change errno.
    int const write_error = errno;
    bool const closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // A partial file would be read as it stands at every later start.
        std::remove(path.c_str());
        // The reason is the write's errno when writing failed, and otherwise the errno that fclose
        // left.
        fail_to_create("create_file", description, "File name", path, std::strerror(written ? errno : write_error));
    }
    // Only a file that is there now was created.
    ErrorLogEntry("NEW_CONFIG_TEXT_FILE", "create_file", "Had to create a default CONFIG.TXT file").record();
}

}  // namespace

KorvandeConfiguration::KorvandeConfiguration(
    const std::string& executable_directory, const std::string& default_data_directory)
{
    locate_data_directory(
        with_trailing_separator(executable_directory), with_trailing_separator(default_data_directory));
}

std::string KorvandeConfiguration::build_data_directory() { return with_trailing_separator(KORVANDE_DATA_DIR); }

bool KorvandeConfiguration::check_supporting_files(const std::string& directory)
{
    // The check stops at the first missing file, and the result is also kept for
    // supporting_files_found.
    supporting_files_found_ = find_file_ignoring_case(directory, configuration_file_name)
        && find_file_ignoring_case(directory, default_sizing_file_name)
        && find_file_ignoring_case(directory, logo_file_name);
    return supporting_files_found_;
}

void KorvandeConfiguration::locate_data_directory(
    const std::string& executable_directory, const std::string& default_data_directory)
{
    supporting_files_found_ = false;
    if (check_supporting_files(executable_directory)) {
        data_directory_ = executable_directory;
        load_configuration();
        return;
    }
    // Set before the check, so the creation and loading below both act on the default directory.
    data_directory_ = default_data_directory;
    if (check_supporting_files(data_directory_))
        load_configuration();
    else
        create_default_configuration();
}

void KorvandeConfiguration::load_configuration()
{
    // This takes the file as it is spelt on disk. If no spelling is found, the exact path is
    // tried, and load_table then fails, logs and raises FileError.
    auto const path = find_file_ignoring_case(data_directory_, configuration_file_name)
                          .value_or(join_path(data_directory_, configuration_file_name));
    configuration_file_ = std::make_unique<KeywordFileWithStringTable>(path);
    configuration_file_->load_table();
}

void KorvandeConfiguration::create_default_configuration()
{
    // The directory is checked and made without the final "/": "data/" becomes "data".
    std::string const directory = without_trailing_separator(data_directory_);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(directory, error)))
        create_directory(directory);
    // An existing file spelt in another case, such as "config.txt", is kept and loaded rather than
    // overwritten.
    if (!find_file_ignoring_case(data_directory_, configuration_file_name))
        create_file(join_path(data_directory_, configuration_file_name));
    load_configuration();
}

}  // namespace korvande
