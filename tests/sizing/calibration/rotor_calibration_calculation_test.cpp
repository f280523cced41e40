/*
 * Drives RotorCalibrationCalculation directly with hand-built conditions, pipe types and point
 * lists, and compares its figures with values worked by hand. A Bench pairs a fixed rotor code
 * with the pipe type for the bore and a fresh calculation. conditions_for fills
 * RotorCalibrationConditions, calculate runs on a point list, and compute_scaling then turns the
 * meter K factor that calculate leaves into flow figures. calculate sorts the given points in
 * place, so most tests build a new list for each run. Tests that count error-log entries reset the
 * shared log first; the free text helpers are checked last.
 */
#include "sizing/calibration/rotor_calibration_calculation.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/application/pipe_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace korvande {
namespace {

// Not-a-number input for the non-settling iteration and for the switch-setting texts; inf is used
// only by the latter.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A RotorCodeSource that always reports the code it was made with. The pipe type reads the rotor
// code through it, and obscuration_factor takes that code (100 or 150 here).
struct FixedRotor final : RotorCodeSource {
    explicit FixedRotor(int code)
        : code(code)
    {
    }
    int rotor_code() const override { return code; }
    int code;
};

// Eight laboratory points, given out of order and with two never filled in.
const std::vector<std::pair<double, double>> laboratory_points{
    {157.9, 10.0}, {0.0, 0.0}, {31.2, 2.0}, {1289.5, 80.0}, {0.0, 0.0}, {78.4, 5.0}, {641.6, 40.0}, {318.3, 20.0}};

// Builds the list in the given order, one point per (frequency, velocity) pair. A (0, 0) pair
// stands for a point never filled in, and an empty vector gives an empty list.
CalibrationPointList make_points(const std::vector<std::pair<double, double>>& values)
{
    CalibrationPointList points;
    for (const auto& [frequency, velocity] : values) {
        auto point = std::make_unique<CalibrationPoint>();
        point->frequency().set_value(frequency);
        point->velocity().set_value(velocity);
        points.extend(std::move(point));
    }
    return points;
}

double pipe_area_ft2(double inside_diameter)
{
    // π r² in square inches over 144 in² per ft²: 4.026 in gives π × 2.013² / 144 = 0.0884043 ft².
    return std::numbers::pi * (inside_diameter / 2) * (inside_diameter / 2) / 144.0;
}

// The application's Reynolds number: v × ID × density / (viscosity × 0.008064).
double application_reynolds(double v, double inside_diameter, double density, double viscosity)
{
    // A viscosity of 0 makes the denominator 0, so any positive velocity gives an infinite
    // Reynolds number; the non-settling test relies on this.
    return v * inside_diameter * density / (viscosity * 0.008064);
}

// A calculation with its pipe type, kept together for the test's lifetime.
struct Bench {
    // Members are built in declaration order and destroyed in reverse. rotor therefore exists
    // before the body hands it to the pipe type, and pipe_type is destroyed before rotor.
    Bench(double inside_diameter, int rotor_code)
        : rotor(rotor_code)
        , pipe_type(PipeType::for_inside_diameter(inside_diameter))
    {
        pipe_type->set_meter_type(rotor);
    }
    FixedRotor rotor;
    std::unique_ptr<PipeType> pipe_type;
    // Default-constructed; calculate and compute_scaling fill its figures.
    RotorCalibrationCalculation calculation;
};

// Only the nominal velocity enters the Reynolds number; the minimum and maximum are passed
// through. The profile-factor flag is set on, so tests that want it off clear it afterwards. Row
// 1: 8 × 4.026 × 62.3 / (1.0 × 0.008064) = 248829.17.
RotorCalibrationConditions conditions_for(double inside_diameter, int position, bool gas, double density,
    double viscosity, double v_min, double v_nom, double v_max)
{
    RotorCalibrationConditions c;
    c.pipe_inside_diameter = inside_diameter;
    c.nominal_reynolds_number = application_reynolds(v_nom, inside_diameter, density, viscosity);
    c.nominal_density = density;
    c.nominal_viscosity = viscosity;
    c.fluid_is_gas = gas;
    c.rotor_position = position;
    c.calculate_profile_factor = true;
    c.minimum_velocity = v_min;
    c.nominal_velocity = v_nom;
    c.maximum_velocity = v_max;
    c.pipe_area = pipe_area_ft2(inside_diameter);
    return c;
}

// A relative tolerance of 1e-12 plus an absolute 1e-12. An expected 0, such as the K factors at
// the critical position, therefore still needs a near-exact result.
void expect_close(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12 + 1e-12) << what;
}

