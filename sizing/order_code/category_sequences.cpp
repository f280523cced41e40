/*
 * Holds, as constexpr tables, the named categories and one category sequence per meter type, and
 * proves them at compile time. Small builders (named, common, one_option, mandatory, two_option,
 * rotor) fill each CategoryDefinition in the shape its class needs; named copies the label and
 * list from named_category_table. The static_assert runs is_whole over every row, so a row that
 * does not fit its class, or a sequence table out of step with CategorySequenceId, stops the
 * build. At run time, named_category and category_sequence look up rows and throw KorvandeError
 * for a class or id that has none.
 */
#include "sizing/order_code/category_sequences.h"

#include <string>

#include "foundation/errors/korvande_error.h"

// The order-code vocabulary of the meter types: which categories each builds,
// in order-code order, with their names and the entries of the categories
// made from literal texts. Texts are printed on orders byte for byte.

namespace korvande {
namespace {

using Id = OrderCodeListId;
using Class = CategoryClass;

// Each row holds a class, its row label and its shared list id. find_named stops at the first
// match, so any later row for the same class would never be seen.
constexpr NamedCategory named_category_table[] = {
    {Class::approvals_category, "Approvals", Id::approvals_list},
    {Class::connection_rating_category, "Connection Rating", Id::connection_rating_list},
    {Class::fluid_type_category, "Fluid Type", Id::buildup_fluid_type_list},
    {Class::integral_vac_input_category, "Integral Vac Input", Id::integral_vac_input_list},
    {Class::line_size_category, "Line Size", Id::line_size_list},
    {Class::remote_mount_category, "Remote Mount Electronics", Id::remote_mount_list},
    {Class::vortex_pressure_transmitter_category, "Pressure Transmitter", Id::vortex_pressure_transmitter_list},
    {Class::vortex_temperature_sensor_category, "Temperature Sensor", Id::vortex_temperature_sensor_list},
    {Class::vortex_connection_category, "Connection", Id::vortex_connection_list},
    {Class::vortex_model_category, "Model", Id::vortex_model_list},
    {Class::wetted_parts_category, "Wetted Parts", Id::wetted_parts_list},
};

// A linear search, constexpr so that named() and is_whole can use it while the tables are
// evaluated. It returns nullptr when the class has no row.
constexpr const NamedCategory* find_named(Class category_class)
{
    for (const NamedCategory& named : named_category_table) {
        if (named.category_class == category_class)
            return &named;
    }
    return nullptr;
}

constexpr CategoryDefinition named(Class category_class)
{
    // There is no null check. named() only feeds constexpr tables, where dereferencing nullptr for
    // a class with no row fails constant evaluation, so the table does not compile.
    const NamedCategory& found = *find_named(category_class);
    return {found.category_name, category_class, found.list};
}

constexpr CategoryDefinition common(std::string_view name, Id list)
{
    return {name, Class::common_model_category, list};
}

constexpr CategoryDefinition one_option(std::string_view name, OrderCodeEntry entry)
{
    // The fourth member holds the entries and the fifth their count. is_whole compares that count
    // with what the class takes.
    return {name, Class::one_option_category, std::nullopt, {entry}, 1};
}

constexpr CategoryDefinition mandatory(std::string_view name, OrderCodeEntry entry)
{
    // Same shape as one_option; only the class differs, and make_category turns it into a
    // MandatoryCategory.
    return {name, Class::mandatory_category, std::nullopt, {entry}, 1};
}

constexpr CategoryDefinition two_option(std::string_view name, OrderCodeEntry first, OrderCodeEntry second)
{
    return {name, Class::two_option_category, std::nullopt, {first, second}, 2};
}

constexpr CategoryDefinition rotor(std::string_view name)
{
    // No list and no entries: the rotor entries reach the category through make_category's
    // `rotors` argument.
    return {name, Class::insertion_turbine_rotor_category, std::nullopt};
}

// Named and literal categories are mixed. A row's position is the category's position in the built
// vector and in the order code.
constexpr CategoryDefinition in_line_vortex[] = {
    named(Class::wetted_parts_category),
    named(Class::fluid_type_category),
    named(Class::line_size_category),
    two_option("Connection Type", {"Wafer", "W"}, {"Flange", "F"}),
    named(Class::connection_rating_category),
    two_option(
        "Indicator/Totalizer", {"No indicator/totalizer option", "STD"}, {"Local Indicator/Totalizer", "LOC-TOT"}),
    named(Class::approvals_category),
    named(Class::remote_mount_category),
    named(Class::integral_vac_input_category),
    one_option("Dual Sensor/Transmitter", {"Dual Sensor and Transmitter", "DUAL"}),
    two_option("Sensor Wires (Internal)", {"Teflon, -40 F to 400 F (-40 C to 204 C)", "T"},
        {"Fiberglass 150 F to 750 F (65 C to 400 C)", "F"}),
};

// Its "Approvals" row is a literal two-option category, not the named approvals class used by the
// in-line vortex sequence.
constexpr CategoryDefinition insertion_vortex[] = {
    named(Class::vortex_model_category),
    named(Class::vortex_connection_category),
    named(Class::vortex_pressure_transmitter_category),
    named(Class::vortex_temperature_sensor_category),
    mandatory("Local Rate and Total", {"Tallix with local rate and total", "LOC-TOT"}),
    named(Class::remote_mount_category),
    two_option("Approvals", {"FM Approval", "FM"}, {"CSA Approval", "CSA"}),
    named(Class::integral_vac_input_category),
};

// The gas and liquid turbine sequences share in_line_turbine_connection_list. Here the temperature
// rating is fixed by a mandatory entry, where the liquid sequence offers a list.
constexpr CategoryDefinition in_line_turbine_gas[] = {
    mandatory("Meter Style", {"Inline Turbine for Gas Service", "TLG"}),
    common("Transducer Size", Id::tlg_transducer_size_list),
    common("Connection", Id::in_line_turbine_connection_list),
    mandatory("Materials", {"Standard", "S"}),
    mandatory("Temperature Rating", {"400 F (204 C)", "40"}),
    common("Output", Id::tlg_output_list),
};

constexpr CategoryDefinition in_line_turbine_liquid[] = {
    mandatory("Meter Style", {"Liquid, standard range", "TLS"}),
    common("Transducer Size", Id::tls_transducer_size_list),
    common("Connection", Id::in_line_turbine_connection_list),
    mandatory("Materials", {"Standard", "S"}),
    common("Temperature Rating", Id::tls_temperature_list),
    common("Preamplifier", Id::tls_output_list),
};

// The only sequence with a rotor row, so only its meter type needs to pass rotors to
// make_categories.
constexpr CategoryDefinition insertion_turbine[] = {
    common("Model", Id::insertion_turbine_model_list),
    common("Connection", Id::insertion_turbine_connection_list),
    rotor("Rotor"),
    one_option("Bidirectional Rotor", {"Bidirectional Rotor", "B"}),
    common("Electronics", Id::insertion_turbine_electronics_list),
    named(Class::remote_mount_category),
    one_option("FM Approval", {"FM Approval", "FM"}),
    named(Class::vortex_pressure_transmitter_category),
    named(Class::vortex_temperature_sensor_category),
    common("Extended Stem", Id::insertion_turbine_extended_stem_list),
    common("Pick-up Coil Wires", Id::pick_up_coil_wires_list),
};

// Apart from the fixed meter type, every row is a common category on its own list.
constexpr CategoryDefinition in_line_magnetic[] = {
    mandatory("Meter Type", {"MFT 2200", "MFT-2200"}),
    common("Nominal Size", Id::mag_size_list),
    common("Liner Material", Id::mag_liner_material_list),
    common("Pressure Stage", Id::mag_pressure_stage_list),
    common("Electrode Material", Id::mag_electrode_material_list),
    common("Material", Id::mag_material_list),
    common("Enclosure/Temperature", Id::mag_enclosure_temperature_list),
};

// The helix and piston sequences have the same shape, but each uses its own list ids.
constexpr CategoryDefinition positive_displacement_helix[] = {
    common("Transducer Size", Id::pdh_transducer_list),
    common("Pressure Rating", Id::pdh_pressure_rating_list),
    common("Temperature Rating", Id::pdh_temperature_rating_list),
    common("Output Signal", Id::pdh_output_signal_list),
    common("O-Rings", Id::pdh_o_rings_list),
    common("Heating Port", Id::pdh_heating_port_list),
};

constexpr CategoryDefinition positive_displacement_piston[] = {
    common("Transducer", Id::pdp_transducer_list),
    common("Pressure Rating", Id::pdp_pressure_rating_list),
    common("Temperature Rating", Id::pdp_temperature_rating_list),
    common("Output Signal", Id::pdp_output_signal_list),
    common("O-Rings", Id::pdp_o_rings_list),
    common("Bearings and Pistons", Id::pdp_bearings_and_pistons_list),
};

// The catalogue names no model designation for the single-tube mass meter;
// this one is our own. Its description and code are both the designation.
constexpr std::string_view single_tube_mass_model_designation = "STM-100";

// Twelve rows, the number SingleTubeMassMeterType::category_count returns.
constexpr CategoryDefinition single_tube_mass[] = {
    mandatory("Model Type", {single_tube_mass_model_designation, single_tube_mass_model_designation}),
    common("Meter Size", Id::mass_meter_size_list),
    common("Pipe Thread", Id::mass_pipe_thread_list),
    common("Flange", Id::mass_flange_list),
    common("Sanitary Clamp", Id::mass_sanitary_clamp_list),
    common("Contact Faces", Id::mass_contact_faces_list),
    common("Wetted Materials", Id::mass_wetted_materials_list),
    common("Heated Sensor", Id::mass_heated_sensor_list),
    common("Configuration", Id::mass_configuration_list),
    common("Ex-approvals", Id::mass_ex_approvals_list),
    common("Flow Calibration", Id::mass_flow_calibration_list),
    common("Certificate / Declaration", Id::mass_certificate_declaration_list),
};

// Pairs a sequence id with a view of one of the constexpr arrays above.
struct Sequence {
    CategorySequenceId id;
    std::span<const CategoryDefinition> categories;
};

// Each row's index must equal its id's value, because category_sequence reads the row by that
// index. sequences_are_whole checks this.
constexpr Sequence sequences[] = {
    {CategorySequenceId::in_line_vortex, in_line_vortex},
    {CategorySequenceId::insertion_vortex, insertion_vortex},
    {CategorySequenceId::in_line_turbine_gas, in_line_turbine_gas},
    {CategorySequenceId::in_line_turbine_liquid, in_line_turbine_liquid},
    {CategorySequenceId::insertion_turbine, insertion_turbine},
    {CategorySequenceId::in_line_magnetic, in_line_magnetic},
    {CategorySequenceId::positive_displacement_helix, positive_displacement_helix},
    {CategorySequenceId::positive_displacement_piston, positive_displacement_piston},
    {CategorySequenceId::single_tube_mass, single_tube_mass},
};

// A definition is whole when it has a list exactly where its class takes one
// and as many literal entries as its class takes.
constexpr bool is_whole(const CategoryDefinition& definition)
{
    int literal_count = 0;
    bool has_list = false;
    switch (definition.category_class) {
    case Class::common_model_category:
        has_list = true;
        break;
    // The rotor class takes neither a list nor literal entries.
    case Class::insertion_turbine_rotor_category:
        break;
    case Class::one_option_category:
    case Class::mandatory_category:
        literal_count = 1;
        break;
    case Class::two_option_category:
        literal_count = 2;
        break;
    // A named class must carry a list. A class with no row in named_category_table must carry
    // none.
    default:
        has_list = find_named(definition.category_class) != nullptr;
        break;
    }
    // For example, a two-option row that also had a list id would fail on has_list. One with a
    // single entry would fail on the count. An empty name fails as well.
    return !definition.category_name.empty() && definition.list.has_value() == has_list
        && definition.literal_entry_count == literal_count;
}

constexpr bool sequences_are_whole()
{
    // The table must follow CategorySequenceId before its rows are checked one by one.
    if (!rows_follow_ids(std::span<const Sequence>(sequences), category_sequence_id_count))
        return false;
    for (const Sequence& sequence : sequences) {
        for (const CategoryDefinition& definition : sequence.categories) {
            if (!is_whole(definition))
                return false;
        }
    }
    return true;
}
// Fails the build instead of failing at run time.
static_assert(sequences_are_whole(), "every sequence once, in the order of CategorySequenceId, each category whole");

}  // namespace

// The run-time counterpart of find_named. It throws for a class with no row, such as
// common_model_category.
const NamedCategory& named_category(CategoryClass category_class)
{
    const NamedCategory* found = find_named(category_class);
    if (found == nullptr)
        throw KorvandeError(
            "category class " + std::to_string(static_cast<int>(category_class)) + " is not a named one");
    return *found;
}

// The whole table, in its own row order.
std::span<const NamedCategory> named_categories() { return named_category_table; }

std::span<const CategoryDefinition> category_sequence(CategorySequenceId id)
{
    // Any id at or past the table's end is rejected rather than read past the array.
    const auto index = static_cast<std::size_t>(id);
    if (index >= std::size(sequences))
        throw KorvandeError("category sequence " + std::to_string(static_cast<int>(id)) + " does not exist");
    // Reading the row by index is right only because the static_assert proved that the rows follow
    // the ids.
    return sequences[index].categories;
}

}  // namespace korvande
