#include "sizing/meters/in_line_turbine_constants.h"

#include "foundation/measures/measure.h"
#include "sizing/application/flow_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace korvande {
namespace {

using F = FlowRate;

// Relative agreement far below the five digits the grid shows.
::testing::AssertionResult near(double actual, double expected)
{
    if (std::fabs(actual - expected) <= 1e-9 * std::fabs(expected) + 1e-15)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

Quantity user_unit(int unit, int time_unit)
{
    auto flow = new_measure<FlowRate>();
    flow->set_unit_of_measure(unit);
    flow->set_denominator_unit(time_unit);
    return flow->unit_quantity();
}

Quantity plain(double v) { return Quantity::make(v, 0, 0); }

// An application in the user's flow unit, with velocities in ft/s and the pipe area in square inches.
struct Conditions {
    bool gas;
    bool water;
    double specific_gravity;
    double viscosity;
    double area;
    double minimum_velocity;
    double maximum_velocity;
    double minimum_flow;
    double maximum_flow;
    int unit;
    int time_unit;
    FlowUnitKind kind;
    bool metric_flow;
    bool metric_results;
};

InLineTurbineApplication application(const Conditions& c)
{
    InLineTurbineApplication a;
    a.fluid_is_gas = c.gas;
    a.fluid_is_water = c.water;
    a.specific_gravity = c.specific_gravity;
    a.maximum_viscosity = c.viscosity;
    a.pipe_area = Quantity::make(c.area, uom_tag::square_inch, 0);
    a.minimum_velocity = Quantity::make_from_arrays(
        c.minimum_velocity, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.maximum_velocity = Quantity::make_from_arrays(
        c.maximum_velocity, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.minimum_flow = plain(c.minimum_flow);
    a.maximum_flow = plain(c.maximum_flow);
    a.flow_unit = user_unit(c.unit, c.time_unit);
    a.flow_unit_kind = c.kind;
    a.flow_unit_is_metric = c.metric_flow;
    a.results_are_metric = c.metric_results;
    return a;
}

const InLineTurbineModelRow& model_named(std::string_view designation)
{
    for (const auto& row : in_line_turbine_gas_models)
        if (row.model_designation == designation)
            return row;
    for (const auto& row : in_line_turbine_liquid_models)
        if (row.model_designation == designation)
            return row;
    throw std::invalid_argument("no such model");
}

struct ExpectedRow {
    std::string_view model;
    double minimum;
    double linear;
    double maximum;
    double delta_p;
    bool undersized;
};

struct Case {
    const char* name;
    Conditions conditions;
    std::vector<ExpectedRow> rows;
};

// Worked by hand from the data sheet: a table flow in cubic feet (gallons, liters, cubic meters) per
// minute (hour, second) taken to the user's unit; the gas drop (9.4144 log10 Q + f) x 0.0361, the
// liquid drop Q^1.9327 x 10^f x SG^0.8 x mu^0.25, Q = Vmax x 60 x area / 144 (x 7.48055 gal/ft3),
// in bar by 1 / 14.5038.
const Case cases[] = {
    // Air at 100 actual ft3/min through one square foot: the English gas columns as printed.
    {"gas, actual cubic feet per minute",
        {true, false, 1.0, 0.018, 144.0, 10.0 / 60, 100.0 / 60, 10.0, 100.0, F::actual_cubic_feet, F::minute,
            FlowUnitKind::actual_volume, false, false},
        {{"TLG-01", 0.0015, 0.0015, 0.015, 1.6853646, true}, {"TLG-10", 0.5, 1.0, 10.0, 0.65805968, true},
            {"TLG-14", 2.5, 9.0, 90.0, (18.8288 - 7.2562) * 0.0361, true},
            {"TLG-15", 4.0, 15.0, 150.0, 0.38938543, false}, {"TLG-17", 9.0, 40.0, 400.0, 0.1540387, false}}},
    // 10 ft/s through 50 in2, 353.96 m3/h, results in bar: the metric gas columns as printed.
    {"gas, actual cubic meters per hour, metric results",
        {true, false, 1.0, 0.018, 50.0, 1.0, 10.0, 35.396058241492, 353.96058241492, F::actual_cubic_meters, F::hour,
            FlowUnitKind::actual_volume, true, true},
        {{"TLG-01", 0.0025, 0.0025, 0.025, 0.12367089328756127, true},
            {"TLG-13", 2.55, 8.5, 85.0, 0.0371790387390981, true},
            {"TLG-15", 6.8, 25.5, 255.0, 0.03431643652450607, true},
            {"TLG-16", 8.5, 37.4, 382.0, 0.021968493226887507, false},
            {"TLG-17", 15.29, 68.0, 680.0, 0.01808988003586171, false}}},
    // 50 lb/h at 2 ft/s and 400 lb/h at 20 ft/s in 12.73 in2: 4.71328 (lb/h)/(ft3/min) at the
    // minimum, 3.77062 at the maximum.
    {"gas, pounds per hour",
        {true, false, 1.0, 0.018, 12.73, 2.0, 20.0, 50.0, 400.0, F::pounds, F::hour,
            FlowUnitKind::mass_or_standard_volume, false, false},
        {{"TLG-01", 0.007069913589945012, 0.007069913589945012, 0.056559308719560095, 1.6940810388804404, true},
            {"TLG-13", 7.069913589945012, 23.56637863315004, 188.53102906520033, 0.4396204788804404, true},
            {"TLG-15", 18.853102906520032, 70.69913589945013, 565.5930871956009, 0.3981018688804404, false},
            {"TLG-17", 42.41948153967007, 188.53102906520033, 1508.2482325216026, 0.16275513888044044, false}}},
    // Feet per second of the pipe: a table ft3/min over 60 and the area, 0.0884 ft2.
    {"gas, feet per second",
        {true, false, 1.0, 0.018, 12.73, 2.0, 20.0, 2.0, 20.0, F::feet, F::second, FlowUnitKind::velocity, false,
            false},
        {{"TLG-01", 0.0002827965435978005, 0.0002827965435978005, 0.002827965435978005, 1.6940810388804404, true},
            {"TLG-15", 0.7541241162608012, 2.8279654359780046, 28.279654359780046, 0.3981018688804404, false}}},
    // Water at 10 US gal/min; its property term is 1 whatever its gravity and viscosity.
    {"water, US gallons per minute",
        {false, true, 0.98, 0.3, 144.0, 1.0 / (60 * 7.48055), 10.0 / (60 * 7.48055), 1.0, 10.0, F::us_gallons,
            F::minute, FlowUnitKind::actual_volume, false, false},
        {{"TLS-03", 0.2, 0.3, 3.0, 37.68773174453475, true}, {"TLS-07", 1.5, 3.0, 30.0, 1.8462903509747828, false},
            {"TLS-10", 2.5, 5.0, 50.0, 0.9662733460365995, false},
            {"TLS-20", 18.0, 40.0, 400.0, 0.01694337800447329, false}}},
    // Water at 8 ft/s in a 1" pipe (0.8643 in2), in US gallons per hour: the gal/min columns x 60.
    {"water, US gallons per hour",
        {false, true, 1.0, 1.0, 0.8643, 0.8, 8.0, 129.3087873, 1293.087873, F::us_gallons, F::hour,
            FlowUnitKind::actual_volume, false, false},
        {{"TLS-03", 12.0, 18.0, 180.0, 166.23045320197204, true},
            {"TLS-07", 90.0, 180.0, 1800.0, 8.143490403331912, false},
            {"TLS-10", 150.0, 300.0, 3000.0, 4.261971967892247, false},
            {"TLS-20", 1080.0, 2400.0, 24000.0, 0.0747326855207823, false}}},
    // An oil of SG 0.85 and 3 cP at 6 ft/s in a 2" pipe (3.355 in2), 3.9585 l/s, results in bar: the
    // l/s columns as printed.
    {"other liquid, liters per second, metric results",
        {false, false, 0.85, 3.0, 3.355, 0.6, 6.0, 0.39584591798, 3.9584591798, F::liters, F::second,
            FlowUnitKind::actual_volume, true, true},
        {{"TLS-03", 0.01, 0.02, 0.19, 104.46951592285126, true}, {"TLS-07", 0.09, 0.19, 1.9, 5.117873915225401, true},
            {"TLS-10", 0.16, 0.32, 3.2, 2.6784872433782354, true},
            {"TLS-15", 0.32, 0.9, 11.4, 0.21315208361117366, false},
            {"TLS-20", 1.1, 2.5, 25.2, 0.0469666497900048, false}}},
};

TEST(InLineTurbineConstants, FlowsPressureDropsAndUndersizedModelsOfRealisticApplications)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto constants = InLineTurbineConstants::prepare(application(c.conditions));
        for (const ExpectedRow& row : c.rows) {
            SCOPED_TRACE(row.model);
            const auto& model = model_named(row.model);
            EXPECT_TRUE(near(constants.minimum_flow_in_flow_unit(model), row.minimum));
            EXPECT_TRUE(near(constants.linear_flow_in_flow_unit(model), row.linear));
            EXPECT_TRUE(near(constants.maximum_flow_in_flow_unit(model), row.maximum));
            EXPECT_TRUE(near(constants.maximum_delta_p(model), row.delta_p));
            EXPECT_EQ(constants.is_undersized(model), row.undersized);
            EXPECT_TRUE(constants.is_computable(model));
        }
    }
}

TEST(InLineTurbineConstants, TableFlowsCarryTheirTableUnits)
{
    struct UnitCase {
        bool gas;
        bool metric;
        const char* units;
    };
    const UnitCase unit_cases[] = {
        {true, false, "cubic foot / minute"},
        {true, true, "cubic meter / hour"},
        {false, false, "US gallon / minute"},
        {false, true, "liter / second"},
    };
    for (const UnitCase& u : unit_cases) {
        InLineTurbineConstants constants;
        constants.fluid_is_gas = u.gas;
        constants.metric_table = u.metric;
        const auto& model = in_line_turbine_models(u.gas).front();
        EXPECT_EQ(constants.maximum_flow(model).units_text(), u.units);
        EXPECT_EQ(constants.maximum_flow(model).value(), u.metric ? model.max_metric_flow : model.max_english_flow);
    }
}

TEST(InLineTurbineConstants, AGasDropBelowZeroShowsZero)
{
    // 1 ft3/min: log10 is 0, so the drop is f x 0.0361, negative for the larger models.
    Conditions air = cases[0].conditions;
    air.maximum_velocity = 1.0 / 60;
    air.maximum_flow = 1.0;
    const auto constants = InLineTurbineConstants::prepare(application(air));
    EXPECT_EQ(constants.maximum_delta_p(model_named("TLG-17")), 0.0);
    EXPECT_EQ(constants.maximum_delta_p(model_named("TLG-10")), 0.0);
    EXPECT_TRUE(near(constants.maximum_delta_p(model_named("TLG-09")), 1.4641 * 0.0361));
}

TEST(InLineTurbineConstants, NoMaximumVolumeFlowLeavesNoDropAndNoComputableModel)
{
    // A pipe of area 0 (an actual diameter of 0) and a negative flow: log10 has no value, and a
    // liquid's power of it must not pass for a drop of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conditions empty_pipe = c.conditions;
        empty_pipe.area = 0.0;
        Conditions backwards = c.conditions;
        backwards.minimum_velocity = -c.conditions.minimum_velocity;
        backwards.maximum_velocity = -c.conditions.maximum_velocity;
        backwards.minimum_flow = -c.conditions.minimum_flow;
        backwards.maximum_flow = -c.conditions.maximum_flow;
        for (const Conditions& conditions : {empty_pipe, backwards}) {
            const auto constants = InLineTurbineConstants::prepare(application(conditions));
            for (const auto& model : in_line_turbine_models(conditions.gas)) {
                EXPECT_TRUE(std::isnan(constants.maximum_delta_p(model)));
                EXPECT_FALSE(constants.is_computable(model));
            }
        }
    }
}

}  // namespace
}  // namespace korvande
