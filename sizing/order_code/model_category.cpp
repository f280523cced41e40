/*
 * Gives an order-code category its one-time creation, its response to selection changes, and rule
 * queries that compare the selection number with the position of a code. Changes are ignored until
 * the meter type reports its category array full. After that, each change is recorded under the
 * category's sequence number and the order code is rebuilt. ListOwningCategory holds its own list
 * and name and refuses a null list, both at construction and on replacement.
 */
#include "sizing/order_code/model_category.h"

#include "foundation/errors/korvande_error.h"

namespace korvande {

void ModelSpecificationCategory::make()
{
    if (initialization_complete())
        throw KorvandeError("ModelSpecificationCategory::make: category \"" + category_name() + "\" made twice");
    initialize();
    initialize_selection();
}

void ModelSpecificationCategory::on_selection_change()
{
    // While the meter type is still registering its categories, a change is neither recorded nor
    // turned into an order code.
    if (!meter_type_.category_array_is_full())
        return;
    record_selection();
    meter_type_.update_order_code();
}

void ModelSpecificationCategory::record_selection()
{
    // The creation's own selections are recorded by the meter type when it
    // registers the categories, not here.
    if (initialization_complete() && meter_type_.selections_are_live())
        meter_type_.record_category_selection(selected_option_number(), category_sequence_number_);
}

int ModelSpecificationCategory::checked_code_position(std::string_view code) const
{
    const int position = code_position(code);
    if (position == 0) {
        throw KorvandeError(
            "category \"" + category_name() + "\" has no entry with code \"" + std::string(code) + "\"");
    }
    return position;
}

bool ModelSpecificationCategory::selection_before(std::string_view code) const
{
    // The code is checked first, so an unknown code throws even with nothing selected. Example:
    // code at position 5 and selection 3 gives true; selection 0 has no code and gives false.
    const int position = checked_code_position(code);
    return has_code() && selected_option_number() < position;
}

bool ModelSpecificationCategory::selection_after(std::string_view code) const
{
    const int position = checked_code_position(code);
    return has_code() && selected_option_number() > position;
}

bool ModelSpecificationCategory::selection_between(std::string_view first_code, std::string_view last_code) const
{
    const int first = checked_code_position(first_code);
    const int last = checked_code_position(last_code);
    return has_code() && first <= selected_option_number() && selected_option_number() <= last;
}

ListOwningCategory::ListOwningCategory(
    CategoryOwner& meter_type, std::string_view name, std::unique_ptr<ModelSpecificationCategoryList> options)
    : ModelSpecificationCategory(meter_type)
    , options_(std::move(options))
    , category_name_(name)
{
    if (!options_)
        throw KorvandeError("category \"" + category_name_ + "\" made without a list");
}

void ListOwningCategory::replace_options(std::unique_ptr<ModelSpecificationCategoryList> options)
{
    if (!options)
        throw KorvandeError("category \"" + category_name_ + "\" given no list");
    options_ = std::move(options);
}

}  // namespace korvande
