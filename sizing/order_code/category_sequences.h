#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "sizing/order_code/model_category_list.h"
#include "sizing/order_code/order_code_lists.h"

namespace korvande {

// The classes of order-code category: the generic ones, which are given their
// name and entries, and the named ones, which carry their own name and list.
enum class CategoryClass {
    common_model_category,
    insertion_turbine_rotor_category,
    one_option_category,
    mandatory_category,
    two_option_category,
    approvals_category,
    connection_rating_category,
    fluid_type_category,
    integral_vac_input_category,
    line_size_category,
    remote_mount_category,
    vortex_pressure_transmitter_category,
    vortex_temperature_sensor_category,
    vortex_connection_category,
    vortex_model_category,
    wetted_parts_category,
};

// What a category selects when it is made (its default, except for the fluid
// type, which starts at none and then takes the application's fluid).
enum class SelectionAtCreation { none, first_entry, from_fluid };

constexpr SelectionAtCreation selection_at_creation(CategoryClass category_class)
{
    switch (category_class) {
    case CategoryClass::insertion_turbine_rotor_category:
    case CategoryClass::mandatory_category:
    case CategoryClass::vortex_pressure_transmitter_category:
    case CategoryClass::vortex_temperature_sensor_category:
        return SelectionAtCreation::first_entry;
    case CategoryClass::fluid_type_category:
        return SelectionAtCreation::from_fluid;
    default:
        return SelectionAtCreation::none;
    }
}

// The class's default_option_number: 1 or 0.
constexpr int default_option_number(CategoryClass category_class)
{
    return selection_at_creation(category_class) == SelectionAtCreation::first_entry ? 1 : 0;
}

// A named category class: its row label and the fixed list it shares.
struct NamedCategory {
    CategoryClass category_class;
    std::string_view category_name;
    OrderCodeListId list;
};

// The eleven named classes. A generic class is a program error here.
const NamedCategory& named_category(CategoryClass category_class);
std::span<const NamedCategory> named_categories();

// One position of a meter type's order code.
struct CategoryDefinition {
    std::string_view category_name;
    CategoryClass category_class;
    // The fixed list of a named or common-model category; none for the rotor
    // category (its list comes from the meter type's rotors) and for the
    // categories built from literal entries.
    std::optional<OrderCodeListId> list;
    // The literal entries of a one-option, mandatory or two-option category.
    std::array<OrderCodeEntry, 2> literal_entry_array{};
    int literal_entry_count = 0;

    std::span<const OrderCodeEntry> literal_entries() const
    {
        return std::span(literal_entry_array).first(static_cast<std::size_t>(literal_entry_count));
    }
    SelectionAtCreation selection_at_creation() const { return korvande::selection_at_creation(category_class); }
};

// The meter types with an order code; the in-line turbine builds one of two
// sequences, by whether its calculated fluid is a gas.
enum class CategorySequenceId {
    in_line_vortex,
    insertion_vortex,
    in_line_turbine_gas,
    in_line_turbine_liquid,
    insertion_turbine,
    in_line_magnetic,
    positive_displacement_helix,
    positive_displacement_piston,
    single_tube_mass,
};

inline constexpr int category_sequence_id_count = static_cast<int>(CategorySequenceId::single_tube_mass) + 1;

// The categories a meter type builds, in order-code order.
std::span<const CategoryDefinition> category_sequence(CategorySequenceId id);

}  // namespace korvande
