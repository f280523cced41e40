// Vortex meters: the flow range of every in-line size and of the insertion probe for one
// application, as each calculation of the grid computes them; and the whole grid of each vortex
// meter type built for one calculated application, as opening "Meter Type" does.
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/in_line_vortex_meter_type.h"
#include "sizing/meters/insertion_vortex_meter_type.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/meters/vortex_catalogue.h"
#include "sizing/meters/vortex_flow_range.h"
#include "sizing/order_code/zavo_order.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

// Fixed conditions for a 4.026-inch bore: the area 12.730 is π × 4.026² / 4. The maximum flow,
// Reynolds number and velocity are each ten times the minimum, so the ranges span one decade.
void in_line_vortex_size_ranges(benchmark::State& state)
{
    InLineVortexConditions c;
    c.pipe_inside_diameter = 4.026;
    c.pipe_cross_section_area = 12.730264361504297;
    c.minimum_flow = 50.0;
    c.maximum_flow = 500.0;
    c.minimum_reynolds = 39194.355442502565;
    c.maximum_reynolds = 391943.55442502565;
    c.minimum_velocity_ratio = vortex_velocity_ratio(1.5, 1.260120940565062);
    c.maximum_velocity_ratio = vortex_velocity_ratio(32.0, 12.601209405650618);
    for (auto _ : state) {
        // One range and one pressure drop per catalogue size. Each iteration therefore costs as
        // many of each as the catalogue has sizes.
        for (const auto& size : VortexCatalogue::in_line_vortex_sizes) {
            InLineVortexSizeRange r = in_line_vortex_size_range(size.inside_diameter, c);
            benchmark::DoNotOptimize(r);
            // Uses each size's own area ratio with a fixed density of 62.3 and the maximum
            // velocity.
            double drop = in_line_vortex_pressure_drop(62.3, 12.601209405650618, r.area_ratio, false);
            benchmark::DoNotOptimize(drop);
        }
    }
}
BENCHMARK(in_line_vortex_size_ranges);

void insertion_vortex_range(benchmark::State& state)
{
    // The maximum velocity is recomputed inside the loop, so its cost is counted with the flow
    // range.
    InsertionVortexConditions c{500.0, 5000.0, 5.0, 50.0, 1e5};
    for (auto _ : state) {
        double maximum = insertion_vortex_maximum_velocity(false, 5.0);
        InsertionVortexFlowRange r = insertion_vortex_flow_range(c, 5.0, maximum);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(insertion_vortex_range);

// The screen takes the grid and does nothing with it.
class NoScreen final : public MeterTypeScreen {
public:
    // Both overrides do nothing, so load_model_grid is timed without any screen work.
    void add_meter_type_selection(MeterType&, int, int) override { }
    void remove_meter_type_selection() override { }
};

// A light oil, 50 to 500 US gal/min in a 4-inch bore, calculated once.
void calculate_light_oil(SizingSpecification& sizing)
{
    // manufacture runs before the fluid type is chosen, so there is a fluid to receive the gravity
    // and viscosity. Pressure and temperature get only minimums, while the flow gets a minimum and
    // a maximum in US gal/min.
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    user.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
    user.fluid()->set_specific_gravity(0.8);
    user.fluid()->viscosity().set_minimum(2.5);
    user.pipe().set_inside_diameter(4.026, "inches");
    user.pressure().set_minimum(30.0);
    user.temperature().set_minimum(70.0);
    user.flow_rate().set_unit_of_measure(FlowRate::us_gallons);
    user.flow_rate().set_denominator_unit(FlowRate::minute);
    user.flow_rate().set_minimum(50.0);
    user.flow_rate().set_maximum(500.0);
    sizing.calculate();
}

// The application is calculated once, before the loop. Each iteration recalculates the meter type,
// reloads its grid into the empty screen and reads one cell, at 3 and 2, to keep the work from
// being dropped.
template <class T>
void vortex_grid(benchmark::State& state)
{
    {
        // The inner braces destroy the sizing and the meter type before the shared parts are
        // reset.
        SizingSpecification sizing;
        calculate_light_oil(sizing);
        auto meter_type = MeterType::create<T>(&sizing.order());
        NoScreen screen;
        for (auto _ : state) {
            meter_type->calculate();
            meter_type->load_model_grid(screen);
            benchmark::DoNotOptimize(meter_type->grid_text(3, 2));
        }
    }
    SizingSpecification::reset_parts_for_testing();
}
// The template runs once for the in-line meter type and once, on the next line, for the insertion
// type.
BENCHMARK(vortex_grid<InLineVortexMeterType>);
BENCHMARK(vortex_grid<InsertionVortexMeterType>);

}  // namespace
