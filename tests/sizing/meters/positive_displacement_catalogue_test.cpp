/*
 * Tests the positive-displacement catalogue functions on their own, without a sizing session. A
 * hand-built PositiveDisplacementApplication is turned into constants by
 * positive_displacement_constants. Those constants and one catalogue row go to
 * positive_displacement_flows, which returns minimum, maximum and viscosity limit for comparison
 * with worked values. Other tests check that derating rows join, the model list and limits, values
 * that cannot be computed, and the order-code rules. The rules are checked on the categories of a
 * fresh meter type that has no order.
 */
#include "sizing/meters/positive_displacement_catalogue.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/application/flow_rate.h"
#include "sizing/meters/positive_displacement_meter_type.h"

#include "sizing/meter_type_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {
namespace {

using F = FlowRate;
using Kind = PositiveDisplacementKind;

// One application flow unit as the flow-rate measure gives it to the meter types.
double unit_quantity(int unit, int time_unit)
{
    // The unit is set before the time unit on a new measure, and the resulting unit quantity is
    // what the catalogue scales its flows by.
    auto flow = new_measure<FlowRate>();
    flow->set_unit_of_measure(unit);
    flow->set_denominator_unit(time_unit);
    return flow->unit_quantity().value();
}

// Sizes of schedule 40 pipe: inside diameters 2.067 and 4.026 inches.
const double two_inch_area = std::numbers::pi / 4 * 2.067 * 2.067;
// Areas are in square inches. 4.026 inches gives about 12.73 in2, which is the 0.0884 ft2 used in
// the mass factor below.
const double four_inch_area = std::numbers::pi / 4 * 4.026 * 4.026;

// The flow type follows the unit: feet gives length flow, pounds or kilograms give mass flow, and
// any other unit gives actual volume. The metric flag is passed in rather than derived, so a case
// can pair kg/h with the English catalogue.
PositiveDisplacementApplication application(int unit, int time_unit, bool metric, double maximum_viscosity)
{
    PositiveDisplacementApplication a;
    a.flow_type = unit == F::feet                     ? F::length_flow
        : (unit == F::pounds || unit == F::kilograms) ? F::mass_or_standard_volume_flow
                                                      : F::actual_volume_flow;
    a.flow_unit_is_metric = metric;
    a.unit_quantity = unit_quantity(unit, time_unit);
    a.pipe_cross_section_area = four_inch_area;
    a.maximum_flow = 100;
    a.maximum_velocity = 5;
    a.maximum_viscosity = maximum_viscosity;
    return a;
}

// One catalogue row under one application. `row` indexes the kind's model list, and
// `viscosity_limit` is the expected threshold of the derating row applied, or 0 when none applies.
struct FlowCase {
    const char* what;
    Kind kind;
    PositiveDisplacementApplication application;
    std::size_t row;
    double minimum;
    double maximum;
    double viscosity_limit;
};

// Expected flows worked by hand: the catalogue flow times the unit conversion, and for a derated
// maximum times 10^(a + bL + cL^2 + dL^3) / metric catalogue maximum.
TEST(PositiveDisplacementFlows, CatalogueFlowsInTheApplicationsUnit)
{
    // kg/h at 50 cP, with maximum_flow raised to 20000 for the mass conversion.
    PositiveDisplacementApplication mass = application(F::kilograms, F::hour, true, 50);
    mass.maximum_flow = 20000;  // kg/h through 4-inch pipe at 5 ft/s
    PositiveDisplacementApplication mass_english = mass;
    mass_english.flow_unit_is_metric = false;
    PositiveDisplacementApplication velocity = application(F::feet, F::second, false, 50);
    velocity.pipe_cross_section_area = two_inch_area;

    // Mass: (20000 / 7.48055) / (5 ft/s x 0.0884 ft2) / 60 = 100.809226 per US gal/min.
    const double mass_factor = 100.80922603725791;
    // Row 0 derates from 99 cP, so 98 cP gives its full 50 gal/min with limit 0, and 99 cP derates
    // with limit 99. Row 3 has rows from 100 and 3000 cP: 500 cP reports 100 and 3000 cP reports
    // 3000. The piston cases show that a minute unit is the hour value divided by 60.
    const FlowCase cases[] = {
        {"oil in US gal/min", Kind::helix, application(F::us_gallons, F::minute, false, 50), 0, 0.13, 50.0, 0},
        {"oil in L/min", Kind::helix, application(F::liters, F::minute, true, 50), 0, 0.49, 190.0, 0},
        {"oil in m3/h", Kind::helix, application(F::actual_cubic_meters, F::hour, true, 50), 0, 0.0294, 11.4, 0},
        {"98 cP, just below the row", Kind::helix, application(F::us_gallons, F::minute, false, 98), 0, 0.13, 50.0, 0},
        {"99 cP", Kind::helix, application(F::us_gallons, F::minute, false, 99), 0, 0.13, 50.0 * 0.9996515073168988,
            99},
        {"1000 cP", Kind::helix, application(F::us_gallons, F::minute, false, 1000), 0, 0.13, 11.089117962450915, 99},
        {"6 inch, 99 cP", Kind::helix, application(F::us_gallons, F::minute, false, 99), 3, 4.0, 1350.0, 0},
        {"6 inch, 100 cP", Kind::helix, application(F::us_gallons, F::minute, false, 100), 3, 4.0,
            1350.0 * 0.997009048576407, 100},
        {"6 inch, 500 cP", Kind::helix, application(F::us_gallons, F::minute, false, 500), 3, 4.0, 600.4698728145688,
            100},
        {"6 inch, 3000 cP", Kind::helix, application(F::us_gallons, F::minute, false, 3000), 3, 4.0,
            1350.0 * 0.09594090073427708, 3000},
        {"piston in US gal/h", Kind::piston, application(F::us_gallons, F::hour, false, 10), 0, 0.016, 23.8, 0},
        {"piston in US gal/min", Kind::piston, application(F::us_gallons, F::minute, false, 10), 0, 0.016 / 60,
            23.8 / 60, 0},
        {"piston in cm3/min", Kind::piston, application(F::cubic_centimeters, F::minute, true, 10), 1, 10.0, 10000.0,
            0},
        {"piston 1/2 inch, 1000 cP", Kind::piston, application(F::us_gallons, F::hour, false, 1000), 2, 0.48,
            256.2687780020074, 209},
        {"piston 1/2 inch, 2000 cP, metric", Kind::piston, application(F::cubic_centimeters, F::minute, true, 2000), 2,
            30.0, 9267.554716743658, 1854},
        {"mass flow, metric catalogue", Kind::helix, mass, 2, 5.68 * mass_factor * 7.48055 / (1000 / 35.31466672),
            1703.0 * mass_factor * 7.48055 / (1000 / 35.31466672), 0},
        {"mass flow, english catalogue", Kind::helix, mass_english, 2, 151.21383905588687, 45364.151716766064, 0},
        {"velocity in ft/s", Kind::helix, velocity, 0, 0.0124294018512586, 4.780539173561, 0},
    };
    // Each case follows the same path as the meter type: constants from kind and application, the
    // row by index, then flows at the application's maximum viscosity. Flows are compared
    // relatively to 1e-9.
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto k = positive_displacement_constants(c.kind, c.application);
        const auto& row = positive_displacement_models(c.kind)[c.row];
        const auto flows = positive_displacement_flows(row, k, c.application.maximum_viscosity);
        EXPECT_NEAR(flows.minimum_flow, c.minimum, 1e-9 * c.minimum);
        EXPECT_NEAR(flows.maximum_flow, c.maximum, 1e-9 * c.maximum);
        // The limit is compared exactly, since it is a threshold rather than a computed flow.
        EXPECT_EQ(flows.viscosity_limit, c.viscosity_limit);
    }
}

