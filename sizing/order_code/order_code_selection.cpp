/*
 * Looks codes up in fixed order-code lists by a linear search, giving their 1-based positions and
 * descriptions, and answers a meter type's compatibility rules about its per-category selections.
 * OrderCodeSelection holds only a span over the codes, such as the vector selected_category_codes
 * returns, so that vector must outlive the selection. Its comparisons turn codes into list
 * positions through entry_of.
 */
#include "sizing/order_code/order_code_selection.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_specification_category.h"

namespace korvande {

namespace {

const OrderCodeEntry& entry_of(OrderCodeListId list, std::string_view code, int* position)
{
    // The first row whose code matches wins, so a code listed twice reports its first position.
    const auto rows = order_code_list_rows(list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].code == code) {
            // Row index 0 gives position 1; a caller that wants only the row passes null.
            if (position)
                *position = static_cast<int>(i) + 1;
            return rows[i];
        }
    }
    // The message names the list by its numeric id.
    throw KorvandeError("order code list " + std::to_string(static_cast<int>(list)) + " has no code \""
        + std::string(code) + "\"");
}

}  // namespace

int order_code_position(OrderCodeListId list, std::string_view code)
{
    int position = 0;
    entry_of(list, code, &position);
    return position;
}

std::string_view order_code_description(OrderCodeListId list, std::string_view code)
{
    return entry_of(list, code, nullptr).description;
}

std::vector<std::string> selected_category_codes(const MeterType& meter_type)
{
    std::vector<std::string> codes;
    codes.reserve(meter_type.category_array().size());
    for (const auto& category : meter_type.category_array())
        codes.push_back(category->selected_code());
    return codes;
}

std::string_view OrderCodeSelection::code(int category) const
{
    // Category 0, negatives and numbers past the span give an empty view, which reads as
    // unselected; with three codes, category 3 reads index 2.
    if (category < 1 || static_cast<std::size_t>(category) > selected_codes_.size())
        return {};
    return selected_codes_[static_cast<std::size_t>(category) - 1];
}

// Negative, zero or positive as the selection lies before, at or after the reference; 0 when
// nothing is selected.
int OrderCodeSelection::compared_position(int category, OrderCodeListId list, std::string_view reference) const
{
    // The reference is looked up before the selection test, so a reference missing from the list
    // throws even when nothing is selected.
    const int reference_position = order_code_position(list, reference);
    if (is_unselected(category))
        return 0;
    return order_code_position(list, code(category)) - reference_position;
}

bool OrderCodeSelection::is_option(int category, OrderCodeListId list, std::string_view wanted) const
{
    // Called only for its check: a wanted code that the list lacks throws instead of comparing
    // false.
    order_code_position(list, wanted);
    return code(category) == wanted;
}

bool OrderCodeSelection::is_after(int category, OrderCodeListId list, std::string_view reference) const
{
    return compared_position(category, list, reference) > 0;
}

bool OrderCodeSelection::is_before(int category, OrderCodeListId list, std::string_view reference) const
{
    return compared_position(category, list, reference) < 0;
}

}  // namespace korvande
