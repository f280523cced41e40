/*
 * Checks the pressure measure: conversion among its eight units against reference values within
 * tolerances and to the bit against the program's own constants, the unit texts joined with the
 * gage or absolute reference, the metric units, the unit list, the digits shown, and how changing
 * the reference moves the value by one atmosphere in the current unit only while conversion is on.
 * RecordingPressure adds a third hook, "gage", so the order of value, unit and reference hooks can
 * be checked, also through set_from and equality.
 */
#include "foundation/measures/pressure.h"

#include "foundation/measure_test_heirs.h"
#include "foundation/unit_conversion_cases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::UnitAmount;

// A pressure that records its hooks.
class RecordingPressure : public Pressure {
public:
    // Hook tags in the order the hooks ran.
    std::vector<std::string> hooks;

protected:
    void on_value_change() override { hooks.push_back("value"); }
    void on_unit_change() override { hooks.push_back("unit"); }
    // Runs on each accepted reference change, also when the reference was already selected.
    void on_gage_change() override { hooks.push_back("gage"); }
};

// Plain pressure made with value and unit, but with the hooks recorded.
std::unique_ptr<RecordingPressure> recording_pressure(double v, int unit)
{
    return new_measure_with_value<RecordingPressure>(v, unit);
}

// Published values (NIST SP 811): psi 6894.757 Pa, standard atmosphere 101 325 Pa, bar 100 000 Pa,
// kgf/cm2 98 066.5 Pa, inch of water (60 F) 248.84 Pa, foot of water twelve of those.
// The program keeps older constants: 14.696 psi per atmosphere, 14.5038 per bar, 0.145038 per kPa
// (a few parts per million off), and water columns of 0.0360833 and 0.433 psi (about 2 in 10 000
// below the 60 F values).
constexpr double factor_tolerance = 5e-6;
// The water-column constants sit about 2 in 10 000 below the reference values, so those units get
// a wider tolerance.
constexpr double water_tolerance = 5e-4;

TEST(PressureConversion, EveryUnitToEveryOtherMatchesPublishedValues)
{
    // Each list gives one pressure in all eight units with the tolerance allowed for that figure;
    // the psi figure in the second list is exact, so its tolerance is 0.
    testing::expect_every_pair_converts<Pressure>("one standard atmosphere",
        {{Pressure::psi, 14.6959488, factor_tolerance}, {Pressure::atmospheres, 1.0, factor_tolerance},
            {Pressure::bars, 1.01325, factor_tolerance}, {Pressure::kg_per_square_cm, 1.03322745, factor_tolerance},
            {Pressure::kilopascals, 101.325, factor_tolerance}, {Pressure::pascals, 101325.0, factor_tolerance},
            {Pressure::inches_of_water, 407.189359, water_tolerance},
            {Pressure::feet_of_water, 33.9324466, water_tolerance}});
    testing::expect_every_pair_converts<Pressure>("one psi",
        {{Pressure::psi, 1.0, 0.0}, {Pressure::atmospheres, 0.0680459639, factor_tolerance},
            {Pressure::bars, 0.0689475729, factor_tolerance},
            {Pressure::kg_per_square_cm, 0.070306958, factor_tolerance},
            {Pressure::kilopascals, 6.89475729, factor_tolerance}, {Pressure::pascals, 6894.75729, factor_tolerance},
            {Pressure::inches_of_water, 27.7075924, water_tolerance},
            {Pressure::feet_of_water, 2.30896603, water_tolerance}});
}

TEST(PressureConversion, KeepsTheProgramsOwnConstantsToTheLastBit)
{
    using testing::converted;
    // Conversions go through psi with the stored constants, so the results equal those products to
    // the bit: one atmosphere is 14.696 psi, divided by 0.145038 psi per kPa.
    EXPECT_EQ(converted<Pressure>(1.0, Pressure::atmospheres, Pressure::kilopascals), 14.696 / 0.145038);
    EXPECT_EQ(converted<Pressure>(1.0, Pressure::bars, Pressure::psi), 14.5038);
    // 100 kPa is 14.5038 psi, and that divided by 14.5038 psi per bar gives 1 bar.
    EXPECT_EQ(converted<Pressure>(100.0, Pressure::kilopascals, Pressure::bars), 100.0 * 0.145038 / 14.5038);
    EXPECT_EQ(converted<Pressure>(1.0, Pressure::feet_of_water, Pressure::psi), 0.433);
    EXPECT_EQ(converted<Pressure>(1.0, Pressure::psi, Pressure::inches_of_water), 1.0 / 0.0360833);
}

TEST(Pressure, NewPressureIsNullPsiGage)
{
    // psi is the default unit, so even a null pressure has a unit; gage is the default reference.
    auto pressure = new_measure<Pressure>();
    EXPECT_TRUE(pressure->is_null());
    EXPECT_EQ(pressure->unit_of_measure(), Pressure::psi);
    EXPECT_EQ(pressure->gage_option()->selected_option_text(), "gage");
    EXPECT_FALSE(pressure->is_absolute());
    EXPECT_EQ(pressure->unit_text(), "psi gage");
    EXPECT_FALSE(pressure->conversion_enabled());
}

