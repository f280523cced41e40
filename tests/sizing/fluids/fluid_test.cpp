/*
 * Checks the behaviour the fluid kinds share, through a plain liquid, air and natural gas:
 * starting specific gravity and standard density, how the gravity is written and validated, the
 * notifications and change flag raised by setters and by copy_from, density and viscosity
 * completion, duplication and comparison, and the gases' Reynolds viscosity. Every fluid is made
 * by Fluid::create with a null application, so only steps that need no application can run. For
 * air, calculating density or viscosity throws instead.
 */
#include "sizing/fluids/air_fluid.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/natural_gas_fluid.h"

#include "foundation/measures/density.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "foundation/listener_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvande {
namespace {

// A liquid with no rule of its own beyond the base classes'.
class PlainLiquid final : public LiquidFluid {
public:
    using LiquidFluid::LiquidFluid;
    double reynolds_density(double, double) const override { return 0.0; }
    double reynolds_viscosity(double, double, int) const override { return 0.0; }
    // duplicate_as<PlainLiquid> keeps the concrete type, so the duplicate can be compared with
    // same_fluid.
    std::unique_ptr<Fluid> duplicate() const override { return duplicate_as<PlainLiquid>(); }
};

TEST(Fluid, NewFluidsStartAtTheirDefaultSpecificGravityWithTheStandardDensityInGramsPerCc)
{
    auto liquid = Fluid::create<PlainLiquid>(nullptr);
    // The gravity is stored in single precision, so the standard density below is 0.6f widened to
    // double, which is not the double 0.6.
    EXPECT_EQ(liquid->specific_gravity(), 0.6f);
    EXPECT_EQ(liquid->standard_density_measure().unit_of_measure(), Density::grams_per_cubic_centimeter);
    EXPECT_EQ(liquid->standard_density_measure().value(), static_cast<double>(0.6f));
    // A fresh fluid reports a change since calculation, so it asks for a first calculation.
    EXPECT_FALSE(liquid->no_change_since_calculation());

    auto air = Fluid::create<AirFluid>(nullptr);
    EXPECT_EQ(air->specific_gravity(), 1.0f);
    EXPECT_EQ(air->standard_density_measure().value(), 1.0);
}

TEST(Fluid, SpecificGravityTextHasSixSignificantDigitsInTheShortestForm)
{
    const struct {
        double specific_gravity;
        const char* text;
    } cases[] = {{1.0, "1"}, {0.6, "0.6"}, {1.234567, "1.23457"}, {0.00012345678, "0.000123457"}, {1.5e7, "1.5e+07"}};
    auto liquid = Fluid::create<PlainLiquid>(nullptr);
    for (const auto& c : cases) {
        liquid->set_specific_gravity(c.specific_gravity);
        EXPECT_EQ(liquid->specific_gravity_text(), c.text) << c.specific_gravity;
    }
}

// Judged as stored, in single precision: a value that rounds to 0 or that no finite 32-bit number
// holds is refused like 0; one that rounds to 1 is 1 for air.
TEST(Fluid, OnlyAPositiveSpecificGravityIsAcceptedAndAirTakesOnlyOne)
{
    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    auto air = Fluid::create<AirFluid>(nullptr);
    // As floats, 1e-46 rounds to zero and is refused, while 1e-45 rounds to the smallest
    // subnormal, about 1.4e-45, and is kept. 3.4e38 lies under the largest float, about
    // 3.40282e38, and 3.403e38 lies over it. 1.00000001 rounds to exactly 1.0f, so air takes it.
    const struct {
        const char* text;
        bool natural_gas;
        bool air;
    } cases[] = {
        {"", false, false},
        {"0", false, false},
        {"-1", false, false},
        {"0.6", true, false},
        {"1", true, true},
        {"1.0", true, true},
        {"0.8", true, false},
        {"abc", false, false},
        {"1,5", false, false},
        {"1,000", true, false},
        {"1e999", false, false},
        {"1e-50", false, false},
        {"1e-46", false, false},
        {"1e-45", true, false},
        {"1e39", false, false},
        {"3.4e38", true, false},
        {"3.403e38", false, false},
        {"-1e39", false, false},
        {"1.00000001", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gas->is_valid_specific_gravity_text(c.text), c.natural_gas) << '"' << c.text << '"';
        EXPECT_EQ(air->is_valid_specific_gravity_text(c.text), c.air) << '"' << c.text << '"';
        // In this table air accepts only texts that natural gas also accepts, so only the gas is
        // set.
        if (!c.natural_gas)
            continue;
        // What is accepted is stored as judged and written as a number that is accepted again.
        gas->set_specific_gravity_from_text(c.text);
        EXPECT_GT(gas->specific_gravity(), 0.0f) << c.text;
        EXPECT_TRUE(std::isfinite(gas->specific_gravity())) << c.text;
        // A subnormal such as the one stored from 1e-45 must print as a nonzero number, or its own
        // text would be refused.
        EXPECT_TRUE(gas->is_valid_specific_gravity_text(gas->specific_gravity_text())) << c.text;
    }
}

// A value that no finite 32-bit number holds cannot be stored at all: a caller that skipped the
// check gets a program error and the fluid keeps its value.
TEST(Fluid, ASpecificGravityNoSinglePrecisionNumberHoldsIsAProgramError)
{
    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    // NaN and the infinities are refused like the values beyond the float range.
    for (const double x :
        {1e39, -1e39, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(gas->set_specific_gravity(x), KorvandeError) << x;
        // After each throw the initial 0.6f and its text remain, so the refusal comes before
        // anything is stored.
        EXPECT_EQ(gas->specific_gravity(), 0.6f);
        EXPECT_EQ(gas->specific_gravity_text(), "0.6");
    }
}

TEST(Fluid, SettingTheSpecificGravityNotifiesAndAsksForANewCalculation)
{
    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    // Clears the change flag, so the test can see the setter raise it again.
    gas->mark_calculated();
    std::vector<std::string> log;
    // The three listeners write to one log, so the log's order is the order of notification.
    testing::LoggingListener gravity("gravity", log), unit("unit", log), value("value", log);
    gas->specific_gravity_dispatcher().add_notifiable(gravity);
    gas->standard_density_uom_dispatcher().add_notifiable(unit);
    gas->standard_density_value_dispatcher().add_notifiable(value);

    gas->set_specific_gravity_from_text("0.7");

    EXPECT_EQ(gas->specific_gravity(), 0.7f);
    EXPECT_EQ(gas->standard_density_measure().value(), static_cast<double>(0.7f));
    EXPECT_FALSE(gas->no_change_since_calculation());
    // The gravity is announced first, then the standard density's unit and value, which follow
    // from it.
    EXPECT_EQ(log, (std::vector<std::string>{"gravity", "unit", "value"}));
}

TEST(Fluid, ALiquidHasOneDensityFromItsSpecificGravity)
{
    auto liquid = Fluid::create<PlainLiquid>(nullptr);
    liquid->set_specific_gravity(1.0);
    // A liquid calculates its density here without an application, unlike air at the end of this
    // file.
    liquid->calculate_density();
    const TripleDensity& density = liquid->density_triple();
    EXPECT_EQ(density.unit_of_measure(), Density::pounds_per_cubic_foot);
    EXPECT_EQ(density.minimum_value(), 62.3363);
    EXPECT_EQ(density.nominal_value(), 62.3363);
    EXPECT_EQ(density.maximum_value(), 62.3363);
    // A liquid's room density stays zero.
    EXPECT_EQ(liquid->room_density(), 0.0);

    // 62.3363 lb/ft3 is 998.5 kg/m3 by the program's density factor.
    liquid->set_density_unit(Density::kilograms_per_cubic_meter);
    EXPECT_NEAR(liquid->density_triple().nominal_value(), 62.3363 * 16018.483628507833 / 1000.0, 1e-9);
}

TEST(Fluid, MissingZeroAndNegativeViscositiesBecomeOneCentipoise)
{
    auto liquid = Fluid::create<PlainLiquid>(nullptr);
    liquid->viscosity().set_minimum(0.0);
    liquid->viscosity().set_value(2.5);
    liquid->viscosity().set_maximum(-1.0);
    // Zero and negative entries become 1 cP, and the positive nominal 2.5 is kept.
    liquid->calculate_viscosity();
    EXPECT_EQ(liquid->viscosity().minimum_value(), 1.0);
    EXPECT_EQ(liquid->viscosity().nominal_value(), 2.5);
    EXPECT_EQ(liquid->viscosity().maximum_value(), 1.0);

    auto empty = Fluid::create<PlainLiquid>(nullptr);
    // With nothing entered, all three values become 1 cP, and the nominal is then no longer null.
    empty->calculate_viscosity();
    EXPECT_EQ(empty->viscosity().minimum_value(), 1.0);
    EXPECT_EQ(empty->viscosity().nominal_value(), 1.0);
    EXPECT_EQ(empty->viscosity().maximum_value(), 1.0);
    EXPECT_FALSE(empty->viscosity().nominal_is_null());
}

TEST(Fluid, ADuplicateIsEqualAndIndependentButAnotherKindNeverIs)
{
    auto air = Fluid::create<AirFluid>(nullptr);
    air->set_fluid_type_name("Air");
    air->viscosity().set_minimum(0.018);
    auto copy = air->duplicate();
    EXPECT_TRUE(air->same_fluid(*copy));
    EXPECT_TRUE(copy->same_fluid(*air));
    EXPECT_EQ(copy->fluid_name(), "Air");

    // Changing only the copy's maximum makes the two differ, so the copy holds its own viscosity,
    // and same_fluid compares it.
    copy->viscosity().set_maximum(0.02);
    EXPECT_FALSE(air->same_fluid(*copy));

    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    // copy_from across kinds takes the air's gravity of 1, but same_fluid still tells the two
    // kinds apart.
    gas->copy_from(*air);
    EXPECT_EQ(gas->specific_gravity(), 1.0f);
    EXPECT_FALSE(gas->same_fluid(*air));
}

TEST(Fluid, CopyFromNotifiesEveryDataItemInOrder)
{
    auto source = Fluid::create<PlainLiquid>(nullptr);
    auto target = Fluid::create<PlainLiquid>(nullptr);
    // Cleared first, so copy_from's effect on the flag can be seen at the end.
    target->mark_calculated();
    std::vector<std::string> log;
    testing::LoggingListener l1("sg", log), l2("min", log), l3("nom", log), l4("max", log), l5("unit", log),
        l6("std value", log), l7("std unit", log), l8("type name", log), l9("name", log);
    target->specific_gravity_dispatcher().add_notifiable(l1);
    target->minimum_density_dispatcher().add_notifiable(l2);
    target->nominal_density_dispatcher().add_notifiable(l3);
    target->maximum_density_dispatcher().add_notifiable(l4);
    target->density_uom_dispatcher().add_notifiable(l5);
    target->standard_density_value_dispatcher().add_notifiable(l6);
    target->standard_density_uom_dispatcher().add_notifiable(l7);
    target->fluid_type_name_dispatcher().add_notifiable(l8);
    target->fluid_name_dispatcher().add_notifiable(l9);

    target->copy_from(*source);

    EXPECT_EQ(log,
        (std::vector<std::string>{"sg", "min", "nom", "max", "unit", "std value", "std unit", "type name", "name"}));
    EXPECT_FALSE(target->no_change_since_calculation());
}

TEST(Fluid, AirAndNaturalGasViscositiesAtOneTemperature)
{
    auto air = Fluid::create<AirFluid>(nullptr);
    // The expected values carry six significant digits, and 5e-8 is half a unit in the last of
    // them.
    EXPECT_NEAR(air->reynolds_viscosity(60.0, 0.0, 0), 0.0179206, 5e-8);
    EXPECT_NEAR(air->reynolds_viscosity(32.0, 0.0, 1), 0.0171608, 5e-8);

    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    gas->set_specific_gravity(0.6);
    EXPECT_NEAR(gas->reynolds_viscosity(60.0, 0.0, 0), 0.0119542, 5e-8);
}

TEST(Fluid, AHeavyNaturalGasLogsItsReynoldsViscosityAndGoesOnWithOneMillionthCentipoise)
{
    // Reset before, so the count of one is this test's entry alone, and reset again at the end, so
    // later tests start with an empty log.
    ErrorLogEntry::shared_error_log().reset_for_testing();
    auto gas = Fluid::create<NaturalGasFluid>(nullptr);
    gas->set_specific_gravity(1.5);
    // A non-positive result is logged and replaced by exactly 1e-6 rather than thrown.
    EXPECT_EQ(gas->reynolds_viscosity(60.0, 0.0, 1), 0.000001);
    ASSERT_EQ(ErrorLogEntry::shared_error_log().count(), 1u);
    const ErrorLogEntry& entry = ErrorLogEntry::shared_error_log().item(0);
    EXPECT_EQ(entry.class_name(), "NATURAL_GAS_FLUID");
    EXPECT_EQ(entry.routine_name(), "reynolds_viscosity");
    EXPECT_EQ(entry.description(), "The Reynolds viscosity calculation gave zero or negative.");
    ASSERT_EQ(entry.context_count(), 1u);
    EXPECT_EQ(entry.context_list()[0]->description(), "Calculated viscosity");
    ErrorLogEntry::shared_error_log().reset_for_testing();
}

TEST(Fluid, AFluidWithoutApplicationRefusesToCalculateInsteadOfReadingNothing)
{
    auto air = Fluid::create<AirFluid>(nullptr);
    // Air needs an application for these steps, and with a null one each throws KorvandeError.
    EXPECT_THROW(air->calculate_density(), KorvandeError);
    EXPECT_THROW(air->calculate_viscosity(), KorvandeError);
}

}  // namespace
}  // namespace korvande
