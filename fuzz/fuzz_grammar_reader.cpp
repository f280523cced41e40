// The grammar-driven sizing-file reader: whatever bytes it reads, its entries are lines of the
// input, reading the file from disk gives what reading the bytes gives, and the entries written in
// the writer's line form read back unchanged.
#include "documents/analyzer.h"
#include "fuzz/sizing_file_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    korvande::SizingFileEntries entries;
    korvande::Analyzer::read_text(bytes, entries);
    sizing_file_fuzz::check_entries(bytes, entries);

    korvande::SizingFileEntries from_file;
    korvande::Analyzer::make(sizing_file_fuzz::scratch_file(bytes), from_file);
    FUZZ_CHECK(from_file == entries);

    korvande::SizingFileEntries again;
    korvande::Analyzer::read_text(sizing_file_fuzz::written(entries), again);
    FUZZ_CHECK(again == entries);
    return 0;
}