// Every position in every pipe band, worked by hand from the formulas. Liquids: density 62.3
// lb/ft3, 1.0 cP, velocities 3 / 8 / 15 ft/s. Gases: 0.018 cP, velocities 12 / 45 / 95 ft/s. The
// flow is in actual cubic feet per minute, so the maximum scaling frequency is Q (ft3/s) × K.
//
// How one row goes, 4.026 in, centerline, water: Re = 8 × 4.026 × 62.3 / 0.008064 = 248829.17;
// n = 0.3257 ln Re + 3.299 = 7.345667; Fp = 2n² / ((2n + 1)(n + 1)) = 0.824084; depth R = 2.013;
// Fo = 1 − (0.95493 × 2.013 − 0.337235) / 4.026² = 0.902210. Each point iterates v = V Fo Fp(Re(v))
// to rest, then stands for the pipe velocity 0.9 V / 0.5^(1/n) × Fp × Fo (1.4602, 3.6652, 7.3515,
// 14.754, 29.705, 59.829 ft/s); 8 ft/s lies between the second and third (78 and 158 Hz), giving
// 172.017 Hz, so K = 172.017 / (0.0884043 ft2 × 8 ft/s) = 243.224 pulses/ft3.
// Gas bands: 6.065 in at 0.3 lb/ft3 and Re 564081 (≤ K2 870000, rotor code 100) takes curves 2
// and 4; 10.02 in at 0.1 lb/ft3 takes curves 5 and 7 (0.74 both), and the low-density line through
// curves 4 and 6 lies lower, so 0.74 stands.
struct Case {
    double inside_diameter;
    int position;
    bool gas;
    int rotor_code;
    double density;
    // The class PipeType::for_inside_diameter must give for this bore; it is asserted before
    // calculating.
    int pipe_class;
    std::optional<double> exponent;  // none: a gas off the critical position makes no profile
    double early_profile_factor;
    double depth;
    double obscuration;
    double meter_k_factor;  // pulses per actual ft3
    double maximum_rotor_velocity;
    // Q (ft³/s) × K. It is 0 wherever K is 0.
    double maximum_scaling_frequency;
};

// An empty optional, so table rows can write none for the exponent.
const std::optional<double> none;

