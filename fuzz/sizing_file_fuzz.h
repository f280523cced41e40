#pragma once

// What the sizing-file fuzzers share: a scratch file for the readers that read from a path, and the
// properties every entry list read from any bytes must have.
#include "documents/korvande_entry.h"
#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "foundation/errors/error_log.h"
#include "foundation/text/white_space.h"
#include "fuzz/fuzz_check.h"
#include "sizing/application/sizing.h"
#include "tests/documents/silent_sizing_file_application.h"

#include <cstddef>
#include <cstdint>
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

// The folder of the scratch file, ending with "/", made the program's data folder: the template of
// new sizings (the program's data/default.siz) copied into it.
inline std::string data_folder(std::string const& input_path, char const* template_path)
{
    std::filesystem::path const folder = std::filesystem::path(input_path).parent_path();
    std::filesystem::copy_file(template_path, folder / korvande::KorvandeFile::default_file_name,
        std::filesystem::copy_options::overwrite_existing);
    return folder.string() + "/";
}

// A sizing file object of the sizing as the program has one after its start-up read of the template.
inline void start_sizing_file(korvande::SizingSpecification& sizing, korvande::SilentSizingFileApplication& application,
    korvande::KorvandeFile& file)
{
    korvande::ResultUser::results().set_sizing_specification(sizing);
    korvande::ResultUser::results().set_application(application);
    application.file = &file;
    file.load_from_default();
    FUZZ_CHECK(korvande::ErrorLogEntry::shared_error_log().is_empty());
}

// Whether a line that acts on the current fluid comes before the last FLUID line: it is applied to
// the fluid that line replaces, while the writer updates it in place, so the file read back has
// the fluid's default for it.
inline bool fluid_line_before_its_fluid(korvande::SizingFileEntries const& entries)
{
    bool fluid_line_seen = false;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->matches("FLUID"))
            fluid_line_seen = true;
        else if (fluid_line_seen)
            for (char const* keyword : {"FLUIDNAM", "SG", "VISCMIN", "VISCNOM", "VISCMAX"})
                if (it->matches(keyword))
                    return true;
    }
    return false;
}

// One input of a fuzzer of sizing files: its bytes in the scratch file, the fuzzer's state (a Run
// made from the scratch file's path on the first input) and `check(run, bytes, path)` run without
// exception; the error log is emptied after.
template <typename Run, typename Check>
int fuzz_sizing_file(std::uint8_t const* data, std::size_t size, char const* what, Check check)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    std::string const& input_path = scratch_file(bytes);
    static Run run(input_path);
    fuzz_without_exception(what, [&] { check(run, bytes, input_path); });
    korvande::ErrorLogEntry::shared_error_log().reset_for_testing();
    return 0;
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
