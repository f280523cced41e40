/*
 * Tests the single-tube mass catalogue directly. liquid() builds a SingleTubeMassApplication,
 * single_tube_mass_constants turns it into conversion factors, and single_tube_mass_sizing sizes
 * each catalogue row with them. Each size's maximum, linear flow, accuracy, pressure drop and
 * Reynolds number is compared with hand-worked values. Further tests pin the velocity-unit
 * conversion, the laminar and turbulent switch at Reynolds 2300, invalid and non-finite results,
 * the density window, the metric labels and the order-code rules.
 */
#include "sizing/meters/single_tube_mass_catalogue.h"

#include "foundation/errors/korvande_error.h"
#include "sizing/application/flow_rate.h"
#include "sizing/meters/single_tube_mass_meter_type.h"
#include "sizing/order_code/order_code_lists.h"

#include "sizing/meter_type_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace korvande {
namespace {

using F = FlowRate;

// Same conversion as the positive-displacement test: the quantity of one application flow unit.
double unit_quantity(int unit, int time_unit)
{
    auto flow = new_measure<FlowRate>();
    flow->set_unit_of_measure(unit);
    flow->set_denominator_unit(time_unit);
    return flow->unit_quantity().value();
}

struct Application {
    const char* what;
    SingleTubeMassApplication application;
};

// Minimum and maximum density are set to the same value, so the window tests below vary them
// separately. `metric` selects results in bar rather than psi.
SingleTubeMassApplication liquid(int unit, int time_unit, double minimum, double maximum, double density,
    double viscosity, double specific_gravity, bool metric)
{
    SingleTubeMassApplication a;
    // Only pounds gives mass flow here. Every other unit passed in is taken as actual volume.
    a.flow_type = unit == F::pounds ? F::mass_or_standard_volume_flow : F::actual_volume_flow;
    a.unit_quantity = unit_quantity(unit, time_unit);
    a.minimum_flow = minimum;
    a.maximum_flow = maximum;
    a.minimum_density = density;
    a.maximum_density = density;
    a.maximum_viscosity = viscosity;
    a.specific_gravity = specific_gravity;
    a.results_are_metric = metric;
    return a;
}

// One size in one application, worked by hand from the catalogue row:
// max = lb/min / (lb/min per unit), linear = 5 % of it, accuracy 0.15 % or
// sqrt((100 zero / min lb/h)^2 + 0.15^2), pressure drop kt qm^1.75 nu^0.25 / rho^0.75 (Re >= 2300)
// or kl qm^b nu^a, in bar or psi.
struct Expected {
    double max_flow;
    double linear_flow;
    double accuracy;
    double pressure_drop;
    double reynolds;
};

// The catalogue must have exactly as many sizes as expected values; there are five. Every size
// must come back valid.
void expect_sizes(const SingleTubeMassApplication& a, const std::vector<Expected>& expected)
{
    const auto k = single_tube_mass_constants(a);
    const auto models = single_tube_mass_models();
    ASSERT_EQ(models.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(models[i].inches_label);
        const auto s = single_tube_mass_sizing(models[i], k);
        const Expected& e = expected[i];
        EXPECT_NEAR(s.max_flow_customer, e.max_flow, 1e-9 * e.max_flow);
        EXPECT_NEAR(s.linear_flow_customer, e.linear_flow, 1e-9 * e.linear_flow);
        EXPECT_NEAR(s.accuracy, e.accuracy, 1e-9 * e.accuracy);
        EXPECT_NEAR(s.differential_pressure, e.pressure_drop, 1e-9 * e.pressure_drop);
        EXPECT_NEAR(s.reynolds_break_point, e.reynolds, 1e-9 * e.reynolds);
        EXPECT_TRUE(s.is_valid);
    }
}

struct ApplicationCase {
    const char* what;
    SingleTubeMassApplication application;
    std::vector<Expected> sizes;
};

TEST(SingleTubeMassSizing, EverySizeInRealisticApplications)
{
    // In the water case the 1/8 size gives a maximum of 10 lb/min, and 5 % of that is a linear
    // flow of 0.5. The zero-error term is small at 5 lb/min for the two smallest sizes, which stay
    // at 0.15 %.
    const ApplicationCase cases[] = {
        // 5..100 lb/min: qm = 2721.5546 kg/h, rho = 998.53188 kg/m3, nu = 1; psi; turbulent throughout.
        {"water in lb/min", liquid(F::pounds, F::minute, 5, 100, 62.3363, 1.0, 1.0, false),
            {
                {10, 0.5, 0.15, 5442.564086, 321615.6138},
                {40, 2, 0.15, 267.9416165, 160535.2513},
                {205, 10.25, 0.5076662289, 8.038248496, 68956.56805},
                {1000, 50, 2.205107707, 0.3516733717, 32434.11699},
                {2000, 100, 4.412550283, 0.07033467434, 22349.5596},
            }},
        // 0.5..10 US gal/min of 500 cP oil, SG 0.9, 56.1 lb/ft3: 7.49945 lb/min per gal/min,
        // nu = 555.56; bar; laminar throughout.
        {"viscous oil in gal/min", liquid(F::us_gallons, F::minute, 0.5, 10, 56.1, 500, 0.9, true),
            {
                {1.333431373, 0.06667156863, 0.15, 1552.478012, 482.4109096},
                {5.33372549, 0.2666862745, 0.15, 140.6934342, 240.796632},
                {27.33534314, 1.366767157, 0.663881975, 7.347569806, 103.4321696},
                {133.3431373, 6.667156863, 2.937381462, 0.4300732078, 48.64991377},
                {266.6862745, 13.33431373, 5.882345166, 0.1149938938, 33.52346999},
            }},
        // 6.6..500 lb/h: the 1/8 size's zero error of 0.066 lb/h at 6.6 lb/h gives
        // sqrt(1 + 0.0225); only the largest size is laminar.
        {"small water flow in lb/h", liquid(F::pounds, F::hour, 6.6, 500, 62.3363, 1.0, 1.0, false),
            {
                {600, 30, 1.011187421, 70.34550811, 26801.30115},
                {2400, 120, 5.002249494, 3.463163476, 13377.93761},
                {12300, 615, 22.04596485, 0.1038949043, 5746.380671},
                {60000, 3000, 100.0001125, 0.004545402063, 2702.843082},
                {120000, 6000, 200.4546016, 0.0007012908916, 1862.4633},
            }},
    };
    // Each application is sized independently through expect_sizes, and SCOPED_TRACE names the
    // failing case.
    for (const ApplicationCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_sizes(c.application, c.sizes);
    }
}

// A velocity unit converts through mass at maximum velocity and minimum density. The maximum
// density of 60 plays no part.
TEST(SingleTubeMassSizing, VelocityUnitTakesTheMassAtMaximumVelocityAndMinimumDensity)
{
    // 1..10 ft/s through 1 square foot of pipe, 50 lb/ft3 at its lowest: 50 lb/s per ft/s, so 3000 lb/min.
    SingleTubeMassApplication a = liquid(F::pounds, F::minute, 1, 10, 60, 1, 1, false);
    a.flow_type = F::length_flow;
    a.minimum_density = 50;
    a.maximum_velocity = 10;
    // 144 square inches is one square foot.
    a.pipe_cross_section_area = 144;
    const auto k = single_tube_mass_constants(a);
    EXPECT_DOUBLE_EQ(k.flow_rate_conversion_factor, 3000);
    // The largest size's 2000 lb/min becomes 2000 / 3000, about 0.667 ft/s.
    EXPECT_DOUBLE_EQ(single_tube_mass_sizing(single_tube_mass_models()[4], k).max_flow_customer, 2000.0 / 3000);
}

TEST(SingleTubeMassSizing, ReynoldsNumberOf2300IsTurbulent)
{
    // A made-up row keeps the arithmetic simple: turbulent constant 3, laminar constant 2, and
    // both exponents 0.5.
    const SingleTubeMassModelRow row{"x", "y", 10, 0.066, 1, 2, 0.5, 0.5, 3};
    SingleTubeMassConstants k;
    k.differential_pressure_conversion_factor = 1;
    k.flow_rate_conversion_factor = 1;
    k.qm_factor = 4;
    k.viscosity_factor = 9;
    k.dp_constant_factor = 7;
    // The Reynolds factor is set exactly to 2300.
    k.reynolds_constant_factor = 2300;
    EXPECT_EQ(single_tube_mass_sizing(row, k).differential_pressure, 21);  // 3 x 7
    // nextafter gives the largest double below 2300. This pins the comparison as "at least 2300 is
    // turbulent".
    k.reynolds_constant_factor = std::nextafter(2300.0, 0.0);
    EXPECT_EQ(single_tube_mass_sizing(row, k).differential_pressure, 12);  // 2 x 4^0.5 x 9^0.5
}

TEST(SingleTubeMassSizing, AMinimumFlowOfZeroLeavesOnlyTheAccuracyWithoutAValue)
{
    // With a minimum flow of 0 the zero-error term divides by zero.
    const auto k = single_tube_mass_constants(liquid(F::pounds, F::minute, 0, 100, 62.3363, 1, 1, false));
    const auto s = single_tube_mass_sizing(single_tube_mass_models()[0], k);
    // Only the accuracy becomes non-finite. The size stays valid with its 10 lb/min maximum.
    EXPECT_FALSE(std::isfinite(s.accuracy));
    EXPECT_TRUE(s.is_valid);
    EXPECT_DOUBLE_EQ(s.max_flow_customer, 10);
}

TEST(SingleTubeMassSizing, SizesWithoutComputableValuesAreNotValid)
{
    // A velocity unit through a pipe of diameter 0, and a negative flow.
    SingleTubeMassApplication no_pipe = liquid(F::pounds, F::minute, 1, 10, 60, 1, 1, false);
    no_pipe.flow_type = F::length_flow;
    no_pipe.maximum_velocity = 10;
    no_pipe.pipe_cross_section_area = 0;
    const SingleTubeMassApplication negative = liquid(F::pounds, F::minute, -5, -1, 62.3363, 1, 1, false);
    // Both applications make every size invalid: a length flow through zero area, and a negative
    // flow range.
    for (const auto& a : {no_pipe, negative}) {
        const auto k = single_tube_mass_constants(a);
        for (const auto& row : single_tube_mass_models())
            EXPECT_FALSE(single_tube_mass_sizing(row, k).is_valid) << row.inches_label;
    }
}

TEST(SingleTubeMassSizing, DensityWindow)
{
    const std::string low = "The process minimum density is too low.";
    const std::string high = "The process maximum density is too high.";
    // The window is inclusive at 6.2 and 180. Below it the low note appears, above it the high
    // note, and when both apply low comes first.
    EXPECT_EQ(single_tube_mass_density_notes(6.2, 180), std::vector<std::string>{});
    EXPECT_EQ(single_tube_mass_density_notes(6.19, 62), std::vector<std::string>{low});
    EXPECT_EQ(single_tube_mass_density_notes(6.19, 180.01), (std::vector<std::string>{low, high}));
    const auto& limits = single_tube_mass_limits();
    EXPECT_EQ(limits.minimum_temperature, -60);
    EXPECT_EQ(limits.maximum_temperature, 355);
    EXPECT_EQ(limits.maximum_pressure, 7250);
}

TEST(SingleTubeMassSizing, MetricLabelsAreThoseOfTheMeterSizeOptions)
{
    // The grid has no 1/16-inch row: its sizes are options 2..6.
    const auto sizes = order_code_list_rows(OrderCodeListId::mass_meter_size_list);
    // The size option list has one more row than the grid, so model i matches option i + 1.
    const auto models = single_tube_mass_models();
    ASSERT_EQ(sizes.size(), models.size() + 1);
    const char* const labels[] = {"DI 3", "DI 6", "DI 15", "DI 25", "DI 40"};
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i].meter_size_code, sizes[i + 1].code);
        EXPECT_EQ(single_tube_mass_metric_label(models[i]), labels[i]);
    }
}