// Five bores, each at positions 1, 2 and 3, alternating liquid and gas from row to row. Every
// critical-position row expects a meter K and scaling frequency of 0, and the gas rows off the
// critical position carry no exponent.
const Case cases[] = {
    {4.026, 1, false, 150, 62.3, 1, 7.34566677056543, 0.8240841244736302, 2.013, 0.9022104525995831, 243.22411128539784,
        20.174921656958126, 322.53200372448487},
    {4.026, 2, true, 150, 0.9, 1, 8.422136190061343, 0.8437743018309488, 0.4814060878926363, 0.9924439161155844, 0.0,
        113.44656151016802, 0.0},
    {4.026, 3, false, 150, 62.3, 1, 7.34566677056543, 0.8240841244736302, 1.0065, 0.9615081426144862,
        228.08496204812405, 18.93070312414751, 302.4564441412806},
    {6.065, 1, true, 100, 0.3, 2, none, 0.7381559403110334, 3.0325, 0.9154758806254584, 118.825258815663,
        140.58163159658844, 2264.7557651980655},
    {6.065, 2, false, 150, 62.3, 2, 7.479125998349039, 0.8267901375796756, 0.7311218386760927, 0.9901877726822582, 0.0,
        18.322233453825145, 0.0},
    {6.065, 3, true, 100, 0.3, 2, none, 0.7381559403110334, 1.51625, 0.9548382054399678, 113.89940020480088,
        134.78628342730477, 2170.8711248556706},
    {7.981, 1, false, 150, 62.3, 3, 7.664744171212182, 0.8304184730656233, 3.9905, 0.9454692056112908,
        58.80635140814275, 19.104992393783732, 306.44850340241794},
    {7.981, 2, true, 150, 0.15, 3, 7.47588601063552, 0.8267254281027622, 0.9621211942873831, 0.9908703828141634, 0.0,
        115.96994790725388, 0.0},
    {7.981, 3, false, 150, 62.3, 3, 7.664744171212182, 0.8304184730656233, 1.99525, 0.9753818105480154,
        56.98765493955479, 18.51908840868348, 296.97100994131415},
    {10.02, 1, true, 150, 0.1, 4, none, 0.74, 5.01, 0.9557077033557635, 41.587236402928696, 134.3280774316301,
        2163.4481877257413},
    {10.02, 2, false, 150, 62.3, 4, 7.855958826786333, 0.8340008958959557, 1.2037190412031376, 0.9919100678481748, 0.0,
        18.1322811143575, 0.0},
    {10.02, 3, true, 150, 0.1, 4, none, 0.74, 2.505, 0.9795333021581587, 40.56977019438566, 131.06075933868553,
        2110.5176346200387},
    {11.938, 1, false, 150, 62.3, 5, 8.01231714217157, 0.8368199021080144, 5.969, 0.9623709054412224,
        25.718797752328484, 18.625878845709423, 299.8696140465852},
    {11.938, 2, true, 150, 6.0, 5, 13.15163155533157, 0.8952991982030418, 1.3938145182093944, 0.993027018821334, 0.0,
        106.85487597175747, 0.0},
    {11.938, 3, false, 150, 62.3, 5, 8.01231714217157, 0.8368199021080144, 2.9845, 0.9823686018727854,
        25.18917394472206, 18.246719057603936, 293.69443866295194},
};

TEST(RotorCalibrationCalculation, EveryPositionInEveryPipeBandMatchesTheHandWorkedValues)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inside_diameter << " in, position " << c.position);
        Bench bench(c.inside_diameter, c.rotor_code);
        ASSERT_EQ(bench.pipe_type->pipe_class(), c.pipe_class);
        // The fluid picks the viscosity and all three velocities; only the density comes from the
        // row.
        const double viscosity = c.gas ? 0.018 : 1.0;
        const double v_min = c.gas ? 12.0 : 3.0;
        const double v_nom = c.gas ? 45.0 : 8.0;
        const double v_max = c.gas ? 95.0 : 15.0;
        const RotorCalibrationConditions conditions
            = conditions_for(c.inside_diameter, c.position, c.gas, c.density, viscosity, v_min, v_nom, v_max);
        // Each row gets a fresh list because calculate sorts the points it is given in place.
        CalibrationPointList points = make_points(laboratory_points);
        bench.calculation.calculate(conditions, *bench.pipe_type, points);

        // Flows in actual ft3/min: the conversion to actual ft3 per minute is 1.
        const double area = pipe_area_ft2(c.inside_diameter);
        // The four flows are the nominal flow in the entered unit, the nominal in actual ft³/min,
        // the maximum in the entered unit, and the maximum in ft³/s. Row 1: 15 × 0.0884043 =
        // 1.326065 ft³/s, times 243.224 gives 322.532 Hz.
        bench.calculation.compute_scaling({v_nom * area * 60, v_nom * area * 60, v_max * area * 60, v_max * area});

        const RotorCalibrationFigures& f = bench.calculation.figures();
        if (c.exponent) {
            ASSERT_TRUE(bench.calculation.fluid_velocity_profile());
            // A liquid's last profile is that of its last point; the depth used the nominal one.
            if (c.gas || c.position == 2)
                expect_close(bench.calculation.fluid_velocity_profile()->reynolds_velocity_variant(), *c.exponent, "n");
        } else {
            EXPECT_FALSE(bench.calculation.fluid_velocity_profile());
        }
        expect_close(f.early_profile_factor, c.early_profile_factor, "Fp at nominal conditions");
        // The reported Fp equals the nominal one in every row.
        expect_close(f.late_profile_factor, c.early_profile_factor, "reported Fp");
        expect_close(f.probe_insertion_depth, c.depth, "insertion depth");
        expect_close(f.obscuration_factor, c.obscuration, "Fo");
        expect_close(f.actual_meter_system_factor, c.meter_k_factor, "meter K factor");
        expect_close(f.system_calibration_factor, c.meter_k_factor, "system K factor");
        expect_close(f.maximum_rotor_velocity, c.maximum_rotor_velocity, "maximum rotor velocity");
        expect_close(f.maximum_scaling_frequency, c.maximum_scaling_frequency, "maximum scaling frequency");
        // A triple actual frequency exists at positions 1 and 3 only, the rows whose points are
        // calibrated.
        EXPECT_EQ(bench.calculation.triple_actual_frequency().has_value(), c.position != 2);
    }
}