TEST(Pressure, UnitTextsAndTags)
{
    struct Case {
        int unit;
        const char* reference;
        const char* unit_name;
        const char* unit_text;
        const char* units_text;
    };
    const Case cases[] = {
        {Pressure::psi, "gage", "pounds/square-inch", "psi gage", "gage pound / square inch"},
        {Pressure::atmospheres, "abs", "atmospheres", "atm abs", "absolute atmosphere"},
        {Pressure::bars, "gage", "bars", "bar gage", "bar gage"},
        {Pressure::kg_per_square_cm, "abs", "kg/square-cm", "kg/cm-sq abs", "absolute kilogram / square centimeter"},
        {Pressure::kilopascals, "gage", "kiloPascals", "kPa gage", "gage kiloPascal"},
        {Pressure::pascals, "abs", "Pascals", "Pa abs", "absolute Pascal"},
        {Pressure::inches_of_water, "abs", "inches of water", "in. water abs", "absolute inch water"},
        {Pressure::feet_of_water, "gage", "feet of water", "ft. water gage", "foot gage water"},
        {0, "abs", "", "", "absolute"},
    };
    // The reference is part of the unit text and of the quantity's units text; unit 0 keeps an
    // empty name but the quantity still carries "absolute".
    for (const Case& c : cases) {
        auto pressure = new_measure_with_value<Pressure>(2.0, c.unit);
        pressure->set_gage_reference(c.reference);
        EXPECT_EQ(pressure->unit_name_text(), c.unit_name) << c.unit;
        EXPECT_EQ(pressure->unit_text(), c.unit_text) << c.unit;
        EXPECT_EQ(pressure->quantity().units_text(), c.units_text) << c.unit;
    }
}

TEST(Pressure, MetricUnitsAreBarToPascal)
{
    // Unit codes 0 to 8 are checked, 0 included; only bar through pascal count as metric.
    for (int unit = 0; unit <= 8; ++unit) {
        const bool metric = unit >= Pressure::bars && unit <= Pressure::pascals;
        EXPECT_EQ(new_measure_with_value<Pressure>(1.0, unit)->is_metric_unit(), metric) << unit;
    }
}

TEST(Pressure, UnitListHoldsTheEightAbbreviations)
{
    test_heirs::EntryList list;
    auto pressure = new_measure<Pressure>();
    pressure->fill_unit_list(list);
    // psi is the default unit, so the list has no blank entry.
    EXPECT_EQ(list.entries,
        (std::vector<std::string>{"psi", "atm", "bar", "kg/cm-sq", "kPa", "Pa", "in. water", "ft. water"}));
    EXPECT_EQ(pressure->unit_list_count(), 8);
    pressure->set_unit_from_abbreviation("in. water");
    EXPECT_EQ(pressure->unit_of_measure(), Pressure::inches_of_water);
    // Inches of water is the seventh entry.
    EXPECT_EQ(pressure->unit_list_position(), 7);
}

TEST(Pressure, FourSignificantDigits)
{
    // 101325 Pa keeps all its whole digits, while 14.696 psi shows four significant digits as
    // 14.70.
    auto pressure = new_measure_with_value<Pressure>(101325.0, Pressure::pascals);
    EXPECT_EQ(pressure->displayed_value_text(), "101,325.");
    EXPECT_EQ(pressure->value_text(), "101325.");
    pressure->set_value(14.696);
    EXPECT_EQ(pressure->displayed_value_text(), "14.70");
}

TEST(PressureReference, WithConversionOnTheValueMovesByOneAtmosphere)
{
    // Going from gage to absolute in psi adds 14.696; the value hook runs before the gage hook,
    // and the unit hook does not run.
    auto pressure = recording_pressure(0.0, Pressure::psi);
    pressure->enable_conversion();
    pressure->set_gage_reference("abs");
    EXPECT_EQ(pressure->value(), 14.696);
    EXPECT_TRUE(pressure->is_absolute());
    EXPECT_EQ(pressure->hooks, (std::vector<std::string>{"value", "gage"}));

    // The same reference again: nothing moves, but the hook runs.
    pressure->hooks.clear();
    pressure->set_gage_reference("abs");
    EXPECT_EQ(pressure->value(), 14.696);
    EXPECT_EQ(pressure->hooks, (std::vector<std::string>{"gage"}));

    pressure->set_gage_reference("gage");
    EXPECT_EQ(pressure->value(), 0.0);
    EXPECT_FALSE(pressure->is_absolute());
}

