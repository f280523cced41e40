/*
 * Builds the insertion turbine's rotor category from rotor rows and swaps in a new rotor list when
 * the grid changes. refresh_options keeps the selected designation where the new list holds it,
 * and rebuilds the order code only when the selected code changed. While it selects, refreshing_
 * makes on_selection_change record the number without rebuilding.
 */
#include "sizing/order_code/common_model_category.h"

#include "foundation/data/value_guard.h"

#include <algorithm>
#include <string>

namespace korvande {

InsertionTurbineRotorCategory::InsertionTurbineRotorCategory(
    CategoryOwner& meter_type, std::string_view name, std::span<const OrderCodeEntry> rotors)
    : ForcedModelCategory(meter_type, name, OptionList::create<InsertionTurbineRotorList>(rotors))
{
}

void InsertionTurbineRotorCategory::refresh_options(std::span<const OrderCodeEntry> rotors)
{
    // Taken before the list is replaced, since afterwards selected_code reads the new list.
    const std::string previous_code = selected_code();
    auto list = OptionList::create<InsertionTurbineRotorList>(rotors);
    const int kept = previous_code.empty() ? 0 : list->code_position(previous_code);
    // Example: no match and four rotors gives 1; an empty grid gives 0, nothing selected.
    const int selection = kept > 0 ? kept : std::min(1, list->option_list_count());
    replace_options(std::move(list));

    // replace_options kept the old number, so select runs only when that number must move.
    if (selection != selected_option_number()) {
        const FlagGuard refreshing = raise_flag(refreshing_);
        select(selection);
    }
    if (selected_code() != previous_code && meter_type().category_array_is_full())
        meter_type().update_order_code();
}

bool InsertionTurbineRotorCategory::offers(std::span<const OrderCodeEntry> rotors) const
{
    const ModelSpecificationCategoryList& list = option_list();
    if (list.option_list_count() != static_cast<int>(rotors.size()))
        return false;
    for (int n = 1; n <= list.option_list_count(); ++n) {
        const OrderCodeEntry& rotor = rotors[static_cast<std::size_t>(n - 1)];
        if (list.option_text(n) != rotor.description || list.option_code(n) != rotor.code)
            return false;
    }
    return true;
}

void InsertionTurbineRotorCategory::on_selection_change()
{
    if (!refreshing_) {
        ForcedModelCategory::on_selection_change();
        return;
    }
    // A rotor the user chose is replaced by the one now selected; a row that held no choice still
    // holds none.
    if (meter_type().category_array_is_full() && meter_type().order_selection(category_sequence_number()) != 0)
        record_selection();
}

}  // namespace korvande
