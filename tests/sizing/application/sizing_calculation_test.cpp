#include "sizing/application/sizing.h"

#include "foundation/records/customer.h"
#include "foundation/measures/density.h"
#include "foundation/data/gage_option.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/data/view_parent_window.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/properties/properties.h"
#include "sizing/application/triple_flow_rate.h"

#include "foundation/fake_views.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvande {
namespace {

class SizingCalculation : public ::testing::Test {
protected:
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    // Air at one atmosphere gage and 60 degF, 100 actual cubic feet per minute in a 2-inch bore.
    void enter_air_sizing()
    {
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(2.0, "inches");
        user.pressure().set_minimum(14.696);
        user.temperature().set_minimum(60.0);
        user.flow_rate().set_minimum(100.0);
    }

    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
};

// Air at one atmosphere gage and 60 degF in a 2-inch bore, 100 actual cubic feet per minute at
// every corner: worked by hand from the ideal-gas density at 32 degF, 14.696 psia (0.0807223
// lb/ft3) and Sutherland's law.
TEST_F(SizingCalculation, AirInAnActualPipeByHand)
{
    enter_air_sizing();

    sizing.calculate_if_changed();

    const double z = properties::air_compressibility(60.0, 29.392);
    const double density = 0.0807223 * (29.392 / 14.696) / ((60.0 + 459.67) / 491.67) / z;
    const double kelvin = (60.0 - 32.0) / 1.8 + 273.15;
    const double viscosity = 0.001458 * std::pow(kelvin, 1.5) / (kelvin + 110.4);
    const double velocity = 100.0 / 60.0 / (std::numbers::pi / 144.0);
    const double reynolds = velocity * 2.0 * density / (viscosity * 0.008064);

    const TripleDensity& d = user.fluid()->density_triple();
    EXPECT_EQ(d.unit_of_measure(), Density::pounds_per_cubic_foot);
    EXPECT_NEAR(d.nominal_value(), density, 1e-9);
    EXPECT_NEAR(d.minimum_value(), density, 1e-9);
    EXPECT_NEAR(user.fluid()->viscosity().maximum_value(), viscosity, 1e-12);
    EXPECT_NEAR(user.velocity().nominal_value(), velocity, 1e-9);
    EXPECT_NEAR(user.reynolds_number().nominal_value(), reynolds, reynolds * 1e-12);
    EXPECT_NEAR(user.reynolds_number().minimum_value(), reynolds, reynolds * 1e-12);
    EXPECT_NEAR(user.reynolds_number().maximum_value(), reynolds, reynolds * 1e-12);
    EXPECT_FALSE(sizing.results_are_metric());
    EXPECT_EQ(sizing.pressure_unit_name(), "psi");
    EXPECT_TRUE(sizing.nothing_changed_since_calculation());
}

TEST_F(SizingCalculation, MissingFlowValuesAreFilledInTheUsersTripleFirst)
{
    struct Case {
        double given[3];
        double filled[3];
    };
    const Case cases[] = {
        {{0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}},
        {{0.0, 0.0, 100.0}, {100.0, 100.0, 100.0}},
        {{10.0, 0.0, 0.0}, {10.0, 10.0, 10.0}},
        {{0.0, 50.0, 0.0}, {50.0, 50.0, 50.0}},
        {{10.0, 0.0, 30.0}, {10.0, 30.0, 30.0}},
        {{10.0, 20.0, 30.0}, {10.0, 20.0, 30.0}},
    };
    enter_air_sizing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given[2]);
        user.flow_rate().set_minimum(c.given[0]);
        user.flow_rate().set_value(c.given[1]);
        user.flow_rate().set_maximum(c.given[2]);
        sizing.calculate();
        EXPECT_EQ(user.flow_rate().minimum_value(), c.filled[0]);
        EXPECT_EQ(user.flow_rate().nominal_value(), c.filled[1]);
        EXPECT_EQ(user.flow_rate().maximum_value(), c.filled[2]);
        // The calculation copy sizes with the filled values.
        EXPECT_EQ(SizingSpecification::calculated_application().flow_rate().nominal_value(), c.filled[1]);
    }
}

