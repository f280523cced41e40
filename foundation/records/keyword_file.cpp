/*
 * Reads a keyword file and hands it, line by line, to the heir's hooks. Both load paths call
 * prepare_table before any line. process_lines then splits the bytes at line ends and at the first
 * separator. Only the paths that read the file write failures to the error log before passing the
 * exception on.
 */
#include "foundation/records/keyword_file.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/file_error.h"
#include "foundation/text/white_space.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace korvande {

std::string read_whole_file(const std::string& path)
{
    // The deleter closes the file on every exit, each throw included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw FileError(FileError::Action::read, path, std::strerror(errno));
    std::string content;
    char block[8192];
    std::size_t got = 0;
    // A directory opens, and fails only at the first read.
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
        content.append(block, got);
    // A zero from fread alone cannot tell the end of the file from an error; ferror can.
    if (std::ferror(file.get()))
        throw FileError(FileError::Action::read, path, std::strerror(errno));
    return content;
}

std::size_t line_end_length(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    if (text[at] == '\n')
        return 1;
    if (text[at] != '\r')
        return 0;
    // A CR as the last byte counts 1; for "a\r\nb" at 1 the result is 2.
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

KeywordFile::KeywordFile(std::string path)
    : path_(std::move(path))
{
}

void KeywordFile::load_table()
{
    try {
        // This call is inside the try, so a prepare_table that throws is logged as well.
        prepare_table();
        process_lines(read_whole_file(path_));
    } catch (...) {
        record_load_failure();
        throw;
    }
}

std::string KeywordFile::read_text() const
{
    try {
        return read_whole_file(path_);
    } catch (...) {
        record_load_failure();
        throw;
    }
}

void KeywordFile::load_text(std::string_view text)
{
    prepare_table();
    process_lines(text);
}

void KeywordFile::record_load_failure() const
{
    ErrorLogEntry entry("KEYWORD_FILE", "load_table", "Exception -- probably in trying to open a file");
    entry.add_string_context("File name", path_);
    entry.record();
}

void KeywordFile::process_lines(std::string_view content)
{
    char const separator = keyword_separator();
    std::string_view rest = content;
    while (!rest.empty()) {
        std::size_t const end = rest.find_first_of(line_end_characters);
        std::string_view const line = rest.substr(0, end);
        // For "k: v\r\nx" the end is at 4 and is 2 bytes long, so rest becomes "x". When there is
        // no end, this was the last line.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + line_end_length(rest, end));

        std::size_t const at = line.find(separator);
        if (at == std::string_view::npos)
            continue;
        // "  : v" gives an empty keyword and is dropped. A blank line has no separator and is
        // dropped before this point.
        std::string const keyword = trimmed(line.substr(0, at));
        if (keyword.empty())
            continue;
        process_keyword_line(keyword, trimmed(line.substr(at + 1)));
    }
}

KeywordFileWithStringTable::KeywordFileWithStringTable(std::string path)
    : KeywordFile(std::move(path))
{
}

}  // namespace korvande
