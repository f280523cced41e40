/*
 * Tests flow-rate conversions that need a CustomerApplication: conversions between mass, volume
 * and length through the fluid's densities and the pipe's cross section. TestFluid and give_fluid
 * install a fluid with chosen densities, and give_twelve_square_inch_pipe fixes the area. FlowRate
 * or TripleFlowRate objects are then bound to the application and converted, and each expected
 * value is worked by hand from the constants quoted beside it. The last tests follow how a bound
 * flow rate reacts when the fluid's kind changes, through the notifications its unit dispatcher
 * sends to listeners.
 */
#include "sizing/application/customer_application.h"
#include "sizing/application/flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"

#include "foundation/measures/density.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/public_measure_unit_dispatcher.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/triple_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace korvande {
namespace {

using F = FlowRate;

// A fluid whose densities the test sets directly.
template <int type_code, bool steam>
class TestFluid : public Fluid {
public:
    using Fluid::Fluid;
    // The template arguments choose the kind: code 2 for the gas and steam aliases, 3 for the
    // liquid, and steam as a separate flag.
    int fluid_type_code() const override { return type_code; }
    bool is_steam() const override { return steam; }
    // The Reynolds density and viscosity are constants, whatever the arguments.
    double reynolds_density(double, double) const override { return 0.0; }
    double reynolds_viscosity(double, double, int) const override { return 1.0; }
    // duplicate_as<TestFluid> makes the duplicate the same test kind with the same settings.
    std::unique_ptr<Fluid> duplicate() const override { return duplicate_as<TestFluid>(); }
    using Fluid::set_freezing_density;
    using Fluid::set_room_density;
};

using TestGas = TestFluid<2, false>;
using TestLiquid = TestFluid<3, false>;
using TestSteam = TestFluid<2, true>;

// Installs a gas of these densities in the application's own unit.
template <class Kind = TestGas>
Kind& give_fluid(CustomerApplication& application, double minimum, double nominal, double maximum,
    int unit = Density::pounds_per_cubic_foot)
{
    // The fluid is created bound to the application before the application takes it over.
    auto fluid = Fluid::create<Kind>(&application);
    auto density = new_triple<TripleDensity>();
    density->set_unit_of_measure(unit);
    density->set_value(nominal);
    density->set_maximum(maximum);
    density->set_minimum(minimum);
    fluid->set_density(*density);
    // The reference is taken before the move, because fluid is empty after std::move.
    Kind& kept = *fluid;
    application.set_fluid(std::move(fluid));
    return kept;
}

// A pipe of exactly 12 square inches.
void give_twelve_square_inch_pipe(CustomerApplication& application)
{
    // The area is pi d squared over 4. With d = 2 sqrt(12 / pi) that is pi x 4 x 12 / pi / 4 = 12
    // square inches.
    application.pipe().set_inside_diameter(2 * std::sqrt(12 / std::numbers::pi), "inches");
}

std::unique_ptr<TripleFlowRate> bound_triple(
    CustomerApplication& application, int unit, int time_unit, double minimum, double nominal, double maximum)
{
    auto t = new_triple<TripleFlowRate>();
    // The triple is bound first. Conversion is off on a new triple, so the unit and time-unit
    // calls only label the values that follow.
    t->set_customer_application(application);
    t->set_unit_of_measure(unit);
    t->set_denominator_unit(time_unit);
    t->set_value(nominal);
    t->set_maximum(maximum);
    t->set_minimum(minimum);
    return t;
}

void convert(TripleFlowRate& t, int unit)
{
    // Conversion is on for this one unit change only, so later unit settings label the values
    // again.
    t.enable_conversion();
    t.set_unit_of_measure(unit);
    t.disable_conversion();
}

// Worked by hand: pounds to grams (x 1000 / 2.2046223), divided by the density in grams per
// cubic centimetre (lb/ft3 x 16018.483628507833 / 1000000), divided by 28316.846593193615
// cubic centimetres per cubic foot.
TEST(FlowRateInAnApplication, MassRangeBecomesTheWidestVolumeRange)
{
    CustomerApplication application;
    give_fluid(application, 50.0, 55.0, 60.0);
    auto t = bound_triple(application, F::pounds, F::hour, 1000.0, 2000.0, 3000.0);
    convert(*t, F::actual_cubic_feet);
    EXPECT_DOUBLE_EQ(t->minimum_value(), 16.66664802495546);  // 1000 / 60, with the density at its maximum
    EXPECT_DOUBLE_EQ(t->nominal_value(), 36.36359569081191);  // 2000 / 55
    EXPECT_DOUBLE_EQ(t->maximum_value(), 59.99993288983966);  // 3000 / 50, with the density at its minimum
    // The displayed text is rounded to three decimals: 16.66664802 shows as 16.667.
    EXPECT_EQ(t->displayed_minimum_text(), "16.667");
    EXPECT_EQ(t->unit_text(), "act cu-ft / hr");
    // After the conversion the density switch rests at nominal_density again.
    EXPECT_EQ(t->secret_density_switch(), TripleFlowRate::nominal_density);

    // And back: each value with the same density it went out with.
    convert(*t, F::pounds);
    // The round trip recovers 1000, 2000 and 3000. So the minimum went back through the maximum
    // density and the maximum through the minimum density.
    EXPECT_DOUBLE_EQ(t->minimum_value(), 1000.0);
    EXPECT_DOUBLE_EQ(t->nominal_value(), 2000.0);
    EXPECT_DOUBLE_EQ(t->maximum_value(), 3000.0);
}

TEST(FlowRateInAnApplication, ActualVolumeToMassThroughTheNominalDensity)
{
    CustomerApplication application;
    give_fluid(application, 2.0, 1.0, 3.0, Density::grams_per_cubic_centimeter);
    auto flow = new_measure<FlowRate>();
    flow->set_customer_application(application);
    flow->set_value(1.0);
    // 28316.846593193615 g / 453.59243621912015 g per pound.
    EXPECT_EQ(flow->converted_value(1.0, F::pounds), 62.42795146503367);
    flow->set_unit_of_measure(F::pounds);
    // In reverse, 62.43 pounds gives back exactly 1 actual cubic foot.
    EXPECT_EQ(flow->converted_value(62.42795146503367, F::actual_cubic_feet), 1.0);
}

TEST(FlowRateInAnApplication, ConversionsAcrossKindsLeaveTheSizingUnmodified)
{
    CustomerApplication application;
    give_fluid(application, 2.0, 1.0, 3.0, Density::grams_per_cubic_centimeter);
    auto flow = new_measure<FlowRate>();
    flow->set_customer_application(application);
    flow->set_value(1.0);
    // The flag is cleared first, so the check sees only what converted_value does.
    SizingModifiedFlag::clear();
    EXPECT_EQ(flow->converted_value(1.0, F::pounds), 62.42795146503367);
    // conversion_density reports the density last used, the nominal 1.0.
    EXPECT_EQ(flow->conversion_density(), 1.0);
    EXPECT_FALSE(SizingModifiedFlag::is_raised());
}

TEST(FlowRateInAnApplication, StandardAndNormalVolumesThroughTheReferenceDensities)
{
    CustomerApplication application;
    auto& gas = give_fluid(application, 0.05, 0.06, 0.07);
    gas.set_room_density(0.0763);
    gas.set_freezing_density(0.0807);
    auto flow = new_measure<FlowRate>();
    flow->set_customer_application(application);

    flow->set_unit_of_measure(F::standard_cubic_feet);
    // Standard cubic feet go through the room density of 0.0763 lb/ft3, not the fluid's own 0.06.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::pounds), 0.0763);
    flow->set_unit_of_measure(F::pounds);
    // 1 / 0.0763 = 13.106 standard cubic feet per pound.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::standard_cubic_feet), 13.10615989515072);

    // 0.0807 lb/ft3 x 453.59243621912015 g/lb x 35.31466672 ft3/m3, in kilograms.
    flow->set_unit_of_measure(F::normal_cubic_meters);
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::kilograms), 1.2926901829415403);
    flow->set_unit_of_measure(F::kilograms);
    // The reverse gives one normal cubic metre again.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.2926901829415403, F::normal_cubic_meters), 1.0);

    // The meter types' quantities: room density in pounds per cubic foot, per second.
    flow->set_unit_of_measure(F::standard_cubic_feet);
    flow->set_denominator_unit(F::second);
    // Per second no time factor remains, so the quantity is the room density alone.
    EXPECT_DOUBLE_EQ(flow->unit_quantity().value(), 0.0763);
    EXPECT_EQ(flow->unit_quantity().units_text(), "pound / cubic foot");
    flow->set_unit_of_measure(F::normal_cubic_meters);
    // Normal cubic metres bring in the freezing density times the cubic feet in a cubic metre.
    EXPECT_DOUBLE_EQ(flow->unit_quantity().value(), 35.31466672 * 0.0807);
}