TEST(RotorCalibrationCalculation, LiquidExponentAtNominalConditionsGivesTheDepthOfTheCriticalPosition)
{
    // The centerline rows above: the nominal profile's n is that of the case table.
    for (const Case& c : cases) {
        if (c.gas || c.position != 1)
            continue;
        Bench bench(c.inside_diameter, c.rotor_code);
        CalibrationPointList points = make_points(laboratory_points);
        RotorCalibrationConditions conditions = conditions_for(c.inside_diameter, 1, false, 62.3, 1.0, 3, 8, 15);
        // With the flag off no point iterates its own profile, so the profile left behind is the
        // nominal one, even for a liquid.
        conditions.calculate_profile_factor = false;
        bench.calculation.calculate(conditions, *bench.pipe_type, points);
        expect_close(bench.calculation.fluid_velocity_profile()->reynolds_velocity_variant(), *c.exponent, "n");
    }
}

TEST(RotorCalibrationCalculation, PointsAreSortedInPlaceAndTheEfficientListDropsTheEmptyOnes)
{
    Bench bench(4.026, 150);
    CalibrationPointList points = make_points({{157.9, 10.0}, {0, 0}, {31.2, 2.0}, {0, 0}, {78.4, 5.0}});
    bench.calculation.calculate(conditions_for(4.026, 1, false, 62.3, 1.0, 3, 8, 15), *bench.pipe_type, points);

    // The two empty points sort first, then frequencies in ascending order.
    EXPECT_EQ(points.frequencies_text(), "{0.0 0.0 31.2 78.4 157.9}");
    const CalibrationPointList* efficient = bench.calculation.efficient_calibration_point_list();
    ASSERT_NE(efficient, nullptr);
    // Only the three points with values enter the efficient list.
    ASSERT_EQ(efficient->count(), 3);
    // The efficient list refers to the same point objects. Indices are 1-based, so its first point
    // is the list's third (31.2 Hz).
    EXPECT_EQ(&efficient->point(1), &points.point(3));
    // Liquid points get their intermediate velocity, 0.9 V / 0.5^(1/n).
    EXPECT_GT(points.point(3).ems_velocity(), 0.0);
    // The first sorted point is an empty one and gets no pipe velocity.
    EXPECT_EQ(points.point(1).pipe_velocity(), 0.0);
}

// A 10-inch pipe worked by hand: the rotor sits at half the bore on the centre line (1) and at a
// quarter of it at ID/4 (3); Fo = 1 - (0.95493 d + c) / ID^2 with c = 0.213329 for rotor code 100
// and -0.337235 for 150. At the critical position the depth is R Fp^n.
TEST(RotorCalibrationCalculation, DepthAndObscurationOfThePositionsInATenInchPipe)
{
    struct Row {
        int position;
        int rotor_code;
        double depth;
        double obscuration;
    };
    // Depth is ID/2 at position 1 and ID/4 at position 3. Row 1 obscuration: 1 − (0.95493 × 5 +
    // 0.213329) / 100 = 0.95012021.
    const Row rows[] = {
        {1, 100, 5.0, 0.95012021},
        {1, 150, 5.0, 0.95562585},
        {3, 100, 2.5, 0.97399346},
        {3, 150, 2.5, 0.9794991},
    };
    for (const Row& row : rows) {
        // Fp and n are passed as 0 because positions 1 and 3 do not use them.
        const double depth = probe_insertion_depth(row.position, 10.0, 0.0, 0.0);
        EXPECT_EQ(depth, row.depth);
        EXPECT_DOUBLE_EQ(obscuration_factor(10.0, depth, row.rotor_code), row.obscuration);
    }
    // Critical, Re 100000: n = 7.048759823940803, Fp = 0.8177505591815979.
    EXPECT_EQ(probe_insertion_depth(2, 10.0, 0.8177505591815979, 7.048759823940803), 1.2107524617450827);
}

