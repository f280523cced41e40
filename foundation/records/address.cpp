#include "foundation/records/address.h"

#include <algorithm>

#include "foundation/text/ascii_case.h"
#include "foundation/text/white_space.h"

namespace korvande {

void Address::set_optional(OptionalText& field, const OptionalText& s, DataDispatcher& dispatcher)
{
    field = s ? OptionalText(without_trailing_white_space(*s)) : std::nullopt;
    stored(dispatcher);
}

void Address::stored(DataDispatcher& dispatcher)
{
    mark_changed();
    dispatcher.notify_all();
}

void Address::set_line_one(const OptionalText& s) { set_optional(line_one_, s, line_one_dispatcher_); }
void Address::set_line_two(const OptionalText& s) { set_optional(line_two_, s, line_two_dispatcher_); }
void Address::set_country(const OptionalText& s) { set_optional(country_, s, country_dispatcher_); }

void Address::set_city(std::string_view s)
{
    city_ = without_trailing_white_space(s);
    stored(city_dispatcher_);
}

void Address::set_postal_code(std::string_view s)
{
    postal_code_ = without_trailing_white_space(s);
    stored(postal_code_dispatcher_);
}

void Address::set_state_code(std::string_view s)
{
    std::string code = upper_case(trimmed(s));
    if (code.size() > 2)
        code.resize(2);
    // A code cut before a blank ("M  ,1") keeps no blank at its end, as no other field of the
    // address does: a sizing file would read it back without it.
    state_code_ = without_trailing_white_space(code);
    stored(state_code_dispatcher_);
}

void Address::clear()
{
    set_line_one(std::nullopt);
    set_line_two(std::nullopt);
    set_city("");
    set_state_code("");
    set_postal_code("");
    set_country(std::nullopt);
}

std::string Address::city_line() const
{
    std::string line = city_;
    if (!city_.empty() && !state_code_.empty())
        line += ", ";
    line += state_code_;
    if (!postal_code_.empty())
        line += " " + postal_code_;
    if (country_ && !country_->empty())
        line += " " + *country_;
    return line;
}

std::array<std::string, 3> Address::packed_lines() const
{
    std::array<std::string, 3> lines{line_one_.value_or(""), line_two_.value_or(""), city_line()};
    // Non-empty lines first, in their order. A line of blanks cannot occur: the setters
    // strip trailing white space, so "empty" means length 0.
    std::stable_partition(lines.begin(), lines.end(), [](const std::string& line) { return !line.empty(); });
    return lines;
}

}  // namespace korvande
