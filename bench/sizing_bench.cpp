// Cost of one whole recalculation of a sizing: the user's application copied into engine units, the
// fluid's densities and viscosities over the process range, the velocities and the Reynolds-number
// corners, and the results copied back. Natural gas takes the dearest property formula (NX-19).

#include <benchmark/benchmark.h>

#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

namespace {

using namespace korvande;

void BM_whole_recalculation(benchmark::State& state)
{
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    user.fluid_factory().fluid_type().select_by_text_and_notify("Natural Gas");
    user.fluid()->set_specific_gravity(0.6);
    user.pipe().set_inside_diameter(4.026, "inches");
    user.pressure().set_minimum(400.0);
    user.pressure().set_value(500.0);
    user.pressure().set_maximum(600.0);
    user.temperature().set_minimum(40.0);
    user.temperature().set_value(60.0);
    user.temperature().set_maximum(100.0);
    user.flow_rate().set_minimum(100.0);
    user.flow_rate().set_value(300.0);
    user.flow_rate().set_maximum(500.0);
    for (auto _ : state) {
        sizing.calculate();
        benchmark::DoNotOptimize(user.reynolds_number().nominal_value());
    }
    SizingSpecification::reset_parts_for_testing();
}
BENCHMARK(BM_whole_recalculation);

}  // namespace
