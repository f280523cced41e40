// Flow rates: every model row of a meter type converts the user's flow and its unit quantity, and
// the calculation re-expresses the whole triple in other units.
#include "sizing/application/flow_rate.h"
#include "sizing/application/triple_flow_rate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace korvande;

std::unique_ptr<TripleFlowRate> pounds_per_hour()
{
    auto flow = new_triple<TripleFlowRate>();
    flow->set_unit_of_measure(FlowRate::pounds);
    flow->set_denominator_unit(FlowRate::hour);
    flow->set_value(2000.0);
    flow->set_maximum(3000.0);
    flow->set_minimum(1000.0);
    flow->enable_conversion();
    return flow;
}

// All three values to another mass unit and back, each with its notices.
void triple_mass_unit_round_trip(benchmark::State& state)
{
    const auto flow = pounds_per_hour();
    for (auto _ : state) {
        flow->set_unit_of_measure(FlowRate::kilograms);
        flow->set_unit_of_measure(FlowRate::pounds);
        benchmark::DoNotOptimize(flow->maximum_value());
    }
}
BENCHMARK(triple_mass_unit_round_trip);

void triple_time_unit_round_trip(benchmark::State& state)
{
    const auto flow = pounds_per_hour();
    for (auto _ : state) {
        flow->set_denominator_unit(FlowRate::second);
        flow->set_denominator_unit(FlowRate::hour);
        benchmark::DoNotOptimize(flow->maximum_value());
    }
}
BENCHMARK(triple_time_unit_round_trip);

// What a meter type does per model: the flow as a quantity per second in English base units.
void flow_per_second_quantity(benchmark::State& state)
{
    const auto flow = pounds_per_hour();
    flow->set_unit_of_measure(FlowRate::kilograms);
    for (auto _ : state) {
        const Quantity per_second = flow->maximum_quantity().times(flow->unit_quantity());
        benchmark::DoNotOptimize(per_second.value());
    }
}
BENCHMARK(flow_per_second_quantity);

}  // namespace