TEST(FlowRateInAnApplication, LengthsThroughThePipeCrossSection)
{
    CustomerApplication application;
    give_fluid(application, 1.0, 1.0, 1.0, Density::grams_per_cubic_centimeter);
    give_twelve_square_inch_pipe(application);
    auto flow = new_measure<FlowRate>();
    flow->set_customer_application(application);

    // A foot of a 12 square-inch pipe holds 144 cubic inches, 1/12 cubic foot.
    flow->set_unit_of_measure(F::feet);
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::actual_cubic_feet), 1.0 / 12);
    flow->set_unit_of_measure(F::inches);
    // An inch of pipe holds 12 cubic inches, 1/144 of a cubic foot.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::actual_cubic_feet), 1.0 / 144);
    flow->set_unit_of_measure(F::actual_cubic_feet);
    // One cubic foot fills 12 feet of pipe.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::feet), 12.0);

    // A metre of a 4-inch (101.6 mm) pipe: 4 pi square inches of 6.4516 square centimetres each,
    // times 100 centimetres, in litres.
    application.pipe().set_inside_diameter(101.6, "millimeters");
    flow->set_unit_of_measure(F::meters);
    // 4 pi x 6.4516 = 81.07 square centimetres; times 100 cm that is 8107.3 cubic centimetres, or
    // 8.107 litres.
    EXPECT_NEAR(flow->converted_value(1.0, F::liters), 8.107319665559963, 1e-12);
    flow->set_unit_of_measure(F::liters);
    EXPECT_NEAR(flow->converted_value(8.107319665559963, F::meters), 1.0, 1e-14);
}

