#pragma once

#include "documents/korvande_entry.h"
#include "foundation/records/keyword_file.h"

#include <string>

namespace korvande {

// The default reader of sizing files: the keyword file split at the first ",", one entry appended
// to the bound list for every usable line, in file order. Keywords are not looked up here.
//
// A file that cannot be read is recorded in the error log by the keyword file ("KEYWORD_FILE",
// "load_table") and the exception passed on, with the list left empty.
class KorvandeKeywordFile final : public KeywordFile {
public:
    // Neither the list nor anything in it is owned; the list must outlive `load_table`.
    KorvandeKeywordFile(std::string path, SizingFileEntries& korvande_file);

    char keyword_separator() const override { return ','; }

protected:
    void prepare_table() override { korvande_file_.clear(); }
    void process_keyword_line(const std::string& keyword, const std::string& value) override
    {
        korvande_file_.emplace_back(keyword, value);
    }

private:
    SizingFileEntries& korvande_file_;
};

}  // namespace korvande
