/*
 * Holds the fixed order-code catalogue as constexpr tables of description and code rows, one table
 * per OrderCodeListId, and gives access to them by id. list_rows binds each id to its table in
 * enum order, and a static_assert checks this, so list_index turns an id straight into an index.
 * order_code_list_rows and order_code_description read the tables directly.
 * FixedOrderCodeList::shared keeps one list object per id, made on first request. A row's position
 * in its table is its selection number, so reordering or inserting rows changes what a stored
 * selection means.
 */
#include "sizing/order_code/order_code_lists.h"

#include <array>
#include <string>

#include "foundation/errors/korvande_error.h"

// The order-code catalogue: every fixed list's descriptions and codes. They
// are stored in sizing files (as positions) and printed on orders, so every
// text stays byte for byte as the catalogue has it, misspellings included
// ("serice", "Firberglass", the unclosed "(sinewave output from coil").

namespace korvande {
namespace {

// A stored selection is a position: 1 is the stainless steel entry, 2 Hastelloy, 3 carbon steel.
constexpr OrderCodeEntry wetted_parts_list_rows[] = {
    {"Stainless Steel (sizes 1-12 inch)", "Ixo-90"},
    {"Hastelloy (sizes 1-8 inch)", "Ixo-91"},
    {"Carbon Steel (Stainless steel wing)(sizes 6-12 inch)", "Ixo-92"},
};

// FluidTypeCategory selects by the texts "Liquid" and "Steam or gas", which match these rows
// character for character; "Steam or gas" is position 1 and "Liquid" is position 2.
constexpr OrderCodeEntry buildup_fluid_type_list_rows[] = {
    {"Steam or gas", "S"},
    {"Liquid", "L"},
};

// Inch sizes fill positions 1-9 and metric sizes fill 10-18, so a rule comparing positions puts
// every metric size after every inch size. Codes are compared whole: "10" finds position 1 and
// never "100" at position 8.
constexpr OrderCodeEntry line_size_list_rows[] = {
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
};

// ANSI classes are positions 1-3 and DIN ratings 4-6. Code "150" here is its own entry, because
// code_position searches within one list only.
constexpr OrderCodeEntry connection_rating_list_rows[] = {
    {"ANSI Class 150", "150"},
    {"ANSI Class 300", "300"},
    {"ANSI Class 600", "600"},
    {"DIN, PN 16", "PN16"},
    {"DIN, PN 40", "PN40"},
    {"DIN, PN 64", "PN64"},
};

constexpr OrderCodeEntry approvals_list_rows[] = {
    {"FM approved", "FM"},
    {"CSA approved", "CSA"},
    {"CENELEC approved", "CEN"},
};

// A single entry: a category over it either holds "RMT" or, with nothing selected, adds an empty
// code to the order code.
constexpr OrderCodeEntry remote_mount_list_rows[] = {
    {"Remote mount electronics", "RMT"},
};

constexpr OrderCodeEntry integral_vac_input_list_rows[] = {
    {"Integral 110 Vac input", "110"},
    {"Integral 220 Vac input", "220"},
};

// Seven rows at positions 1-7 with "Q-Rod-700" at 3, so selection_after("Q-Rod-700") is true for
// positions 4-7.
constexpr OrderCodeEntry vortex_model_list_rows[] = {
    {"Q-Rod-600: Liquid or gas service, 400 F (204 C)", "Q-Rod-600"},
    {"Q-Rod-60S: Steam service, 400 F (204 C)", "Q-Rod-60S"},
    {"Q-Rod-700: Liquid, gas, or steam serice, 500 F (260 C)", "Q-Rod-700"},
    {"Q-Rod-800: Liquid or gas service, 400 F (204 C)", "Q-Rod-800"},
    {"Q-Rod-80S: Steam service, 400 F (204 C)", "Q-Rod-80S"},
    {"Q-Rod-910: Liquid, gas, or steam service, 400 F (204 C)", "Q-Rod-910"},
    {"Q-Rod-960: Liquid, gas, or steam service, 400 F (204 C)", "Q-Rod-960"},
};

// These rows hold the same codes as the insertion turbine connection list, but that list adds
// "2F1500". "VXX" is therefore position 6 here and 7 there, and the same stored position means
// different entries in the two lists.
constexpr OrderCodeEntry vortex_connection_list_rows[] = {
    {"2 inch male NPT", "2NPT"},
    {"2 inch 150# flange", "2F150"},
    {"2 inch 300# flange", "2F300"},
    {"2 inch 600# flange", "2F600"},
    {"2 inch 900# flange", "2F900"},
    {"Thread-o-let, xx = 03-80 inches", "VXX"},
};

// Position 1 is the no-transmitter row "XX", so a category that starts on its first entry begins
// there. Ranges rise over positions 2-8, and position 9 is the special-scaling row.
constexpr OrderCodeEntry vortex_pressure_transmitter_list_rows[] = {
    {"No pressure transmitter", "XX"},
    {"PT for pressure range 0-50 psig (0-3.44 barg)", "50"},
    {"0-100 psig (0-6.89 barg)", "100"},
    {"0-150 psig (0-10.34 barg)", "150"},
    {"0-200 psig (0-13.79 barg)", "200"},
    {"0-250 psig (0-17.24 barg)", "250"},
    {"0-500 psig (0-34.47 barg)", "500"},
    {"0-1000 psig (0-68.95 barg)", "1000"},
    {"Special scaling requests", "PXX"},
};

// Thirteen rows: "XXX" (none) at 1, the two sensors without preamplifier at 2-3, nine preamplifier
// scalings at 4-12, and "TXX" at 13. selection_between("T09", "T24") is true exactly for positions
// 4-12.
constexpr OrderCodeEntry vortex_temperature_sensor_list_rows[] = {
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
};

// Codes "01"-"17" equal their positions, so position 10 holds code "10", and each description
// begins with its code.
constexpr OrderCodeEntry tlg_transducer_size_list_rows[] = {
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
};

// Rows 1-2 name models 01-12 and rows 3-5 name models 13-17. No field links them to the size list
// above; only position and code are kept.
constexpr OrderCodeEntry tlg_output_list_rows[] = {
    {"Models 01-12 Frequency, 10 Vp-p", "RFP"},
    {"Models 01-12 Analog, 4-20 mA", "RFA"},
    {"Models 13-17 No preamp (sinewave output from coil)", "MPC"},
    {"Models 13-17 Frequency, 10 Vp-p", "PA1"},
    {"Models 13-17 Analog, 4-20 mA", "PAQ"},
};

// Codes rise with position here ("03" to "20"), so comparing positions and comparing codes give
// the same order.
constexpr OrderCodeEntry tls_transducer_size_list_rows[] = {
    {"3/8 inch bore size fits 1 inch line", "03"},
    {"1/2 inch bore size fits 1 inch line", "04"},
    {"3/4 inch bore size fits 1 inch line", "06"},
    {"7/8 inch bore size fits 1 inch line", "07"},
    {"1 inch line size", "10"},
    {"1-1/2 inch line size", "15"},
    {"2 inch line size", "20"},
};

constexpr OrderCodeEntry tls_temperature_list_rows[] = {
    {"225 F (107 C) (all models)", "22"},
    {"400 F (204 C) (models 07-20)", "40"},
    {"800 F (427 C) (models 07-20)", "80"},
};

// "MPC", "PA1" and "PAQ" also occur in other lists. Each list resolves them to its own positions:
// here 1, 2 and 3, and in the tlg output list 3, 4 and 5.
constexpr OrderCodeEntry tls_output_list_rows[] = {
    {"No preamp (sinewave output from coil", "MPC"},
    {"10 Vp-p frequency output", "PA1"},
    {"4-20 mA current output", "PAQ"},
};

constexpr OrderCodeEntry in_line_turbine_connection_list_rows[] = {
    {"Male NPT", "MPT"},
    {"Female NPT", "FPT"},
    {"ANSI 150# flange", "15F"},
    {"ANSI 300# flange", "30F"},
    {"ANSI 600# flange", "60F"},
};

constexpr OrderCodeEntry insertion_turbine_model_list_rows[] = {
    {"RQS-600, Liquid or gas service, 400 F (204 C)", "RQS-600"},
    {"RQS-60S, Steam service, 400 F (204 C)", "RQS-60S"},
    {"RQS-700, Liquid, gas, or steam service, 600 F (316 C)", "RQS-700"},
    {"RQS-800, Liquid or gas service, 400 F (204 C)", "RQS-800"},
    {"RQS-80S, Steam service, 400 F (204 C)", "RQS-80S"},
    {"RQS-910, Liquid, gas, or steam service, 400 F (204 C)", "RQS-910"},
    {"RQS-960, Liquid, gas, or steam service, 750 F (400 C)", "RQS-960"},
};

// "2F1500" at position 6 pushes "VXX" to position 7.
constexpr OrderCodeEntry insertion_turbine_connection_list_rows[] = {
    {"2 inch, male NPT", "2NPT"},
    {"2 inch, 150# flange", "2F150"},
    {"2 inch, 300# flange", "2F300"},
    {"2 inch, 600# flange", "2F600"},
    {"2 inch, 900# flange", "2F900"},
    {"2 inch, 1500# flange", "2F1500"},
    {"Thread-o-let, xx = 03-80 inches", "VXX"},
};

// "LOC-TOT" at position 5 is also a code in pdp_output_signal_list_rows, at position 2 there; each
// list finds its own.
constexpr OrderCodeEntry insertion_turbine_electronics_list_rows[] = {
    {"10 V p-p frequency output", "PA1"},
    {"Bidirectional, 10 V p-p frequency output (relay)", "PA2"},
    {"4 to 20 mA current output", "PAQ"},
    {"Bidirectional, two 4 to 20 mA current outputs", "P2Q2"},
    {"Tallix with local rate and total", "LOC-TOT"},
};

constexpr OrderCodeEntry insertion_turbine_extended_stem_list_rows[] = {
    {"None (standard length)", "XX"},
    {"1 inch extension", "E1"},
    {"2 inch extension (gas/steam applications only)", "E2"},
};

constexpr OrderCodeEntry pick_up_coil_wires_list_rows[] = {
    {"Teflon, -200 to 400 F (-129 to 204 C)", "T"},
    {"Fiberglass, 150 to 600 F (65 to 316 C)", "F"},
};

// Codes do not rise with size, so rules must compare positions. "18 inch" has code "30" at
// position 15, and "20 inch" has code "20" at position 16, so selection_after("30") is true for
// "20 inch" even though "20" sorts below "30".
constexpr OrderCodeEntry mag_size_list_rows[] = {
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
};

// Codes "1"-"6" equal positions 1-6 here. In the electrode list below they do not: code "4" is
// position 3, and the letter codes "A", "B" and "D" are positions 8-10.
constexpr OrderCodeEntry mag_liner_material_list_rows[] = {
    {"Neoprene, standard", "1"},
    {"EPDM", "2"},
    {"PTFE", "3"},
    {"Polyurethane", "4"},
    {"Natural rubber", "5"},
    {"Ebonite", "6"},
};

constexpr OrderCodeEntry mag_pressure_stage_list_rows[] = {
    {"ANSI class 150", "F"},
    {"ANSI class 300", "G"},
    {"AWWA C-207, class D (DN 700-1200)", "O"},
};

constexpr OrderCodeEntry mag_electrode_material_list_rows[] = {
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
};

constexpr OrderCodeEntry mag_material_list_rows[] = {
    {"Carbon steel flanges and body (gray coating)", "1"},
    {"Stainless steel AISI 304 flanges and carbon steel body (gray coating)", "2"},
    {"Stainless steel AISI 316 flanges and enclosure (polished)", "3"},
};

constexpr OrderCodeEntry mag_enclosure_temperature_list_rows[] = {
    {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F", "1000"},
    {"NEMA 6 (10 ft w.g. for 72h) 250 F < Tmax <= 355 F", "2100"},
    {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 14 to 80 inch EEx e ia IIC T4-T6", "4000"},
    {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 1/2 to 12 inch EEx ia ib IIB T4-T6", "4100"},
    {"NEMA 6 (10 ft w.g. for 72h) Tmax <= 250 F, 1/2 to 12 inch Compact EEx de", "5000"},
};

constexpr OrderCodeEntry pdh_transducer_list_rows[] = {
    {"PDH-15: 1-1/2 inch (38.1 mm)", "PDH-15"},
    {"PDH-25: 2-1/2 inch (63.5 mm)", "PDH-25"},
    {"PDH-40: 4 inch (101.6 mm)", "PDH-40"},
    {"PDH-60: 6 inch (152.4 mm)", "PDH-60"},
    {"PDH-100: 10 inch (254.0 mm)", "PDH-100"},
    {"PDH-120: 12 inch (304.8 mm)", "PDH-120"},
};

constexpr OrderCodeEntry pdh_pressure_rating_list_rows[] = {
    {"750 psig (52 barg)", "750"},
    {"3500 psig (241 barg)", "3500"},
};

constexpr OrderCodeEntry pdh_temperature_rating_list_rows[] = {
    {"450 F (232 C)", "450"},
    {"800 F (427 C)", "800"},
};

// Codes are matched whole, so "MPC" finds position 1 only and never "MPC-PA1" or "MPC-PAQ".
constexpr OrderCodeEntry pdh_output_signal_list_rows[] = {
    {"Sinusoidal pulse output", "MPC"},
    {"10 V p-p square wave pulse output", "MPC-PA1"},
    {"4-20 mA current output", "MPC-PAQ"},
};

constexpr OrderCodeEntry pdh_o_rings_list_rows[] = {
    {"Viton (450 F max.)", "V"},
    {"Teflon (450 F max.)", "T"},
    {"Fluoraz (550 F max.)", "F"},
    {"Metal (800 F max.)", "M"},
};

constexpr OrderCodeEntry pdh_heating_port_list_rows[] = {
    {"No heating port", "STD"},
    {"Heating port (max heating fluid pressure: 750 psig)", "HB"},
};

constexpr OrderCodeEntry pdp_transducer_list_rows[] = {
    {"PDP-1: 1/8 inch (3.2 mm)", "PDP-1"},
    {"PDP-3: 3/8 inch (9.5 mm)", "PDP-3"},
    {"PDP-4: 1/2 inch (12.7 mm)", "PDP-4"},
};

constexpr OrderCodeEntry pdp_pressure_rating_list_rows[] = {
    {"1000 psig (69 barg)", "1000"},
    {"2000 psig (138 barg)", "2000"},
};

constexpr OrderCodeEntry pdp_temperature_rating_list_rows[] = {
    {"175 F (80 C)", "175"},
    {"500 F (260 C)", "500"},
};

constexpr OrderCodeEntry pdp_output_signal_list_rows[] = {
    {"No indicator/totalizer", "STD"},
    {"Local indicator and local totalizer", "LOC-TOT"},
};

// Codes "V", "T" and "F" sit at positions 1-3, as in the pdh O-ring list, which also has "M" at 4.
constexpr OrderCodeEntry pdp_o_rings_list_rows[] = {
    {"Viton [450 F (232 C) max.]", "V"},
    {"Teflon [450 F (232 C) max.]", "T"},
    {"Fluoraz [500 F (260 C) max.]", "F"},
};

constexpr OrderCodeEntry pdp_bearings_and_pistons_list_rows[] = {
    {"Stainless steel", "STD"},
    {"Titanium coated", "TIT"},
};

constexpr OrderCodeEntry mass_meter_size_list_rows[] = {
    {"1/16 inch, DI 1.5", "DI-1.5"},
    {"1/8 inch, DI 3", "DI-3"},
    {"1/4 inch, DI 6", "DI-6"},
    {"1/2 inch, DI 15", "DI-15"},
    {"1 inch, DI 25", "DI-25"},
    {"1-1/2 inch, DI 40", "DI-40"},
};

constexpr OrderCodeEntry mass_pipe_thread_list_rows[] = {
    {"G 1/4 inch ISO 228-1, PN 100", "14x1"},
    {"1/4 inch NPT. ANSI/ASME B 1.20.1", "14x2"},
};

// Class 150 flanges are positions 1-5 and class 300/600 flanges 6-10, each group rising in size.
// selection_between over a group's first and last codes therefore picks out that group alone.
constexpr OrderCodeEntry mass_flange_list_rows[] = {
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
};

constexpr OrderCodeEntry mass_sanitary_clamp_list_rows[] = {
    {"1 inch Tri-Clamp ISO 2852", "51x3"},
    {"1-1/2 inch Tri-Clamp ISO 2852", "5146"},
    {"2 inch Tri-Clamp ISO 2852", "5158"},
};

constexpr OrderCodeEntry mass_contact_faces_list_rows[] = {
    {"Pipe thread / sanitary clamp", "A"},
    {"Flange ANSI B 16.5 raised face", "B"},
    {"Flange ANSI B 16.5 small groove", "C"},
};

constexpr OrderCodeEntry mass_wetted_materials_list_rows[] = {
    {"316L Stainless steel", "0"},
    {"Hastelloy C-22", "1"},
};

constexpr OrderCodeEntry mass_heated_sensor_list_rows[] = {
    {"No heating connection", "0"},
    {"Flange heating connection: ANSI B 16.5 CLASS 150", "2"},
};

constexpr OrderCodeEntry mass_configuration_list_rows[] = {
    {"Standard", "0"},
    {"Density", "1"},
    {"Brix", "2"},
    {"Fraction flow (specified by customer)", "Z"},
};

constexpr OrderCodeEntry mass_ex_approvals_list_rows[] = {
    {"None", "0"},
    {"CENELEC / ASEV", "1"},
    {"CENELEC, EEx de [ia/ib] IIC T3-T6", "D"},
};

constexpr OrderCodeEntry mass_flow_calibration_list_rows[] = {
    {"6-point standard calibration certificate", "A"},
    {"Others", "B"},
};

// Each description begins with its own code letter, and rows B-D refer to the row before them, so
// the row order carries meaning beyond the stored position.
constexpr OrderCodeEntry mass_certificate_declaration_list_rows[] = {
    {"A: None", "A"},
    {"B: Declaration covering pressure testing and helium leak test", "B"},
    {"C: Same as B + Material certificate", "C"},
    {"D: Same as C + welding certificate ISO 1106, IIW 4", "D"},
};

// Binds an id to its table. The span views a namespace-scope constexpr array, so it stays valid
// for the whole run.
struct ListRows {
    OrderCodeListId id;
    std::span<const OrderCodeEntry> rows;
};

// One row per OrderCodeListId, in enum order. list_index uses the enum value itself as the index,
// with no search, so a new list needs its row at the same place as its enum value.
constexpr ListRows list_rows[] = {
    {OrderCodeListId::wetted_parts_list, wetted_parts_list_rows},
    {OrderCodeListId::buildup_fluid_type_list, buildup_fluid_type_list_rows},
    {OrderCodeListId::line_size_list, line_size_list_rows},
    {OrderCodeListId::connection_rating_list, connection_rating_list_rows},
    {OrderCodeListId::approvals_list, approvals_list_rows},
    {OrderCodeListId::remote_mount_list, remote_mount_list_rows},
    {OrderCodeListId::integral_vac_input_list, integral_vac_input_list_rows},
    {OrderCodeListId::vortex_model_list, vortex_model_list_rows},
    {OrderCodeListId::vortex_connection_list, vortex_connection_list_rows},
    {OrderCodeListId::vortex_pressure_transmitter_list, vortex_pressure_transmitter_list_rows},
    {OrderCodeListId::vortex_temperature_sensor_list, vortex_temperature_sensor_list_rows},
    {OrderCodeListId::tlg_transducer_size_list, tlg_transducer_size_list_rows},
    {OrderCodeListId::tlg_output_list, tlg_output_list_rows},
    {OrderCodeListId::tls_transducer_size_list, tls_transducer_size_list_rows},
    {OrderCodeListId::tls_temperature_list, tls_temperature_list_rows},
    {OrderCodeListId::tls_output_list, tls_output_list_rows},
    {OrderCodeListId::in_line_turbine_connection_list, in_line_turbine_connection_list_rows},
    {OrderCodeListId::insertion_turbine_model_list, insertion_turbine_model_list_rows},
    {OrderCodeListId::insertion_turbine_connection_list, insertion_turbine_connection_list_rows},
    {OrderCodeListId::insertion_turbine_electronics_list, insertion_turbine_electronics_list_rows},
    {OrderCodeListId::insertion_turbine_extended_stem_list, insertion_turbine_extended_stem_list_rows},
    {OrderCodeListId::pick_up_coil_wires_list, pick_up_coil_wires_list_rows},
    {OrderCodeListId::mag_size_list, mag_size_list_rows},
    {OrderCodeListId::mag_liner_material_list, mag_liner_material_list_rows},
    {OrderCodeListId::mag_pressure_stage_list, mag_pressure_stage_list_rows},
    {OrderCodeListId::mag_electrode_material_list, mag_electrode_material_list_rows},
    {OrderCodeListId::mag_material_list, mag_material_list_rows},
    {OrderCodeListId::mag_enclosure_temperature_list, mag_enclosure_temperature_list_rows},
    {OrderCodeListId::pdh_transducer_list, pdh_transducer_list_rows},
    {OrderCodeListId::pdh_pressure_rating_list, pdh_pressure_rating_list_rows},
    {OrderCodeListId::pdh_temperature_rating_list, pdh_temperature_rating_list_rows},
    {OrderCodeListId::pdh_output_signal_list, pdh_output_signal_list_rows},
    {OrderCodeListId::pdh_o_rings_list, pdh_o_rings_list_rows},
    {OrderCodeListId::pdh_heating_port_list, pdh_heating_port_list_rows},
    {OrderCodeListId::pdp_transducer_list, pdp_transducer_list_rows},
    {OrderCodeListId::pdp_pressure_rating_list, pdp_pressure_rating_list_rows},
    {OrderCodeListId::pdp_temperature_rating_list, pdp_temperature_rating_list_rows},
    {OrderCodeListId::pdp_output_signal_list, pdp_output_signal_list_rows},
    {OrderCodeListId::pdp_o_rings_list, pdp_o_rings_list_rows},
    {OrderCodeListId::pdp_bearings_and_pistons_list, pdp_bearings_and_pistons_list_rows},
    {OrderCodeListId::mass_meter_size_list, mass_meter_size_list_rows},
    {OrderCodeListId::mass_pipe_thread_list, mass_pipe_thread_list_rows},
    {OrderCodeListId::mass_flange_list, mass_flange_list_rows},
    {OrderCodeListId::mass_sanitary_clamp_list, mass_sanitary_clamp_list_rows},
    {OrderCodeListId::mass_contact_faces_list, mass_contact_faces_list_rows},
    {OrderCodeListId::mass_wetted_materials_list, mass_wetted_materials_list_rows},
    {OrderCodeListId::mass_heated_sensor_list, mass_heated_sensor_list_rows},
    {OrderCodeListId::mass_configuration_list, mass_configuration_list_rows},
    {OrderCodeListId::mass_ex_approvals_list, mass_ex_approvals_list_rows},
    {OrderCodeListId::mass_flow_calibration_list, mass_flow_calibration_list_rows},
    {OrderCodeListId::mass_certificate_declaration_list, mass_certificate_declaration_list_rows},
};

// Per its message, rows_follow_ids checks at compile time that the table and the enum line up. A
// missing or reordered row fails the build instead of mapping an id to another list's rows.
static_assert(rows_follow_ids(std::span<const ListRows>(list_rows), order_code_list_id_count),
    "list_rows must hold every list once, in the order of OrderCodeListId");

// The enum value is the index. The bound check catches an integer cast to the enum beyond the 51
// tables: any value of 51 or more throws.
std::size_t list_index(OrderCodeListId id)
{
    const auto index = static_cast<std::size_t>(id);
    if (index >= std::size(list_rows))
        throw KorvandeError("order-code list " + std::to_string(index) + " does not exist");
    return index;
}

}  // namespace

// The span views the constexpr rows themselves; no row is copied.
std::span<const OrderCodeEntry> order_code_list_rows(OrderCodeListId id) { return list_rows[list_index(id)].rows; }

// Linear search in table order; the first row with the exact code wins. Example: (line_size_list,
// "DN50") returns "50 mm". A code the list lacks throws instead of giving an empty description.
std::string_view order_code_description(OrderCodeListId id, std::string_view code)
{
    for (const OrderCodeEntry& entry : order_code_list_rows(id)) {
        if (entry.code == code)
            return entry.description;
    }
    throw KorvandeError(
        "order-code list " + std::to_string(static_cast<int>(id)) + " has no code \"" + std::string(code) + "\"");
}

// One slot per id in a function-local static array. A slot is filled by make_new on its first
// request and is never reset here, so every caller for an id gets the same object and a returned
// reference stays valid.
const FixedOrderCodeList& FixedOrderCodeList::shared(OrderCodeListId id)
{
    static std::array<std::unique_ptr<FixedOrderCodeList>, order_code_list_id_count> lists;
    // list_index throws for a bad id before any slot is touched.
    auto& list = lists[list_index(id)];
    if (!list)
        list = make_new(id);
    return *list;
}

}  // namespace korvande
