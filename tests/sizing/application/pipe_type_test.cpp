/*
 * Checks the five pipe-type bands, each built either directly by class number or by
 * PipeType::for_inside_diameter. A test attaches one of the static meters with set_meter_type and
 * then reads coefficients through member-function pointers, so that one loop can cover every table
 * line. Beyond single coefficients, the tests cover the strict Reynolds thresholds at which curves
 * 2, 4 and 6 fall back to another curve, and how curve_value evaluates a constant or a quadratic
 * in Re. Reading anything before a meter type is attached throws KorvandeError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/errors/korvande_error.h"
#include "sizing/application/pipe_type.h"
#include "sizing/shown_digits.h"

namespace korvande {
namespace {

using korvande::testing::agrees_with_shown;

// Minimal RotorCodeSource whose code is a public mutable field, so a test can change it after the
// pipe type is attached.
class Meter final : public RotorCodeSource {
public:
    explicit Meter(int code)
        : code(code)
    {
    }
    int rotor_code() const override { return code; }
    int code;
};

// Meters live for the whole test run, so the pipe types never outlive theirs.
const Meter& meter_with_code(int code)
{
    // Function-local statics live to program exit, so the returned references outlast every pipe
    // type. Only codes 100, 125 and 150 exist; any other code throws.
    static const Meter meters[] = {Meter(100), Meter(125), Meter(150)};
    for (const Meter& meter : meters) {
        if (meter.code == code)
            return meter;
    }
    throw std::invalid_argument("no test meter with rotor code " + std::to_string(code));
}

// Classes 1 to 4 map one-to-one, and every other value, including 0 or negatives, yields
// PipeTypeFive.
std::unique_ptr<PipeType> make_pipe_type(int pipe_class)
{
    switch (pipe_class) {
    case 1:
        return std::make_unique<PipeTypeOne>();
    case 2:
        return std::make_unique<PipeTypeTwo>();
    case 3:
        return std::make_unique<PipeTypeThree>();
    case 4:
        return std::make_unique<PipeTypeFour>();
    default:
        return std::make_unique<PipeTypeFive>();
    }
}

// A pipe type of the given class on a meter with the given rotor code.
std::unique_ptr<PipeType> pipe_on_meter(int pipe_class, int rotor_code)
{
    auto pipe_type = make_pipe_type(pipe_class);
    // The test at 142 shows the pipe type reads the meter's code at each call, so the meter must
    // stay alive as long as the pipe type.
    pipe_type->set_meter_type(meter_with_code(rotor_code));
    return pipe_type;
}

using Coefficient = double (PipeType::*)() const;

// One table line, giving a coefficient getter and its value in the widest and narrowest bands
// under both rotor codes.
struct CoefficientLineCase {
    const char* name;
    // Pointer to a const, argument-free PipeType getter, invoked as (*pipe.*read)().
    Coefficient read;
    // The first and last column of each published table.
    double one_code_100;
    double five_code_100;
    double one_code_150;
    double five_code_150;
};

const CoefficientLineCase coefficient_lines[] = {
    {"reynolds_limit_1", &PipeType::reynolds_limit_1, 1100000, 3400000, 1330000, 3500000},
    {"reynolds_limit_2", &PipeType::reynolds_limit_2, 500000, 1900000, 440000, 1750000},
    {"reynolds_limit_3", &PipeType::reynolds_limit_3, 300000, 1170000, 280000, 1350000},
    {"curve_1_value", &PipeType::curve_1_value, 0.84, 0.798, 0.843, 0.817},
    {"curve_2_constant", &PipeType::curve_2_constant, 0.817911, 0.797746, 0.816424, 0.817356},
    {"curve_2_reynolds_factor", &PipeType::curve_2_reynolds_factor, 7.3161e-08, -1.6248e-08, 8.64923e-08, -1.39421e-08},
    {"curve_2_reynolds_squared_factor", &PipeType::curve_2_reynolds_squared_factor, -6.51332e-14, 1.99016e-15,
        -7.25684e-14, 1.71594e-15},
    {"curve_3_value", &PipeType::curve_3_value, 0.8195, 0.7658, 0.808, 0.79},
    {"curve_4_constant", &PipeType::curve_4_constant, 0.815599, 0.8015, 0.809231, 0.81819},
    {"curve_4_reynolds_factor", &PipeType::curve_4_reynolds_factor, 4.83118e-08, -4.13623e-08, 1.3954e-07,
        -2.51343e-08},
    {"curve_4_reynolds_squared_factor", &PipeType::curve_4_reynolds_squared_factor, -1.12304e-13, 5.4105e-15,
        -2.63835e-13, -3.71936e-16},
    {"curve_5_value", &PipeType::curve_5_value, 0.8123, 0.742, 0.8193, 0.773},
    {"curve_6_constant", &PipeType::curve_6_constant, 0.813825, 0.798, 0.79945, 0.816693},
    {"curve_6_reynolds_factor", &PipeType::curve_6_reynolds_factor, -4.3734e-08, -4.8276e-08, 2.0781e-07, -3.41952e-08},
    {"curve_6_reynolds_squared_factor", &PipeType::curve_6_reynolds_squared_factor, 5.85408e-14, 0, -5.70349e-13,
        1.43367e-15},
    {"curve_7_value", &PipeType::curve_7_value, 0.806, 0.742, 0.813, 0.773},
};

// EXPECT_EQ compares exactly, so each coefficient must be stored as the same double as the literal
// here, not recomputed.
TEST(PipeType, CoefficientLinesOfTheOuterBandsForBothRotorCodes)
{
    for (const CoefficientLineCase& line : coefficient_lines) {
        SCOPED_TRACE(line.name);
        // The unique_ptr temporary lasts to the end of the full expression, so the getter runs on
        // a live object.
        EXPECT_EQ((*pipe_on_meter(1, 100).*line.read)(), line.one_code_100);
        EXPECT_EQ((*pipe_on_meter(5, 100).*line.read)(), line.five_code_100);
        EXPECT_EQ((*pipe_on_meter(1, 150).*line.read)(), line.one_code_150);
        EXPECT_EQ((*pipe_on_meter(5, 150).*line.read)(), line.five_code_150);
    }
}

struct InnerBandCase {
    const char* what;
    int pipe_class;
    int rotor_code;
    Coefficient read;
    double expected;
};

// The middle columns, with the values both tables share and the one that is
// not rounded.
const InnerBandCase inner_band_values[] = {
    {"K1 of four, code 100", 4, 100, &PipeType::reynolds_limit_1, 3040000},
    {"K1 of four, code 150", 4, 150, &PipeType::reynolds_limit_1, 3040000},
    {"curve 3 of two, code 100", 2, 100, &PipeType::curve_3_value, 0.717},
    {"curve 3 of two, code 150", 2, 150, &PipeType::curve_3_value, 0.717},
    {"K3 of three, code 100", 3, 100, &PipeType::reynolds_limit_3, 943085},
    {"K3 of three, code 150", 3, 150, &PipeType::reynolds_limit_3, 1000000},
    {"K2 of two, code 100", 2, 100, &PipeType::reynolds_limit_2, 870000},
    {"curve 2 x Re of three, code 150", 3, 150, &PipeType::curve_2_reynolds_factor, -1.11057e-08},
    {"curve 4 x Re^2 of four, code 100", 4, 100, &PipeType::curve_4_reynolds_squared_factor, -1.4907e-14},
    {"curve 6 x Re of four, code 150", 4, 150, &PipeType::curve_6_reynolds_factor, -9.69058e-08},
    {"curve 7 of three, code 100", 3, 100, &PipeType::curve_7_value, 0.68},
};

// Covers classes 2 to 4, whose values are not in the outer-column table above.
TEST(PipeType, CoefficientsOfTheInnerBands)
{
    for (const InnerBandCase& c : inner_band_values) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((*pipe_on_meter(c.pipe_class, c.rotor_code).*c.read)(), c.expected);
    }
}

// Code 100 gives 0.84, while 150 and 125 both give 0.843: any code other than 100 selects the
// second set.
TEST(PipeType, RotorCodeIsAskedAtEveryCallAndEveryCodeBut100TakesTheOtherSet)
{
    Meter meter(100);
    PipeTypeOne pipe_type;
    pipe_type.set_meter_type(meter);
    EXPECT_EQ(pipe_type.rotor_code(), 100);
    EXPECT_EQ(pipe_type.curve_1_value(), 0.84);
    meter.code = 150;
    EXPECT_EQ(pipe_type.curve_1_value(), 0.843);
    meter.code = 125;
    EXPECT_EQ(pipe_type.curve_1_value(), 0.843);
}

// Without set_meter_type, meter_type stays null, and both coefficient reads and fallback checks
// throw rather than return.
TEST(PipeType, ReadingWithoutAMeterTypeIsAProgramError)
{
    PipeTypeThree pipe_type;
    EXPECT_EQ(pipe_type.meter_type(), nullptr);
    EXPECT_THROW(pipe_type.rotor_code(), KorvandeError);
    EXPECT_THROW(pipe_type.reynolds_limit_1(), KorvandeError);
    EXPECT_THROW(pipe_type.curve_2_uses_fallback(1000.0), KorvandeError);
}

// Expected results of curve_2, curve_4 and curve_6_uses_fallback for one class, code and Reynolds
// number.
struct FallbackCase {
    int pipe_class;
    int rotor_code;
    double reynolds_number;
    bool curve_2;
    bool curve_4;
    bool curve_6;
};

// Every comparison is strict; the tests name the rotor code exactly.
const FallbackCase fallback_cases[] = {
    {1, 100, 0.0, false, false, false},
    {1, 150, 0.0, false, false, false},
    {2, 100, 500000, false, false, false},
    {2, 150, 500000, true, false, false},
    {2, 150, 650000, false, false, false},
    {2, 125, 500000, false, false, false},
    {3, 150, 599999, true, false, false},
    {3, 150, 600000, false, false, false},
    {3, 100, 100000, false, false, false},
    {4, 100, 719999.9, true, false, false},
    {4, 100, 720000, false, false, false},
    {4, 150, 839999, true, false, false},
    {4, 150, 840000, false, false, false},
    {4, 150, 199999, true, false, true},
    {4, 150, 200000, true, false, false},
    {4, 100, 100000, true, false, false},
    {5, 100, 139999, false, true, false},
    {5, 100, 140000, false, false, false},
    {5, 150, 100000, false, false, false},
};

// Pairs straddle each threshold. For example, class 3 code 150 falls back at 599999 but not at
// 600000, and class 4 code 150 sets curve 6 at 199999 but clears it at 200000.
TEST(PipeType, FallbackTests)
{
    for (const FallbackCase& c : fallback_cases) {
        SCOPED_TRACE(::testing::Message()
            << "class " << c.pipe_class << ", code " << c.rotor_code << ", Re " << c.reynolds_number);
        const auto pipe_type = pipe_on_meter(c.pipe_class, c.rotor_code);
        EXPECT_EQ(pipe_type->curve_2_uses_fallback(c.reynolds_number), c.curve_2);
        EXPECT_EQ(pipe_type->curve_4_uses_fallback(c.reynolds_number), c.curve_4);
        EXPECT_EQ(pipe_type->curve_6_uses_fallback(c.reynolds_number), c.curve_6);
    }
}

// Odd curves are flat values; even curves are constant plus Re factor times Re plus squared factor
// times Re².
TEST(PipeType, CurvesAreConstantsOrQuadraticsInTheReynoldsNumber)
{
    const auto one = pipe_on_meter(1, 150);
    const PipeType& p = *one;
    // 0.816424 + 8.64923e-08 x 10^6 - 7.25684e-14 x 10^12
    EXPECT_TRUE(agrees_with_shown(p.curve_value(2, 1000000), "0.8303479"));
    // Flat curves ignore the Reynolds number, so any Re returns the table value unchanged.
    EXPECT_EQ(p.curve_value(1, 1000000), 0.843);
    EXPECT_EQ(p.curve_value(3, 1000000), 0.808);
    EXPECT_EQ(p.curve_value(5, 1000000), 0.8193);
    EXPECT_EQ(p.curve_value(7, 1000000), 0.813);
    // EXPECT_DOUBLE_EQ allows the few-ulp rounding that summing three terms can introduce.
    EXPECT_DOUBLE_EQ(p.curve_value(4, 200000), 0.809231 + 1.3954e-07 * 200000 - 2.63835e-13 * 4e10);
    EXPECT_DOUBLE_EQ(p.curve_value(6, 200000), 0.79945 + 2.0781e-07 * 200000 - 5.70349e-13 * 4e10);

    // Without a squared term curve 6 of the widest band is a straight line.
    EXPECT_DOUBLE_EQ(pipe_on_meter(5, 100)->curve_value(6, 500000), 0.798 - 4.8276e-08 * 500000);
}

// A curve whose fallback predicate holds returns the value of another curve instead of its own
// formula.
TEST(PipeType, CurvesGiveWayWhenTheirFallbackHolds)
{
    // Curve 2 takes curve 1 for code 150 ...
    EXPECT_EQ(pipe_on_meter(2, 150)->curve_value(2, 500000), 0.739);
    // ... and curve 4 for code 100.
    const auto four = pipe_on_meter(4, 100);
    // For class 4 code 100, 700000 is below the strict 720000 threshold, so curve 2 returns curve
    // 4's value. At 720000 the fallback no longer holds and the two differ.
    EXPECT_EQ(four->curve_value(2, 700000), four->curve_value(4, 700000));
    EXPECT_NE(four->curve_value(2, 720000), four->curve_value(4, 720000));
    // Curve 4 takes curve 1.
    EXPECT_EQ(pipe_on_meter(5, 100)->curve_value(4, 100000), 0.798);
    // Curve 6 takes curve 4.
    EXPECT_DOUBLE_EQ(
        pipe_on_meter(4, 150)->curve_value(6, 100000), 0.757173 + 9.12607e-09 * 100000 - 1.34883e-14 * 1e10);
}

// Curve numbers outside 1 to 7, such as 0, 8 and -1, throw rather than clamp.
TEST(PipeType, CurveNumberOutsideOneToSevenIsAProgramError)
{
    const auto pipe_type = pipe_on_meter(3, 100);
    for (int k : {0, 8, -1}) {
        SCOPED_TRACE(k);
        EXPECT_THROW(pipe_type->curve_value(k, 100000), KorvandeError);
    }
}

struct DiameterCase {
    double inches;
    int pipe_class;
};

// Each band includes its upper bound, so 4.334 stays in class 1 while 4.3341 moves to class 2, and
// 10.484 stays in class 4 while 10.485 reaches class 5.
TEST(PipeType, BandIsChosenByInsideDiameterWithInclusiveUpperBounds)
{
    // NaN, zero and negatives all land in class 1, and infinity lands in class 5.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const DiameterCase cases[] = {
        {0.0, 1},
        {-1.0, 1},
        {nan, 1},  // no diameter: the smallest band
        {4.334, 1},
        {4.3341, 2},
        {6.407, 2},
        {6.4071, 3},
        {8.407, 3},
        {8.4071, 4},
        {10.0, 4},  // 254 mm
        {10.484, 4},
        {10.485, 5},
        {infinity, 5},
    };
    for (const DiameterCase& c : cases) {
        SCOPED_TRACE(c.inches);
        const auto pipe_type = PipeType::for_inside_diameter(c.inches);
        EXPECT_EQ(pipe_type->pipe_class(), c.pipe_class);
        // The factory attaches no meter, so callers must call set_meter_type before reading any
        // coefficient.
        EXPECT_EQ(pipe_type->meter_type(), nullptr);
    }
    // dynamic_cast confirms the factory returns the concrete subclass matching each band, not just
    // the right pipe_class number.
    EXPECT_NE(dynamic_cast<PipeTypeOne*>(PipeType::for_inside_diameter(1.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<PipeTypeTwo*>(PipeType::for_inside_diameter(5.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<PipeTypeThree*>(PipeType::for_inside_diameter(7.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<PipeTypeFour*>(PipeType::for_inside_diameter(9.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<PipeTypeFive*>(PipeType::for_inside_diameter(12.0).get()), nullptr);
}

}  // namespace
}  // namespace korvande