TEST(RotorCalibrationCalculation, CriticalPositionUsesThePowerLawProfileForAGasToo)
{
    Bench bench(10.0, 150);
    RotorCalibrationConditions c = conditions_for(10.0, 2, true, 0.5, 0.018, 10, 40, 80);
    // Overriding the Reynolds number makes the profile that of the ten-inch critical case above,
    // whatever the gas density.
    c.nominal_reynolds_number = 100000;
    CalibrationPointList points = make_points(laboratory_points);
    bench.calculation.calculate(c, *bench.pipe_type, points);
    EXPECT_EQ(bench.calculation.figures().early_profile_factor, 0.8177505591815979);
    EXPECT_EQ(bench.calculation.figures().probe_insertion_depth, 1.2107524617450827);
    // Flag on, position 2: the reported Fp is the power-law one, and no point is calibrated.
    EXPECT_EQ(bench.calculation.figures().late_profile_factor, 0.8177505591815979);
    EXPECT_EQ(bench.calculation.figures().actual_meter_system_factor, 0.0);
    EXPECT_FALSE(bench.calculation.triple_actual_frequency());
}

TEST(RotorCalibrationCalculation, GasProfileFactorBands)
{
    struct Row {
        double density;
        double reynolds;
        // high_angle and low_angle are the two band bounds of the line that density is set
        // against; row 1 pairs 5.0 with 0.47386.
        double heavy_profile_factor;
        double high_angle;
        double low_angle;
    };
    // Row 1 traced: 0.8303479 + (1 − 0.47386) × (0.843 − 0.8303479) / (5.0 − 0.47386) = 0.8318186.
    const Row rows[] = {
        // Row 1: curve 2 = 0.816424 + 8.64923e-08 × 10^6 − 7.25684e-14 × 10^12 = 0.8303479, curve 1 = 0.843.
        {1.0, 1000000, 0.8318186401657925, 5.0, 0.47386},
        // Row 9 gives 0.8104501938986556 from curves 5 and 7; the line through curves 4 and 6 lies higher.
        {0.1, 200000, 0.8148033333867631, 0.20867, 0.13131},
    };
    for (const Row& row : rows) {
        Bench bench(4.026, 150);
        RotorCalibrationConditions c = conditions_for(4.026, 1, true, row.density, 0.018, 10, 40, 80);
        c.nominal_reynolds_number = row.reynolds;
        // With the flag off, a gas's nominal Fp is the heavy factor itself.
        c.calculate_profile_factor = false;
        CalibrationPointList points = make_points(laboratory_points);
        bench.calculation.calculate(c, *bench.pipe_type, points);
        const RotorCalibrationFigures& f = bench.calculation.figures();
        EXPECT_DOUBLE_EQ(f.heavy_profile_factor, row.heavy_profile_factor);
        EXPECT_EQ(f.early_profile_factor, f.heavy_profile_factor);
        EXPECT_EQ(f.high_angle, row.high_angle);
        EXPECT_EQ(f.low_angle, row.low_angle);
        EXPECT_EQ(f.nominal_viscosity, 0.018);
    }
    {
        // Row 9, first line kept as the minimum of the low-density rule.
        Bench bench(4.026, 150);
        RotorCalibrationConditions c = conditions_for(4.026, 1, true, 0.1, 0.018, 10, 40, 80);
        c.nominal_reynolds_number = 200000;
        CalibrationPointList points = make_points(laboratory_points);
        c.calculate_profile_factor = false;
        bench.calculation.calculate(c, *bench.pipe_type, points);
        EXPECT_DOUBLE_EQ(bench.calculation.figures().minimum_heavy_profile_factor, 0.8104501938986556);
    }
}

