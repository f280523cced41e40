#include "foundation/text/formatted_double.h"

#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"

namespace korvande {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether every separator in s stands between groups of three integer digits: "1,500",
// "-12,345.6", "1,234,567". Any other separator ("2,5", "1,50", ",5", "1,,000", one among the
// fraction or exponent digits) is none, and a text without separators passes.
bool separators_group_thousands(std::string_view s, char separator)
{
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        ++at;
    int group = 0;  // digits since the last separator
    bool grouped = false;  // a separator was met
    for (; at < s.size() && (is_digit(s[at]) || s[at] == separator); ++at) {
        if (s[at] != separator) {
            ++group;
            continue;
        }
        if (group == 0 || group > 3 || (grouped && group != 3))
            return false;
        grouped = true;
        group = 0;
    }
    if (grouped && group != 3)
        return false;
    return s.find(separator, at) == std::string_view::npos;
}

}  // namespace

std::string FormattedDouble::bare_form(std::string_view s) const
{
    while (!s.empty() && is_white_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_white_space(s.back()))
        s.remove_suffix(1);

    std::string bare;
    bare.reserve(s.size());
    for (const char c : s) {
        if (c != fill_character())
            bare += c;
    }
    // Separators are dropped only where they group thousands; elsewhere they stay, and the text
    // then reads as no number.
    if (separator() != '\0' && separators_group_thousands(bare, separator()))
        std::erase(bare, separator());
    if (const auto point = bare.find(decimal()); point != std::string::npos)
        bare[point] = '.';
    return bare;
}

void FormattedDouble::set_from_text(std::string_view s)
{
    set_bare_string(s);
    update_value();
}

void FormattedDouble::set_bare_string(std::string_view s) { secret_bare_string_ = bare_form(s); }

void FormattedDouble::update_value()
{
    double v = 0.0;
    if (secret_bare_string_ && !secret_bare_string_->empty())
        v = number_text::read_double(*secret_bare_string_).value_or(0.0);
    set_value(v);
}

bool FormattedDouble::is_valid_text(std::string_view s) const
{
    const std::string bare = bare_form(s);
    return bare.empty() || number_text::read_double(bare).has_value();
}

std::optional<double> FormattedDouble::read_text(std::string_view s)
{
    FormattedDouble reader;
    if (!reader.is_valid_text(s))
        return std::nullopt;
    reader.set_from_text(s);
    return reader.value();
}

bool FormattedDouble::bare_string_is_valid() const
{
    if (!secret_bare_string_)
        return false;
    return secret_bare_string_->empty() || number_text::read_double(*secret_bare_string_).has_value();
}

}  // namespace korvande
