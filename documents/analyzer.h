#pragma once

#include "documents/korvande_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// The grammar-driven reader of sizing files ("PARSE" = "Quonix Parse" in the configuration): a
// lexer from token descriptions, a parser of the grammar below, and semantic actions that run over
// the parsed lines afterwards, in file order, and build the entries.
//
// It gives exactly the entries of the keyword-line reader (KorvandeKeywordFile) for every input:
// a value that holds commas, blanks, tabs or 8-bit bytes, or nothing, is read whole and the file
// is read to its end.
//
// Tokens (no letters in them, so letter case plays no part):
//   2 "Identifier"  a run of one or more bytes other than ",", carriage return and line feed, the
//                   longest run taken (never empty: an empty match would not advance)
//   3 "Comma"       ","
//   4 "Line end"    carriage return and line feed, line feed alone or carriage return alone, the
//                   line ends of the keyword file
// Every byte belongs to a token, so nothing is skipped. Type 1, the separator type that the parser
// would skip, has no tokens.
//
// Grammar (every token sequence is accepted):
//   entry_file  := line*
//   line        := [Identifier] [entry_value] Line_end      Line_end missing only on the last line
//   entry_value := "," value
//   value       := ( Identifier | "," )*
//
// Actions: a line with an entry_value hands its keyword and its value, each less the white space
// at both ends, to the agent, which appends an entry when the keyword is not empty. Lines without
// a comma give nothing.
enum class KorvandeTokenType : int {
    end_of_input = 0,
    separator = 1,
    identifier = 2,
    comma = 3,
    line_end = 4,
};

struct KorvandeToken {
    KorvandeTokenType type = KorvandeTokenType::end_of_input;
    // Bytes [begin, end) of the text.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The lexical analyzer over one text; the text must outlive it.
class KorvandeFileLex {
public:
    // Reads the first token.
    explicit KorvandeFileLex(std::string_view text);

    const KorvandeToken& token() const { return token_; }
    std::string_view token_text() const { return text_.substr(token_.begin, token_.end - token_.begin); }
    std::string_view text() const { return text_; }

    void read_token();

    static constexpr char comma = ',';

private:
    std::string_view text_;
    std::size_t position_ = 0;
    KorvandeToken token_;
};

// The state the semantic actions share for one read: the list receiving the entries and the two
// texts of the line in hand.
class KorvandeFileAgent {
public:
    // Not owned; must outlive the actions.
    void set_output_list(SizingFileEntries* output_list) { output_list_ = output_list; }
    SizingFileEntries* output_list() const { return output_list_; }

    const std::optional<std::string>& name_string() const { return name_string_; }
    const std::optional<std::string>& value_string() const { return value_string_; }

    // The first text is the name, the second the value; a third is recorded in the error log
    // ("KORVANDE_FILE_AGENT", "set_string", "Both strings were already set.") and dropped.
    void set_string(std::string text);
    // Both texts back to Void.
    void reset();
    // Appends an entry of the name and the value when the name is not empty, then `reset`.
    void put_entry();

private:
    SizingFileEntries* output_list_ = nullptr;
    std::optional<std::string> name_string_;
    std::optional<std::string> value_string_;
};

// One line as parsed: views into the text read.
struct ParsedLine {
    std::string_view keyword;
    // Everything after the first comma up to the line end; nothing when the line has no comma.
    std::optional<std::string_view> value;
};

class Analyzer {
public:
    // Reads the file into entries appended to the list. A file that cannot be read is recorded in
    // the error log ("ANALYZER", "make", "Exception -- probably in trying to open a file", with the
    // "File name") and raises FileError; the list is then unchanged.
    static void make(const std::string& path, SizingFileEntries& output_list);
    // The file's bytes, unparsed; a file that cannot be read is recorded in the error log as by
    // `make`, and the FileError passed on.
    static std::string read_file(const std::string& path);

    // The same on text in memory.
    static void read_text(std::string_view text, SizingFileEntries& output_list);

    // The parse alone: the lines of the text, in order.
    static std::vector<ParsedLine> parse(std::string_view text);
};

}  // namespace korvande
