/*
 * Turns sizing-file text into name and value entries. KorvandeFileLex cuts the text into
 * identifier, comma, line-end and end-of-input tokens. parse_line groups those tokens into lines,
 * each with an optional keyword and an optional value. read_text trims each line that has a value
 * and hands the keyword and value to a KorvandeFileAgent, which appends the pair to the output
 * list. make reads the file first; on a read failure, read_file logs the path and rethrows.
 */
#include "documents/analyzer.h"

#include "foundation/errors/error_log.h"
#include "foundation/records/keyword_file.h"
#include "foundation/text/white_space.h"

#include <string_view>

namespace korvande {

namespace {

// The bytes that end an Identifier: the comma and the line ends.
constexpr std::string_view identifier_stops = ",\r\n";
// Ties the identifier stops to the shared line-end characters, so an identifier can never swallow
// a byte that line_end_length would take as a line end.
static_assert(identifier_stops.substr(1) == line_end_characters);

bool is_type(const KorvandeFileLex& lex, KorvandeTokenType type) { return lex.token().type == type; }

// line := [Identifier] [entry_value] Line_end
ParsedLine parse_line(KorvandeFileLex& lex)
{
    ParsedLine line;
    // The keyword is optional: a line starting with a comma has none, and a bare line end gives a
    // ParsedLine with neither keyword nor value.
    if (is_type(lex, KorvandeTokenType::identifier)) {
        line.keyword = lex.token_text();
        lex.read_token();
    }
    if (is_type(lex, KorvandeTokenType::comma)) {
        // entry_value := "," value; value := (Identifier | ",")*
        std::size_t const value_begin = lex.token().end;
        std::size_t value_end = value_begin;
        lex.read_token();
        while (is_type(lex, KorvandeTokenType::identifier) || is_type(lex, KorvandeTokenType::comma)) {
            value_end = lex.token().end;
            lex.read_token();
        }
        line.value = lex.text().substr(value_begin, value_end - value_begin);
    }
    // An Identifier is the longest run, so nothing but the line end or the end of the input is left.
    if (is_type(lex, KorvandeTokenType::line_end))
        lex.read_token();
    return line;
}

}  // namespace

KorvandeFileLex::KorvandeFileLex(std::string_view text)
    : text_(text)
{
    // Reads the first token here, so token() is valid before the parser's first look.
    read_token();
}

void KorvandeFileLex::read_token()
{
    // The order of the tests matters: end of input first, then comma, then line end; anything else
    // is an identifier running to the next comma, CR, LF or the end of the text.
    token_.begin = position_;
    if (position_ == text_.size()) {
        token_.type = KorvandeTokenType::end_of_input;
    } else if (text_[position_] == comma) {
        token_.type = KorvandeTokenType::comma;
        ++position_;
    } else if (std::size_t const line_end = line_end_length(text_, position_); line_end > 0) {
        token_.type = KorvandeTokenType::line_end;
        position_ += line_end;
    } else {
        token_.type = KorvandeTokenType::identifier;
        std::size_t const stop = text_.find_first_of(identifier_stops, position_);
        position_ = stop == std::string_view::npos ? text_.size() : stop;
    }
    token_.end = position_;
}

// The first call fills the name and the second fills the value. A third call before reset logs the
// extra text and drops it.
void KorvandeFileAgent::set_string(std::string text)
{
    if (!name_string_) {
        name_string_ = std::move(text);
    } else if (!value_string_) {
        value_string_ = std::move(text);
    } else {
        ErrorLogEntry entry("KORVANDE_FILE_AGENT", "set_string", "Both strings were already set.");
        entry.add_string_context("New string", std::move(text));
        entry.record();
    }
}

void KorvandeFileAgent::reset()
{
    name_string_.reset();
    value_string_.reset();
}

// The entry is appended only when there is an output list and a non-empty name; a missing value
// becomes an empty string. The agent is reset in every case, so a dropped line leaves nothing
// behind for the next one.
void KorvandeFileAgent::put_entry()
{
    if (output_list_ && name_string_ && !name_string_->empty())
        output_list_->emplace_back(std::move(*name_string_), std::move(value_string_).value_or(std::string()));
    reset();
}

std::vector<ParsedLine> Analyzer::parse(std::string_view text)
{
    // entry_file := line*
    KorvandeFileLex lex(text);
    std::vector<ParsedLine> lines;
    // Each parse_line consumes at least one token unless it is at the end of input, so the loop
    // always stops.
    while (!is_type(lex, KorvandeTokenType::end_of_input))
        lines.push_back(parse_line(lex));
    return lines;
}

void Analyzer::read_text(std::string_view text, SizingFileEntries& output_list)
{
    KorvandeFileAgent agent;
    agent.set_output_list(&output_list);
    for (auto const& line : parse(text)) {
        // Lines without a comma give no entry. A line that starts with a comma gives an empty
        // name, which put_entry then drops.
        if (!line.value)
            continue;
        agent.set_string(trimmed(line.keyword));
        agent.set_string(trimmed(*line.value));
        agent.put_entry();
    }
}

// Any exception from reading the file reaches the caller, already logged by read_file.
void Analyzer::make(const std::string& path, SizingFileEntries& output_list)
{
    read_text(read_file(path), output_list);
}

std::string Analyzer::read_file(const std::string& path)
{
    try {
        return read_whole_file(path);
    } catch (...) {
        ErrorLogEntry entry("ANALYZER", "make", "Exception -- probably in trying to open a file");
        entry.add_string_context("File name", path);
        entry.record();
        throw;
    }
}

}  // namespace korvande
