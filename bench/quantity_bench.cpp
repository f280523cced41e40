// Unit-bearing arithmetic of the engine: chains of products and quotients of the shared constants.
#include "foundation/measures/quantity.h"
#include "foundation/measures/quantity_constants.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

// Converts 250 US gal/min to cubic feet per second with two quotients by shared constants, so each
// iteration builds two new quantities and combines their units.
void gallons_per_minute_to_cubic_feet_per_second(benchmark::State& state)
{
    const Quantity flow = Quantity::make(250.0, uom_tag::us_gallon, uom_tag::minute);
    for (auto _ : state) {
        const Quantity converted = flow.divided_by(QuantityConstants::us_gallons_per_cubic_foot())
                                       .divided_by(QuantityConstants::seconds_per_minute());
        benchmark::DoNotOptimize(converted.value());
    }
}
BENCHMARK(gallons_per_minute_to_cubic_feet_per_second);

// The product carries inch twice over second times square inch. It is rebuilt inside the loop, so
// every simplify_units call starts from the same unsimplified units.
void simplify_volume_units(benchmark::State& state)
{
    const Quantity lengths = Quantity::make_from_arrays(2.0, {uom_tag::inch, uom_tag::inch}, {uom_tag::second});
    for (auto _ : state) {
        Quantity q = lengths.times(Quantity::make(3.0, uom_tag::square_inch, 0));
        q.simplify_units();
        benchmark::DoNotOptimize(q.units_signature());
    }
}
BENCHMARK(simplify_volume_units);

// Formats the same constant as text on every iteration.
void quantity_text(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QuantityConstants::pounds_per_metric_ton().as_text());
}
BENCHMARK(quantity_text);

}  // namespace
