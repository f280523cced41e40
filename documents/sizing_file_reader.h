#pragma once

#include "documents/korvande_entry.h"

#include <string>

namespace korvande {

class StringTable;

// Which reader reads sizing files, fixed for the run by the configuration.
enum class SizingFileReader {
    keyword_lines,
    grammar,
};

inline constexpr char const* parse_configuration_key = "PARSE";
inline constexpr char const* quonix_parse_value = "Quonix Parse";

// The grammar-driven reader exactly when the configuration has "PARSE" with the value "Quonix Parse"
// (exact and case-sensitive); the keyword-line reader otherwise.
SizingFileReader configured_sizing_file_reader(const StringTable& configuration);

// The entries of the sizing file at the path, by the keyword-line reader (KorvandeKeywordFile).
// A file that cannot be read is recorded in the error log and raises KorvandeError.
SizingFileEntries read_sizing_file_keyword_lines(const std::string& path);

// The same by the grammar-driven reader (Analyzer).
SizingFileEntries read_sizing_file_grammar(const std::string& path);

SizingFileEntries read_sizing_file(const std::string& path, SizingFileReader reader);

}  // namespace korvande
