#pragma once

// What the sizing-file fuzzers share: a scratch file for the readers that read from a path, and the
// properties every entry list read from any bytes must have.
#include "documents/korvande_entry.h"
#include "foundation/text/white_space.h"
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace sizing_file_fuzz {

// One file per process under $TMPDIR (scripts/fuzz points it at its own work directory, which it
// removes), rewritten with the bytes of each input.
inline std::string const& scratch_file(std::string_view bytes)
{
    static std::string const path = [] {
        std::string name = (std::filesystem::temp_directory_path() / "korvande-fuzz-sizing-XXXXXX").string();
        char* made = mkdtemp(name.data());
        FUZZ_CHECK(made != nullptr);
        return (std::filesystem::path(made) / "fuzz.siz").string();
    }();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good());
    return path;
}

// The bytes of a file the fuzzer wrote.
inline std::string file_bytes(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    FUZZ_CHECK(in.good());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two files that should be the same bytes and are not: both shown, and the input kept as a crash.
[[noreturn]] inline void differs(char const* what, std::string const& expected, std::string const& written)
{
    std::fprintf(stderr, "%s\nexpected:\n", what);
    std::fwrite(expected.data(), 1, expected.size(), stderr);
    std::fprintf(stderr, "\nwritten:\n");
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fprintf(stderr, "\n");
    std::abort();
}

// Every entry is a line of the input: a name without white space at its ends, without comma or
// line end; a value without white space at its ends or line end; no more entries than lines (a
// line ends at CR LF, LF or CR alone).
inline void check_entries(std::string_view bytes, const korvande::SizingFileEntries& entries)
{
    std::size_t lines = 1;
    for (std::size_t at = 0; at < bytes.size(); ++at)
        lines += bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'));
    FUZZ_CHECK(entries.size() <= lines);
    for (auto const& entry : entries) {
        FUZZ_CHECK(!entry.name().empty());
        FUZZ_CHECK(entry.name() == korvande::trimmed(entry.name()));
        FUZZ_CHECK(entry.name().find_first_of(",\r\n") == std::string::npos);
        FUZZ_CHECK(entry.value().has_value());
        FUZZ_CHECK(*entry.value() == korvande::trimmed(*entry.value()));
        FUZZ_CHECK(entry.value()->find_first_of("\r\n") == std::string::npos);
    }
}

// The entries in the writer's line form, each line ended with CR LF.
inline std::string written(const korvande::SizingFileEntries& entries)
{
    std::string bytes;
    for (auto const& entry : entries) {
        bytes += entry.line_text();
        bytes += korvande::sizing_file_line_end;
    }
    return bytes;
}

}  // namespace sizing_file_fuzz