TEST(RotorCalibrationCalculation, DensityAboveTheTopBandExtrapolatesItsLine)
{
    Bench bench(4.026, 150);
    RotorCalibrationConditions c = conditions_for(4.026, 1, true, 6.0, 0.018, 10, 40, 80);
    c.nominal_reynolds_number = 1000000;
    c.calculate_profile_factor = false;
    CalibrationPointList points = make_points(laboratory_points);
    bench.calculation.calculate(c, *bench.pipe_type, points);
    const double curve_2 = 0.816424 + 8.64923e-08 * 1e6 - 7.25684e-14 * 1e12;
    const double expected = curve_2 + (6.0 - 0.47386) * (0.843 - curve_2) / (5.0 - 0.47386);
    EXPECT_NEAR(bench.calculation.figures().heavy_profile_factor, expected, 1e-15);
    // Above the top band the line is extended, not clamped, so Fp exceeds curve 1's 0.843.
    EXPECT_GT(bench.calculation.figures().heavy_profile_factor, 0.843);
}

TEST(RotorCalibrationCalculation, WithoutTheFlagTheProfileFactorIsOneAndNoPointIsCalibrated)
{
    Bench bench(4.026, 150);
    RotorCalibrationConditions c = conditions_for(4.026, 1, false, 62.3, 1.0, 3, 8, 15);
    c.calculate_profile_factor = false;
    CalibrationPointList points = make_points(laboratory_points);
    bench.calculation.calculate(c, *bench.pipe_type, points);
    const double area = pipe_area_ft2(4.026);
    // Same flow order as in the table test: nominal entered, nominal ft³/min, maximum entered,
    // maximum ft³/s.
    bench.calculation.compute_scaling({8 * area * 60, 8 * area * 60, 15 * area * 60, 15 * area});
    const RotorCalibrationFigures& f = bench.calculation.figures();
    EXPECT_EQ(f.late_profile_factor, 1.0);
    // With Fp at 1, the rotor velocity is the maximum pipe velocity divided by the obscuration
    // factor alone.
    EXPECT_EQ(f.maximum_rotor_velocity, 15.0 / f.obscuration_factor);
    EXPECT_EQ(f.system_calibration_factor, 0.0);
    EXPECT_EQ(f.maximum_scaling_frequency, 0.0);
    // A zero frequency reads 00 0.
    EXPECT_EQ(switch_setting_text(f.maximum_scaling_frequency), "00 0");
    EXPECT_FALSE(bench.calculation.triple_actual_frequency());
    // After sorting, point 8 is the 1289.5 Hz point, and even it is left uncalibrated.
    EXPECT_EQ(points.point(8).pipe_velocity(), 0.0);
}

TEST(RotorCalibrationCalculation, MetricFlowGivesTheRotorVelocityInMetresPerSecond)
{
    Bench bench(4.026, 150);
    RotorCalibrationConditions c = conditions_for(4.026, 3, false, 62.3, 1.0, 3, 8, 15);
    c.flow_unit_is_metric = true;
    CalibrationPointList points = make_points(laboratory_points);
    bench.calculation.calculate(c, *bench.pipe_type, points);
    const RotorCalibrationFigures& f = bench.calculation.figures();
    EXPECT_TRUE(f.is_metric);
    // 0.3048 m per ft; the English figure is kept alongside the metric one.
    EXPECT_EQ(f.maximum_rotor_velocity, f.english_maximum_rotor_velocity * 0.3048);
    // The same value as the 4.026-inch quarter-ID row of the table.
    expect_close(f.english_maximum_rotor_velocity, 18.93070312414751, "ft/s");
}

TEST(RotorCalibrationCalculation, SystemKFactorFollowsTheEnteredFlowUnit)
{
    // US gallons per minute: the nominal flow in actual ft3/min over the same in gallons.
    Bench bench(4.026, 150);
    CalibrationPointList points = make_points(laboratory_points);
    bench.calculation.calculate(conditions_for(4.026, 1, false, 62.3, 1.0, 3, 8, 15), *bench.pipe_type, points);
    const double cubic_feet_per_minute = 8 * pipe_area_ft2(4.026) * 60;
    // 7.48052 US gallons per ft³.
    const double gallons_per_minute = cubic_feet_per_minute * 7.48052;
    // The maximum is twice the nominal and the q factor is 1, so the scaling frequency reduces to
    // the meter K factor.
    bench.calculation.compute_scaling({gallons_per_minute, cubic_feet_per_minute, 2 * gallons_per_minute, 1.0});
    const RotorCalibrationFigures& f = bench.calculation.figures();
    EXPECT_EQ(f.conversion_factor, cubic_feet_per_minute / gallons_per_minute);
    // Pulses per ft³ times ft³ per gallon.
    expect_close(f.system_calibration_factor, 243.22411128539784 / 7.48052, "pulses per gallon");
    EXPECT_EQ(f.maximum_flow_rate, 2 * gallons_per_minute);
    EXPECT_EQ(f.q_factor, 1.0);
    EXPECT_EQ(f.maximum_scaling_frequency, f.actual_meter_system_factor);
}

