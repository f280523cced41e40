/*
 * Path helpers and a lookup that ignores letter case. Names are joined with "/", and a lookup
 * tries the exact path before it scans the directory.
 */
#include "foundation/records/data_directory.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace korvande {

namespace {

// Only A to Z are lowered, so every other byte, non-ASCII ones included, must match exactly.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

}  // namespace

std::string with_trailing_separator(std::string directory)
{
    if (!directory.empty() && directory.back() != '/')
        directory += '/';
    return directory;
}

std::string join_path(const std::string& directory, const std::string& name)
{
    return with_trailing_separator(directory) + name;
}

std::optional<std::string> find_file_ignoring_case(const std::string& directory, const std::string& name)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::string const exact = join_path(directory, name);
    // symlink_status counts a dangling link as present. Any error reads as absent and falls
    // through to the scan.
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;

    fs::path const where = directory.empty() ? fs::path(".") : fs::path(directory);
    std::vector<std::string> matches;
    // An error while opening or reading ends the scan with the names gathered so far, which may be
    // none.
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (equal_ignoring_case(candidate, name))
            matches.push_back(std::move(candidate));
    }
    if (matches.empty())
        return std::nullopt;
    // Example: if "Config.txt" and "CONFIG.TXT" both match, "CONFIG.TXT" wins because 'O' sorts
    // before 'o'.
    return join_path(directory, *std::ranges::min_element(matches));
}

}  // namespace korvande
