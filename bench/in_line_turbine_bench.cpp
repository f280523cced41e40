// In-line turbine: one calculation of the meter type for a calculated sizing and the text of every
// cell of its grid, as each display of the "Meter Type" screen does.
#include "sizing/meters/in_line_turbine_meter_type.h"

#include "foundation/data/gage_option.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/fluid_type.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvande;

// Natural gas with a mass flow in pounds per hour is configured and calculated once before timing.
// The loop covers only the meter type's calculate and the reading of its grid texts.
void in_line_turbine_natural_gas_grid(benchmark::State& state)
{
    SizingSpecification sizing;
    // The application is shared state reached through SizingSpecification. The reset at the end
    // clears it for whatever benchmark runs next.
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().fluid_type().select_by_text("Natural Gas");
    user.pipe().set_inside_diameter(1.049, "inches");
    user.pressure().set_gage_reference(absolute_reference_text);
    user.pressure().set_minimum(50.0);
    user.pressure().set_maximum(150.0);
    user.temperature().set_minimum(40.0);
    user.temperature().set_maximum(100.0);
    user.flow_rate().set_unit_of_measure(FlowRate::pounds);
    user.flow_rate().set_denominator_unit(FlowRate::hour);
    user.flow_rate().set_minimum(20.0);
    user.flow_rate().set_maximum(400.0);
    sizing.calculate();
    // The turbine meter type is built over the calculated sizing's order.
    auto turbine = MeterType::create<InLineTurbineMeterType>(&sizing.order());
    for (auto _ : state) {
        turbine->calculate();
        // For each model row, cell_text is called for columns 1 through column_count, the 1-based
        // range the grid uses.
        for (const auto& model : turbine->model_array())
            for (int column = 1; column <= turbine->column_count(); ++column)
                benchmark::DoNotOptimize(model->cell_text(column));
    }
    // The meter type goes before the shared parts are reset, in that order.
    turbine.reset();
    SizingSpecification::reset_parts_for_testing();
}
BENCHMARK(in_line_turbine_natural_gas_grid);

}  // namespace
