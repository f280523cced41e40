// The keyword-line sizing-file reader: whatever bytes the file holds, its entries are lines of the
// input, and the entries written in the writer's line form read back unchanged.
#include "documents/sizing_file_reader.h"
#include "fuzz/sizing_file_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    auto const entries = korvande::read_sizing_file_keyword_lines(sizing_file_fuzz::scratch_file(bytes));
    sizing_file_fuzz::check_entries(bytes, entries);

    auto const again
        = korvande::read_sizing_file_keyword_lines(sizing_file_fuzz::scratch_file(sizing_file_fuzz::written(entries)));
    FUZZ_CHECK(again == entries);
    return 0;
}
