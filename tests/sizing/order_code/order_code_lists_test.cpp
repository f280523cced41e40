/*
 * Checks the fixed order-code option lists and the per-meter category sequences against tables
 * transcribed here from the printed catalogue. The catalogue() and expected_sequences() tables are
 * function-local statics built once and shared by table-driven tests. For both a freshly made list
 * and the shared instance, those tests compare the count, each 1-based entry's text and code, the
 * code lookup and the wide flag. Other tests pin down edge behaviour: an out-of-range position
 * gives an empty code, while out-of-range text and unknown ids throw KorvandeError; code search is
 * exact and remembers the latest result; variable lists start with placeholders; rotor lists keep
 * their rows; and a selection survives a switch to a shorter list. The category tests check each
 * class's name, list and default, and that every meter type builds its categories in order, with
 * the right literals and selection at creation, between them using every fixed list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "foundation/data/option.h"
#include "sizing/order_code/category_sequences.h"
#include "sizing/order_code/model_category_list.h"
#include "sizing/order_code/order_code_lists.h"

namespace korvande {
namespace {

// The order-code catalogue as printed: count, whether some description is
// longer than 29 characters, and every row. Transcribed separately from the
// program's table, so a slip in either shows up here.
struct CatalogueList {
    // Appears only in SCOPED_TRACE output, so a failure message names the list it came from; no
    // code looks a list up by this text.
    std::string_view label;
    // The enum value handed to make_new and shared; each value must appear in the table exactly
    // once, which the first test checks with a set.
    OrderCodeListId id;
    // The count as printed, kept apart from rows so that a dropped or doubled row in the
    // transcription fails the size check before any list is compared.
    int count;
    // True when at least one description is longer than 29 characters; for example "Stainless
    // Steel (sizes 1-12 inch)" has 33, so wetted_parts_list is marked true, while line_size_list's
    // longest text, "1.5 inch", has 8 and leaves it false.
    bool wide;
    // Rows in catalogue order, so rows[n - 1] is what the program must return for entry n.
    std::vector<OrderCodeEntry> rows;
};

// Builds the whole transcription once and returns it by const reference, so every test reads the
// same table without copying it; within a list the order of rows matters, but the order of the
// lists does not.
const std::vector<CatalogueList>& catalogue()
{
    // The static is initialised the first time control reaches it and lives until the program
    // ends, so the returned reference stays valid for all tests.
    static const std::vector<CatalogueList> lists = {
        {"wetted_parts_list", OrderCodeListId::wetted_parts_list, 3, true,
            {
                {"Stainless Steel (sizes 1-12 inch)", "Ixo-90"},
                {"Hastelloy (sizes 1-8 inch)", "Ixo-91"},
                {"Carbon Steel (Stainless steel wing)(sizes 6-12 inch)", "Ixo-92"},
            }},
        {"buildup_fluid_type_list", OrderCodeListId::buildup_fluid_type_list, 2, false,
            {
                {"Steam or gas", "S"},
                {"Liquid", "L"},
            }},
        {"line_size_list", OrderCodeListId::line_size_list, 18, false,
            {
                {"1 inch", "10"},
                {"1.5 inch", "15"},
                {"2 inch", "20"},
                {"3 inch", "30"},
                {"4 inch", "40"},
                {"6 inch", "60"},
                {"8 inch", "80"},
                {"10 inch", "100"},
                {"12 inch", "120"},
                {"25 mm", "DN25"},
                {"40 mm", "DN40"},
                {"50 mm", "DN50"},
                {"80 mm", "DN80"},
                {"100 mm", "DN100"},
                {"150 mm", "DN150"},
                {"200 mm", "DN200"},
                {"250 mm", "DN250"},
                {"300 mm", "DN300"},
            }},
        {"connection_rating_list", OrderCodeListId::connection_rating_list, 6, false,
            {
                {"ANSI Class 150", "150"},
                {"ANSI Class 300", "300"},
                {"ANSI Class 600", "600"},
                {"DIN, PN 16", "PN16"},
                {"DIN, PN 40", "PN40"},
                {"DIN, PN 64", "PN64"},
            }},
        {"approvals_list", OrderCodeListId::approvals_list, 3, false,
            {
                {"FM approved", "FM"},
                {"CSA approved", "CSA"},
                {"CENELEC approved", "CEN"},
            }},
        {"remote_mount_list", OrderCodeListId::remote_mount_list, 1, false,
            {
                {"Remote mount electronics", "RMT"},
            }},
        {"integral_vac_input_list", OrderCodeListId::integral_vac_input_list, 2, false,
            {
                {"Integral 110 Vac input", "110"},
                {"Integral 220 Vac input", "220"},
            }},
        {"vortex_model_list", OrderCodeListId::vortex_model_list, 7, true,
            {
                {"Q-Rod-600: Liquid or gas service, 400 F (204 C)", "Q-Rod-600"},
                {"Q-Rod-60S: Steam service, 400 F (204 C)", "Q-Rod-60S"},
                {"Q-Rod-700: Liquid, gas, or steam serice, 500 F (260 C)", "Q-Rod-700"},
                {"Q-Rod-800: Liquid or gas service, 400 F (204 C)", "Q-Rod-800"},
                {"Q-Rod-80S: Steam service, 400 F (204 C)", "Q-Rod-80S"},
                {"Q-Rod-910: Liquid, gas, or steam service, 400 F (204 C)", "Q-Rod-910"},
                {"Q-Rod-960: Liquid, gas, or steam service, 400 F (204 C)", "Q-Rod-960"},
            }},
        {"vortex_connection_list", OrderCodeListId::vortex_connection_list, 6, true,
            {
                {"2 inch male NPT", "2NPT"},
                {"2 inch 150# flange", "2F150"},
                {"2 inch 300# flange", "2F300"},
                {"2 inch 600# flange", "2F600"},
                {"2 inch 900# flange", "2F900"},
                {"Thread-o-let, xx = 03-80 inches", "VXX"},
            }},
        {"vortex_pressure_transmitter_list", OrderCodeListId::vortex_pressure_transmitter_list, 9, true,
            {
                {"No pressure transmitter", "XX"},
                {"PT for pressure range 0-50 psig (0-3.44 barg)", "50"},
                {"0-100 psig (0-6.89 barg)", "100"},
                {"0-150 psig (0-10.34 barg)", "150"},
                {"0-200 psig (0-13.79 barg)", "200"},
                {"0-250 psig (0-17.24 barg)", "250"},
                {"0-500 psig (0-34.47 barg)", "500"},
                {"0-1000 psig (0-68.95 barg)", "1000"},
                {"Special scaling requests", "PXX"},
            }},
        {"vortex_temperature_sensor_list", OrderCodeListId::vortex_temperature_sensor_list, 13, true,
            {
                {"No temperature transmitter", "XXX"},
                {"RTD-T: Without preamplifier; Teflon RTD internal wires", "RTD-T"},
                {"RTD-F: Without preamplifier; Firberglass RTD internal wires", "RTD-F"},
                {"T09: With preamplifier scaled 32 to 68 F (liquid/gas)", "T09"},
                {"T10: With preamplifier scaled 0 to 250 F (liquid/gas)", "T10"},
                {"T11: With preamplifier scaled -40 to 150 F (liquid/gas)", "T11"},
                {"T12: With preamplifier scaled 212 to 400 F (liquid/gas)", "T12"},
                {"T14: With preamplifier scaled 212 to 500 F (steam)", "T14"},
                {"T20: With preamplifier scaled -17.7 to 121.1 C (liquid/gas)", "T20"},
                {"T21: With preamplifier scaled -40 to 65 C (liquid/gas)", "T21"},
                {"T22: With preamplifier scaled 100 to 204 C (steam)", "T22"},
                {"T24: With preamplifier scaled 100 to 260 C (liquid/gas)", "T24"},
                {"Special scaling requests", "TXX"},
            }},
        {"tlg_transducer_size_list", OrderCodeListId::tlg_transducer_size_list, 17, false,
            {
                {"01 -- 0.5 inch line size", "01"},
                {"02 -- 0.5 inch line size", "02"},
                {"03 -- 0.5 inch line size", "03"},
                {"04 -- 0.5 inch line size", "04"},
                {"05 -- 0.5 inch line size", "05"},
                {"06 -- 0.5 inch line size", "06"},
                {"07 -- 0.5 inch line size", "07"},
                {"08 -- 0.5 inch line size", "08"},
                {"09 -- 0.5 inch line size", "09"},
                {"10 -- 0.5 inch line size", "10"},
                {"11 -- 0.75 inch line size", "11"},
                {"12 -- 0.75 inch line size", "12"},
                {"13 -- 1 inch line size", "13"},
                {"14 -- 1.25 inch line size", "14"},
                {"15 -- 1.5 inch line size", "15"},
                {"16 -- 2 inch line size", "16"},
                {"17 -- 2.5 inch line size", "17"},
            }},
        {"tlg_output_list", OrderCodeListId::tlg_output_list, 5, true,
            {
                {"Models 01-12 Frequency, 10 Vp-p", "RFP"},
                {"Models 01-12 Analog, 4-20 mA", "RFA"},
                {"Models 13-17 No preamp (sinewave output from coil)", "MPC"},
                {"Models 13-17 Frequency, 10 Vp-p", "PA1"},
                {"Models 13-17 Analog, 4-20 mA", "PAQ"},
            }},
        {"tls_transducer_size_list", OrderCodeListId::tls_transducer_size_list, 7, true,
            {
                {"3/8 inch bore size fits 1 inch line", "03"},
                {"1/2 inch bore size fits 1 inch line", "04"},
                {"3/4 inch bore size fits 1 inch line", "06"},
                {"7/8 inch bore size fits 1 inch line", "07"},
                {"1 inch line size", "10"},
                {"1-1/2 inch line size", "15"},
                {"2 inch line size", "20"},
            }},
        {"tls_temperature_list", OrderCodeListId::tls_temperature_list, 3, false,
            {
                {"225 F (107 C) (all models)", "22"},
                {"400 F (204 C) (models 07-20)", "40"},
                {"800 F (427 C) (models 07-20)", "80"},
            }},
        {"tls_output_list", OrderCodeListId::tls_output_list, 3, true,
            {
                {"No preamp (sinewave output from coil", "MPC"},
                {"10 Vp-p frequency output", "PA1"},
                {"4-20 mA current output", "PAQ"},
            }},
        {"in_line_turbine_connection_list", OrderCodeListId::in_line_turbine_connection_list, 5, false,
            {
                {"Male NPT", "MPT"},
                {"Female NPT", "FPT"},
                {"ANSI 150# flange", "15F"},
                {"ANSI 300# flange", "30F"},
                {"ANSI 600# flange", "60F"},
            }},
        {"insertion_turbine_model_list", OrderCodeListId::insertion_turbine_model_list, 7, true,
            {
                {"RQS-600, Liquid or gas service, 400 F (204 C)", "RQS-600"},
                {"RQS-60S, Steam service, 400 F (204 C)", "RQS-60S"},
                {"RQS-700, Liquid, gas, or steam service, 600 F (316 C)", "RQS-700"},
                {"RQS-800, Liquid or gas service, 400 F (204 C)", "RQS-800"},
                {"RQS-80S, Steam service, 400 F (204 C)", "RQS-80S"},
                {"RQS-910, Liquid, gas, or steam service, 400 F (204 C)", "RQS-910"},
                {"RQS-960, Liquid, gas, or steam service, 750 F (400 C)", "RQS-960"},
            }},
        {"insertion_turbine_connection_list", OrderCodeListId::insertion_turbine_connection_list, 7, true,
            {
                {"2 inch, male NPT", "2NPT"},
                {"2 inch, 150# flange", "2F150"},
                {"2 inch, 300# flange", "2F300"},
                {"2 inch, 600# flange", "2F600"},
                {"2 inch, 900# flange", "2F900"},
                {"2 inch, 1500# flange", "2F1500"},
                {"Thread-o-let, xx = 03-80 inches", "VXX"},
            }},
        {"insertion_turbine_electronics_list", OrderCodeListId::insertion_turbine_electronics_list, 5, true,
            {
                {"10 V p-p frequency output", "PA1"},
                {"Bidirectional, 10 V p-p frequency output (relay)", "PA2"},
                {"4 to 20 mA current output", "PAQ"},
                {"Bidirectional, two 4 to 20 mA current outputs", "P2Q2"},
                {"Tallix with local rate and total", "LOC-TOT"},
            }},
        {"insertion_turbine_extended_stem_list", OrderCodeListId::insertion_turbine_extended_stem_list, 3, true,
            {
                {"None (standard length)", "XX"},
                {"1 inch extension", "E1"},
                {"2 inch extension (gas/steam applications only)", "E2"},
            }},
        {"pick_up_coil_wires_list", OrderCodeListId::pick_up_coil_wires_list, 2, true,
            {
                {"Teflon, -200 to 400 F (-129 to 204 C)", "T"},
                {"Fiberglass, 150 to 600 F (65 to 316 C)", "F"},
            }},
        {"mag_size_list", OrderCodeListId::mag_size_list, 29, false,
            {
                {"1/2 inch", "04"},
                {"1 inch", "06"},
                {"1-1/2 inch", "08"},
                {"2 inch", "09"},
                {"2-1/2 inch", "10"},
                {"3 inch", "11"},
                {"4 inch", "12"},
                {"5 inch", "13"},
                {"6 inch", "14"},
                {"8 inch", "15"},
                {"10 inch", "16"},
                {"12 inch", "17"},
                {"14 inch", "18"},
                {"16 inch", "19"},
                {"18 inch", "30"},
                {"20 inch", "20"},
                {"24 inch", "21"},
                {"28 inch", "22"},
                {"30 inch", "34"},
                {"32 inch", "23"},
                {"36 inch", "24"},
                {"40 inch", "25"},
                {"42 inch", "26"},
                {"48 inch", "27"},
                {"56 inch", "28"},
                {"60 inch", "29"},
                {"64 inch", "31"},
                {"72 inch", "32"},
                {"80 inch", "33"},
            }},
        {"mag_liner_material_list", OrderCodeListId::mag_liner_material_list, 6, false,
            {
                {"Neoprene, standard", "1"},
                {"EPDM", "2"},
                {"PTFE", "3"},
                {"Polyurethane", "4"},
                {"Natural rubber", "5"},
                {"Ebonite", "6"},
            }},
        {"mag_pressure_stage_list", OrderCodeListId::mag_pressure_stage_list, 3, true,
            {
                {"ANSI class 150", "F"},
                {"ANSI class 300", "G"},
                {"AWWA C-207, class D (DN 700-1200)", "O"},
            }},
        {"mag_electrode_material_list", OrderCodeListId::mag_electrode_material_list, 10, true,
            {
                {"AISI 316 Ti, ceramic coated", "1"},
                {"AISI 316 Ti, standard", "2"},
                {"Hastelloy C-276", "4"},
                {"Platinum/iridium (80/20)", "5"},
                {"Titanium", "6"},
                {"Monel", "7"},
                {"Tantalum", "8"},
                {"AISI 316 Ti, ceramic coated + earthing electrodes", "A"},
                {"AISI 316 Ti + earthing electrodes", "B"},
                {"Hastelloy C-276 + earthing electrodes", "D"},
            }},
        {"mag_material_list", OrderCodeListId::mag_material_list, 3, true,
            {
                {"Carbon steel flanges and body (gray coating)", "1"},
                {"Stainless steel AISI 304 flanges and carbon steel body (gray coating)", "2"},
                {"Stainless steel AISI 316 flanges and enclosure (polished)", "3"},
            }},
        {"mag_enclosure_temperature_list", OrderCodeListId::mag_enclosure_temperature_list, 5, true,
            {
                {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F", "1000"},
                {"NEMA 6 (10 ft w.g. for 72h) 250 F < Tmax <= 355 F", "2100"},
                {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 14 to 80 inch EEx e ia IIC T4-T6", "4000"},
                {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 1/2 to 12 inch EEx ia ib IIB T4-T6", "4100"},
                {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 1/2 to 12 inch Compact EEx de", "5000"},
            }},
        {"pdh_transducer_list", OrderCodeListId::pdh_transducer_list, 6, false,
            {
                {"PDH-15: 1-1/2 inch (38.1 mm)", "PDH-15"},
                {"PDH-25: 2-1/2 inch (63.5 mm)", "PDH-25"},
                {"PDH-40: 4 inch (101.6 mm)", "PDH-40"},
                {"PDH-60: 6 inch (152.4 mm)", "PDH-60"},
                {"PDH-100: 10 inch (254.0 mm)", "PDH-100"},
                {"PDH-120: 12 inch (304.8 mm)", "PDH-120"},
            }},
        {"pdh_pressure_rating_list", OrderCodeListId::pdh_pressure_rating_list, 2, false,
            {
                {"750 psig (52 barg)", "750"},
                {"3500 psig (241 barg)", "3500"},
            }},
        {"pdh_temperature_rating_list", OrderCodeListId::pdh_temperature_rating_list, 2, false,
            {
                {"450 F (232 C)", "450"},
                {"800 F (427 C)", "800"},
            }},
        {"pdh_output_signal_list", OrderCodeListId::pdh_output_signal_list, 3, true,
            {
                {"Sinusoidal pulse output", "MPC"},
                {"10 V p-p square wave pulse output", "MPC-PA1"},
                {"4-20 mA current output", "MPC-PAQ"},
            }},
        {"pdh_o_rings_list", OrderCodeListId::pdh_o_rings_list, 4, false,
            {
                {"Viton (450 F max.)", "V"},
                {"Teflon (450 F max.)", "T"},
                {"Fluoraz (550 F max.)", "F"},
                {"Metal (800 F max.)", "M"},
            }},
        {"pdh_heating_port_list", OrderCodeListId::pdh_heating_port_list, 2, true,
            {
                {"No heating port", "STD"},
                {"Heating port (max heating fluid pressure: 750 psig)", "HB"},
            }},
        {"pdp_transducer_list", OrderCodeListId::pdp_transducer_list, 3, false,
            {
                {"PDP-1: 1/8 inch (3.2 mm)", "PDP-1"},
                {"PDP-3: 3/8 inch (9.5 mm)", "PDP-3"},
                {"PDP-4: 1/2 inch (12.7 mm)", "PDP-4"},
            }},
        {"pdp_pressure_rating_list", OrderCodeListId::pdp_pressure_rating_list, 2, false,
            {
                {"1000 psig (69 barg)", "1000"},
                {"2000 psig (138 barg)", "2000"},
            }},
        {"pdp_temperature_rating_list", OrderCodeListId::pdp_temperature_rating_list, 2, false,
            {
                {"175 F (80 C)", "175"},
                {"500 F (260 C)", "500"},
            }},
        {"pdp_output_signal_list", OrderCodeListId::pdp_output_signal_list, 2, true,
            {
                {"No indicator/totalizer", "STD"},
                {"Local indicator and local totalizer", "LOC-TOT"},
            }},
        {"pdp_o_rings_list", OrderCodeListId::pdp_o_rings_list, 3, false,
            {
                {"Viton [450 F (232 C) max.]", "V"},
                {"Teflon [450 F (232 C) max.]", "T"},
                {"Fluoraz [500 F (260 C) max.]", "F"},
            }},
        {"pdp_bearings_and_pistons_list", OrderCodeListId::pdp_bearings_and_pistons_list, 2, false,
            {
                {"Stainless steel", "STD"},
                {"Titanium coated", "TIT"},
            }},
        {"mass_meter_size_list", OrderCodeListId::mass_meter_size_list, 6, false,
            {
                {"1/16 inch, DI 1.5", "DI-1.5"},
                {"1/8 inch, DI 3", "DI-3"},
                {"1/4 inch, DI 6", "DI-6"},
                {"1/2 inch, DI 15", "DI-15"},
                {"1 inch, DI 25", "DI-25"},
                {"1-1/2 inch, DI 40", "DI-40"},
            }},
        {"mass_pipe_thread_list", OrderCodeListId::mass_pipe_thread_list, 2, true,
            {
                {"G 1/4 inch ISO 228-1, PN 100", "14x1"},
                {"1/4 inch NPT. ANSI/ASME B 1.20.1", "14x2"},
            }},
        {"mass_flange_list", OrderCodeListId::mass_flange_list, 10, true,
            {
                {"1/2 inch ANSI B 16.5 Class 150", "31x1"},
                {"3/4 inch ANSI B 16.5 Class 150", "31x2"},
                {"1 inch ANSI B 16.5 Class 150", "3143"},
                {"1-1/2 inch ANSI B 16.5 Class 150", "31x5"},
                {"2 inch ANSI B 16.5 Class 150", "3156"},
                {"1/2 inch ANSI B 16.5 Class 300/600", "34x1"},
                {"3/4 inch ANSI B 16.5 Class 300/600", "34x2"},
                {"1 inch ANSI B 16.5 Class 300/600", "3443"},
                {"1-1/2 inch ANSI B 16.5 Class 300/600", "34x5"},
                {"2 inch ANSI B 16.5 Class 300/600", "3456"},
            }},
        {"mass_sanitary_clamp_list", OrderCodeListId::mass_sanitary_clamp_list, 3, false,
            {
                {"1 inch Tri-Clamp ISO 2852", "51x3"},
                {"1-1/2 inch Tri-Clamp ISO 2852", "5146"},
                {"2 inch Tri-Clamp ISO 2852", "5158"},
            }},
        {"mass_contact_faces_list", OrderCodeListId::mass_contact_faces_list, 3, true,
            {
                {"Pipe thread / sanitary clamp", "A"},
                {"Flange ANSI B 16.5 raised face", "B"},
                {"Flange ANSI B 16.5 small groove", "C"},
            }},
        {"mass_wetted_materials_list", OrderCodeListId::mass_wetted_materials_list, 2, false,
            {
                {"316L Stainless steel", "0"},
                {"Hastelloy C-22", "1"},
            }},
        {"mass_heated_sensor_list", OrderCodeListId::mass_heated_sensor_list, 2, true,
            {
                {"No heating connection", "0"},
                {"Flange heating connection: ANSI B 16.5 CLASS 150", "2"},
            }},
        {"mass_configuration_list", OrderCodeListId::mass_configuration_list, 4, true,
            {
                {"Standard", "0"},
                {"Density", "1"},
                {"Brix", "2"},
                {"Fraction flow (specified by customer)", "Z"},
            }},
        {"mass_ex_approvals_list", OrderCodeListId::mass_ex_approvals_list, 3, true,
            {
                {"None", "0"},
                {"CENELEC / ASEV", "1"},
                {"CENELEC, EEx de [ia/ib] IIC T3-T6", "D"},
            }},
        {"mass_flow_calibration_list", OrderCodeListId::mass_flow_calibration_list, 2, true,
            {
                {"6-point standard calibration certificate", "A"},
                {"Others", "B"},
            }},
        {"mass_certificate_declaration_list", OrderCodeListId::mass_certificate_declaration_list, 4, true,
            {
                {"A: None", "A"},
                {"B: Declaration covering pressure testing and helium leak test", "B"},
                {"C: Same as B + Material certificate", "C"},
                {"D: Same as C + welding certificate ISO 1106, IIW 4", "D"},
            }},
    };
    return lists;
}

// For each transcribed list, the fresh and the shared list must both match the catalogue row by
// row; afterwards the table must account for every list id.
TEST(OrderCodeListsTest, EveryFixedListHoldsTheCatalogueRowsExactly)
{
    // Collects the ids seen so far, so that a duplicate shows up at insertion and the final size
    // can be compared with the number of ids the program defines.
    std::set<OrderCodeListId> seen;
    for (const CatalogueList& expected : catalogue()) {
        // Attaches the list's label to every failure reported until the end of this iteration,
        // because the loop body is otherwise identical for all lists.
        SCOPED_TRACE(std::string(expected.label));
        // insert().second is false when the id is already in the set, which means the table names
        // the same list twice.
        EXPECT_TRUE(seen.insert(expected.id).second) << "listed twice";
        // ASSERT rather than EXPECT, because rows are indexed below by positions up to count; if
        // the two disagreed, that indexing could read past the vector, so the whole test stops
        // here instead.
        ASSERT_EQ(expected.count, static_cast<int>(expected.rows.size())) << "transcription";

        // make_new returns a new list owned by the returned pointer, and shared returns a
        // reference to one owned elsewhere; both ways of obtaining a list are held to the same
        // rows.
        const auto fresh = FixedOrderCodeList::make_new(expected.id);
        const FixedOrderCodeList& shared = FixedOrderCodeList::shared(expected.id);
        // Two calls with the same id must return the same address, so shared hands out one object
        // per id rather than building a new one on each call.
        EXPECT_EQ(&shared, &FixedOrderCodeList::shared(expected.id));
        // The list from make_new must be an object distinct from the shared one.
        EXPECT_NE(fresh.get(), &shared);
        // The cast gives both elements the same pointer type, which the braced list needs in order
        // to deduce a single std::initializer_list element type; the checks below then run once
        // for each list.
        for (const FixedOrderCodeList* list : {static_cast<const FixedOrderCodeList*>(fresh.get()), &shared}) {
            EXPECT_EQ(list->id(), expected.id);
            // Stops before option_text is called for positions the list does not have; one past
            // the end throws, as the check after this loop shows.
            ASSERT_EQ(list->option_list_count(), expected.count);
            // Entry numbers are 1-based: entry 1 is rows[0] and entry count is rows[count - 1].
            for (int n = 1; n <= expected.count; ++n) {
                const OrderCodeEntry& row = expected.rows[static_cast<std::size_t>(n) - 1];
                // Text and code are compared exactly, so a single changed character in either the
                // program's table or this transcription fails here.
                EXPECT_EQ(list->option_text(n), row.description) << "entry " << n;
                EXPECT_EQ(list->option_code(n), row.code) << "entry " << n;
                // Codes differ within a list, so each finds its own entry.
                EXPECT_EQ(list->code_position(row.code), n) << "code " << row.code;
            }
            // Compares with the transcribed flag, which follows the more-than-29-characters rule
            // that a later test pins down at its boundary.
            EXPECT_EQ(list->has_wide_options(), expected.wide);
            // Positions just outside 1..count, and the negative -1, must give an empty code
            // instead of throwing; the loop has no braces, so only the next statement repeats.
            for (int outside : {-1, 0, expected.count + 1})
                EXPECT_EQ(list->option_code(outside), "") << "entry " << outside;
            // Text is stricter than code: one past the end throws KorvandeError, where option_code
            // returned an empty string for the same position.
            EXPECT_THROW(list->option_text(expected.count + 1), KorvandeError);
        }
    }
    // Since no id was seen twice, equality means the table covers as many distinct ids as
    // order_code_list_id_count, so a list added to the program without a transcription here fails
    // the test.
    EXPECT_EQ(static_cast<int>(seen.size()), order_code_list_id_count);
}

// -1 and order_code_list_id_count serve as ids no list has; both the raw row lookup and the shared
// accessor must reject them.
TEST(OrderCodeListsTest, AListThatDoesNotExistIsAProgramError)
{
    for (int id : {-1, order_code_list_id_count}) {
        // The static_cast turns the plain int into the enum type so that it can reach the range
        // check inside the functions under test.
        EXPECT_THROW(order_code_list_rows(static_cast<OrderCodeListId>(id)), KorvandeError);
        EXPECT_THROW(FixedOrderCodeList::shared(static_cast<OrderCodeListId>(id)), KorvandeError);
    }
}

// The rules compare positions; the last successful search is remembered.
TEST(OrderCodeListsTest, CodeSearchComparesWholeCodesAndRemembersItsResult)
{
    // mag_size_list is used because its codes do not ascend by position: "30" sits at entry 15,
    // between "19" at 14 and "20" at 16. A search that stopped at the first code greater than the
    // one sought would stop at "30" while looking for "20" and miss entry 16.
    const auto sizes = FixedOrderCodeList::make_new(OrderCodeListId::mag_size_list);
    // A list that has not been searched yet reports nothing found and sequence number 0.
    EXPECT_FALSE(sizes->code_found());
    EXPECT_EQ(sizes->found_sequence_number(), 0);

    // position is the expected result of the search, with 0 meaning no match;
    // found_sequence_number must report the same value after that search.
    struct Search {
        std::string_view code;
        int position;
    };
    // The rows run in order against one list, and each row checks the state that its own search
    // leaves. After a miss such as "2", both code_found and found_sequence_number report nothing,
    // so what is kept is the outcome of the latest search, not the latest hit. "2" is a prefix of
    // "20", "4" matches "04" only as a number, and "33 " has a trailing space, yet all three give
    // 0: only whole, identical strings match.
    const Search searches[] = {
        {"21", 17},  // "24 inch"
        {"21", 17},  // again: from the remembered place
        {"2", 0},  // a prefix of "20", "21", ... is no code
        {"19", 14},
        {"30", 15},  // "18 inch": between "19" and "20" by position, not by code
        {"20", 16},
        {"", 0},
        {"04", 1},
        {"4", 0},
        {"33", 29},
        {"33 ", 0},
    };
    // SCOPED_TRACE shows the code being searched, since several rows share the same expected
    // position of 0.
    for (const Search& search : searches) {
        SCOPED_TRACE(std::string(search.code));
        EXPECT_EQ(sizes->code_position(search.code), search.position);
        // code_found must be true exactly when the search returned a positive position.
        EXPECT_EQ(sizes->code_found(), search.position > 0);
        EXPECT_EQ(sizes->found_sequence_number(), search.position);
    }

    // The search also works through a const reference to the shared list, so code_position is
    // callable on a const list.
    const FixedOrderCodeList& line_sizes = FixedOrderCodeList::shared(OrderCodeListId::line_size_list);
    // "DN25" is entry 10, the first metric size after the nine inch sizes.
    EXPECT_EQ(line_sizes.code_position("DN25"), 10);
    // Lower case gives 0: matching is case-sensitive.
    EXPECT_EQ(line_sizes.code_position("dn25"), 0);
}

TEST(OrderCodeListsTest, WideMeansSomeDescriptionLongerThan29Characters)
{
    // "1-1/2 inch Tri-Clamp ISO 2852" has exactly 29.
    EXPECT_EQ(FixedOrderCodeList::shared(OrderCodeListId::mass_sanitary_clamp_list).option_text(2).size(), 29u);
    EXPECT_FALSE(FixedOrderCodeList::shared(OrderCodeListId::mass_sanitary_clamp_list).has_wide_options());

    // create<VariableOptionList>(2) returns a pointer to a list of two entries that put_entry can
    // overwrite, so the flag can be watched as the contents change.
    const auto list = OptionList::create<VariableOptionList>(2);
    // 29 characters, on the boundary, so this entry alone does not make the list wide.
    list->put_entry(1, std::string(29, 'x'), "A");
    list->put_entry(2, "short", "B");
    EXPECT_FALSE(list->has_wide_options());
    // Overwriting entry 2 with a 30-character text turns the flag on, so the flag reflects the
    // entries as they stand now, not as they were at creation.
    list->put_entry(2, std::string(30, 'x'), "B");
    EXPECT_TRUE(list->has_wide_options());
}

TEST(VariableOptionListTest, StartsWithPlaceholdersThatTheCategoryReplaces)
{
    // A new variable list already has its full count of entries before any put_entry.
    const auto list = OptionList::create<VariableOptionList>(2);
    ASSERT_EQ(list->option_list_count(), 2);
    // Each placeholder is "description" or "code" followed by the entry's 1-based number.
    EXPECT_EQ(list->option_text(1), "description1");
    EXPECT_EQ(list->option_code(1), "code1");
    EXPECT_EQ(list->option_text(2), "description2");
    EXPECT_EQ(list->option_code(2), "code2");
    // Placeholder codes are found by search like real ones until they are overwritten.
    EXPECT_EQ(list->code_position("code2"), 2);

    // put_entry(n, text, code) replaces both parts of entry n in place.
    list->put_entry(1, "Wafer", "W");
    list->put_entry(2, "Flange", "F");
    EXPECT_EQ(list->option_text(1), "Wafer");
    EXPECT_EQ(list->option_code(1), "W");
    EXPECT_EQ(list->option_text(2), "Flange");
    EXPECT_EQ(list->option_code(2), "F");
    // Once overwritten, a placeholder code is no longer found; the search sees only the current
    // codes.
    EXPECT_EQ(list->code_position("code2"), 0);
    EXPECT_EQ(list->code_position("F"), 2);
    // One past the end gives an empty code, as it does for the fixed lists.
    EXPECT_EQ(list->option_code(3), "");

    // Positions 0 and count + 1 are rejected with KorvandeError; valid positions run from 1 to
    // count.
    EXPECT_THROW(list->put_entry(0, "x", "x"), KorvandeError);
    EXPECT_THROW(list->put_entry(3, "x", "x"), KorvandeError);
    // The rejected puts leave the count at 2, so put_entry never grows the list to fit a position.
    EXPECT_EQ(list->option_list_count(), 2);
    // A negative size is rejected when the list is created.
    EXPECT_THROW(OptionList::create<VariableOptionList>(-1), KorvandeError);
}

TEST(InsertionTurbineRotorListTest, CopiesTheRotorsHandedInInTheirOrder)
{
    // Declared outside the block so that the list outlives the vectors it was built from.
    std::unique_ptr<InsertionTurbineRotorList> list;
    {
        // The meter type's rows live only through the creation.
        const std::vector<std::string> texts = {"Gas rotor one", "G1", "Gas rotor two", "G2", "Liquid rotor", "L1"};
        // Each entry is built from the strings in texts; both vectors are destroyed at the closing
        // brace, before any read below.
        const std::vector<OrderCodeEntry> rotors = {{texts[0], texts[1]}, {texts[2], texts[3]}, {texts[4], texts[5]}};
        // create forwards the rows to the rotor list; the vector converts to the span type that
        // the empty case below passes directly.
        list = OptionList::create<InsertionTurbineRotorList>(rotors);
    }
    // Every read from here on happens after texts and rotors are gone, so the expected values can
    // only come from what the list kept for itself.
    ASSERT_EQ(list->option_list_count(), 3);
    EXPECT_EQ(list->option_text(1), "Gas rotor one");
    EXPECT_EQ(list->option_code(1), "G1");
    EXPECT_EQ(list->option_text(3), "Liquid rotor");
    EXPECT_EQ(list->option_code(3), "L1");
    // Search works on the copied codes: "G2" is entry 2, and a code not handed in gives 0.
    EXPECT_EQ(list->code_position("G2"), 2);
    EXPECT_EQ(list->code_position("G6"), 0);
    // One past the three rotors gives an empty code.
    EXPECT_EQ(list->option_code(4), "");

    // An empty span is accepted and yields a list with no entries.
    const auto none = OptionList::create<InsertionTurbineRotorList>(std::span<const OrderCodeEntry>());
    EXPECT_EQ(none->option_list_count(), 0);
    // With no entries, position 1 is already out of range, so the code is empty and no search can
    // match.
    EXPECT_EQ(none->option_code(1), "");
    EXPECT_EQ(none->code_position("G1"), 0);
}

// A selection kept while its list is replaced by a shorter one (a stored
// rotor 5 of a gas opened with a liquid) names no entry: no text, no code.
class RotorSelection final : public Option {
public:
    // Keeps the list by pointer and does not own it; the caller must keep every list alive while
    // the selection uses it, as the test does by declaring its lists first.
    explicit RotorSelection(const ModelSpecificationCategoryList& list)
        : list_(&list)
    {
        // Called from this constructor's body, after list_ is set, so any virtual call it makes
        // reaches this class's option_list; during Option's own constructor it would not.
        initialize();
    }
    // Returns whichever list was set last; Option reads entries through this override.
    const OptionList& option_list() const override { return *list_; }
    // Swaps in another list without touching the selected number, which is exactly the situation
    // under test.
    void replace_list(const ModelSpecificationCategoryList& list) { list_ = &list; }
    // Asks the current list for the code at the kept number; a number beyond that list gives an
    // empty code.
    std::string selected_code() const { return list_->option_code(selected_option_number()); }

private:
    // Never null, because both the constructor and replace_list set it from a reference.
    const ModelSpecificationCategoryList* list_;
};

TEST(InsertionTurbineRotorListTest, ASelectionBeyondAShorterListGivesNoTextAndNoCode)
{
    // Five gas rotors and one liquid rotor, so that entry 5 exists in the first list but not the
    // second.
    const std::vector<OrderCodeEntry> gas = {{"g1", "G1"}, {"g2", "G2"}, {"g3", "G3"}, {"g4", "G4"}, {"g5", "G5"}};
    const std::vector<OrderCodeEntry> liquid = {{"l1", "L1"}};
    const auto gas_list = OptionList::create<InsertionTurbineRotorList>(gas);
    const auto liquid_list = OptionList::create<InsertionTurbineRotorList>(liquid);

    // Declared after both lists, so it is destroyed before them and list_ never points at a
    // destroyed list while in use.
    RotorSelection rotor(*gas_list);
    // 5 is the last valid position in the gas list.
    rotor.select(5);
    // With the gas list in place, entry 5 is "G5".
    EXPECT_EQ(rotor.selected_code(), "G5");
    // From here the list has a single entry, so the kept number 5 is out of range.
    rotor.replace_list(*liquid_list);
    // The number survives the swap unchanged: it is neither clamped to 1 nor reset to 0.
    EXPECT_EQ(rotor.selected_option_number(), 5);
    // The selection reports empty text for the dangling number instead of throwing.
    EXPECT_EQ(rotor.selected_option_text(), "");
    EXPECT_EQ(rotor.selected_code(), "");
}

// The category classes: the label and list of each named class, and what
// each selects at creation.
TEST(CategorySequencesTest, NamedClassesCarryTheirNameListAndDefault)
{
    // name and list are empty for classes that have no entry in the named table;
    // default_option_number is what the class selects when created, either 0 or 1 here.
    struct Row {
        CategoryClass category_class;
        std::optional<std::string_view> name;
        std::optional<OrderCodeListId> list;
        int default_option_number;
    };
    // Only the rotor, mandatory, pressure transmitter and temperature sensor classes select entry
    // 1 by default; every other class shown starts with 0.
    const Row rows[] = {
        {CategoryClass::common_model_category, std::nullopt, std::nullopt, 0},
        {CategoryClass::insertion_turbine_rotor_category, std::nullopt, std::nullopt, 1},
        {CategoryClass::one_option_category, std::nullopt, std::nullopt, 0},
        {CategoryClass::mandatory_category, std::nullopt, std::nullopt, 1},
        {CategoryClass::two_option_category, std::nullopt, std::nullopt, 0},
        {CategoryClass::approvals_category, "Approvals", OrderCodeListId::approvals_list, 0},
        {CategoryClass::connection_rating_category, "Connection Rating", OrderCodeListId::connection_rating_list, 0},
        {CategoryClass::fluid_type_category, "Fluid Type", OrderCodeListId::buildup_fluid_type_list, 0},
        {CategoryClass::integral_vac_input_category, "Integral Vac Input", OrderCodeListId::integral_vac_input_list, 0},
        {CategoryClass::line_size_category, "Line Size", OrderCodeListId::line_size_list, 0},
        {CategoryClass::remote_mount_category, "Remote Mount Electronics", OrderCodeListId::remote_mount_list, 0},
        {CategoryClass::vortex_pressure_transmitter_category, "Pressure Transmitter",
            OrderCodeListId::vortex_pressure_transmitter_list, 1},
        {CategoryClass::vortex_temperature_sensor_category, "Temperature Sensor",
            OrderCodeListId::vortex_temperature_sensor_list, 1},
        {CategoryClass::vortex_connection_category, "Connection", OrderCodeListId::vortex_connection_list, 0},
        {CategoryClass::vortex_model_category, "Model", OrderCodeListId::vortex_model_list, 0},
        {CategoryClass::wetted_parts_category, "Wetted Parts", OrderCodeListId::wetted_parts_list, 0},
    };
    // Counts the rows that have a name, for comparison with the size of the named table at the
    // end.
    int named_count = 0;
    for (const Row& row : rows) {
        // Cast to int so the trace prints a number for the enum value.
        SCOPED_TRACE(static_cast<int>(row.category_class));
        // The default is checked for every class, named or not, before the named lookup.
        EXPECT_EQ(default_option_number(row.category_class), row.default_option_number);
        if (!row.name) {
            // A class without a name in the table must be rejected with KorvandeError.
            EXPECT_THROW(named_category(row.category_class), KorvandeError);
            continue;
        }
        ++named_count;
        // The lookup returns a reference into the named table, whose fields must match this row.
        const NamedCategory& named = named_category(row.category_class);
        EXPECT_EQ(named.category_class, row.category_class);
        EXPECT_EQ(named.category_name, *row.name);
        EXPECT_EQ(named.list, *row.list);
    }
    // The named table has exactly as many entries as the 11 named rows above, each of which was
    // found.
    EXPECT_EQ(static_cast<int>(named_categories().size()), named_count);
}

// One expected category: its printed name, its class, its fixed list if any, its literal rows, and
// its selection at creation.
struct ExpectedCategory {
    std::string_view name;
    CategoryClass category_class;
    // Empty for categories whose entries are literals, or, as for the rotor, come from neither a
    // fixed list nor literals.
    std::optional<OrderCodeListId> list;
    // Literal rows in order; a row whose code is own_model_designation is a marker, and only its
    // shape is checked.
    std::vector<OrderCodeEntry> literals;
    // In these tables, first_entry goes with exactly the classes whose default_option_number is 1,
    // and from_fluid appears only for the fluid type category.
    SelectionAtCreation selection;
};

struct ExpectedSequence {
    // Which meter type's sequence this row describes; each id must appear once.
    CategorySequenceId id;
    // The categories in the order the order code lists them, compared by position with the
    // program's sequence.
    std::vector<ExpectedCategory> categories;
};

using Id = OrderCodeListId;
using Class = CategoryClass;
using Selection = SelectionAtCreation;

// The mass meter's model designation is ours: checked on its own below.
constexpr std::string_view own_model_designation = "(own)";

// Built once on first call and returned by const reference, like catalogue().
const std::vector<ExpectedSequence>& expected_sequences()
{
    // Within each sequence the order is significant, because the test compares the program's
    // categories position by position.
    static const std::vector<ExpectedSequence> sequences = {
        {CategorySequenceId::in_line_vortex,
            {
                {"Wetted Parts", Class::wetted_parts_category, Id::wetted_parts_list, {}, Selection::none},
                {"Fluid Type", Class::fluid_type_category, Id::buildup_fluid_type_list, {}, Selection::from_fluid},
                {"Line Size", Class::line_size_category, Id::line_size_list, {}, Selection::none},
                {"Connection Type", Class::two_option_category, std::nullopt, {{"Wafer", "W"}, {"Flange", "F"}},
                    Selection::none},
                {"Connection Rating", Class::connection_rating_category, Id::connection_rating_list, {},
                    Selection::none},
                {"Indicator/Totalizer", Class::two_option_category, std::nullopt,
                    {{"No indicator/totalizer option", "STD"}, {"Local Indicator/Totalizer", "LOC-TOT"}},
                    Selection::none},
                {"Approvals", Class::approvals_category, Id::approvals_list, {}, Selection::none},
                {"Remote Mount Electronics", Class::remote_mount_category, Id::remote_mount_list, {}, Selection::none},
                {"Integral Vac Input", Class::integral_vac_input_category, Id::integral_vac_input_list, {},
                    Selection::none},
                {"Dual Sensor/Transmitter", Class::one_option_category, std::nullopt,
                    {{"Dual Sensor and Transmitter", "DUAL"}}, Selection::none},
                {"Sensor Wires (Internal)", Class::two_option_category, std::nullopt,
                    {{"Teflon, -40 F to 400 F (-40 C to 204 C)", "T"},
                        {"Fiberglass 150 F to 750 F (65 C to 400 C)", "F"}},
                    Selection::none},
            }},
        {CategorySequenceId::insertion_vortex,
            {
                {"Model", Class::vortex_model_category, Id::vortex_model_list, {}, Selection::none},
                {"Connection", Class::vortex_connection_category, Id::vortex_connection_list, {}, Selection::none},
                {"Pressure Transmitter", Class::vortex_pressure_transmitter_category,
                    Id::vortex_pressure_transmitter_list, {}, Selection::first_entry},
                {"Temperature Sensor", Class::vortex_temperature_sensor_category, Id::vortex_temperature_sensor_list,
                    {}, Selection::first_entry},
                {"Local Rate and Total", Class::mandatory_category, std::nullopt,
                    {{"Tallix with local rate and total", "LOC-TOT"}}, Selection::first_entry},
                {"Remote Mount Electronics", Class::remote_mount_category, Id::remote_mount_list, {}, Selection::none},
                {"Approvals", Class::two_option_category, std::nullopt,
                    {{"FM Approval", "FM"}, {"CSA Approval", "CSA"}}, Selection::none},
                {"Integral Vac Input", Class::integral_vac_input_category, Id::integral_vac_input_list, {},
                    Selection::none},
            }},
        {CategorySequenceId::in_line_turbine_gas,
            {
                {"Meter Style", Class::mandatory_category, std::nullopt, {{"Inline Turbine for Gas Service", "TLG"}},
                    Selection::first_entry},
                {"Transducer Size", Class::common_model_category, Id::tlg_transducer_size_list, {}, Selection::none},
                {"Connection", Class::common_model_category, Id::in_line_turbine_connection_list, {}, Selection::none},
                {"Materials", Class::mandatory_category, std::nullopt, {{"Standard", "S"}}, Selection::first_entry},
                {"Temperature Rating", Class::mandatory_category, std::nullopt, {{"400 F (204 C)", "40"}},
                    Selection::first_entry},
                {"Output", Class::common_model_category, Id::tlg_output_list, {}, Selection::none},
            }},
        {CategorySequenceId::in_line_turbine_liquid,
            {
                {"Meter Style", Class::mandatory_category, std::nullopt, {{"Liquid, standard range", "TLS"}},
                    Selection::first_entry},
                {"Transducer Size", Class::common_model_category, Id::tls_transducer_size_list, {}, Selection::none},
                {"Connection", Class::common_model_category, Id::in_line_turbine_connection_list, {}, Selection::none},
                {"Materials", Class::mandatory_category, std::nullopt, {{"Standard", "S"}}, Selection::first_entry},
                {"Temperature Rating", Class::common_model_category, Id::tls_temperature_list, {}, Selection::none},
                {"Preamplifier", Class::common_model_category, Id::tls_output_list, {}, Selection::none},
            }},
        {CategorySequenceId::insertion_turbine,
            {
                {"Model", Class::common_model_category, Id::insertion_turbine_model_list, {}, Selection::none},
                {"Connection", Class::common_model_category, Id::insertion_turbine_connection_list, {},
                    Selection::none},
                {"Rotor", Class::insertion_turbine_rotor_category, std::nullopt, {}, Selection::first_entry},
                {"Bidirectional Rotor", Class::one_option_category, std::nullopt, {{"Bidirectional Rotor", "B"}},
                    Selection::none},
                {"Electronics", Class::common_model_category, Id::insertion_turbine_electronics_list, {},
                    Selection::none},
                {"Remote Mount Electronics", Class::remote_mount_category, Id::remote_mount_list, {}, Selection::none},
                {"FM Approval", Class::one_option_category, std::nullopt, {{"FM Approval", "FM"}}, Selection::none},
                {"Pressure Transmitter", Class::vortex_pressure_transmitter_category,
                    Id::vortex_pressure_transmitter_list, {}, Selection::first_entry},
                {"Temperature Sensor", Class::vortex_temperature_sensor_category, Id::vortex_temperature_sensor_list,
                    {}, Selection::first_entry},
                {"Extended Stem", Class::common_model_category, Id::insertion_turbine_extended_stem_list, {},
                    Selection::none},
                {"Pick-up Coil Wires", Class::common_model_category, Id::pick_up_coil_wires_list, {}, Selection::none},
            }},
        {CategorySequenceId::in_line_magnetic,
            {
                {"Meter Type", Class::mandatory_category, std::nullopt, {{"MFT 2200", "MFT-2200"}},
                    Selection::first_entry},
                {"Nominal Size", Class::common_model_category, Id::mag_size_list, {}, Selection::none},
                {"Liner Material", Class::common_model_category, Id::mag_liner_material_list, {}, Selection::none},
                {"Pressure Stage", Class::common_model_category, Id::mag_pressure_stage_list, {}, Selection::none},
                {"Electrode Material", Class::common_model_category, Id::mag_electrode_material_list, {},
                    Selection::none},
                {"Material", Class::common_model_category, Id::mag_material_list, {}, Selection::none},
                {"Enclosure/Temperature", Class::common_model_category, Id::mag_enclosure_temperature_list, {},
                    Selection::none},
            }},
        {CategorySequenceId::positive_displacement_helix,
            {
                {"Transducer Size", Class::common_model_category, Id::pdh_transducer_list, {}, Selection::none},
                {"Pressure Rating", Class::common_model_category, Id::pdh_pressure_rating_list, {}, Selection::none},
                {"Temperature Rating", Class::common_model_category, Id::pdh_temperature_rating_list, {},
                    Selection::none},
                {"Output Signal", Class::common_model_category, Id::pdh_output_signal_list, {}, Selection::none},
                {"O-Rings", Class::common_model_category, Id::pdh_o_rings_list, {}, Selection::none},
                {"Heating Port", Class::common_model_category, Id::pdh_heating_port_list, {}, Selection::none},
            }},
        {CategorySequenceId::positive_displacement_piston,
            {
                {"Transducer", Class::common_model_category, Id::pdp_transducer_list, {}, Selection::none},
                {"Pressure Rating", Class::common_model_category, Id::pdp_pressure_rating_list, {}, Selection::none},
                {"Temperature Rating", Class::common_model_category, Id::pdp_temperature_rating_list, {},
                    Selection::none},
                {"Output Signal", Class::common_model_category, Id::pdp_output_signal_list, {}, Selection::none},
                {"O-Rings", Class::common_model_category, Id::pdp_o_rings_list, {}, Selection::none},
                {"Bearings and Pistons", Class::common_model_category, Id::pdp_bearings_and_pistons_list, {},
                    Selection::none},
            }},
        {CategorySequenceId::single_tube_mass,
            {
                {"Model Type", Class::mandatory_category, std::nullopt,
                    {{own_model_designation, own_model_designation}}, Selection::first_entry},
                {"Meter Size", Class::common_model_category, Id::mass_meter_size_list, {}, Selection::none},
                {"Pipe Thread", Class::common_model_category, Id::mass_pipe_thread_list, {}, Selection::none},
                {"Flange", Class::common_model_category, Id::mass_flange_list, {}, Selection::none},
                {"Sanitary Clamp", Class::common_model_category, Id::mass_sanitary_clamp_list, {}, Selection::none},
                {"Contact Faces", Class::common_model_category, Id::mass_contact_faces_list, {}, Selection::none},
                {"Wetted Materials", Class::common_model_category, Id::mass_wetted_materials_list, {}, Selection::none},
                {"Heated Sensor", Class::common_model_category, Id::mass_heated_sensor_list, {}, Selection::none},
                {"Configuration", Class::common_model_category, Id::mass_configuration_list, {}, Selection::none},
                {"Ex-approvals", Class::common_model_category, Id::mass_ex_approvals_list, {}, Selection::none},
                {"Flow Calibration", Class::common_model_category, Id::mass_flow_calibration_list, {}, Selection::none},
                {"Certificate / Declaration", Class::common_model_category, Id::mass_certificate_declaration_list, {},
                    Selection::none},
            }},
    };
    return sequences;
}

TEST(CategorySequencesTest, EveryMeterTypeBuildsItsCategoriesInOrderCodeOrder)
{
    // Sequence ids seen so far, used both to catch duplicates and for the final coverage check.
    std::set<CategorySequenceId> seen;
    // Every fixed list that some category uses; the test ends by checking that none is left out.
    std::set<OrderCodeListId> lists_used;
    for (const ExpectedSequence& expected : expected_sequences()) {
        // Cast to int so the trace prints the sequence id as a number.
        SCOPED_TRACE(static_cast<int>(expected.id));
        EXPECT_TRUE(seen.insert(expected.id).second) << "listed twice";
        // The program's definitions for this meter type, in the order they should appear.
        const std::span<const CategoryDefinition> actual = category_sequence(expected.id);
        // Stops before the categories are indexed by position when the lengths differ. The longest
        // sequence here, single_tube_mass, has 12 categories, within the screen limit checked
        // next.
        ASSERT_EQ(actual.size(), expected.categories.size());
        // The order-code screen has 14 rows.
        EXPECT_LE(actual.size(), 14u);
        for (std::size_t i = 0; i < actual.size(); ++i) {
            const CategoryDefinition& category = actual[i];
            const ExpectedCategory& want = expected.categories[i];
            // The trace counts positions from 1, to match how categories are numbered on the order
            // code.
            SCOPED_TRACE("position " + std::to_string(i + 1));
            EXPECT_EQ(category.category_name, want.name);
            EXPECT_EQ(category.category_class, want.category_class);
            // Compares the two optionals: both must be empty, or both must hold the same list id.
            EXPECT_EQ(category.list, want.list);
            EXPECT_EQ(category.selection_at_creation(), want.selection);
            // Records the list for the coverage check made after all sequences.
            if (category.list)
                lists_used.insert(*category.list);

            // The category's literal rows; empty for categories that take their entries from a
            // fixed list.
            const std::span<const OrderCodeEntry> literals = category.literal_entries();
            // ASSERT keeps the loop below from indexing expected literals that do not exist.
            ASSERT_EQ(literals.size(), want.literals.size());
            for (std::size_t k = 0; k < literals.size(); ++k) {
                // For the marker row, the actual code is not compared with any text; it must only
                // be non-empty and equal to its own description.
                if (want.literals[k].code == own_model_designation) {
                    EXPECT_FALSE(literals[k].code.empty());
                    EXPECT_EQ(literals[k].description, literals[k].code);
                    continue;
                }
                // Ordinary literal rows must match the expected description and code exactly.
                EXPECT_EQ(literals[k].description, want.literals[k].description);
                EXPECT_EQ(literals[k].code, want.literals[k].code);
            }
        }
    }
    // Each sequence id the program defines appears once in the expected table.
    EXPECT_EQ(static_cast<int>(seen.size()), category_sequence_id_count);
    // No fixed list is left without a category.
    EXPECT_EQ(static_cast<int>(lists_used.size()), order_code_list_id_count);
    // The id one past the last sequence must be rejected with KorvandeError.
    EXPECT_THROW(category_sequence(static_cast<CategorySequenceId>(category_sequence_id_count)), KorvandeError);
}

}  // namespace
}  // namespace korvande
