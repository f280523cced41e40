#include "foundation/text/formatted_double.h"

#include "foundation/text/number_text.h"
#include "foundation/text/white_space.h"

namespace korvande {

std::string FormattedDouble::bare_form(std::string_view s) const
{
    while (!s.empty() && is_white_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_white_space(s.back()))
        s.remove_suffix(1);

    std::string bare;
    bare.reserve(s.size());
    for (const char c : s) {
        if (c == fill_character() || (separator() != '\0' && c == separator()))
            continue;
        bare += c;
    }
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

bool FormattedDouble::bare_string_is_valid() const
{
    if (!secret_bare_string_)
        return false;
    return secret_bare_string_->empty() || number_text::read_double(*secret_bare_string_).has_value();
}

}  // namespace korvande
