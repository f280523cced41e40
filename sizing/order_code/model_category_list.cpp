#include "sizing/order_code/model_category_list.h"

#include <algorithm>

#include "foundation/errors/korvande_error.h"

namespace korvande {

std::string ModelSpecificationCategoryList::option_code(int n) const
{
    if (n < 1 || n > option_list_count())
        return {};
    return codes_[static_cast<std::size_t>(n) - 1];
}

int ModelSpecificationCategoryList::code_position(std::string_view code) const
{
    // The rules ask for the same few codes over and over: try the place the
    // last successful search found first.
    if (code_found_ && codes_[static_cast<std::size_t>(found_sequence_number_) - 1] == code)
        return found_sequence_number_;
    found_sequence_number_ = 0;
    const auto found = std::find(codes_.begin(), codes_.end(), code);
    code_found_ = found != codes_.end();
    if (code_found_)
        found_sequence_number_ = static_cast<int>(found - codes_.begin()) + 1;
    return found_sequence_number_;
}

bool ModelSpecificationCategoryList::has_wide_options() const
{
    for (int n = 1; n <= option_list_count(); ++n) {
        if (option_text(n).size() > widest_narrow_description)
            return true;
    }
    return false;
}

void ModelSpecificationCategoryList::fill_options()
{
    codes_.assign(static_cast<std::size_t>(option_list_count()), std::string());
    code_found_ = false;
    found_sequence_number_ = 0;
    fill_entries();
    // An entry left out would stay an empty description with an empty code.
    if (cursor_position() != option_list_count() + 1)
        throw KorvandeError("ModelSpecificationCategoryList: fewer entries put than the list's count");
}

void ModelSpecificationCategoryList::extend_option(std::string_view description, std::string_view code)
{
    // put_option refuses a place past the end, so the code's place exists.
    const auto place = static_cast<std::size_t>(cursor_position()) - 1;
    put_option(description);
    codes_[place].assign(code);
}

void ModelSpecificationCategoryList::extend_options(std::span<const OrderCodeEntry> entries)
{
    for (const OrderCodeEntry& entry : entries)
        extend_option(entry.description, entry.code);
}

void ModelSpecificationCategoryList::replace_entry(int n, std::string_view description, std::string_view code)
{
    replace_option(n, description);  // checks n
    codes_[static_cast<std::size_t>(n) - 1].assign(code);
    // A remembered position could now point past an equal code put earlier.
    code_found_ = false;
    found_sequence_number_ = 0;
}

void VariableOptionList::fill_entries()
{
    for (int i = 1; i <= option_count_; ++i)
        extend_option("description" + std::to_string(i), "code" + std::to_string(i));
}

void InsertionTurbineRotorList::fill_entries()
{
    extend_options(rotors_);
    // The rows belong to the caller and may go once the list is made.
    rotors_ = {};
}

}  // namespace korvande
