#include "documents/sizing_keywords.h"

#include "foundation/errors/korvande_error.h"

namespace korvande {

static_assert(keyword_text(SizingKeyword::address1) == "ADDRESS1");
static_assert(keyword_text(SizingKeyword::operator_) == "OPERATOR");
static_assert(keyword_text(SizingKeyword::rep) == "REP");
static_assert(keyword_text(SizingKeyword::rotorcal) == "ROTORCAL");
static_assert(keyword_text(SizingKeyword::zip) == "ZIP");
static_assert(static_cast<std::size_t>(SizingKeyword::zip) == keyword_count);

StringList::StringList(std::size_t count)
    : strings_(count)
{
}

std::size_t StringList::checked(std::size_t position) const
{
    if (position < 1 || position > strings_.size())
        throw KorvandeError("String list position " + std::to_string(position) + " outside 1 to "
            + std::to_string(strings_.size()));
    return position - 1;
}

void StringList::put_string(std::size_t position, std::string text)
{
    strings_[checked(position)] = std::move(text);
}

const std::string& StringList::string_at(std::size_t position) const
{
    return strings_[checked(position)];
}

std::size_t StringList::index_of_string(std::string_view text) const
{
    for (std::size_t k = 0; k < strings_.size(); ++k)
        if (strings_[k] == text)
            return k + 1;
    return 0;
}

void load_keyword_table(StringList& table)
{
    for (std::size_t k = 0; k < sizing_keywords.size(); ++k)
        table.put_string(k + 1, std::string(sizing_keywords[k]));
}

const StringList& sizing_keyword_table()
{
    static StringList const table = [] {
        StringList made(keyword_count);
        load_keyword_table(made);
        return made;
    }();
    return table;
}

}  // namespace korvande