TEST(FlowRateInAnApplication, MassFlowBecomesAVelocity)
{
    CustomerApplication application;
    give_fluid(application, 1.0, 1.0, 1.0, Density::grams_per_cubic_centimeter);
    give_twelve_square_inch_pipe(application);
    // 3600 pounds per hour is one pound per second in each of the three values.
    auto flow = bound_triple(application, F::pounds, F::hour, 3600.0, 3600.0, 3600.0);

    // As the calculation builds the velocity: a bound copy converted to feet per second.
    auto velocity = new_triple<TripleFlowRate>();
    velocity->set_customer_application(application);
    // Binding before copy_from lets the conversion below reach the fluid and the pipe.
    velocity->copy_from(*flow);
    velocity->enable_conversion();
    // Unit first, then time unit, both while conversion is on: pounds per hour to feet per hour,
    // then to feet per second.
    velocity->set_unit_of_measure(F::feet);
    velocity->set_denominator_unit(F::second);
    velocity->disable_conversion();
    // 453.59243621912015 cm3 per pound over 144 x 16.38706400069075 cm3 per foot of pipe.
    EXPECT_DOUBLE_EQ(velocity->nominal_value(), 0.19222158854149304);
    EXPECT_DOUBLE_EQ(velocity->minimum_value(), 0.19222158854149304);
    EXPECT_EQ(velocity->unit_text(), "feet / sec");
    // The source triple keeps its own value.
    EXPECT_EQ(flow->nominal_value(), 3600.0);
}

TEST(FlowRateInAnApplication, ApplicationWithoutFluidCannotConvertAcrossKinds)
{
    CustomerApplication application;
    auto flow = new_measure<FlowRate>();
    flow->set_customer_application(application);
    flow->set_unit_of_measure(F::pounds);
    // Bound but without a fluid, mass to volume has no density to use, so it throws KorvandeError.
    EXPECT_THROW(flow->converted_value(1.0, F::actual_cubic_feet), KorvandeError);
    EXPECT_FALSE(flow->fluid_is_liquid_or_steam());
    // Within the mass family no fluid is needed.
    EXPECT_DOUBLE_EQ(flow->converted_value(1.0, F::kilograms), 0.45359243621912015);
}