// For every model of both kinds the derating curves must join.
TEST(PositiveDisplacementFlows, DeratingRowsMeetWithoutAJump)
{
    // At each model's lowest threshold Q(L) is about its metric maximum, and two rows of one model
    // meet at the higher threshold.
    for (Kind kind : {Kind::helix, Kind::piston}) {
        for (const auto& row : positive_displacement_models(kind)) {
            const auto rows = row.deratings();
            // q evaluates 10 raised to the cubic in L = log10(viscosity), using one derating row's
            // coefficients.
            const auto q = [](const PositiveDisplacementDerating& r, double viscosity) {
                const double l = std::log10(viscosity);
                return std::pow(10.0, r.a + r.b * l + r.c * l * l + r.d * l * l * l);
            };
            // The last row is the lowest threshold, so rows run from the highest threshold down.
            // At that threshold the curve must be within 0.35 % of the model's metric maximum.
            const auto& lowest = rows.back();
            EXPECT_NEAR(q(lowest, lowest.threshold) / row.max_metric_flow, 1.0, 0.0035) << row.max_metric_flow;
            // Where a model has two rows, both are evaluated at the higher threshold and must
            // agree within 0.35 %.
            if (rows.size() == 2) {
                EXPECT_NEAR(q(rows[0], rows[0].threshold) / q(rows[1], rows[0].threshold), 1.0, 0.0035);
            }
        }
    }
}

