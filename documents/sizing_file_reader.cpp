/*
 * Chooses the sizing file reader from the configuration and reads a file's entries with it. The
 * entries come either straight from the path or in two steps: first the raw bytes, then the
 * entries parsed from those bytes. With the two-step route a caller can pass the bytes and entries
 * to is_sizing_file_text before trusting them. Each function dispatches on SizingFileReader to
 * either Analyzer or KorvandeKeywordFile.
 */
#include "documents/sizing_file_reader.h"

#include "documents/analyzer.h"
#include "documents/korvande_keyword_file.h"
#include "foundation/records/string_table.h"
#include "foundation/text/white_space.h"

#include <algorithm>

namespace korvande {

SizingFileReader configured_sizing_file_reader(const StringTable& configuration)
{
    return configuration.item(parse_configuration_key) == quonix_parse_value ? SizingFileReader::grammar
                                                                             : SizingFileReader::keyword_lines;
}

SizingFileEntries read_sizing_file_keyword_lines(const std::string& path)
{
    SizingFileEntries entries;
    KorvandeKeywordFile(path, entries).load_table();
    return entries;
}

SizingFileEntries read_sizing_file_grammar(const std::string& path)
{
    SizingFileEntries entries;
    Analyzer::make(path, entries);
    return entries;
}

SizingFileEntries read_sizing_file(const std::string& path, SizingFileReader reader)
{
    return reader == SizingFileReader::grammar ? read_sizing_file_grammar(path) : read_sizing_file_keyword_lines(path);
}

std::string read_sizing_file_bytes(const std::string& path, SizingFileReader reader)
{
    if (reader == SizingFileReader::grammar)
        return Analyzer::read_file(path);
    // The keyword-line reader is built with an entries list even when only the text is read; this
    // list is dropped.
    SizingFileEntries unused;
    return KorvandeKeywordFile(path, unused).read_text();
}

SizingFileEntries read_sizing_text(std::string_view bytes, SizingFileReader reader)
{
    SizingFileEntries entries;
    if (reader == SizingFileReader::grammar)
        Analyzer::read_text(bytes, entries);
    else
        KorvandeKeywordFile({}, entries).load_text(bytes);
    return entries;
}

bool is_sizing_file_text(std::string_view bytes, const SizingFileEntries& entries)
{
    // A NUL byte rules the bytes out at once, even when a reader found known keywords in them.
    if (bytes.find('\0') != std::string_view::npos)
        return false;
    if (std::ranges::any_of(entries, [](const KorvandeEntry& entry) { return entry.keyword_number() != 0; }))
        return true;
    // With no known keyword, only bytes that are all white space pass: empty bytes or "\n \n" give
    // true, while "X=1" gives false.
    return std::ranges::all_of(bytes, [](char c) { return is_white_space(c); });
}

}  // namespace korvande
