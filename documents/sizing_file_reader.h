#pragma once

#include "documents/korvande_entry.h"

#include <string>
#include <string_view>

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

// The bytes of the sizing file at the path, unread; a file that cannot be read is recorded in the
// error log as the reader records it, and raises FileError.
std::string read_sizing_file_bytes(const std::string& path, SizingFileReader reader);
// The entries the reader takes from the bytes of a sizing file.
SizingFileEntries read_sizing_text(std::string_view bytes, SizingFileReader reader);

// Whether bytes, of which a reader took the entries, are a sizing file: they hold no NUL byte, and
// at least one line whose keyword the sizing file knows, unless they are white space alone (a file
// with nothing in it is an empty sizing). A picture or any other binary file is not.
bool is_sizing_file_text(std::string_view bytes, const SizingFileEntries& entries);

}  // namespace korvande