TEST(PressureReference, OneAtmosphereIsTakenInTheCurrentUnit)
{
    // 0 kPa gage is one standard atmosphere absolute: 101.325 kPa.
    auto pressure = new_measure_with_value<Pressure>(0.0, Pressure::kilopascals);
    pressure->enable_conversion();
    pressure->set_gage_reference("abs");
    EXPECT_NEAR(pressure->value(), 101.325, 101.325 * factor_tolerance);
    // In kPa the atmosphere comes out as 14.696 / 0.145038, about 101.325.
    EXPECT_EQ(pressure->value(), 14.696 / 0.145038);

    EXPECT_EQ(new_measure_with_value<Pressure>(5.0, Pressure::atmospheres)->one_atmosphere()->value(), 1.0);
    // one_atmosphere gives a new pressure in the current unit, with conversion off; the bar figure
    // goes through two constants, so its tolerance is doubled.
    auto in_bar = new_measure_with_value<Pressure>(5.0, Pressure::bars)->one_atmosphere();
    EXPECT_NEAR(in_bar->value(), 1.01325, 1.01325 * 2 * factor_tolerance);
    EXPECT_EQ(in_bar->unit_of_measure(), Pressure::bars);
    EXPECT_FALSE(in_bar->conversion_enabled());
}

// The number a change of reference moves by is the atmosphere one_atmosphere makes, to the bit,
// in every unit; a pressure without unit has none.
TEST(PressureReference, TheAtmosphereOfEveryUnitIsOneAtmosphereValue)
{
    // Loops over every code from psi to feet of water: the amount moved is the value
    // one_atmosphere yields, to the bit.
    for (int unit = Pressure::psi; unit <= Pressure::feet_of_water; ++unit) {
        const auto pressure = new_measure_with_value<Pressure>(5.0, unit);
        EXPECT_EQ(pressure->one_atmosphere_value(), pressure->one_atmosphere()->value()) << unit;
        EXPECT_EQ(pressure->value_for_reference(5.0, "abs"), 5.0 + pressure->one_atmosphere()->value()) << unit;
    }
    // Made through make_unique and make, so unit 0 can be set afterwards; one_atmosphere_value
    // then throws KorvandeError.
    auto pressure = std::make_unique<Pressure>();
    pressure->make();
    pressure->set_unit_of_measure(0);
    EXPECT_THROW((void)pressure->one_atmosphere_value(), KorvandeError);
}

TEST(PressureReference, WithConversionOffOnlyTheLabelChanges)
{
    auto pressure = recording_pressure(30.0, Pressure::psi);
    // With conversion off only the label changes and only the gage hook runs.
    pressure->set_gage_reference("abs");
    EXPECT_EQ(pressure->value(), 30.0);
    EXPECT_TRUE(pressure->is_absolute());
    EXPECT_EQ(pressure->hooks, (std::vector<std::string>{"gage"}));
    // A new sizing goes back to gage without moving the number.
    pressure->set_gage_reference("gage");
    EXPECT_EQ(pressure->value(), 30.0);
    EXPECT_EQ(pressure->unit_text(), "psi gage");
}

TEST(PressureReference, AnUnknownTextLeavesThePressureAsItWas)
{
    // Case, blanks, the long word and the empty text are all refused: reference, value, text and
    // hooks stay as they were.
    for (const char* text : {"ABS", "", "absolute", "gage "}) {
        auto pressure = recording_pressure(30.0, Pressure::psi);
        pressure->enable_conversion();
        pressure->set_gage_reference("abs");
        pressure->hooks.clear();
        pressure->set_gage_reference(text);
        EXPECT_TRUE(pressure->is_absolute()) << '"' << text << '"';
        EXPECT_EQ(pressure->value(), 30.0 + 14.696) << '"' << text << '"';
        EXPECT_EQ(pressure->unit_text(), "psi abs") << '"' << text << '"';
        EXPECT_TRUE(pressure->hooks.empty()) << '"' << text << '"';
        // A later change of reference still converts.
        pressure->set_gage_reference("gage");
        EXPECT_EQ(pressure->value(), 30.0) << '"' << text << '"';
    }
}

TEST(Pressure, EqualityAndCopyIncludeTheReference)
{
    auto gage = new_measure_with_value<Pressure>(10.0, Pressure::bars);
    auto absolute = new_measure_with_value<Pressure>(10.0, Pressure::bars);
    absolute->set_gage_reference("abs");
    // Two pressures that differ only in reference are not the same measure.
    EXPECT_FALSE(gage->same_measure(*absolute));

    auto copy = recording_pressure(0.0, Pressure::psi);
    copy->set_from(*absolute);
    EXPECT_TRUE(copy->same_measure(*absolute));
    EXPECT_TRUE(copy->is_absolute());
    EXPECT_EQ(copy->unit_of_measure(), Pressure::bars);
    // set_from copies the reference too and runs the value, unit and gage hooks in that order.
    EXPECT_EQ(copy->hooks, (std::vector<std::string>{"value", "unit", "gage"}));

    auto duplicate = absolute->duplicate();
    EXPECT_TRUE(duplicate->same_measure(*absolute));
    // The gage option handed out is a read-only copy: changing it leaves the pressure alone.
    auto option = absolute->gage_option();
    EXPECT_TRUE(option->is_read_only());
    option->select_by_text("gage");
    EXPECT_TRUE(absolute->is_absolute());
}

}  // namespace
}  // namespace korvande
