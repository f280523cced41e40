/*
 * Checks the three water-and-steam fluids against one customer application that the test fixture
 * fills in. Saturated steam replaces the entered temperatures with the saturation temperature of
 * the pressure and takes its temperature unit from the pressure unit. Superheated steam and water
 * take their density and viscosity extremes at opposite corners of the temperature and pressure
 * range. Water allows only specific gravity one, and each fluid's duplicate keeps its kind and its
 * application. Each fluid reads the application's conditions when it is called, so a later edit to
 * the conditions changes its answers.
 */
#include "sizing/fluids/steam_fluid.h"
#include "sizing/fluids/water_fluid.h"

#include "foundation/measures/density.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluid_conditions.h"
#include "sizing/shown_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace korvande {
namespace {

using korvande::testing::agrees_with_shown;

// One standard atmosphere in psia, used as every pressure so that the saturation temperature is
// 212 degF.
constexpr double atmosphere = 14.696;

using WaterSteamFluid = korvande::testing::FluidConditions;

TEST_F(WaterSteamFluid, SaturatedSteamAtOneAtmosphereReplacesTheEnteredTemperatures)
{
    // Entered as 20 to 40 degC: relabelled as degF, then overwritten, never converted.
    set_conditions(20.0, 30.0, 40.0, atmosphere, atmosphere, atmosphere);
    // The Celsius label set here must not survive: saturation replaces both the numbers and the
    // unit.
    application.temperature().set_unit_of_measure(Temperature::celsius);
    auto steam = Fluid::create<SaturatedSteamFluid>(&application);
    EXPECT_FALSE(steam->temperature_is_entered());

    // The temperatures are replaced before the density is calculated, so the density is taken at
    // the saturation temperature for all three of minimum, nominal and maximum.
    steam->calculate_saturation_temperatures();
    steam->calculate_density();

    const TripleTemperature& t = application.temperature();
    EXPECT_EQ(t.unit_of_measure(), Temperature::fahrenheit);
    for (double v : {t.minimum_value(), t.nominal_value(), t.maximum_value()})
        EXPECT_TRUE(agrees_with_shown(v, "212.00"));
    const TripleDensity& d = steam->density_triple();
    EXPECT_EQ(d.unit_of_measure(), Density::pounds_per_cubic_foot);
    for (double v : {d.minimum_value(), d.nominal_value(), d.maximum_value()})
        EXPECT_TRUE(agrees_with_shown(v, "0.037315"));
}

TEST_F(WaterSteamFluid, SaturatedSteamTakesItsTemperatureUnitFromThePressureUnit)
{
    // US-customary pressure units map to Fahrenheit and metric ones to Celsius; a failure prints
    // the pressure unit.
    const struct {
        int pressure_unit;
        int temperature_unit;
    } cases[] = {
        {Pressure::psi, Temperature::fahrenheit},
        {Pressure::atmospheres, Temperature::fahrenheit},
        {Pressure::bars, Temperature::celsius},
        {Pressure::kg_per_square_cm, Temperature::celsius},
        {Pressure::kilopascals, Temperature::celsius},
        {Pressure::pascals, Temperature::celsius},
        {Pressure::inches_of_water, Temperature::fahrenheit},
        {Pressure::feet_of_water, Temperature::fahrenheit},
    };
    auto steam = Fluid::create<SaturatedSteamFluid>(&application);
    // The minimum is set once, and every pass of the loop checks that it is still 100 after each
    // relabelling.
    application.temperature().set_minimum(100.0);
    for (const auto& c : cases) {
        application.pressure().set_unit_of_measure(c.pressure_unit);
        steam->set_temperature_unit_from_pressure();
        EXPECT_EQ(application.temperature().unit_of_measure(), c.temperature_unit)
            << "pressure unit " << c.pressure_unit;
        // The user's numbers are relabelled, not converted.
        EXPECT_EQ(application.temperature().minimum_value(), 100.0);
    }
}

// The maximum density comes from the lowest temperature (400) with the highest pressure (100), and
// the minimum viscosity is taken at that same corner.
TEST_F(WaterSteamFluid, SuperheatedSteamPairsLikeWaterAndItsViscosityLikeSteam)
{
    // steam_density(400, 100) = 0.20264 lb/ft3 is the maximum density, and the viscosity there,
    // 0.016206 cP, the minimum viscosity.
    set_conditions(400.0, 450.0, 500.0, 50.0, 75.0, 100.0);
    auto steam = Fluid::create<SuperheatedSteamFluid>(&application);
    steam->calculate_density();
    steam->calculate_viscosity();
    EXPECT_TRUE(agrees_with_shown(steam->density_triple().maximum_value(), "0.20264"));
    EXPECT_LT(steam->density_triple().minimum_value(), steam->density_triple().nominal_value());
    EXPECT_TRUE(agrees_with_shown(steam->viscosity().minimum_value(), "0.016206"));
    EXPECT_LT(steam->viscosity().nominal_value(), steam->viscosity().maximum_value());
    // The Reynolds helpers, given that corner's temperature, pressure and density, return the same
    // values as the triples.
    EXPECT_TRUE(agrees_with_shown(steam->reynolds_density(400.0, 100.0), "0.20264"));
    EXPECT_TRUE(agrees_with_shown(steam->reynolds_viscosity(400.0, 0.20264, 0), "0.016206"));
}

TEST_F(WaterSteamFluid, SuperheatedSteamBelowTheSaturationOfItsMaximumPressure)
{
    // Saturation at 100 psia: 327.8213 degF.
    auto steam = Fluid::create<SuperheatedSteamFluid>(&application);
    // The conditions are set after the fluid is made; the service check reads the application when
    // it is called.
    set_conditions(328.0, 400.0, 500.0, 50.0, 75.0, 100.0);
    // The message is the same either way; only has_service_problem tells whether it applies.
    const std::string message = "Superheated steam: Minimum temperature is below saturation point of maximum pressure.";
    EXPECT_FALSE(steam->has_service_problem());
    EXPECT_EQ(steam->service_problem_message(), message);
    // 327.8 degF is just under the 327.8213 degF saturation at 100 psia, so the problem now
    // applies with no recalculation.
    application.temperature().set_minimum(327.8);
    EXPECT_TRUE(steam->has_service_problem());
    EXPECT_EQ(steam->service_problem_message(), message);
}

TEST_F(WaterSteamFluid, WaterTakesItsExtremesAtTheOppositeCorners)
{
    // Published steam tables at one atmosphere: 40 degF 62.43 lb/ft3, 1.547 cP; 80 degF 62.22
    // lb/ft3, 0.861 cP; worked values at 60 degF: 62.3736 lb/ft3, 1.1224 cP.
    set_conditions(40.0, 60.0, 80.0, atmosphere, atmosphere, atmosphere);
    auto water = Fluid::create<WaterFluid>(&application);
    // Asking for kg/m3 does not change the unit the density triple reports, which stays lb/ft3.
    water->set_density_unit(Density::kilograms_per_cubic_meter);
    water->calculate_density();
    water->calculate_viscosity();

    const TripleDensity& d = water->density_triple();
    EXPECT_EQ(d.unit_of_measure(), Density::pounds_per_cubic_foot);
    // The minimum density is taken at the maximum temperature (80 degF) and the maximum at 40
    // degF; viscosity does the same, falling as the temperature rises.
    EXPECT_NEAR(d.minimum_value(), 62.22, 0.01);
    EXPECT_TRUE(agrees_with_shown(d.nominal_value(), "62.3736"));
    EXPECT_NEAR(d.maximum_value(), 62.43, 0.01);
    EXPECT_NEAR(water->viscosity().minimum_value(), 0.861, 0.005);
    EXPECT_TRUE(agrees_with_shown(water->viscosity().nominal_value(), "1.1224"));
    EXPECT_NEAR(water->viscosity().maximum_value(), 1.547, 0.005);

    EXPECT_TRUE(agrees_with_shown(water->reynolds_density(60.0, atmosphere), "62.3736"));
    EXPECT_TRUE(agrees_with_shown(water->reynolds_viscosity(60.0, 62.3736, 1), "1.1224"));
}

TEST_F(WaterSteamFluid, WaterHasSpecificGravityOneAndNothingElse)
{
    auto water = Fluid::create<WaterFluid>(&application);
    EXPECT_EQ(water->specific_gravity(), 1.0f);
    EXPECT_EQ(water->fluid_type_code(), 3);
    EXPECT_FALSE(water->is_steam());
    // Empty text, zero, values near one and negatives are all rejected; only the text "1" is
    // accepted.
    for (const char* text : {"", "0", "0.6", "1.01", "-1"})
        EXPECT_FALSE(water->is_valid_specific_gravity_text(text)) << '"' << text << '"';
    EXPECT_TRUE(water->is_valid_specific_gravity_text("1"));
}

TEST_F(WaterSteamFluid, DuplicatesKeepTheirKindAndData)
{
    set_conditions(400.0, 450.0, 500.0, 50.0, 75.0, 100.0);
    // One fluid of each kind, all calculated on the same conditions before they are duplicated.
    std::unique_ptr<Fluid> fluids[] = {Fluid::create<SaturatedSteamFluid>(&application),
        Fluid::create<SuperheatedSteamFluid>(&application), Fluid::create<WaterFluid>(&application)};
    for (auto& fluid : fluids) {
        fluid->calculate_density();
        fluid->calculate_viscosity();
        const auto copy = fluid->duplicate();
        EXPECT_TRUE(copy->same_fluid(*fluid));
        EXPECT_EQ(copy->is_steam(), fluid->is_steam());
        EXPECT_EQ(copy->temperature_is_entered(), fluid->temperature_is_entered());
        // The copy points to the same application object.
        EXPECT_EQ(copy->customer_application(), &application);
    }
    EXPECT_TRUE(fluids[0]->is_steam());
    EXPECT_EQ(fluids[0]->fluid_type_code(), 2);
    // same_fluid tells saturated steam from superheated steam.
    EXPECT_FALSE(fluids[0]->same_fluid(*fluids[1]));
}

}  // namespace
}  // namespace korvande
