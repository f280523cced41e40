/*
 * Turns category definitions into category objects for one meter type. make_category switches on
 * the definition's class. A common category gets a new FixedOrderCodeList made from the
 * definition's list id, and the literal classes take their texts from the definition's entries.
 * The rotor category takes the caller's rotors, and the named classes are built from the meter
 * type alone. A definition whose list or entry count does not fit its class leaves the switch by
 * break and ends in KorvandeError. make_categories applies this to a whole sequence, keeping its
 * order.
 */
#include "sizing/order_code/category_builder.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "sizing/order_code/common_model_category.h"
#include "sizing/order_code/named_categories.h"
#include "sizing/order_code/one_option_category.h"

namespace korvande {

std::unique_ptr<ModelSpecificationCategory> make_category(
    const CategoryDefinition& definition, CategoryOwner& meter_type, std::span<const OrderCodeEntry> rotors)
{
    using Category = ModelSpecificationCategory;
    // The entries are read once here for the literal classes; the other classes ignore them.
    const std::span<const OrderCodeEntry> entries = definition.literal_entries();
    switch (definition.category_class) {
    case CategoryClass::common_model_category:
        // A common category without a list id falls through to the error below.
        if (!definition.list)
            break;
        return Category::create<CommonModelCategory>(
            meter_type, definition.category_name, FixedOrderCodeList::make_new(*definition.list));
    case CategoryClass::insertion_turbine_rotor_category:
        // This is the only class that uses `rotors`. It takes them as given, with no count check;
        // the default is an empty span.
        return Category::create<InsertionTurbineRotorCategory>(meter_type, definition.category_name, rotors);
    case CategoryClass::one_option_category:
        // The size checks here and below guard the entries[0] and entries[1] reads.
        if (entries.size() != 1)
            break;
        return Category::create<OneOptionCategory>(
            meter_type, definition.category_name, entries[0].description, entries[0].code);
    case CategoryClass::mandatory_category:
        if (entries.size() != 1)
            break;
        return Category::create<MandatoryCategory>(
            meter_type, definition.category_name, entries[0].description, entries[0].code);
    case CategoryClass::two_option_category:
        if (entries.size() != 2)
            break;
        return Category::create<TwoOptionCategory>(meter_type, definition.category_name, entries[0].description,
            entries[0].code, entries[1].description, entries[1].code);
    case CategoryClass::approvals_category:
        // From here on, the named classes get only the meter type; the definition's name and list
        // are not passed.
        return Category::create<ApprovalsCategory>(meter_type);
    case CategoryClass::connection_rating_category:
        return Category::create<ConnectionRatingCategory>(meter_type);
    case CategoryClass::fluid_type_category:
        return Category::create<FluidTypeCategory>(meter_type);
    case CategoryClass::integral_vac_input_category:
        return Category::create<IntegralVacInputCategory>(meter_type);
    case CategoryClass::line_size_category:
        return Category::create<LineSizeCategory>(meter_type);
    case CategoryClass::remote_mount_category:
        return Category::create<RemoteMountCategory>(meter_type);
    case CategoryClass::vortex_pressure_transmitter_category:
        return Category::create<VortexPressureTransmitterCategory>(meter_type);
    case CategoryClass::vortex_temperature_sensor_category:
        return Category::create<VortexTemperatureSensorCategory>(meter_type);
    case CategoryClass::vortex_connection_category:
        return Category::create<VortexConnectionCategory>(meter_type);
    case CategoryClass::vortex_model_category:
        return Category::create<VortexModelCategory>(meter_type);
    case CategoryClass::wetted_parts_category:
        return Category::create<WettedPartsCategory>(meter_type);
    }
    // Reached by every break above and by any class value the switch does not list.
    throw KorvandeError(
        "category \"" + std::string(definition.category_name) + "\": definition does not fit its class");
}

std::vector<std::unique_ptr<ModelSpecificationCategory>> make_categories(
    CategorySequenceId id, CategoryOwner& meter_type, std::span<const OrderCodeEntry> rotors)
{
    std::vector<std::unique_ptr<ModelSpecificationCategory>> categories;
    // Categories are built in the sequence's order. If one definition throws, the vector is
    // destroyed and takes the categories already made with it. category_sequence throws first for
    // an id with no sequence.
    for (const CategoryDefinition& definition : category_sequence(id))
        categories.push_back(make_category(definition, meter_type, rotors));
    return categories;
}

}  // namespace korvande
