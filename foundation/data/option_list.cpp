/*
 * Holds an option list's texts in a vector that make sizes and that is filled in order through a
 * cursor. Lookups turn 1-based numbers into 0-based places through checked_index.
 */
#include "foundation/data/option_list.h"

#include <algorithm>

#include "foundation/errors/korvande_error.h"

namespace korvande {

void OptionList::make()
{
    const int count = option_list_count();
    if (count < 0)
        throw KorvandeError("OptionList::make: negative option count");
    // Every place starts empty, so places that fill_options leaves unfilled read as empty texts.
    texts_.assign(static_cast<std::size_t>(count), std::string());
    // Resetting the cursor lets a repeated make refill the list from its first place.
    cursor_ = 0;
    fill_options();
}

const std::string& OptionList::option_text(int n) const { return texts_[checked_index(n)]; }

int OptionList::option_position(std::string_view text) const
{
    const auto found = std::find(texts_.begin(), texts_.end(), text);
    // The 0-based place p is number p+1: the third text gives 3.
    return found == texts_.end() ? 0 : static_cast<int>(found - texts_.begin()) + 1;
}

void OptionList::put_option(std::string_view text)
{
    if (cursor_ >= texts_.size())
        throw KorvandeError("OptionList::put_option: list is full");
    texts_[cursor_].assign(text);
    ++cursor_;
}

void OptionList::replace_option(int n, std::string_view text) { texts_[checked_index(n)].assign(text); }

std::size_t OptionList::checked_index(int n) const
{
    if (n < 1 || static_cast<std::size_t>(n) > texts_.size()) {
        throw KorvandeError(
            "OptionList: option number " + std::to_string(n) + " outside 1.." + std::to_string(texts_.size()));
    }
    return static_cast<std::size_t>(n) - 1;
}

}  // namespace korvande