TEST(RotorCalibrationCalculation, CalculatingTwiceGivesTheSameResults)
{
    Bench bench(7.981, 150);
    CalibrationPointList points = make_points(laboratory_points);
    const RotorCalibrationConditions c = conditions_for(7.981, 1, false, 62.3, 1.0, 3, 8, 15);
    bench.calculation.calculate(c, *bench.pipe_type, points);
    const RotorCalibrationFigures first = bench.calculation.figures();
    const std::vector<double> first_velocities{points.point(3).pipe_velocity(), points.point(8).pipe_velocity()};
    // The second run sees an already sorted list and must still give equal figures and equal pipe
    // velocities.
    bench.calculation.calculate(c, *bench.pipe_type, points);
    EXPECT_EQ(bench.calculation.figures().actual_meter_system_factor, first.actual_meter_system_factor);
    EXPECT_EQ(bench.calculation.figures().maximum_rotor_velocity, first.maximum_rotor_velocity);
    EXPECT_EQ(points.point(3).pipe_velocity(), first_velocities[0]);
    EXPECT_EQ(points.point(8).pipe_velocity(), first_velocities[1]);
}

// Resets the shared error log around each test, because these tests count its entries.
class FewPoints : public ::testing::Test {
protected:
    void SetUp() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
    void TearDown() override { ErrorLogEntry::shared_error_log().reset_for_testing(); }
};

TEST_F(FewPoints, FewerThanTwoUsablePointsCalibrateNothingAndAreLogged)
{
    // An empty list, eight empty points, and a single usable point among empties.
    const std::vector<std::vector<std::pair<double, double>>> lists{
        {},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {{0, 0}, {0, 0}, {120.0, 8.0}},
    };
    for (const auto& values : lists) {
        // Reset for each list, so each one must add exactly one entry.
        ErrorLogEntry::shared_error_log().reset_for_testing();
        Bench bench(4.026, 150);
        CalibrationPointList points = make_points(values);
        ASSERT_NO_THROW(bench.calculation.calculate(
            conditions_for(4.026, 1, false, 62.3, 1.0, 3, 8, 15), *bench.pipe_type, points));
        // With a q factor of 1 the scaling frequency is just the K factor, here 0.
        bench.calculation.compute_scaling({1, 1, 1, 1});
        EXPECT_EQ(bench.calculation.figures().actual_meter_system_factor, 0.0);
        EXPECT_EQ(bench.calculation.figures().system_calibration_factor, 0.0);
        EXPECT_EQ(switch_setting_text(bench.calculation.figures().maximum_scaling_frequency), "00 0");
        EXPECT_FALSE(bench.calculation.triple_actual_frequency());
        const ErrorLog& log = ErrorLogEntry::shared_error_log();
        ASSERT_EQ(log.count(), 1u);
        EXPECT_EQ(log.item(0).class_name(), "ROTOR_CALIBRATION");
        EXPECT_EQ(log.item(0).routine_name(), "calibrate_points");
        EXPECT_EQ(log.item(0).description(), "Fewer than two usable calibration points");
    }
}

