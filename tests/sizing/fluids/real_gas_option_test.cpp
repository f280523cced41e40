/*
 * Tests RealGasList, a shared table of 36 named rows, and RealGasOption, which selects one row by
 * its text and tells its owner after the selection changes. RecordingFluid, as the owner, records
 * the option's selected text on each call, so the tests see how often the owner is told and what
 * it reads then. Rows are numbered from 1, with 0 meaning no gas, and reading a row's values with
 * nothing selected throws. In these tests, a duplicate is read-only and does not tell the owner,
 * and copy_selection carries a copy's choice back to the original as a change of the original's
 * own.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "sizing/fluids/real_gas_option.h"

namespace korvande {
namespace {

// The gas names in list order, as the catalogue prints them.
const std::array<std::string, 36> catalogue_names
    = {"Ideal Gas", "Acetylene", "Ammonia", "Argon", "Benzene", "Beta-Butylene", "Carbon Dioxide", "Carbon Disulphide",
        "Carbon Monoxide", "Carbon Tetrachloride", "Chlorine", "Chloroform", "Ethane", "Ethyl Alcohol",
        "Ethyl Chloride", "Ethylene", "Helium", "Hydrogen", "Hydrogen Chloride", "Hydrogen Sulphide", "Krypton",
        "Methane", "Methyl Alcohol", "Methyl Chloride", "Neon", "Nitric Oxide", "Nitrogen", "Nitrous Oxide", "n-Octane",
        "Oxygen", "n-Pentane", "Propane", "n-Propyl Alcohol", "Propylene", "Sulphur Dioxide", "Xenon"};

// Stands in for the other-gas fluid: records the option's selection each
// time it is told of a change.
class RecordingFluid final : public RealGasOptionOwner {
public:
    // Reads the text at call time, so each entry shows the selection after the change. The option
    // pointer must be set before the first selection.
    void real_gas_selection_changed() override { told.push_back(option->selected_option_text()); }

    const RealGasOption* option = nullptr;
    std::vector<std::string> told;
};

struct GasFixture : ::testing::Test {
    // The option takes the fluid by reference when it is built, so the fluid is declared first and
    // is made before it.
    GasFixture() { fluid.option = &option; }

    RecordingFluid fluid;
    RealGasOption option{fluid};
};

TEST(RealGasList, HoldsEveryGasNameInCatalogueOrder)
{
    const RealGasList& list = RealGasList::shared();
    // Option numbers run from 1, so name n is at index n - 1.
    ASSERT_EQ(list.option_list_count(), 36);
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(list.option_text(n), catalogue_names[n - 1]) << "option " << n;
}

struct GasRowCase {
    const char* name;
    // Brace order follows the accessors checked below: point 1 temperature, point 1 viscosity,
    // point 2 temperature, point 2 viscosity, gravity, critical temperature, critical pressure.
    RealGasEntry expected;
};

// Whole rows: the first and last gas, the odd rows kept as published, and a
// row with every sign.
const GasRowCase gas_rows[] = {
    {"Ideal Gas", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {"Acetylene", {0.0f, 93.5f, 1134.0f, 520.6f, 0.899f, 35.5f, 61.6f}},
    {"Carbon Monoxide", {-191.5f, 56.1f, 276.9f, 271.4f, 0.97f, -140.0f, 34.5f}},
    {"Ethyl Chloride", {0.0f, 93.7f, 1.0f, 93.8f, 2.23f, 187.2f, 52.0f}},
    {"Helium", {-257.4f, 27.0f, 817.0f, 471.3f, 0.138f, -267.9f, 2.26f}},
    {"Krypton", {0.0f, 232.7f, 15.0f, 246.0f, 2.89f, -63.8f, 54.3f}},
    {"Methane", {-181.6f, 34.8f, 499.0f, 226.4f, 0.55f, -82.1f, 45.8f}},
    {"n-Propyl Alcohol", {99.9f, 93.0f, 273.0f, 143.4f, 2.07f, 263.6f, 51.0f}},
    {"Xenon", {0.0f, 210.1f, 277.0f, 395.4f, 4.53f, 16.6f, 58.0f}},
};

TEST_F(GasFixture, AccessorsReadTheSelectedRowAsSinglePrecision)
{
    static_assert(std::is_same_v<decltype(option.specific_gravity()), float>);
    for (const GasRowCase& row : gas_rows) {
        SCOPED_TRACE(row.name);
        option.select_by_text(row.name);
        EXPECT_EQ(option.point_1_temperature(), row.expected.point_1_temperature);
        EXPECT_EQ(option.point_1_viscosity(), row.expected.point_1_viscosity);
        EXPECT_EQ(option.point_2_temperature(), row.expected.point_2_temperature);
        EXPECT_EQ(option.point_2_viscosity(), row.expected.point_2_viscosity);
        EXPECT_EQ(option.specific_gravity(), row.expected.specific_gravity);
        EXPECT_EQ(option.critical_temperature(), row.expected.critical_temperature);
        EXPECT_EQ(option.critical_pressure(), row.expected.critical_pressure);
    }
    option.select_by_text("Helium");
    // A value read back as single precision is 0.138f, which, widened, is not the double 0.138.
    EXPECT_NE(static_cast<double>(option.specific_gravity()), 0.138);
}

TEST_F(GasFixture, NewOptionHasNoGasAndTellsTheFluidNothing)
{
    EXPECT_EQ(option.selected_option_number(), 0);
    EXPECT_FALSE(option.is_ideal_gas());
    EXPECT_FALSE(option.is_real_gas());
    EXPECT_TRUE(fluid.told.empty());
    // With no row selected, reading a value throws.
    EXPECT_THROW(option.specific_gravity(), KorvandeError);
    EXPECT_THROW(option.critical_pressure(), KorvandeError);
}

TEST_F(GasFixture, EverySelectionChangeTellsTheFluidAfterTheChange)
{
    option.select_by_text("Methane");
    EXPECT_TRUE(option.is_real_gas());
    EXPECT_FALSE(option.is_ideal_gas());
    // Repeating the current selection tells the owner nothing.
    option.select_by_text("Methane");  // unchanged: nothing to tell
    option.select_by_text("Ideal Gas");
    EXPECT_TRUE(option.is_ideal_gas());
    EXPECT_FALSE(option.is_real_gas());
    // Text matching is case-sensitive: an unknown text clears the selection, and the owner is told
    // with empty text.
    option.select_by_text("methane");  // no such gas: nothing selected
    EXPECT_FALSE(option.is_ideal_gas());
    EXPECT_FALSE(option.is_real_gas());
    EXPECT_EQ(fluid.told, (std::vector<std::string>{"Methane", "Ideal Gas", ""}));
}

TEST(RealGasOption, InterleavedReadsOfTwoOptionsGetTheirOwnGas)
{
    RecordingFluid first_fluid;
    RecordingFluid second_fluid;
    RealGasOption argon(first_fluid);
    RealGasOption neon(second_fluid);
    first_fluid.option = &argon;
    second_fluid.option = &neon;
    argon.select_by_text("Argon");
    neon.select_by_text("Neon");
    // Both options read the one shared list, yet each returns its own row.
    EXPECT_EQ(argon.specific_gravity(), 1.38f);
    EXPECT_EQ(neon.specific_gravity(), 0.7f);
    EXPECT_EQ(argon.point_1_viscosity(), 198.7f);
    EXPECT_EQ(neon.point_1_viscosity(), 297.3f);
}

TEST_F(GasFixture, DuplicateCopiesTheSelectionReadOnlyWithoutTellingTheFluid)
{
    option.select_by_text("Ideal Gas");
    // Cleared so that only calls made after duplicating are counted.
    fluid.told.clear();

    const auto copy = option.duplicate();
    EXPECT_TRUE(copy->is_read_only());
    EXPECT_FALSE(option.is_read_only());
    EXPECT_TRUE(copy->is_ideal_gas());
    EXPECT_TRUE(fluid.told.empty());

    // Selections on the copy stay on the copy and are not the fluid's.
    copy->select_by_text("Xenon");
    EXPECT_EQ(copy->specific_gravity(), 4.53f);
    EXPECT_TRUE(option.is_ideal_gas());
    EXPECT_TRUE(fluid.told.empty());

    // The owner takes a copy's selection back as a change of its own.
    option.copy_selection(*copy);
    EXPECT_EQ(fluid.told, (std::vector<std::string>{"Xenon"}));
}

TEST(RealGasOption, DuplicateOfAnOptionWithNoGasHasNone)
{
    RecordingFluid fluid;
    RealGasOption option(fluid);
    fluid.option = &option;
    const auto copy = option.duplicate();
    // A copy of an option with no gas also selects row 0 and is read-only.
    EXPECT_EQ(copy->selected_option_number(), 0);
    EXPECT_TRUE(copy->is_read_only());
}

TEST(RealGasList, RowOutsideTheTableIsAProgramError)
{
    const RealGasList& list = RealGasList::shared();
    // Row 36 is Xenon, the last row, and row 0 and row 37 throw, so valid rows run from 1 to 36.
    EXPECT_EQ(list.entry(36).critical_temperature, 16.6f);
    EXPECT_THROW(list.entry(0), KorvandeError);
    EXPECT_THROW(list.entry(37), KorvandeError);
}

}  // namespace
}  // namespace korvande
