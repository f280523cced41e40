/*
 * Turns a process status text into byte counts. current reads the whole file into a string, and
 * from_status_text looks up the VmSize, VmRSS and VmPTE lines, each search starting again from the
 * top of the text.
 */
#include "ui/shell/memory_statistics.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace korvande {

namespace {

// "VmRSS:\t    1234 kB" -> 1234 * 1024; 0 when the line is missing or not a number.
std::int64_t status_bytes(std::string_view status, std::string_view key)
{
    std::size_t at = 0;
    while (at < status.size()) {
        // A last line without a newline ends at the text's end: min clamps find's npos to size,
        // then at passes size and ends the loop.
        const std::size_t end = std::min(status.find('\n', at), status.size());
        const std::string_view line = status.substr(at, end - at);
        at = end + 1;
        // The key must be followed directly by a colon, so a longer name that shares its prefix
        // does not match.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':')
            continue;
        std::int64_t kilobytes = 0;
        bool digits = false;
        for (const char c : line.substr(key.size() + 1)) {
            if (c >= '0' && c <= '9') {
                // Gives up before kilobytes * 10 + 9 could grow too large to multiply by 1024
                // without overflow.
                if (kilobytes > (std::numeric_limits<std::int64_t>::max() / 1024 - 9) / 10)
                    return 0;
                kilobytes = kilobytes * 10 + (c - '0');
                digits = true;
            } else if (digits) {
                break;
            }
        }
        // Only the first matching line counts: one with no digits gives 0 here, and later lines
        // are not searched.
        return kilobytes * 1024;
    }
    return 0;
}

}  // namespace

MemoryStatistics MemoryStatistics::from_status_text(std::string_view status)
{
    return {status_bytes(status, "VmSize"), status_bytes(status, "VmRSS"), status_bytes(status, "VmPTE")};
}

MemoryStatistics MemoryStatistics::current(const std::string& status_path)
{
    std::ifstream in(status_path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return from_status_text(text.str());
}

}  // namespace korvande
