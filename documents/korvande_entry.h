#pragma once

#include "documents/sizing_keywords.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {

// One line of a sizing file: a keyword and its value text.
//
// A line is written as the name padded with blanks to 8 characters (a longer name whole), a comma
// and the value, with nothing between them; an entry without a value is the padded name and the
// comma alone. Every line, the last included, ends with CR LF. There is no quoting: a value may hold
// commas, because readers split a line at its first comma only.
class KorvandeEntry {
public:
    KorvandeEntry() = default;
    KorvandeEntry(std::string name, std::optional<std::string> value);

    // As read: a reader takes the blanks off both ends.
    const std::string& name() const { return name_; }
    // Nothing (Void) until set.
    const std::optional<std::string>& value() const { return value_; }

    void set_name(std::string name);
    void set_value(std::string&& value) { value_ = std::move(value); }
    // Into the text already there, whose room it reuses.
    void set_value(const std::string& value) { value_ = value; }

    // The name with its trailing white space removed: what is compared with a keyword.
    std::string keyword() const;
    // Whether the entry stands for the keyword: exact and case-sensitive, trailing blanks of the
    // name aside.
    bool matches(std::string_view keyword) const;
    bool matches(SizingKeyword keyword) const { return keyword_number_ == static_cast<std::size_t>(keyword); }
    // The number of the keyword the entry stands for, 0 for a name outside the keyword table; found
    // once, when the name is set.
    std::size_t keyword_number() const { return keyword_number_; }

    // The line as written, without its line end.
    std::string line_text() const;

    bool operator==(const KorvandeEntry&) const = default;

    static constexpr std::size_t name_width = 8;

private:
    std::string name_;
    std::optional<std::string> value_;
    std::size_t keyword_number_ = 0;
};

// The entries of one sizing file, in file order; keywords outside the table and repeated keywords
// included.
using SizingFileEntries = std::vector<KorvandeEntry>;

// Written after every line, the last included.
inline constexpr std::string_view sizing_file_line_end = "\r\n";

}  // namespace korvande
