// One whole rotor calibration: eight laboratory points sorted, each iterated to its pipe velocity,
// the frequencies interpolated, the K factors and the electronics scaling.
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_type.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/calibration/rotor_calibration_calculation.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

namespace {

using namespace korvande;

// Gives set_meter_type a fixed rotor code of 150, so every run calibrates the same rotor.
struct Rotor150 final : RotorCodeSource {
    int rotor_code() const override { return 150; }
};

CalibrationPointList laboratory_points()
{
    // Eight frequency and velocity pairs in no order, two of them zero in both columns, so the
    // calculation must sort them and deal with empty points.
    const double values[][2] = {
        {157.9, 10.0}, {0.0, 0.0}, {31.2, 2.0}, {1289.5, 80.0}, {0.0, 0.0}, {78.4, 5.0}, {641.6, 40.0}, {318.3, 20.0}};
    CalibrationPointList points;
    for (const auto& v : values) {
        auto point = std::make_unique<CalibrationPoint>();
        point->frequency().set_value(v[0]);
        point->velocity().set_value(v[1]);
        points.extend(std::move(point));
    }
    return points;
}

// Builds the liquid or gas conditions for one bore. For the 7.981-inch liquid case, the Reynolds
// number is 8 × 7.981 × 62.3 / (1.0 × 0.008064), about 493,270. The area is π × 7.981² / 4 / 144,
// about 0.3474 square feet.
RotorCalibrationConditions conditions(double inside_diameter, bool gas)
{
    RotorCalibrationConditions c;
    c.pipe_inside_diameter = inside_diameter;
    c.nominal_density = gas ? 0.3 : 62.3;
    c.nominal_viscosity = gas ? 0.018 : 1.0;
    c.fluid_is_gas = gas;
    c.rotor_position = 1;
    c.calculate_profile_factor = true;
    c.minimum_velocity = gas ? 12.0 : 3.0;
    c.nominal_velocity = gas ? 45.0 : 8.0;
    c.maximum_velocity = gas ? 95.0 : 15.0;
    c.nominal_reynolds_number
        = c.nominal_velocity * inside_diameter * c.nominal_density / (c.nominal_viscosity * 0.008064);
    c.pipe_area = std::numbers::pi * inside_diameter * inside_diameter / 4.0 / 144.0;
    return c;
}

void whole_calibration(benchmark::State& state, bool gas)
{
    const Rotor150 rotor;
    // The pipe type and conditions are built once, outside the timed loop.
    const std::unique_ptr<PipeType> pipe_type = PipeType::for_inside_diameter(7.981);
    pipe_type->set_meter_type(rotor);
    const RotorCalibrationConditions c = conditions(7.981, gas);
    // For the liquid case, 8 × 0.3474 × 60 gives about 166.8.
    const double per_minute = c.nominal_velocity * c.pipe_area * 60.0;
    CalibrationPointList points = laboratory_points();
    RotorCalibrationCalculation calculation;
    for (auto _ : state) {
        // calculate and compute_scaling run together in every iteration, so the timing covers both
        // the K factors and the scaling. The figure read afterwards keeps the whole chain from
        // being dropped.
        calculation.calculate(c, *pipe_type, points);
        // The four scaling inputs are per_minute twice, twice per_minute and maximum velocity
        // times area. For the liquid case that is about 166.8, 166.8, 333.6 and 5.21.
        calculation.compute_scaling({per_minute, per_minute, 2 * per_minute, c.maximum_velocity * c.pipe_area});
        benchmark::DoNotOptimize(calculation.figures().maximum_scaling_frequency);
    }
}

// The same body as gas_calibration with liquid conditions: density 62.3, viscosity 1.0 and
// velocities 3 to 15.
void liquid_calibration(benchmark::State& state) { whole_calibration(state, false); }
BENCHMARK(liquid_calibration);

void gas_calibration(benchmark::State& state) { whole_calibration(state, true); }
BENCHMARK(gas_calibration);

// The same through the meter type's calibration over a calculated water sizing in US gallons per
// minute: the application gathered, the velocities and flows copied and converted, the texts read.
void calibration_of_a_sizing(benchmark::State& state)
{
    {
        // The inner braces destroy the sizing and the meter type before reset_parts_for_testing
        // clears the parts that the static customer_application still holds.
        SizingSpecification sizing;
        CustomerApplication& user = SizingSpecification::customer_application();
        user.fluid_factory().fluid_type().select_by_text_and_notify("Water");
        user.pipe().set_inside_diameter(7.981, "inches");
        user.pressure().set_minimum(100.0);
        user.temperature().set_minimum(70.0);
        user.flow_rate().set_unit_from_abbreviation("US gal");
        user.flow_rate().set_minimum(100.0);
        user.flow_rate().set_value(250.0);
        user.flow_rate().set_maximum(400.0);
        sizing.calculate_if_changed();
        auto meter_type = MeterType::create<InsertionTurbineMeterType>(&sizing.order());
        meter_type->calculate();
        RotorCalibration& calibration = *meter_type->rotor_calibration();
        // The same eight laboratory points as laboratory_points, given as braced text so the
        // calibration's own text readers parse them.
        calibration.calibration_point_array().set_frequencies_from_text("{157.9 0 31.2 1289.5 0 78.4 641.6 318.3}");
        calibration.calibration_point_array().set_velocities_from_text("{10 0 2 80 0 5 40 20}");
        calibration.calculate_profile_factor_flag().set_value(true);
        // Only the calibration and the reading of its two texts are timed; the sizing and the
        // meter type are calculated once, before the loop.
        for (auto _ : state) {
            calibration.calculate();
            benchmark::DoNotOptimize(calibration.switch_setting_text());
            benchmark::DoNotOptimize(calibration.system_calibration_factor_text());
        }
    }
    // Runs after the scope closes, so the next benchmark starts with no parts left from this
    // sizing.
    SizingSpecification::reset_parts_for_testing();
}
BENCHMARK(calibration_of_a_sizing);

}  // namespace
