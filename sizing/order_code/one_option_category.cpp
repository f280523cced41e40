/*
 * Builds the lists of the literal categories. Each entry given with the category becomes one entry
 * of a VariableOptionList, in the order given, so a one-option list holds one entry and a
 * two-option list holds two.
 */
#include "sizing/order_code/one_option_category.h"

#include <array>
#include <memory>
#include <span>

namespace korvande {
namespace {

// The list of a literal category: its placeholders replaced at once, so the
// category never shows them.
std::unique_ptr<ModelSpecificationCategoryList> literal_list(std::span<const OrderCodeEntry> entries)
{
    auto list = OptionList::create<VariableOptionList>(static_cast<int>(entries.size()));
    int i = 0;
    for (const OrderCodeEntry& entry : entries)
        list->put_entry(++i, entry.description, entry.code);
    return list;
}

}  // namespace

OneOptionCategory::OneOptionCategory(
    CategoryOwner& meter_type, std::string_view name, std::string_view text, std::string_view code)
    : ListOwningCategory(meter_type, name, literal_list(std::array{OrderCodeEntry{text, code}}))
{
}

TwoOptionCategory::TwoOptionCategory(CategoryOwner& meter_type, std::string_view name, std::string_view text1,
    std::string_view code1, std::string_view text2, std::string_view code2)
    : ListOwningCategory(
        meter_type, name, literal_list(std::array{OrderCodeEntry{text1, code1}, OrderCodeEntry{text2, code2}}))
{
}

}  // namespace korvande
