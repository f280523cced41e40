/*
 * Makes a category in two steps and reports its selected code. On each selection change it records
 * the selection with its meter type and rebuilds the order code.
 */
#include "sizing/model_specification_category.h"

#include "sizing/meter_type.h"

namespace korvande {

void ModelSpecificationCategory::make()
{
    initialize();
    initialize_selection();
}

ZavoOrder* ModelSpecificationCategory::zavo_order() const
{
    return meter_type_->zavo_order();
}

std::string ModelSpecificationCategory::selected_code() const
{
    // Option number 0 means no entry is selected.
    if (selected_option_number() == 0)
        return {};
    return option_list().option_code(selected_option_number());
}

void ModelSpecificationCategory::on_selection_change()
{
    // Before registration the meter type records every selection itself.
    if (!meter_type_->category_array_is_full())
        return;
    if (initialization_complete() && meter_type_->selections_are_live())
        meter_type_->record_category_selection(selected_option_number(), category_sequence_number_);
    // The order code is rebuilt even when the selection went unrecorded, so it follows a stored
    // order list while that list is being applied.
    meter_type_->update_order_code();
}

}  // namespace korvande
