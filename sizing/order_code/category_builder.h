#pragma once

#include <memory>
#include <span>
#include <vector>

#include "sizing/order_code/category_sequences.h"
#include "sizing/order_code/model_category.h"

namespace korvande {

// Makes the category a definition describes, for `meter_type`: a named
// category on its class's shared list, a common category on a new list of its
// own, a literal category with its entries, the rotor category over `rotors`.
std::unique_ptr<ModelSpecificationCategory> make_category(
    const CategoryDefinition& definition, CategoryOwner& meter_type, std::span<const OrderCodeEntry> rotors = {});

// Every category of a meter type's sequence, in order-code order.
std::vector<std::unique_ptr<ModelSpecificationCategory>> make_categories(
    CategorySequenceId id, CategoryOwner& meter_type, std::span<const OrderCodeEntry> rotors = {});

}  // namespace korvande
