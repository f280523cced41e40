// In-line turbine: the working constants of one application and every value of every row of its
// grid, the arithmetic each calculation and each grid load repeat.
#include "sizing/in_line_turbine_constants.h"

#include "foundation/measure.h"
#include "sizing/flow_rate.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

InLineTurbineApplication natural_gas_in_pounds_per_hour()
{
    auto unit = new_measure<FlowRate>();
    unit->set_unit_of_measure(FlowRate::pounds);
    unit->set_denominator_unit(FlowRate::hour);
    InLineTurbineApplication a;
    a.fluid_is_gas = true;
    a.specific_gravity = 0.6;
    a.maximum_viscosity = 0.011;
    a.pipe_area = Quantity::make(12.73, uom_tag::square_inch, 0);
    a.minimum_velocity = Quantity::make_from_arrays(2.0, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.maximum_velocity = Quantity::make_from_arrays(20.0, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
    a.minimum_flow = Quantity::make(50.0, uom_tag::pound, uom_tag::hour);
    a.maximum_flow = Quantity::make(400.0, uom_tag::pound, uom_tag::hour);
    a.flow_unit = unit->unit_quantity();
    a.flow_unit_kind = FlowUnitKind::mass_or_standard_volume;
    return a;
}

void in_line_turbine_gas_grid(benchmark::State& state)
{
    const auto application = natural_gas_in_pounds_per_hour();
    for (auto _ : state) {
        const auto constants = InLineTurbineConstants::prepare(application);
        double sum = 0.0;
        for (const auto& model : in_line_turbine_models(true)) {
            sum += constants.minimum_flow_in_flow_unit(model) + constants.linear_flow_in_flow_unit(model)
                + constants.maximum_flow_in_flow_unit(model) + constants.maximum_delta_p(model);
            benchmark::DoNotOptimize(constants.is_undersized(model));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(in_line_turbine_gas_grid);

}  // namespace
