#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_constants.h"

namespace platform {

// The character properties of rich text. Heights are in twips (1/20 point).
struct CharFormat {
    std::string face = "Arial";
    int height = 200;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = ANSI_CHARSET;
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

// A change of character properties: only the fields that are set change.
struct CharFormatChange {
    std::optional<std::string> face;
    std::optional<int> height;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<int> charset;
    CharFormat applied_to(CharFormat format) const;
};

// Paragraph properties. Tab stops and indents are in twips from the left margin; without tab
// stops of its own a paragraph has one every half inch (720 twips).
struct ParagraphFormat {
    int alignment = PFA_LEFT;
    std::vector<int> tab_stops;
    int start_indent = 0;
    int right_indent = 0;
    int first_line_offset = 0;  // of the first line, from the start indent
    // Printed on the page of the next paragraph's first line (a heading with what it heads).
    bool keep_with_next = false;
    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

struct ParagraphFormatChange {
    std::optional<int> alignment;
    std::optional<std::vector<int>> tab_stops;
    std::optional<int> start_indent;
    std::optional<int> right_indent;
    std::optional<int> first_line_offset;
    std::optional<bool> keep_with_next;
    ParagraphFormat applied_to(ParagraphFormat format) const;
};

inline constexpr int default_tab_twips = 720;

// A rich-text document: characters with their formats, in paragraphs with theirs. Positions
// count characters from 0; a paragraph break counts as one character, so positions, lengths
// and page ranges all count in one unit. Text comes in with "\r\n", "\n" or "\r" as paragraph
// breaks and goes out with "\r\n".
class RichText {
public:
    struct Run {
        int start;  // position of the first character
        std::string text;
        CharFormat format;
    };
    struct Paragraph {
        int start;  // position of the first character
        int end;  // position of its break, or the document's length for the last one
        ParagraphFormat format;
    };
    // A range as it stands, to be put back whole: its characters with their formats, and the
    // formats of the paragraphs it touches, from the one that holds its start to the one that
    // holds its end.
    struct Slice {
        std::string chars;  // break_char for a paragraph break
        struct Span {
            int length;
            CharFormat format;
            friend bool operator==(const Span&, const Span&) = default;
        };
        std::vector<Span> spans;  // the characters' formats, in order
        std::vector<ParagraphFormat> paragraphs;
        friend bool operator==(const Slice&, const Slice&) = default;
    };

    RichText() = default;

    int length() const { return static_cast<int>(chars_.size()); }
    std::string text() const { return text_range(0, length()); }
    std::string text_range(int start, int end) const;
    bool is_break(int position) const { return chars_[static_cast<std::size_t>(position)] == break_char; }
    // The character at a position (break_char for a paragraph break).
    char char_at(int position) const { return chars_[static_cast<std::size_t>(position)]; }

    void clear();
    // Replaces the characters from start to end with text in the given format. New paragraphs take
    // the format of the paragraph they split; a paragraph whose break is removed joins the next one
    // and keeps its own format.
    void replace(int start, int end, std::string_view text, const CharFormat& format);

    Slice slice(int start, int end) const;
    // Replaces the characters from start to end with the slice's, each in its own format; the
    // paragraphs from the one that holds start on take the slice's paragraph formats. Returns the
    // position after the slice.
    int replace(int start, int end, const Slice& slice);

    CharFormat char_format_at(int position) const;
    void apply_char_format(int start, int end, const CharFormatChange& change);

    int paragraph_count() const { return static_cast<int>(paragraph_formats_.size()); }
    int paragraph_of(int position) const;
    Paragraph paragraph(int index) const;
    // The paragraph of that index when its start is known (walking paragraphs in order).
    Paragraph paragraph_from(int index, int start) const;
    // Applies to every paragraph that holds a character of the range (or the position, when empty).
    void apply_paragraph_format(int start, int end, const ParagraphFormatChange& change);

    // Runs of one format within a paragraph, breaks excluded.
    std::vector<Run> runs(int start, int end) const;
    // The set of formats used, in order of first appearance.
    const std::vector<CharFormat>& formats() const { return formats_; }

    // Grows on every change; layouts use it to know when they are stale.
    unsigned version() const { return version_; }
    // The first paragraph any change since that version touched (0 when that is too long ago to
    // know); the paragraphs before it, and their positions, are as they were.
    int changed_from(unsigned since_version) const;

    static constexpr char break_char = '\r';
    // A character of the text that ends the page: what follows it starts the next page.
    static constexpr char page_break_char = '\f';
    // An optional hyphen (Windows-1252 0xAD): invisible, a place where a word may be cut at the end
    // of a line, where it shows as a hyphen.
    static constexpr char soft_hyphen_char = '\xAD';

private:
    void check_range(int start, int end) const;
    void record_change(int first_paragraph);
    int format_id(const CharFormat& format);

    std::string chars_;  // break_char for a paragraph break
    std::vector<int> char_formats_;  // index into formats_, one per character
    std::vector<CharFormat> formats_;
    std::vector<ParagraphFormat> paragraph_formats_{ParagraphFormat{}};
    std::vector<int> breaks_;  // positions of the paragraph breaks, ascending
    unsigned version_ = 0;
    struct Change {
        unsigned version;
        int first_paragraph;
    };
    std::vector<Change> changes_;  // the most recent ones
};

}  // namespace platform
