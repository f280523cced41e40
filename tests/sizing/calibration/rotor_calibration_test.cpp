/*
 * Exercises RotorCalibration as held by an insertion turbine meter type: its calibration points,
 * rotor position, profile-factor flag and the figures and report texts it gives. The fixture sizes
 * a water application, then creates and calculates the meter type, and enters the points. Tests
 * compare the calibration's figures with a bare RotorCalibrationCalculation run on the calculated
 * application's numbers. They also check unit choices, notifications sent through
 * calculation_dispatcher, and how bring_up_to_date and is_up_to_date follow changes to the points,
 * flag, position and sizing.
 */
#include "sizing/calibration/rotor_calibration.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_type.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace korvande {
namespace {

// Cubic feet in one US gallon, about 1 / 7.48052.
constexpr double cubic_feet_per_us_gallon = 0.1336805462721843;

// Counts each notification it receives; registered with a calculation dispatcher, it shows how
// many calculations announced themselves.
class Counter final : public Notifiable {
public:
    void on_notification() override { ++count; }
    int count = 0;
};

// An insertion turbine over a calculated sizing: water at 70 degF and 100 psig in a 4.026-inch
// bore, 100 / 250 / 400 US gallons per minute, and eight laboratory points given out of order.
class RotorCalibrationFixture : public ::testing::Test {
protected:
    // The sizing is calculated before the meter type is created and calculated, and the points
    // come last. They use the same out-of-order values, with two empties, as the bare calculation
    // tests.
    void SetUp() override
    {
        ErrorLogEntry::shared_error_log().reset_for_testing();
        user.fluid_factory().fluid_type().select_by_text_and_notify("Water");
        user.pipe().set_inside_diameter(4.026, "inches");
        user.pressure().set_minimum(100.0);
        user.temperature().set_minimum(70.0);
        user.flow_rate().set_unit_from_abbreviation("US gal");
        user.flow_rate().set_minimum(100.0);
        user.flow_rate().set_value(250.0);
        user.flow_rate().set_maximum(400.0);
        calculate_sizing();
        meter_type = MeterType::create<InsertionTurbineMeterType>(&sizing.order());
        meter_type->calculate();
        calibration().calibration_point_array().set_frequencies_from_text("{157.9 0 31.2 1289.5 0 78.4 641.6 318.3}");
        calibration().calibration_point_array().set_velocities_from_text("{10 0 2 80 0 5 40 20}");
    }
    // Releases the meter type first, then resets the shared sizing parts and the error log.
    void TearDown() override
    {
        meter_type.reset();
        SizingSpecification::reset_parts_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
    }

    void calculate_sizing() { sizing.calculate_if_changed(); }
    // The rotor calibration owned by the fixture's meter type.
    RotorCalibration& calibration() { return *meter_type->rotor_calibration(); }
    // The application as the sizing calculated it; tests read its pipe and figures rather than the
    // user's entries.
    CustomerApplication& copy() { return SizingSpecification::calculated_application(); }

    // The arithmetic run on the numbers of the calculated application, to compare with.
    void by_numbers(int position, bool flag, CalibrationPointList& points, RotorCalibrationCalculation& calculation)
    {
        CustomerApplication& a = copy();
        RotorCalibrationConditions c;
        c.pipe_inside_diameter = a.pipe().inside_diameter()->value();
        c.nominal_reynolds_number = a.reynolds_number().nominal_value();
        c.nominal_density = a.fluid()->density()->nominal_value();
        c.nominal_viscosity = a.fluid()->viscosity().nominal_value();
        c.fluid_is_gas = a.fluid()->is_gas();
        c.rotor_position = position;
        c.calculate_profile_factor = flag;
        c.minimum_velocity = a.velocity().minimum_value();
        c.nominal_velocity = a.velocity().nominal_value();
        c.maximum_velocity = a.velocity().maximum_value();
        // π D² / 4 in square inches, over 144 for ft².
        c.pipe_area = std::numbers::pi * c.pipe_inside_diameter * c.pipe_inside_diameter / 4.0 / 144.0;
        // A new pipe type for the bore, given the fixture's meter type as its rotor code source;
        // it lives only for this call.
        auto pipe_type = PipeType::for_inside_diameter(c.pipe_inside_diameter);
        pipe_type->set_meter_type(*meter_type);
        calculation.calculate(c, *pipe_type, points);
    }

