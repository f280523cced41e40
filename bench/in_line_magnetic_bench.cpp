// In-line magnetic: the working constants of one application and the flows and both converters'
// accuracies of all 31 sizes, the arithmetic each calculation and each grid load repeat.
#include "sizing/in_line_magnetic_constants.h"
#include "sizing/in_line_magnetic_sizes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

void in_line_magnetic_water_grid(benchmark::State& state)
{
    InLineMagneticApplication a;
    a.pipe_inside_diameter = Quantity::make(4.026, uom_tag::inch, 0);
    a.minimum_velocity = Quantity::make_from_arrays(1.0, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.maximum_velocity = Quantity::make_from_arrays(10.0, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.maximum_flow = Quantity::make(396.79, uom_tag::us_gallon, uom_tag::minute);
    for (auto _ : state) {
        const auto constants = InLineMagneticConstants::prepare(a);
        double sum = 0.0;
        for (const auto& size : in_line_magnetic_sizes) {
            sum += constants.minimum_linear_flow(size.inside_diameter).value()
                + constants.maximum_flow(size.inside_diameter).value()
                + constants.first_converter_accuracy(size.inside_diameter)
                + constants.second_converter_accuracy(size.inside_diameter);
            benchmark::DoNotOptimize(constants.is_undersized(size.inside_diameter));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(in_line_magnetic_water_grid);

}  // namespace