struct RuleCase {
    const char* what;
    std::vector<std::string_view> codes;
    std::vector<std::string> messages;
};

// The messages of the rules broken by the codes, selected in order on the categories of a new
// meter type.
std::vector<std::string> broken_rules(const std::vector<std::string_view>& codes)
{
    // Created with a null order; the rules read only the categories.
    auto meter_type = MeterType::create<SingleTubeMassMeterType>(nullptr);
    meter_type->build_categories();
    testing::select_category_codes(*meter_type, codes);
    return broken_rule_messages(single_tube_mass_order_code_rules(), meter_type->category_array());
}

// Messages are compared in full and in order. The heated code 2 fires the heating rule only for
// 1/16 inch. Calibration B fires only there. An empty list gives just the size message.
TEST(SingleTubeMassOrderCode, RulesFireInOrderWithTheirMessages)
{
    const std::string size = "Some meter size must be selected.";
    const std::string thread = "Pipe threads are only available for 1/16 inch, DI 1.5 and 1/8 inch, DI 3.";
    const std::string flange = "Flange selections are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.";
    const std::string clamp = "Sanitary clamp selections are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.";
    const std::string faces = "Flange contact faces are not available for 1/16 inch, DI 1.5 or 1/8 inch, DI 3.";
    const std::string heating = "Flange heating connection is not available for 1/16 inch, DI 1.5.";
    const std::string calibration = "Other flow calibration is not available for 1/16 inch, DI 1.5.";
    // Model, size, thread, flange, clamp, faces, wetted, heated, configuration, ex, calibration, certificate.
    const RuleCase cases[] = {
        {"threaded 1/8 inch", {"STM-100", "DI-3", "14x2", "", "", "A", "0", "2", "0", "0", "B", "A"}, {}},
        {"flanged 1 inch", {"STM-100", "DI-25", "", "3143", "", "B", "1", "2", "1", "D", "B", "D"}, {}},
        {"1/16 inch with flange, clamp, flange face",
            {"STM-100", "DI-1.5", "", "31x1", "5146", "C", "0", "0", "0", "0", "A", "A"}, {flange, clamp, faces}},
        {"and with other calibration", {"STM-100", "DI-1.5", "", "31x1", "5146", "C", "0", "0", "0", "0", "B", "A"},
            {flange, clamp, faces, calibration}},
        {"1/16 inch heated", {"STM-100", "DI-1.5", "14x1", "", "", "A", "0", "2", "0", "0", "A", "A"}, {heating}},
        {"1/4 inch threaded", {"STM-100", "DI-6", "14x1", "", "", "A", "0", "0", "0", "0", "A", "A"}, {thread}},
        {"no size", {"STM-100", "", "14x1", "31x1", "5146", "C", "0", "2", "0", "0", "B", "A"}, {size}},
        {"nothing at all", {}, {size}},
    };
    // Each case starts from a new meter type, so no selection carries over from one case to the
    // next.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(broken_rules(c.codes), c.messages);
    }
}

}  // namespace
}  // namespace korvande