TEST_F(FewPoints, TwoPointsWithEqualVelocitiesGiveAFiniteKFactor)
{
    Bench bench(4.026, 150);
    // Both points share the nominal velocity of 8, so no velocity spread separates them. The K
    // factor must still be finite and positive, with nothing logged.
    CalibrationPointList points = make_points({{100.0, 8.0}, {110.0, 8.0}});
    bench.calculation.calculate(conditions_for(4.026, 1, false, 62.3, 1.0, 3, 8, 15), *bench.pipe_type, points);
    EXPECT_TRUE(std::isfinite(bench.calculation.figures().actual_meter_system_factor));
    EXPECT_GT(bench.calculation.figures().actual_meter_system_factor, 0.0);
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

TEST(RotorCalibrationCalculation, AnIterationThatNeverSettlesStopsAtItsBound)
{
    // A liquid of viscosity 0 has infinite Reynolds numbers and profile factors that are not a
    // number; so has a gas whose density is not a number. No cycle converges, stalls or swings,
    // so only the bound of 100 records ends each point (a 101st would be refused with an
    // exception), and the K factor that no usable profile gives is not a number.
    for (const bool gas : {false, true}) {
        SCOPED_TRACE(gas ? "gas" : "liquid");
        Bench bench(4.026, 150);
        RotorCalibrationConditions c = conditions_for(4.026, 1, gas, 62.3, 1.0, 3, 8, 15);
        // Only the stored density changes; conditions_for already worked the nominal Reynolds
        // number from 62.3.
        if (gas)
            c.nominal_density = nan;
        else
            c.nominal_viscosity = 0.0;
        CalibrationPointList points = make_points(laboratory_points);
        ASSERT_NO_THROW(bench.calculation.calculate(c, *bench.pipe_type, points));
        // Point 3 is the first usable point after sorting.
        EXPECT_TRUE(std::isnan(points.point(3).pipe_velocity()));
        EXPECT_TRUE(std::isnan(bench.calculation.figures().actual_meter_system_factor));
    }
}

TEST(RotorCalibrationCalculation, UnknownPositionIsAProgramErrorAfterTheProfileFactor)
{
    Bench bench(4.026, 150);
    // Position 0 is none of 1, 2 or 3.
    RotorCalibrationConditions c = conditions_for(4.026, 0, false, 62.3, 1.0, 3, 8, 15);
    CalibrationPointList points = make_points(laboratory_points);
    EXPECT_THROW(bench.calculation.calculate(c, *bench.pipe_type, points), KorvandeError);
    // Written before the depth: they keep their new values.
    expect_close(bench.calculation.figures().early_profile_factor, 0.8240841244736302, "Fp");
    EXPECT_EQ(bench.calculation.figures().probe_insertion_depth, 2.013);
    // After the throw, no efficient list exists.
    EXPECT_FALSE(bench.calculation.efficient_calibration_point_list());
    // Position texts are refused outside 1 to 3; 4 throws as well.
    EXPECT_THROW(rotor_position_text(4), KorvandeError);
}

TEST(RotorCalibrationTexts, SwitchSettingTruncatesAndShowsNoValueAsZero)
{
    // The frequency is truncated toward zero after "00 ". 2147483647 still prints, while 4e9, NaN
    // and both infinities print 0.
    const std::pair<double, const char*> rows[] = {
        {1234.9, "00 1234"},
        {0.0, "00 0"},
        {0.99, "00 0"},
        {-12.7, "00 -12"},
        {2147483647.0, "00 2147483647"},
        {4e9, "00 0"},
        {nan, "00 0"},
        {inf, "00 0"},
        {-inf, "00 0"},
    };
    for (const auto& [frequency, text] : rows)
        EXPECT_EQ(switch_setting_text(frequency), text) << frequency;
}

TEST(RotorCalibrationTexts, PositionElectronicsAndPressureUnit)
{
    EXPECT_EQ(rotor_position_text(1), "centerline position");
    EXPECT_EQ(rotor_position_text(2), "critical position");
    EXPECT_EQ(rotor_position_text(3), "1/4 ID - position");
    // PA1 and PA2 share one text; any other model given here shows as PAQ.
    EXPECT_EQ(electronics_model_text("PA1"), "PA1/2");
    EXPECT_EQ(electronics_model_text("PA2"), "PA1/2");
    EXPECT_EQ(electronics_model_text("PAQ"), "PAQ");
    EXPECT_EQ(electronics_model_text("LOC-TOT"), "PAQ");
    EXPECT_EQ(electronics_model_text(""), "PAQ");
    // With true, "psi abs" becomes psiA; with false, the text is returned as given.
    EXPECT_EQ(calibration_pressure_unit_text("psi abs", true), "psiA");
    EXPECT_EQ(calibration_pressure_unit_text("psi gage", false), "psi gage");
}

}  // namespace
}  // namespace korvande
