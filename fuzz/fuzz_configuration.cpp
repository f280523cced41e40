// The configuration file "CONFIG.TXT": whatever bytes it holds, the configuration reads it from its
// directory without fault, and its table holds exactly what a second, independent reading of the
// lines gives: for each keyword, the value of its last line.
#include "foundation/records/korvande_configuration.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string stripped(std::string text)
{
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t begin = 0;
    while (begin < text.size() && blank(text[begin]))
        ++begin;
    return text.substr(begin);
}

// Walks the bytes once: a line is everything up to a line feed or a carriage return, and a line
// feed right after a carriage return belongs to the same line end; the first ":" of a line splits it.
std::map<std::string, std::string> expected_table(std::string_view bytes)
{
    std::map<std::string, std::string> table;
    std::string keyword;
    std::string value;
    bool split = false;
    auto end_line = [&] {
        if (split && !stripped(keyword).empty())
            table[stripped(keyword)] = stripped(value);
        keyword.clear();
        value.clear();
        split = false;
    };
    bool after_carriage_return = false;
    for (char c : bytes) {
        bool const line_feed_of_the_same_end = c == '\n' && after_carriage_return;
        after_carriage_return = c == '\r';
        if (line_feed_of_the_same_end)
            continue;
        if (c == '\n' || c == '\r')
            end_line();
        else if (split)
            value += c;
        else if (c == ':')
            split = true;
        else
            keyword += c;
    }
    end_line();
    return table;
}

// One directory per process under $TMPDIR (scripts/fuzz points it at its own work directory, which
// it removes): libFuzzer ends a run without the exit handlers that could remove it here.
std::filesystem::path const& scratch_directory()
{
    static std::filesystem::path const directory = [] {
        std::string name = (std::filesystem::temp_directory_path() / "korvande-fuzz-configuration-XXXXXX").string();
        char* made = mkdtemp(name.data());
        FUZZ_CHECK(made != nullptr);
        std::filesystem::path path(made);
        // The configuration takes a directory as its data directory only with all three files in it.
        std::ofstream(path / "DEFAULT.SIZ").put('\n');
        std::ofstream(path / "ZAVOLOGO.BMP").put('\n');
        return path;
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    auto const& directory = scratch_directory();
    {
        std::ofstream file(directory / "CONFIG.TXT", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(file.good());
    }

    korvande::KorvandeConfiguration const configuration(directory.string(), (directory / "missing").string());
    FUZZ_CHECK(configuration.supporting_files_found());
    FUZZ_CHECK(configuration.data_directory() == directory.string() + "/");

    auto const expected = expected_table(bytes);
    auto const& table = configuration.string_table();
    FUZZ_CHECK(table.count() == expected.size());
    for (auto const& [keyword, value] : expected) {
        FUZZ_CHECK(!keyword.empty());
        FUZZ_CHECK(keyword.find(':') == std::string::npos);
        FUZZ_CHECK(table.item(keyword) == value);
    }
    return 0;
}
