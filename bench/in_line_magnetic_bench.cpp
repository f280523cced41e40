// In-line magnetic: one calculation of the meter type for a calculated sizing and the text of
// every cell of its 31 sizes, as each display of the "Meter Type" screen does.
#include "sizing/meters/in_line_magnetic_meter_type.h"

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

// A water application in US gallons is set up and the sizing is calculated once, outside the timed
// loop. Each iteration then times only the meter type's calculate and the cell texts.
void in_line_magnetic_water_grid(benchmark::State& state)
{
    SizingSpecification sizing;
    // customer_application is reached through the class rather than the sizing object. That shared
    // state is why the benchmark ends with reset_parts_for_testing.
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().fluid_type().select_by_text("Water");
    user.pipe().set_inside_diameter(4.026, "inches");
    user.pressure().set_gage_reference(absolute_reference_text);
    user.pressure().set_minimum(30.0);
    user.pressure().set_maximum(100.0);
    user.temperature().set_minimum(50.0);
    user.temperature().set_maximum(90.0);
    user.flow_rate().set_unit_of_measure(FlowRate::us_gallons);
    user.flow_rate().set_minimum(40.0);
    user.flow_rate().set_maximum(400.0);
    sizing.calculate();
    // The meter type works from the order of the sizing just calculated.
    auto magnetic = MeterType::create<InLineMagneticMeterType>(&sizing.order());
    for (auto _ : state) {
        magnetic->calculate();
        // Every model row is read across columns 1 to column_count, which are numbered from 1.
        for (const auto& model : magnetic->model_array())
            for (int column = 1; column <= magnetic->column_count(); ++column)
                benchmark::DoNotOptimize(model->cell_text(column));
    }
    // The meter type is released first, then the shared sizing parts are reset, so the next
    // benchmark starts from a fresh application.
    magnetic.reset();
    SizingSpecification::reset_parts_for_testing();
}
BENCHMARK(in_line_magnetic_water_grid);

}  // namespace
