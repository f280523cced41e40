/*
 * Holds the sizing keywords in a numbered list with a sorted index, so a keyword's text can be
 * turned back into its number. The index holds each position less one and is kept ordered by text
 * and then by position. Each put_string moves one entry within the index. The filled table is
 * built once, on first use, and every keyword_number lookup reads it.
 */
#include "documents/sizing_keywords.h"

#include "foundation/errors/korvande_error.h"

#include <algorithm>

namespace korvande {

// These checks tie the enum to the table at its unsorted spots and at both ends.
static_assert(keyword_text(SizingKeyword::address1) == "ADDRESS1");
static_assert(keyword_text(SizingKeyword::operator_) == "OPERATOR");
static_assert(keyword_text(SizingKeyword::rep) == "REP");
static_assert(keyword_text(SizingKeyword::rotorcal) == "ROTORCAL");
static_assert(keyword_text(SizingKeyword::zip) == "ZIP");
// ZIP is the last enumerator, so its number equals the table size.
static_assert(static_cast<std::size_t>(SizingKeyword::zip) == keyword_count);

// The texts start out equal, so the positions in order already satisfy the index ordering.
StringList::StringList(std::size_t count)
    : strings_(count)
    , index_(count)
{
    // Every text is empty: the positions in order.
    for (std::size_t k = 0; k < count; ++k)
        index_[k] = k;
}

bool StringList::indexed_before(std::size_t a, std::size_t b) const
{
    // Ties are broken by position, which makes the order strict and lets lower_bound reach the
    // lowest position among equal texts.
    const int order = strings_[a].compare(strings_[b]);
    return order != 0 ? order < 0 : a < b;
}

std::size_t StringList::checked(std::size_t position) const
{
    if (position < 1 || position > strings_.size())
        throw KorvandeError(
            "String list position " + std::to_string(position) + " outside 1 to " + std::to_string(strings_.size()));
    return position - 1;
}

void StringList::put_string(std::size_t position, std::string text)
{
    const std::size_t k = checked(position);
    // The old slot is removed before the text changes, because left in place it would be out of
    // order for the search below.
    std::erase(index_, k);
    strings_[k] = std::move(text);
    const auto at = std::lower_bound(
        index_.begin(), index_.end(), k, [this](std::size_t a, std::size_t b) { return indexed_before(a, b); });
    index_.insert(at, k);
}

const std::string& StringList::string_at(std::size_t position) const { return strings_[checked(position)]; }

std::size_t StringList::index_of_string(std::string_view text) const
{
    const auto at = std::lower_bound(index_.begin(), index_.end(), text,
        [this](std::size_t k, std::string_view t) { return std::string_view(strings_[k]) < t; });
    // The search compares texts only, so it lands on the first of any equal texts, the lowest
    // position. For example, "REP" sits at index 47 and gives 48, while "rep" gives 0.
    return at != index_.end() && strings_[*at] == text ? *at + 1 : 0;
}

void load_keyword_table(StringList& table)
{
    // The list needs at least keyword_count positions, or put_string throws.
    for (std::size_t k = 0; k < sizing_keywords.size(); ++k)
        table.put_string(k + 1, std::string(sizing_keywords[k]));
}

std::size_t keyword_number(std::string_view text) { return sizing_keyword_table().index_of_string(text); }

const StringList& sizing_keyword_table()
{
    // This local static is built on the first call only, and that first build is thread-safe under
    // C++11.
    static StringList const table = [] {
        StringList made(keyword_count);
        load_keyword_table(made);
        return made;
    }();
    return table;
}

}  // namespace korvande
