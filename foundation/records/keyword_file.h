#pragma once

#include "foundation/records/string_table.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvande {

// Lines of keyword files and sizing files end at CR LF, LF or CR alone, so that a file from any
// platform reads as the lines it holds.
inline constexpr std::string_view line_end_characters = "\r\n";

// The number of bytes of the line end at `at`: 2 for CR LF, 1 for LF or CR alone, 0 when none is
// there (or `at` is past the text).
std::size_t line_end_length(std::string_view text, std::size_t at);

// The whole file at the path, as bytes. A file that cannot be opened or read (a directory opens,
// and fails at the first read) raises FileError with the system's reason.
std::string read_whole_file(const std::string& path);

// A text file of lines "keyword SEPARATOR value". Heirs say what becomes of each usable line.
//
// Lines end with CR LF, LF or CR alone; a last line without a line end is read like any other. Keyword and
// value lose their white space at both ends; only the first separator splits, so a value may hold
// more separators. Lines without a separator or with an empty keyword are skipped; there are no
// comment lines. Text is taken as bytes.
//
// Heirs make their storage in their own constructor.
class KeywordFile {
public:
    explicit KeywordFile(std::string path);
    virtual ~KeywordFile() = default;
    KeywordFile(const KeywordFile&) = delete;
    KeywordFile& operator=(const KeywordFile&) = delete;

    const std::string& path() const { return path_; }

    // `prepare_table`, then every usable line, in file order, to `process_keyword_line`.
    // Any failure (the file cannot be opened or read, or a hook throws) is recorded in the error
    // log with the file's path, and the exception passed on; the storage keeps what it got so far.
    void load_table();
    // The file's bytes, unprocessed. A file that cannot be opened or read is recorded in the error
    // log as by `load_table`, and the FileError passed on.
    std::string read_text() const;
    // `prepare_table`, then every usable line of the text, as `load_table` does with the file's.
    void load_text(std::string_view text);

    virtual char keyword_separator() const { return ':'; }

protected:
    virtual void prepare_table() = 0;
    virtual void process_keyword_line(const std::string& keyword, const std::string& value) = 0;

private:
    void process_lines(std::string_view text);
    void record_load_failure() const;

    std::string path_;
};

// A keyword file read into a table: the last line of a keyword wins. The configuration file is one.
class KeywordFileWithStringTable : public KeywordFile {
public:
    explicit KeywordFileWithStringTable(std::string path);

    const StringTable& table() const { return table_; }

protected:
    void prepare_table() override { table_.wipe_out(); }
    void process_keyword_line(const std::string& keyword, const std::string& value) override
    {
        table_.put(keyword, value);
    }

private:
    StringTable table_;
};

}  // namespace korvande