    SizingSpecification sizing;
    // Entries made through this reference are what calculate_sizing works into the calculated
    // application.
    CustomerApplication& user = SizingSpecification::customer_application();
    std::unique_ptr<InsertionTurbineMeterType> meter_type;
};

// Nothing calculated shows as empty, never as 0; the units show all the same, those of the flow as
// it stands.
TEST_F(RotorCalibrationFixture, ANewCalibrationHasEightEmptyPointsAndNoResults)
{
    auto fresh = MeterType::create<InsertionTurbineMeterType>(&sizing.order());
    RotorCalibration& c = *fresh->rotor_calibration();
    EXPECT_EQ(c.calibration_point_array().count(), 8);
    EXPECT_EQ(c.calibration_frequencies_text(), "{0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0}");
    EXPECT_EQ(c.calibration_velocities_text(), "{0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00}");
    EXPECT_EQ(c.rotor_position().selected_option_text(), "Centerline");
    // The profile-factor flag starts off.
    EXPECT_FALSE(c.calculate_profile_factor_flag().value());
    EXPECT_EQ(c.calibration_constant().value(), 0.0);
    EXPECT_EQ(c.figures().obscuration_factor, 0.0);
    EXPECT_FALSE(c.is_metric());
    EXPECT_FALSE(c.is_up_to_date());
    for (const std::string& figure : {c.obscuration_factor_text(), c.late_profile_factor_text(),
             c.probe_insertion_depth_text(), c.maximum_rotor_velocity_text(), c.system_calibration_factor_text(),
             c.maximum_scaling_frequency_text(), c.switch_setting_text(), c.maximum_flow_rate_text(),
             c.nominal_pressure_text(), c.nominal_temperature_text(), c.nominal_density_text()}) {
        EXPECT_EQ(figure, "");
    }
    EXPECT_EQ(c.velocity_unit_text(), "feet / sec");
    EXPECT_EQ(c.flow_rate_unit_text(), user.flow_rate().unit_text());
    EXPECT_EQ(c.flow_rate_numerator_text(), user.flow_rate().numerator_singular_text());
    EXPECT_NE(c.flow_rate_numerator_text(), "");
    // No velocity and no efficient list exist until a calculation runs.
    EXPECT_EQ(c.velocity(), nullptr);
    EXPECT_EQ(c.efficient_calibration_point_list(), nullptr);
}

TEST_F(RotorCalibrationFixture, PointTextsRoundTripExactly)
{
    RotorCalibration& c = calibration();
    const std::string frequencies = c.calibration_frequencies_text();
    const std::string velocities = c.calibration_velocities_text();
    // Frequencies print with one decimal and velocities with two, so reading these texts back must
    // give the same texts.
    EXPECT_EQ(frequencies, "{157.9 0.0 31.2 1289.5 0.0 78.4 641.6 318.3}");
    EXPECT_EQ(velocities, "{10.00 0.00 2.00 80.00 0.00 5.00 40.00 20.00}");

    auto other = MeterType::create<InsertionTurbineMeterType>(&sizing.order());
    other->rotor_calibration()->calibration_point_array().set_frequencies_from_text(frequencies);
    other->rotor_calibration()->calibration_point_array().set_velocities_from_text(velocities);
    EXPECT_EQ(other->rotor_calibration()->calibration_frequencies_text(), frequencies);
    EXPECT_EQ(other->rotor_calibration()->calibration_velocities_text(), velocities);

    // A number that cannot be read ends the numbers read; the points after it get 0.
    other->rotor_calibration()->calibration_point_array().set_frequencies_from_text("{10.5 nan 30}");
    EXPECT_EQ(other->rotor_calibration()->calibration_frequencies_text(), "{10.5 0.0 0.0 0.0 0.0 0.0 0.0 0.0}");
    // 1e999 is out of range and cannot be read, so nothing is kept and all eight points read 0.
    other->rotor_calibration()->calibration_point_array().set_frequencies_from_text("{1e999 abc}");
    EXPECT_EQ(other->rotor_calibration()->calibration_frequencies_text(), "{0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0}");

    // A calculation sorts the points by frequency; the texts then follow the new order.
    c.calculate();
    EXPECT_EQ(c.calibration_frequencies_text(), "{0.0 0.0 31.2 78.4 157.9 318.3 641.6 1289.5}");
    EXPECT_EQ(c.calibration_velocities_text(), "{0.00 0.00 2.00 5.00 10.00 20.00 40.00 80.00}");
}

TEST_F(RotorCalibrationFixture, EachPositionGathersTheCalculatedApplication)
{
    // The one calibration is reused for each position, with the flag set on each time.
    for (const int position : {1, 2, 3}) {
        SCOPED_TRACE(position);
        RotorCalibration& c = calibration();
        c.rotor_position().select(position);
        c.calculate_profile_factor_flag().set_value(true);
        c.calculate();

        // Eight empty points filled from the calibration's texts, which calculate has just sorted,
        // so the bare calculation gets the same points in the same order.
        auto points = std::make_unique<CalibrationPointList>();
        for (int i = 1; i <= 8; ++i)
            points->extend(std::make_unique<CalibrationPoint>());
        points->set_frequencies_from_text(c.calibration_frequencies_text());
        points->set_velocities_from_text(c.calibration_velocities_text());
        RotorCalibrationCalculation expected;
        by_numbers(position, true, *points, expected);
        const RotorCalibrationFigures& e = expected.figures();
        const RotorCalibrationFigures& f = c.figures();
        // Depth, obscuration and Fp must match exactly; the K factor and rotor velocity must match
        // to a few ulps.
        EXPECT_EQ(f.probe_insertion_depth, e.probe_insertion_depth);
        EXPECT_EQ(f.obscuration_factor, e.obscuration_factor);
        EXPECT_EQ(f.late_profile_factor, e.late_profile_factor);
        EXPECT_DOUBLE_EQ(f.actual_meter_system_factor, e.actual_meter_system_factor);
        EXPECT_DOUBLE_EQ(f.maximum_rotor_velocity, e.maximum_rotor_velocity);
        if (position == 2)
            EXPECT_EQ(f.actual_meter_system_factor, 0.0);
        else
            EXPECT_GT(f.actual_meter_system_factor, 0.0);

        // Gallons: pulses per gallon are pulses per cubic foot times cubic feet per gallon, and the
        // full scale is the maximum flow in cubic feet per second times the K factor.
        EXPECT_NEAR(f.conversion_factor, cubic_feet_per_us_gallon, 1e-12);
        EXPECT_NEAR(f.system_calibration_factor, f.actual_meter_system_factor * cubic_feet_per_us_gallon,
            f.actual_meter_system_factor * 1e-12);
        EXPECT_EQ(f.maximum_flow_rate, 400.0);
        // 400 gal/min × 0.133681 ft³/gal / 60 = 0.891204 ft³/s.
        EXPECT_NEAR(f.q_factor, 400.0 * cubic_feet_per_us_gallon / 60.0, 1e-12);
        EXPECT_NEAR(f.maximum_scaling_frequency, f.q_factor * f.actual_meter_system_factor, 1e-9);
        EXPECT_EQ(c.flow_rate_unit_text(), user.flow_rate().unit_text());
    }
}

TEST_F(RotorCalibrationFixture, ThePipeClassIsForgottenOnEveryWayOut)
{
    RotorCalibration& c = calibration();
    c.calculate_profile_factor_flag().set_value(true);
    Counter listener;
    listener.register_with(c.calculation_dispatcher());

    c.calculate();
    // The pipe type placed on the calculated application's pipe is cleared once calculate returns.
    EXPECT_EQ(copy().pipe().pipe_type(), nullptr);
    EXPECT_EQ(listener.count, 1);

    // A position text that names no position (a file's lower case) leaves no position selected:
    // the depth step refuses it, and the pipe class is still forgotten.
    c.rotor_position().select_by_text("centerline");
    // The lower-case text matches no option, whose text is "Centerline", so option number 0 is
    // selected.
    ASSERT_EQ(c.rotor_position().selected_option_number(), 0);
    EXPECT_THROW(c.calculate(), KorvandeError);
    EXPECT_EQ(copy().pipe().pipe_type(), nullptr);
    // A calculate that throws sends no notification.
    EXPECT_EQ(listener.count, 1);
    // The report text refuses position 0 too.
    EXPECT_THROW(c.rotor_position_text(), KorvandeError);

    // A new diameter of another class is chosen afresh.
    c.rotor_position().select(1);
    // A 10.02-inch bore falls in another pipe class. The sizing and the meter type are calculated
    // again before the calibration.
    user.pipe().set_inside_diameter(10.02, "inches");
    calculate_sizing();
    meter_type->calculate();
    c.calculate();
    // The figures carry the new bore.
    EXPECT_EQ(c.figures().pipe_inside_diameter, 10.02);
    EXPECT_EQ(listener.count, 2);
}

TEST_F(RotorCalibrationFixture, MetricFlowIsShownInMetresPerSecond)
{
    RotorCalibration& c = calibration();
    c.calculate();
    EXPECT_FALSE(c.is_metric());
    EXPECT_EQ(c.velocity_unit_text(), "feet / sec");
    const double english = c.figures().maximum_rotor_velocity;

    // The same volume flow in cubic metres per minute.
    user.flow_rate().enable_conversion();
    user.flow_rate().set_unit_from_abbreviation("act cu-m");
    calculate_sizing();
    meter_type->calculate();
    c.calculate();
    EXPECT_TRUE(c.is_metric());
    EXPECT_EQ(c.velocity_unit_text(), "meters / sec");
    EXPECT_NEAR(c.figures().english_maximum_rotor_velocity, english, english * 1e-9);
    // The shown figure is the English one times 0.3048 m per ft.
    EXPECT_EQ(c.figures().maximum_rotor_velocity, c.figures().english_maximum_rotor_velocity * 0.3048);
}

TEST_F(RotorCalibrationFixture, TextsOfTheReport)
{
    RotorCalibration& c = calibration();
    c.calculate_profile_factor_flag().set_value(true);
    c.calculate();
    EXPECT_EQ(c.rotor_position_text(), "centerline position");
    EXPECT_EQ(c.probe_insertion_unit_text(), "in");
    // Centerline in a 4.026-inch bore: half the bore, 2.013, shown with four decimals.
    EXPECT_EQ(c.probe_insertion_depth_text(), "2.0130");
    // The calibration pressure unit shows in its short absolute form.
    EXPECT_EQ(c.pressure_unit_text(), "psiA");
    EXPECT_EQ(c.electronics_model_text(), "PAQ");
    EXPECT_EQ(c.flow_rate_numerator_text(), user.flow_rate().numerator_singular_text());
    const std::string setting = c.switch_setting_text();
    // "00 " followed by the maximum scaling frequency truncated to a whole number.
    EXPECT_EQ(setting, "00 " + std::to_string(static_cast<long long>(c.figures().maximum_scaling_frequency)));
}

// With no point to calibrate from, the K factors are 0 as with the flag off, the switch setting
// reads "00 0", and the figures the points do not enter still show.
TEST_F(RotorCalibrationFixture, NoUsablePointsGiveZeroKFactorsAndAreReportedOnce)
{
    RotorCalibration& c = calibration();
    // Empty texts leave all eight points at 0.
    c.calibration_point_array().set_frequencies_from_text("{}");
    c.calibration_point_array().set_velocities_from_text("{}");
    c.calculate_profile_factor_flag().set_value(true);
    ASSERT_NO_THROW(c.calculate());
    EXPECT_EQ(c.figures().system_calibration_factor, 0.0);
    EXPECT_EQ(c.switch_setting_text(), "00 0");
    for (const std::string& figure : {c.obscuration_factor_text(), c.late_profile_factor_text(),
             c.probe_insertion_depth_text(), c.maximum_rotor_velocity_text(), c.maximum_flow_rate_text()}) {
        EXPECT_NE(figure, "");
    }
    // A single log entry, for the missing points.
    EXPECT_EQ(ErrorLogEntry::shared_error_log().count(), 1u);
}

// A figure shows only while it is that of the inputs as they stand; bring_up_to_date calculates
// again when one changed, as calculate does, and not otherwise.
TEST_F(RotorCalibrationFixture, TheFiguresFollowTheInputsAsTheyStand)
{
    RotorCalibration& c = calibration();
    c.calculate_profile_factor_flag().set_value(true);
    Counter listener;
    listener.register_with(c.calculation_dispatcher());
    // The first call calculates, because nothing has been calculated yet.
    c.bring_up_to_date();
    ASSERT_EQ(listener.count, 1);
    ASSERT_TRUE(c.is_up_to_date());
    const std::string k_factor = c.system_calibration_factor_text();
    EXPECT_NE(k_factor, "");
    // Nothing changed, so there is no recalculation and no notification.
    c.bring_up_to_date();
    EXPECT_EQ(listener.count, 1);

    // One change of each kind: a point's frequency, a point's velocity, the flag, the position,
    // and the application through a new sizing.
    const std::function<void()> changes[] = {
        [&] { c.calibration_point_array().point(8).frequency().set_value(1300.0); },
        [&] { c.calibration_point_array().point(8).velocity().set_value(81.0); },
        [&] { c.calculate_profile_factor_flag().set_value(false); },
        [&] { c.rotor_position().select(3); },
        [&] {
            user.pressure().set_minimum(120.0);
            calculate_sizing();
        },
    };
    for (const auto& change : changes) {
        const int before = listener.count;
        change();
        EXPECT_FALSE(c.is_up_to_date());
        // A stale calibration shows empty figure texts until it is brought up to date again.
        EXPECT_EQ(c.obscuration_factor_text(), "");
        EXPECT_EQ(c.system_calibration_factor_text(), "");
        c.bring_up_to_date();
        EXPECT_EQ(listener.count, before + 1);
        EXPECT_TRUE(c.is_up_to_date());
        EXPECT_NE(c.obscuration_factor_text(), "");
    }

    // The same figures as calculate gives.
    const std::string depth = c.probe_insertion_depth_text();
    const std::string velocity = c.maximum_rotor_velocity_text();
    c.calculate();
    EXPECT_EQ(c.probe_insertion_depth_text(), depth);
    EXPECT_EQ(c.maximum_rotor_velocity_text(), velocity);

    // A position that names none is left alone: no exception, no figures.
    c.rotor_position().select_by_text("centerline");
    // Unlike calculate, bring_up_to_date does not throw on the unnamed position and leaves the
    // figures empty.
    EXPECT_NO_THROW(c.bring_up_to_date());
    EXPECT_EQ(c.obscuration_factor_text(), "");
}

// Bringing the figures up to date leaves the points in the order they are stored (a save writes
// them so), with the figures calculate gives; only calculate sorts them.
TEST_F(RotorCalibrationFixture, BringingUpToDateKeepsThePointsOrderWithTheFiguresCalculateGives)
{
    RotorCalibration& c = calibration();
    c.calculate_profile_factor_flag().set_value(true);
    const std::string stored_frequencies = c.calibration_frequencies_text();
    const std::string stored_velocities = c.calibration_velocities_text();
    // The figure texts compared between the two ways of calculating.
    const auto figures = [&c] {
        return std::vector<std::string>{c.obscuration_factor_text(), c.late_profile_factor_text(),
            c.probe_insertion_depth_text(), c.maximum_rotor_velocity_text(), c.system_calibration_factor_text(),
            c.maximum_scaling_frequency_text(), c.switch_setting_text(), c.maximum_flow_rate_text()};
    };

    // Brings the figures up to date without reordering the stored points.
    c.bring_up_to_date();
    EXPECT_EQ(c.calibration_frequencies_text(), stored_frequencies);
    EXPECT_EQ(c.calibration_velocities_text(), stored_velocities);
    ASSERT_TRUE(c.is_up_to_date());
    const std::vector<std::string> shown = figures();
    const double actual_meter_system_factor = c.figures().actual_meter_system_factor;
    EXPECT_NE(actual_meter_system_factor, 0.0);

    // calculate sorts the points yet must give the same figures.
    c.calculate();
    EXPECT_EQ(c.calibration_frequencies_text(), "{0.0 0.0 31.2 78.4 157.9 318.3 641.6 1289.5}");
    EXPECT_EQ(c.calibration_velocities_text(), "{0.00 0.00 2.00 5.00 10.00 20.00 40.00 80.00}");
    EXPECT_EQ(figures(), shown);
    EXPECT_EQ(c.figures().actual_meter_system_factor, actual_meter_system_factor);
    // Sorted by calculate, the points are inputs as they stand: nothing to bring up to date.
    EXPECT_TRUE(c.is_up_to_date());
}

}  // namespace
}  // namespace korvande
