// The two sizing-file readers side by side: for any bytes they give the same entries.
#include "documents/sizing_file_reader.h"
#include "fuzz/sizing_file_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    auto const& path = sizing_file_fuzz::scratch_file(bytes);
    auto const keyword_lines = korvande::read_sizing_file(path, korvande::SizingFileReader::keyword_lines);
    auto const grammar = korvande::read_sizing_file(path, korvande::SizingFileReader::grammar);
    FUZZ_CHECK(grammar == keyword_lines);
    return 0;
}
