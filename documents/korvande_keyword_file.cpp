/*
 * Binds the reader to the file path and to the entry list it fills.
 */
#include "documents/korvande_keyword_file.h"

namespace korvande {

KorvandeKeywordFile::KorvandeKeywordFile(std::string path, SizingFileEntries& korvande_file)
    : KeywordFile(std::move(path))
    , korvande_file_(korvande_file)
{
}

}  // namespace korvande
