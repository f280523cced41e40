/*
 * Keeps the fixed table of real gases and serves it as one shared option list, whose option
 * numbers follow the table's row order with Ideal Gas first. A RealGasOption selects a row for its
 * fluid and reads that row's data through the shared list. Each selection change on an option that
 * belongs to a fluid is passed on to that fluid once initialization is complete. Copies made by
 * duplicate belong to no fluid and pass nothing on.
 */
#include "sizing/fluids/real_gas_option.h"

#include <array>

#include "foundation/errors/table_row.h"

namespace korvande {
namespace {

// Pairs a gas's display name with its data; the names are string literals, so the constexpr array
// can hold views of them.
struct RealGasRow {
    std::string_view name;
    RealGasEntry data;
};

// In list order. Columns: viscosity point 1 (degC, micropoise), viscosity
// point 2 (degC, micropoise), specific gravity (air = 1), critical
// temperature (degC), critical pressure (atm). Some rows are odd and kept as
// the catalogue has them: Ethyl Chloride's points lie 1 degree apart,
// Krypton's 15 degrees, Acetylene's second point is at 1134 degC.
constexpr std::array<RealGasRow, 36> real_gases = {{
    {ideal_gas_text, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"Acetylene", {0.0f, 93.5f, 1134.0f, 520.6f, 0.899f, 35.5f, 61.6f}},
    {"Ammonia", {-78.5f, 67.2f, 300.0f, 198.7f, 0.59f, 132.5f, 112.5f}},
    {"Argon", {0.0f, 198.7f, 827.0f, 563.2f, 1.38f, -122.3f, 48.0f}},
    {"Benzene", {14.2f, 73.2f, 312.8f, 148.4f, 2.69f, 288.9f, 48.6f}},
    {"Beta-Butylene", {18.8f, 74.4f, 200.0f, 119.2f, 1.94f, 146.0f, 39.7f}},
    {"Carbon Dioxide", {-97.8f, 89.6f, 1052.0f, 478.6f, 1.53f, 31.0f, 72.9f}},
    {"Carbon Disulphide", {0.0f, 91.1f, 309.8f, 196.6f, 2.63f, 279.0f, 78.0f}},
    {"Carbon Monoxide", {-191.5f, 56.1f, 276.9f, 271.4f, 0.97f, -140.0f, 34.5f}},
    {"Carbon Tetrachloride", {127.9f, 133.4f, 314.9f, 190.2f, 5.31f, 283.1f, 45.0f}},
    {"Chlorine", {12.7f, 129.7f, 250.0f, 227.6f, 2.45f, 144.0f, 76.1f}},
    {"Chloroform", {0.0f, 93.6f, 307.5f, 194.7f, 4.12f, 263.0f, 54.0f}},
    {"Ethane", {-78.5f, 63.4f, 200.3f, 140.9f, 1.05f, 32.2f, 48.2f}},
    {"Ethyl Alcohol", {100.0f, 108.0f, 308.7f, 167.0f, 1.59f, 243.0f, 63.0f}},
    {"Ethyl Chloride", {0.0f, 93.7f, 1.0f, 93.8f, 2.23f, 187.2f, 52.0f}},
    {"Ethylene", {-75.7f, 69.9f, 250.0f, 166.6f, 0.97f, 9.9f, 50.5f}},
    {"Helium", {-257.4f, 27.0f, 817.0f, 471.3f, 0.138f, -267.9f, 2.26f}},
    {"Hydrogen", {-257.7f, 5.7f, 825.0f, 213.7f, 0.069f, -239.9f, 12.8f}},
    {"Hydrogen Chloride", {12.5f, 138.5f, 100.3f, 182.2f, 1.27f, 51.4f, 82.1f}},
    {"Hydrogen Sulphide", {0.0f, 116.6f, 100.0f, 158.7f, 1.19f, 100.4f, 88.9f}},
    {"Krypton", {0.0f, 232.7f, 15.0f, 246.0f, 2.89f, -63.8f, 54.3f}},
    {"Methane", {-181.6f, 34.8f, 499.0f, 226.4f, 0.55f, -82.1f, 45.8f}},
    {"Methyl Alcohol", {66.8f, 135.0f, 311.5f, 192.1f, 1.11f, 240.0f, 78.5f}},
    {"Methyl Chloride", {-15.3f, 92.0f, 302.0f, 211.0f, 1.74f, 143.8f, 65.9f}},
    {"Neon", {0.0f, 297.3f, 827.0f, 721.0f, 0.7f, -228.7f, 26.9f}},
    {"Nitric Oxide", {0.0f, 178.0f, 200.0f, 268.2f, 1.04f, -93.0f, 64.0f}},
    {"Nitrogen", {-21.5f, 156.3f, 825.0f, 419.2f, 0.97f, -147.0f, 33.5f}},
    {"Nitrous Oxide", {0.0f, 135.0f, 126.9f, 194.3f, 1.53f, 36.5f, 71.7f}},
    {"n-Octane", {100.4f, 67.5f, 202.2f, 84.8f, 3.94f, 296.0f, 24.8f}},
    {"Oxygen", {0.0f, 189.0f, 829.0f, 501.2f, 1.11f, -118.4f, 50.1f}},
    {"n-Pentane", {25.0f, 67.6f, 100.0f, 84.1f, 2.5f, 196.6f, 33.3f}},
    {"Propane", {17.9f, 79.5f, 199.3f, 125.1f, 1.53f, 96.8f, 42.0f}},
    {"n-Propyl Alcohol", {99.9f, 93.0f, 273.0f, 143.4f, 2.07f, 263.6f, 51.0f}},
    {"Propylene", {16.7f, 83.4f, 199.4f, 133.8f, 1.45f, 91.9f, 45.4f}},
    {"Sulphur Dioxide", {-75.0f, 85.8f, 490.0f, 311.5f, 2.21f, 157.8f, 77.7f}},
    {"Xenon", {0.0f, 210.1f, 277.0f, 395.4f, 4.53f, 16.6f, 58.0f}},
}};

}  // namespace

const RealGasList& RealGasList::shared()
{
    // A function-local static, so it is built on the first call, once even if threads race, and
    // kept for the program's life; every real-gas option returns this same list from option_list.
    static const std::unique_ptr<RealGasList> list = OptionList::create<RealGasList>();
    return *list;
}

// Counts the Ideal Gas row too: 36 entries, 35 of them real gases.
int RealGasList::option_list_count() const { return static_cast<int>(real_gases.size()); }

const RealGasEntry& RealGasList::entry(int option_number) const
{
    // The row is found in the same array that fill_options walks, so an option's text and its data
    // come from the same row.
    return table_row(real_gases, option_number, "RealGasList").data;
}

void RealGasList::fill_options()
{
    // Options are put in array order, which is what ties an option number to its table row;
    // reordering the array renumbers every gas.
    for (const RealGasRow& row : real_gases)
        put_option(row.name);
}

RealGasOption::RealGasOption(RealGasOptionOwner& fluid)
    : fluid_(&fluid)
{
    initialize();
}

// Leaves fluid_ null, so selection changes on this option reach no fluid.
RealGasOption::RealGasOption() { initialize(); }

std::unique_ptr<RealGasOption> RealGasOption::duplicate() const
{
    // Built with the private constructor, so the copy has no fluid_ and its own selection changes
    // are never forwarded.
    return make_read_only_copy(std::unique_ptr<RealGasOption>(new RealGasOption()));
}

void RealGasOption::on_selection_change()
{
    // The first call comes from initialize, before the fluid is ready to hear.
    if (initialization_complete() && fluid_ != nullptr)
        fluid_->real_gas_selection_changed();
}

}  // namespace korvande