TEST(PositiveDisplacementFlows, CatalogueHasSixHelixAndThreePistonModelsNamedByTheirTransducerCodes)
{
    // Index 3 is past the three piston models and throws KorvandeError rather than returning a
    // name.
    ASSERT_EQ(positive_displacement_models(Kind::helix).size(), 6U);
    ASSERT_EQ(positive_displacement_models(Kind::piston).size(), 3U);
    const std::vector<std::string> helix{"PDH-15", "PDH-25", "PDH-40", "PDH-60", "PDH-100", "PDH-120"};
    for (std::size_t i = 0; i < helix.size(); ++i)
        EXPECT_EQ(positive_displacement_model_designation(Kind::helix, i), helix[i]);
    EXPECT_EQ(positive_displacement_model_designation(Kind::piston, 2), "PDP-4");
    EXPECT_THROW(positive_displacement_model_designation(Kind::piston, 3), KorvandeError);
    EXPECT_EQ(positive_displacement_limits(Kind::helix).maximum_viscosity, 100000);
    EXPECT_EQ(positive_displacement_limits(Kind::piston).maximum_temperature, 500);
    EXPECT_EQ(positive_displacement_limits(Kind::piston).maximum_pressure, 3015);
}

TEST(PositiveDisplacementFlows, ValuesThatCannotBeComputedAreNotFinite)
{
    // A pipe of diameter 0 with a velocity unit, and a zero viscosity: nothing is divided into a
    // false number; the model is then shown without flows.
    PositiveDisplacementApplication a = application(F::feet, F::second, false, 0);
    // A length-flow unit with zero area and zero viscosity gives non-finite flows and limit 0, and
    // these are not reported as numbers.
    a.pipe_cross_section_area = 0;
    const auto k = positive_displacement_constants(Kind::helix, a);
    const auto flows = positive_displacement_flows(positive_displacement_models(Kind::helix)[0], k, 0);
    EXPECT_FALSE(std::isfinite(flows.minimum_flow));
    EXPECT_FALSE(std::isfinite(flows.maximum_flow));
    EXPECT_EQ(flows.viscosity_limit, 0);
    // A viscosity that is not a number reaches no derating row.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Row 3 has two derating rows, yet a NaN viscosity selects neither of them.
    EXPECT_EQ(positive_displacement_derating(positive_displacement_models(Kind::helix)[3], nan), nullptr);
}

struct RuleCase {
    const char* what;
    Kind kind;
    std::vector<std::string_view> codes;
    std::vector<std::string> messages;
};

// The messages of the rules broken by the codes, selected in order on the categories of a new
// meter type of the kind.
std::vector<std::string> broken_rules(Kind kind, const std::vector<std::string_view>& codes)
{
    // The meter type is created with a null order, because the rules read only its categories.
    std::unique_ptr<MeterType> meter_type;
    if (kind == Kind::piston)
        meter_type = MeterType::create<PositiveDisplacementPistonMeterType>(nullptr);
    else
        meter_type = MeterType::create<PositiveDisplacementHelixMeterType>(nullptr);
    meter_type->build_categories();
    testing::select_category_codes(*meter_type, codes);
    // Messages come back in the order the rules are listed, not in category order.
    return broken_rule_messages(positive_displacement_order_code_rules(kind), meter_type->category_array());
}

TEST(PositiveDisplacementOrderCode, RulesFireInOrderWithTheirMessages)
{
    const std::string pressure = "Pressure rating 3500 only works with sizes 1.5 and 2.5 inch.";
    const std::string temperature = "Temperature rating 800 only works with sizes 1.5 through 4 inch.";
    const std::string o_rings = "Fluoraz and metal O-rings only work with sizes 1.5 through 4 inch.";
    const std::string heating = "The heating port only works with sizes 1.5 through 4 inch.";
    const std::string transducer = "Some transducer must be selected.";
    const std::string output = "Some output signal option must be selected.";
    // Codes are given in category order, and an empty code leaves that category unselected.
    // PDH-120 with plain options breaks nothing, and an empty list still reports both required
    // selections.
    const RuleCase cases[] = {
        {"compatible helix", Kind::helix, {"PDH-25", "3500", "800", "MPC", "M", "HB"}, {}},
        {"4 inch at 3500 psig", Kind::helix, {"PDH-40", "3500", "800", "MPC", "F", "HB"}, {pressure}},
        {"6 inch, 800 F, metal, heating port", Kind::helix, {"PDH-60", "750", "800", "MPC-PAQ", "M", "HB"},
            {temperature, o_rings, heating}},
        {"12 inch, everything beyond", Kind::helix, {"PDH-120", "3500", "800", "MPC", "F", "HB"},
            {pressure, temperature, o_rings, heating}},
        {"12 inch, plain options", Kind::helix, {"PDH-120", "750", "450", "MPC", "T", "STD"}, {}},
        {"nothing selected", Kind::helix, {"", "3500", "800", "", "M", "HB"}, {transducer, output}},
        {"nothing selected at all", Kind::helix, {}, {transducer, output}},
        {"compatible piston", Kind::piston, {"PDP-4", "2000", "500", "LOC-TOT", "F", "TIT"}, {}},
        {"piston without transducer and output", Kind::piston, {"", "2000", "500", "", "F", "TIT"},
            {transducer, output}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(broken_rules(c.kind, c.codes), c.messages);
    }
}

}  // namespace
}  // namespace korvande
