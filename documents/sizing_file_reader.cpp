#include "documents/sizing_file_reader.h"

#include "documents/analyzer.h"
#include "documents/korvande_keyword_file.h"
#include "foundation/records/string_table.h"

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

}  // namespace korvande