TEST_F(SizingCalculation, CalculatesOnlyAfterAnInputChanged)
{
    enter_air_sizing();
    sizing.calculate_if_changed();
    ASSERT_TRUE(sizing.nothing_changed_since_calculation());

    // A mark left on the calculation copy survives only while no calculation runs.
    CustomerApplication& copy = SizingSpecification::calculated_application();
    const auto calculated_again = [&] {
        copy.reynolds_number().set_value(-1.0);
        sizing.calculate_if_changed();
        return copy.reynolds_number().nominal_value() != -1.0;
    };
    EXPECT_FALSE(calculated_again());

    const struct {
        const char* what;
        void (*change)(CustomerApplication&);
    } edits[] = {
        {"nominal flow", [](CustomerApplication& a) { a.flow_rate().set_value(120.0); }},
        {"gage reference", [](CustomerApplication& a) { a.pressure().set_gage_reference(absolute_reference_text); }},
        {"pipe unit", [](CustomerApplication& a) { a.pipe().set_inside_diameter_unit("mm"); }},
        {"temperature", [](CustomerApplication& a) { a.temperature().set_maximum(70.0); }},
        {"viscosity", [](CustomerApplication& a) { a.fluid()->viscosity().set_value(0.02); }},
        {"fluid type", [](CustomerApplication& a) { a.fluid_factory().fluid_type().select_and_notify(3); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.change(user);
        EXPECT_FALSE(sizing.nothing_changed_since_calculation());
        EXPECT_TRUE(calculated_again());
        EXPECT_FALSE(calculated_again());
    }
}

// Bringing the results up to date for showing them leaves every stored input as it is (no flow,
// viscosity or temperature filled in), with the results calculate gives; only calculate, which
// still follows, completes the inputs.
TEST_F(SizingCalculation, ResultsBroughtUpToDateLeaveTheStoredInputsAsTheyAre)
{
    // completes: an input the calculation completes (a flow or a viscosity it fills in).
    const struct {
        const char* what;
        void (*enter)(CustomerApplication&);
        bool completes = true;
    } cases[] = {
        {"nominal flow only", [](CustomerApplication& a) { a.flow_rate().set_value(100.0); }},
        {"zero flows",
            [](CustomerApplication& a) {
                a.flow_rate().set_minimum(0.0);
                a.flow_rate().set_value(0.0);
                a.flow_rate().set_maximum(0.0);
            }},
        {"liquid with a nominal viscosity only",
            [](CustomerApplication& a) {
                a.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
                a.fluid()->set_specific_gravity(0.8);
                a.fluid()->viscosity().set_value(2.0);
                a.flow_rate().set_minimum(10.0);
                a.flow_rate().set_value(20.0);
                a.flow_rate().set_maximum(30.0);
            }},
        {"ideal gas without a viscosity",
            [](CustomerApplication& a) {
                a.fluid_factory().fluid_type().select_by_text_and_notify("Gas");
                a.fluid()->set_fluid_name("Process Gas");
                a.fluid()->set_specific_gravity(0.97);
                a.flow_rate().set_minimum(10.0);
                a.flow_rate().set_value(20.0);
                a.flow_rate().set_maximum(30.0);
            }},
        {"temperatures in degrees Celsius",
            [](CustomerApplication& a) {
                a.temperature().set_unit_from_abbreviation("C");
                a.temperature().set_minimum(21.3);
                a.temperature().set_value(37.7);
                a.flow_rate().set_minimum(10.0);
                a.flow_rate().set_value(20.0);
                a.flow_rate().set_maximum(30.0);
            },
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SizingSpecification::reset_parts_for_testing();
        CustomerApplication& a = SizingSpecification::customer_application();
        a.fluid_factory().manufacture();
        a.pipe().set_inside_diameter(2.0, "inches");
        a.pressure().set_minimum(14.696);
        a.temperature().set_minimum(60.0);
        c.enter(a);
        const std::unique_ptr<Measure> flow = a.flow_rate().duplicate();
        const std::unique_ptr<Measure> viscosity = a.fluid()->viscosity().duplicate();
        const std::unique_ptr<Measure> temperature = a.temperature().duplicate();

        // A viscosity not entered (air's) is a result.
        const bool viscosity_stored = a.viscosity_is_entered();
        const auto stored_as_read = [&] {
            return a.flow_rate().same_measure(*flow) && a.temperature().same_measure(*temperature)
                && (!viscosity_stored || a.fluid()->viscosity().same_measure(*viscosity));
        };

        sizing.bring_results_up_to_date();
        EXPECT_TRUE(stored_as_read());
        const std::vector<double> shown = {a.velocity().minimum_value(), a.velocity().nominal_value(),
            a.velocity().maximum_value(), a.reynolds_number().minimum_value(), a.reynolds_number().nominal_value(),
            a.reynolds_number().maximum_value(), a.fluid()->density_triple().nominal_value()};
        EXPECT_NE(shown[1], 0.0);
        const int calculations = SizingSpecification::calculation_count();
        sizing.bring_results_up_to_date();
        EXPECT_EQ(SizingSpecification::calculation_count(), calculations);

        // What was left as stored is completed by the next calculate, with the same results.
        // Temperatures in degrees Celsius have nothing to complete: calculate stores them again
        // through the engine's degrees Fahrenheit, in their unit, with the values entered but for
        // the conversions' rounding.
        if (c.completes) {
            EXPECT_FALSE(sizing.nothing_changed_since_calculation());
        }
        sizing.calculate_if_changed();
        EXPECT_TRUE(sizing.nothing_changed_since_calculation());
        if (c.completes) {
            EXPECT_FALSE(stored_as_read());
        } else {
            EXPECT_TRUE(a.flow_rate().same_measure(*flow));
            const auto& entered = dynamic_cast<const TripleMeasure&>(*temperature);
            const TripleTemperature& stored = a.temperature();
            EXPECT_EQ(stored.unit_of_measure(), Temperature::celsius);
            const double values[][2] = {{stored.minimum_value(), entered.minimum_value()},
                {stored.nominal_value(), entered.nominal_value()}, {stored.maximum_value(), entered.maximum_value()}};
            for (const auto& [value, typed] : values)
                EXPECT_NEAR(value, typed, std::fabs(typed) * 1e-12);
        }
        EXPECT_EQ(shown,
            (std::vector<double>{a.velocity().minimum_value(), a.velocity().nominal_value(),
                a.velocity().maximum_value(), a.reynolds_number().minimum_value(), a.reynolds_number().nominal_value(),
                a.reynolds_number().maximum_value(), a.fluid()->density_triple().nominal_value()}));
    }
}

// A complete sizing brought up to date needs no second calculation to complete it.
TEST_F(SizingCalculation, ACompleteSizingBroughtUpToDateIsCalculated)
{
    enter_air_sizing();
    user.flow_rate().set_value(100.0);
    user.flow_rate().set_maximum(100.0);
    sizing.bring_results_up_to_date();
    EXPECT_TRUE(sizing.nothing_changed_since_calculation());
}

// The main window the "Insufficient Data" list opens on; its views log what happens to them.
class FakeMainWindow : public ViewParentWindow {
public:
    std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) override
    {
        return std::make_shared<testing::FakeWindowView>("list", 0, list, log);
    }
    std::vector<std::string> log;
};

TEST_F(SizingCalculation, WithoutAFluidTypeTheInsufficientDataListSaysSo)
{
    FakeMainWindow main_window;
    SeniorBusinessTerminal::shared_common().set_main_window(&main_window);
    NotificationsList& list = SizingSpecification::insufficient_data_list();
    EXPECT_TRUE(list.left_side());

    EXPECT_FALSE(sizing.fluid_is_selected());
    sizing.check_for_insufficient_data();
    ASSERT_EQ(list.count(), 1U);
    EXPECT_EQ(list.messages()[0], "Some fluid type must be selected.");
    EXPECT_EQ(main_window.log, std::vector<std::string>{"list display"});

    user.fluid_factory().fluid_type().select_by_text_and_notify("Water");
    EXPECT_TRUE(sizing.fluid_is_selected());
    sizing.check_for_insufficient_data();
    EXPECT_TRUE(list.is_empty());
    EXPECT_EQ(main_window.log, (std::vector<std::string>{"list display", "list close 6", "list destroyed"}));

    // Option 0 makes the placeholder fluid, which has no type name.
    user.fluid_factory().fluid_type().select_and_notify(0);
    EXPECT_FALSE(sizing.fluid_is_selected());
    SeniorBusinessTerminal::shared_common().set_main_window(nullptr);
}

TEST_F(SizingCalculation, ResetKeepsThePartsInPlace)
{
    Customer* customer = &SizingSpecification::customer();
    CustomerApplication* application = &user;
    CustomerApplication* copy = &SizingSpecification::calculated_application();
    user.fluid_factory().fluid_type().select_by_text_and_notify("Water");
    sizing.reset();
    EXPECT_EQ(&SizingSpecification::customer(), customer);
    EXPECT_EQ(&SizingSpecification::customer_application(), application);
    EXPECT_EQ(&SizingSpecification::calculated_application(), copy);
    EXPECT_EQ(user.fluid()->fluid_type_name(), "Air");
}

// The Reynolds range over the four temperature and pressure corners. Air in standard cubic feet is
// a mass flow: each corner's velocity is moved to that corner's density, so the density cancels and
// Re = m D / (A mu 0.008064) with m = Q times the density at 60 degF and one atmosphere (0.076402
// lb/ft3); the extremes are the smallest flow at the hottest corner (largest viscosity) and the
// largest flow at the coldest. Without the move to the corner's density they would differ.
TEST_F(SizingCalculation, AMassFlowsReynoldsRangeDependsOnTheViscosityAlone)
{
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(2.0, "inches");
    user.pressure().set_minimum(50.0);
    user.pressure().set_value(75.0);
    user.pressure().set_maximum(100.0);
    user.temperature().set_minimum(40.0);
    user.temperature().set_value(60.0);
    user.temperature().set_maximum(100.0);
    user.flow_rate().set_unit_of_measure(FlowRate::standard_cubic_feet);
    user.flow_rate().set_minimum(100.0);
    user.flow_rate().set_value(200.0);
    user.flow_rate().set_maximum(300.0);
    sizing.calculate();

    const auto air_viscosity = [](double degF) {
        const double kelvin = (degF - 32.0) / 1.8 + 273.15;
        return 0.001458 * std::pow(kelvin, 1.5) / (kelvin + 110.4);
    };
    const double area = std::numbers::pi / 144.0;  // square feet
    const auto reynolds = [&](double scfm, double degF) {
        return scfm / 60.0 * 0.076402 * 2.0 / (area * air_viscosity(degF) * 0.008064);
    };
    EXPECT_NEAR(user.reynolds_number().minimum_value(), reynolds(100.0, 100.0), reynolds(100.0, 100.0) * 2e-5);
    EXPECT_NEAR(user.reynolds_number().maximum_value(), reynolds(300.0, 40.0), reynolds(300.0, 40.0) * 2e-5);
}

// A liquid has one density everywhere; its corners take the entered maximum viscosity at the
// minimum temperature and the entered minimum at the maximum temperature.
TEST_F(SizingCalculation, AnOtherLiquidsReynoldsRangeUsesItsEnteredViscosities)
{
    user.fluid_factory().manufacture();
    user.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
    user.fluid()->set_specific_gravity(0.8);
    user.fluid()->viscosity().set_minimum(1.0);
    user.fluid()->viscosity().set_value(2.0);
    user.fluid()->viscosity().set_maximum(4.0);
    user.pipe().set_inside_diameter(2.0, "inches");
    user.pressure().set_minimum(30.0);
    user.temperature().set_minimum(40.0);
    user.temperature().set_maximum(120.0);
    user.flow_rate().set_minimum(10.0);
    user.flow_rate().set_value(20.0);
    user.flow_rate().set_maximum(30.0);
    sizing.calculate();

    const double density = static_cast<double>(0.8f) * 62.3363;
    const auto reynolds = [&](double acfm, double centipoise) {
        return acfm / 60.0 / (std::numbers::pi / 144.0) * 2.0 * density / (centipoise * 0.008064);
    };
    EXPECT_NEAR(user.reynolds_number().minimum_value(), reynolds(10.0, 4.0), reynolds(10.0, 4.0) * 1e-12);
    EXPECT_NEAR(user.reynolds_number().nominal_value(), reynolds(20.0, 2.0), reynolds(20.0, 2.0) * 1e-12);
    EXPECT_NEAR(user.reynolds_number().maximum_value(), reynolds(30.0, 1.0), reynolds(30.0, 1.0) * 1e-12);
}

// Saturated steam takes its temperature unit from the pressure unit: pressures in bar give degrees
// Celsius and metric results. Steam tables: at 1.01325 bar absolute it boils at 100 degC with
// 1.6729 m3/kg; in psi the same steam shows 212 degF and lb/ft3.
TEST_F(SizingCalculation, SaturatedSteamInBarGivesCelsiusAndMetricResults)
{
    const struct {
        int pressure_unit;
        double gage_pressure;
        int temperature_unit;
        double temperature;
        int density_unit;
        double density;
        const char* pressure_drop_unit;
    } cases[] = {
        {Pressure::bars, 0.0, Temperature::celsius, 100.0, Density::kilograms_per_cubic_meter, 1.0 / 1.6729, "bar"},
        {Pressure::psi, 0.0, Temperature::fahrenheit, 212.0, Density::pounds_per_cubic_foot, 1.0 / 26.80, "psi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure_drop_unit);
        sizing.reset();
        user.fluid_factory().fluid_type().select_by_text_and_notify("Saturated Steam");
        user.pipe().set_inside_diameter(4.026, "inches");
        user.pressure().set_unit_of_measure(c.pressure_unit);
        user.pressure().set_minimum(c.gage_pressure);
        user.flow_rate().set_minimum(500.0);
        sizing.calculate();
        EXPECT_EQ(user.temperature().unit_of_measure(), c.temperature_unit);
        EXPECT_NEAR(user.temperature().nominal_value(), c.temperature, 0.01);
        EXPECT_EQ(user.fluid()->density_triple().unit_of_measure(), c.density_unit);
        EXPECT_NEAR(user.fluid()->density_triple().nominal_value(), c.density, c.density * 3e-4);
        EXPECT_EQ(sizing.pressure_unit_name(), c.pressure_drop_unit);
        EXPECT_EQ(user.pressure().unit_of_measure(), c.pressure_unit);
    }
}

// Every result text a screen, the report or the sizing file shows of one application: the measures
// in their display and storage forms, and the specific gravity.
std::vector<std::pair<std::string, std::string>> result_texts(const CustomerApplication& application)
{
    std::vector<std::pair<std::string, std::string>> texts;
    const auto add_triple = [&texts](const std::string& what, const TripleMeasure& triple) {
        texts.emplace_back(what + " minimum", triple.displayed_minimum_text());
        texts.emplace_back(what + " nominal", triple.displayed_value_text());
        texts.emplace_back(what + " maximum", triple.displayed_maximum_text());
        texts.emplace_back(what + " minimum stored", triple.minimum_text());
        texts.emplace_back(what + " nominal stored", triple.value_text());
        texts.emplace_back(what + " maximum stored", triple.maximum_text());
    };
    add_triple("pressure", application.pressure());
    add_triple("temperature", application.temperature());
    add_triple("flow", application.flow_rate());
    add_triple("velocity", application.velocity());
    add_triple("Reynolds number", application.reynolds_number());
    if (const Fluid* fluid = application.fluid()) {
        add_triple("density", fluid->density_triple());
        add_triple("viscosity", fluid->viscosity());
        texts.emplace_back("standard density", fluid->standard_density_measure().displayed_value_text());
        texts.emplace_back("specific gravity", fluid->specific_gravity_text());
    }
    return texts;
}

// The number a result text shows, without its thousands separators; none when it shows no number.
std::optional<double> shown_number(std::string text)
{
    std::erase(text, ',');
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void enter_all_three(TripleMeasure& triple, double v)
{
    triple.set_minimum(v);
    triple.set_value(v);
    triple.set_maximum(v);
}

// As the screen and the sizing file take a specific gravity: only when the fluid accepts the text.
void type_specific_gravity(CustomerApplication& application, const char* text)
{
    if (application.fluid()->is_valid_specific_gravity_text(text))
        application.fluid()->set_specific_gravity_from_text(text);
}

// Whatever a user can type or a file can hold must calculate to the end, and every result is then
// either a number the formulas give for those conditions or empty: values that cannot be computed
// never crash, never show as the start of an empty range, never show as an infinity.
TEST_F(SizingCalculation, NoInputStopsTheCalculationOrShowsANumberThatIsNone)
{
    const struct {
        const char* what;
        void (*enter)(CustomerApplication&);
        // Results of these conditions lie below this magnitude.
        double plausible_magnitude;
    } inputs[] = {
        {"empty diameter", [](CustomerApplication& a) { a.pipe().set_nominal_size_by_text("Actual"); }, 1e12},
        {"zero diameter", [](CustomerApplication& a) { a.pipe().set_inside_diameter(0.0, "inches"); }, 1e12},
        {"huge flow", [](CustomerApplication& a) { enter_all_three(a.flow_rate(), 1e36); }, 1e50},
        {"zero gage pressure", [](CustomerApplication& a) { a.pressure().set_minimum(0.0); }, 1e12},
        {"zero absolute pressure",
            [](CustomerApplication& a) {
                a.pressure().set_gage_reference(absolute_reference_text);
                a.pressure().set_minimum(0.0);
            },
            1e12},
        {"negative pressure",
            [](CustomerApplication& a) {
                a.pressure().set_minimum(-30.0);
                a.pressure().set_maximum(-20.0);
            },
            1e12},
        {"absolute zero and below",
            [](CustomerApplication& a) {
                a.temperature().set_minimum(-459.67);
                a.temperature().set_maximum(-1000.0);
            },
            1e12},
        {"800 degF", [](CustomerApplication& a) { enter_all_three(a.temperature(), 800.0); }, 1e12},
        {"far above the formulas' range", [](CustomerApplication& a) { enter_all_three(a.temperature(), 1.0e6); },
            1e12},
        {"specific gravity 0", [](CustomerApplication& a) { a.fluid()->set_specific_gravity(0.0); }, 1e12},
        {"specific gravity typed as 1e39", [](CustomerApplication& a) { type_specific_gravity(a, "1e39"); }, 1e12},
        {"specific gravity typed as 1e-50", [](CustomerApplication& a) { type_specific_gravity(a, "1e-50"); }, 1e12},
        {"negative flow", [](CustomerApplication& a) { a.flow_rate().set_minimum(-10.0); }, 1e12},
        {"viscosities 0", [](CustomerApplication& a) { a.fluid()->viscosity().set_minimum(0.0); }, 1e12},
    };
    for (int option = 0; option <= 7; ++option) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(std::string(input.what) + ", fluid option " + std::to_string(option));
            sizing.reset();
            user.fluid_factory().fluid_type().select_and_notify(option);
            user.pressure().set_minimum(50.0);
            user.temperature().set_minimum(300.0);
            user.flow_rate().set_minimum(100.0);
            user.pipe().set_inside_diameter(2.0, "inches");
            input.enter(user);
            ASSERT_NO_THROW(sizing.calculate());
            EXPECT_TRUE(sizing.nothing_changed_since_calculation());
            for (const CustomerApplication* application : {&user, &SizingSpecification::calculated_application()}) {
                for (const auto& [what, text] : result_texts(*application)) {
                    if (text.empty())
                        continue;
                    const std::optional<double> number = shown_number(text);
                    ASSERT_TRUE(number.has_value()) << what << ": " << text;
                    EXPECT_LT(std::fabs(*number), input.plausible_magnitude) << what << ": " << text;
                    EXPECT_NE(std::fabs(*number), 3.0e38) << what << ": " << text;
                }
            }
        }
    }
}

TEST_F(SizingCalculation, CelsiusGivesMetricResults)
{
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(2.0, "inches");
    user.temperature().set_unit_of_measure(2);
    user.temperature().set_minimum(15.5555555555555556);
    user.pressure().set_minimum(14.696);
    user.flow_rate().set_minimum(100.0);
    sizing.calculate();
    EXPECT_TRUE(sizing.results_are_metric());
    EXPECT_EQ(sizing.pressure_unit_name(), "bar");
    EXPECT_EQ(user.temperature().unit_of_measure(), 2);
    EXPECT_NEAR(user.temperature().nominal_value(), 15.5555555555555556, 1e-9);
    EXPECT_EQ(user.fluid()->density_triple().unit_of_measure(), Density::kilograms_per_cubic_meter);
    EXPECT_NEAR(user.velocity().nominal_value(), 100.0 / 60.0 / (std::numbers::pi / 144.0) * 0.3048, 1e-6);
}

}  // namespace
}  // namespace korvande
