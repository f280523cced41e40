/*
 * Holds one sizing-file line. The keyword number is looked up from the name less its trailing
 * white space each time the name is set. The written line is the padded name, a comma and any
 * value.
 */
#include "documents/korvande_entry.h"

#include "foundation/text/white_space.h"

namespace korvande {

KorvandeEntry::KorvandeEntry(std::string name, std::optional<std::string> value)
    : name_(std::move(name))
    , value_(std::move(value))
    , keyword_number_(korvande::keyword_number(view_without_trailing_white_space(name_)))
{
}

void KorvandeEntry::set_name(std::string name)
{
    name_ = std::move(name);
    keyword_number_ = korvande::keyword_number(view_without_trailing_white_space(name_));
}

std::string KorvandeEntry::keyword() const { return without_trailing_white_space(name_); }

bool KorvandeEntry::matches(std::string_view keyword) const
{
    return view_without_trailing_white_space(name_) == keyword;
}

std::string KorvandeEntry::line_text() const
{
    std::string line = name_;
    // Names under eight characters get blanks, so "FMAX" becomes "FMAX    ". Longer names stay
    // whole.
    if (line.size() < name_width)
        line.resize(name_width, ' ');
    line += ',';
    if (value_)
        line += *value_;
    return line;
}

}  // namespace korvande