// Listens to the unit's data item as a screen's unit drop-down does.
class UnitListProbe : public Notifiable, public UnitListBridge {
public:
    // Holds a reference to the caller's journal, which must outlive the probe.
    explicit UnitListProbe(std::vector<std::string>& journal)
        : journal_(journal)
    {
    }
    // Logged when the flow rate asks listeners to empty their unit lists.
    void clear_unit_list() override { journal_.push_back("clear"); }
    // Logged on each notification from the dispatcher the probe is registered with.
    void on_notification() override { journal_.push_back("refresh"); }

private:
    // A shared record of the calls, in the order they arrive.
    std::vector<std::string>& journal_;
};

TEST(FlowRateInAnApplication, LiquidsAndSteamHaveNoStandardVolumes)
{
    CustomerApplication application;
    give_fluid<TestGas>(application, 1.0, 1.0, 1.0);
    TripleFlowRate& flow = application.flow_rate();
    // Standard cubic feet, a unit available to the gas, is chosen before the fluid becomes a
    // liquid.
    flow.set_unit_from_abbreviation("std cu-ft");
    flow.set_value(250.0);
    std::vector<std::string> journal;
    UnitListProbe probe(journal);
    // With the probe registered on the unit dispatcher, both unit moves and list rebuilds show up
    // in the journal.
    probe.register_with(flow.unit_of_measure_dispatcher());

    give_fluid<TestLiquid>(application, 1.0, 1.0, 1.0);
    // The unit falls back to actual cubic feet, and the 250 is relabelled rather than converted.
    EXPECT_EQ(flow.unit_abbreviation_text(), "act cu-ft");
    EXPECT_EQ(flow.nominal_value(), 250.0);
    EXPECT_FALSE(flow.has_unit_abbreviation("std cu-ft"));
    EXPECT_FALSE(flow.has_unit_abbreviation("nor cu-m"));
    // 17 units less the two excluded ones.
    EXPECT_EQ(flow.unit_list_count(), 15);
    // The unit moved (refresh), then the lists are emptied and refilled.
    EXPECT_EQ(journal, (std::vector<std::string>{"refresh", "clear", "refresh"}));

    // Steam is no different; a liquid after a liquid changes nothing.
    journal.clear();
    give_fluid<TestSteam>(application, 1.0, 1.0, 1.0);
    give_fluid<TestLiquid>(application, 1.0, 1.0, 1.0);
    // Steam excludes the same units as a liquid, so neither swap rebuilds the list.
    EXPECT_TRUE(journal.empty());

    give_fluid<TestGas>(application, 1.0, 1.0, 1.0);
    EXPECT_TRUE(flow.has_unit_abbreviation("std cu-ft"));
    EXPECT_TRUE(flow.has_unit_abbreviation("nor cu-m"));
    // Making the units available again does not move the unit back to std cu-ft.
    EXPECT_EQ(flow.unit_abbreviation_text(), "act cu-ft");
    // No unit moved this time, so there is no leading refresh.
    EXPECT_EQ(journal, (std::vector<std::string>{"clear", "refresh"}));
}

TEST(FlowRateInAnApplication, BindingRunsNoReaction)
{
    CustomerApplication application;
    give_fluid<TestLiquid>(application, 1.0, 1.0, 1.0);
    auto flow = new_triple<TripleFlowRate>();
    // The unit is set while the triple is unbound, so no fluid restricts it.
    flow->set_unit_of_measure(F::standard_cubic_feet);
    flow->set_customer_application(application);
    // Binding to an application with a liquid does not move the excluded unit.
    EXPECT_EQ(flow->unit_of_measure(), F::standard_cubic_feet);
    flow->fluid_changed();
    // fluid_changed with the same liquid still installed leaves the unit as it is.
    EXPECT_EQ(flow->unit_of_measure(), F::standard_cubic_feet);
    give_fluid<TestGas>(application, 1.0, 1.0, 1.0);
    flow->fluid_changed();
    // Once a gas is installed, standard cubic feet is a valid unit.
    EXPECT_TRUE(flow->is_valid_unit(F::standard_cubic_feet));
}

}  // namespace
}  // namespace korvande
