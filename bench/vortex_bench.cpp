// Vortex meters: the flow range of every in-line size and of the insertion probe for one
// application, as each calculation of the grid computes them.
#include "sizing/vortex_catalogue.h"
#include "sizing/vortex_flow_range.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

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
        for (const auto& size : VortexCatalogue::in_line_vortex_sizes) {
            InLineVortexSizeRange r = in_line_vortex_size_range(size.inside_diameter, c);
            benchmark::DoNotOptimize(r);
            double drop = in_line_vortex_pressure_drop(62.3, 12.601209405650618, r.area_ratio, false);
            benchmark::DoNotOptimize(drop);
        }
    }
}
BENCHMARK(in_line_vortex_size_ranges);

void insertion_vortex_range(benchmark::State& state)
{
    InsertionVortexConditions c {500.0, 5000.0, 5.0, 50.0, 1e5};
    for (auto _ : state) {
        double maximum = insertion_vortex_maximum_velocity(false, 5.0);
        InsertionVortexFlowRange r = insertion_vortex_flow_range(c, 5.0, maximum);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(insertion_vortex_range);

}  // namespace
