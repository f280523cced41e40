// Cost of the model grids of the positive-displacement and single-tube mass meters for one
// application: the catalogue arithmetic alone (the working constants, then every row's flows and
// pressure drop), and the whole meter type's calculation with its grid texts.

#include <benchmark/benchmark.h>

#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/flow_rate.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/application/pipe.h"
#include "sizing/meters/positive_displacement_meter_type.h"
#include "sizing/meters/single_tube_mass_meter_type.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"
#include "sizing/meters/positive_displacement_catalogue.h"
#include "sizing/meters/single_tube_mass_catalogue.h"

namespace {

using namespace korvande;

// The catalogue functions are called directly on a plain application record. No
// SizingSpecification or meter type is involved, so this isolates the arithmetic.
void BM_positive_displacement_grid(benchmark::State& state)
{
    // A 1000 cP oil in US gal/min: every helix row is derated.
    PositiveDisplacementApplication a;
    a.flow_type = FlowRate::actual_volume_flow;
    a.unit_quantity = 1.0 / 7.48055 / 60.0;
    a.pipe_cross_section_area = 12.73;
    a.maximum_flow = 100.0;
    a.maximum_velocity = 2.5;
    a.maximum_viscosity = 1000.0;
    for (auto _ : state) {
        // The working constants are recomputed inside the loop, so each iteration pays for them as
        // well as for every row.
        const auto k = positive_displacement_constants(PositiveDisplacementKind::helix, a);
        double sum = 0.0;
        // Summing each row's maximum flow and passing the sum to DoNotOptimize keeps the per-row
        // work from being dropped.
        for (const auto& row : positive_displacement_models(PositiveDisplacementKind::helix))
            sum += positive_displacement_flows(row, k, a.maximum_viscosity).maximum_flow;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_positive_displacement_grid);

void BM_single_tube_mass_grid(benchmark::State& state)
{
    SingleTubeMassApplication a;
    a.flow_type = FlowRate::mass_or_standard_volume_flow;
    a.unit_quantity = 1.0 / 60.0;
    a.minimum_flow = 5.0;
    a.maximum_flow = 100.0;
    // Equal minimum and maximum densities give a zero-width density range.
    a.minimum_density = 62.3363;
    a.maximum_density = 62.3363;
    a.maximum_viscosity = 1.0;
    a.specific_gravity = 1.0;
    for (auto _ : state) {
        // As with the helix grid, the constants are rebuilt every iteration before every catalogue
        // row is sized.
        const auto k = single_tube_mass_constants(a);
        double sum = 0.0;
        for (const auto& row : single_tube_mass_models())
            sum += single_tube_mass_sizing(row, k).differential_pressure;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_single_tube_mass_grid);

// Selection hooks that do nothing, so only the meter type's own work is timed.
class NoScreen final : public MeterTypeScreen {
public:
    void add_meter_type_selection(MeterType&, int, int) override { }
    void remove_meter_type_selection() override { }
};

// A 100 cP oil of SG 0.9 in a 4-inch bore, 10 to 100 in the given flow unit per minute.
template <class T>
void meter_type_grid(benchmark::State& state, int flow_unit)
{
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    // The notifying form of selection is used here, unlike select_by_text in the in-line
    // benchmarks. fluid() is read only afterwards, so gravity and viscosity are set on whatever
    // fluid the selection leaves in place.
    user.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
    user.fluid()->set_specific_gravity(0.9);
    user.fluid()->viscosity().set_minimum(100.0);
    user.fluid()->viscosity().set_value(100.0);
    user.fluid()->viscosity().set_maximum(100.0);
    user.pipe().set_inside_diameter(4.026, "inches");
    user.pressure().set_minimum(100.0);
    user.temperature().set_minimum(70.0);
    // The unit is set before the flow limits, so 10 and 100 are read in the chosen unit.
    user.flow_rate().set_unit_of_measure(flow_unit);
    user.flow_rate().set_minimum(10.0);
    user.flow_rate().set_maximum(100.0);
    sizing.calculate();
    // A ZavoOrder is built locally over the sizing, rather than taking sizing.order() as the
    // in-line benchmarks do.
    ZavoOrder order(&sizing);
    NoScreen screen;
    auto meter_type = MeterType::create<T>(&order);
    for (auto _ : state) {
        // Both the meter type's calculation and the grid load are inside the timed loop, giving
        // the whole cost per display.
        meter_type->calculate();
        meter_type->load_model_grid(screen);
        benchmark::DoNotOptimize(meter_type->grid_text(3, 3));
    }
    SizingSpecification::reset_parts_for_testing();
}
void BM_helix_meter_type_grid(benchmark::State& state)
{
    // The two positive-displacement types take the volume unit.
    meter_type_grid<PositiveDisplacementHelixMeterType>(state, FlowRate::us_gallons);
}
BENCHMARK(BM_helix_meter_type_grid);

void BM_piston_meter_type_grid(benchmark::State& state)
{
    meter_type_grid<PositiveDisplacementPistonMeterType>(state, FlowRate::us_gallons);
}
BENCHMARK(BM_piston_meter_type_grid);

void BM_single_tube_mass_meter_type_grid(benchmark::State& state)
{
    // The mass meter takes its flow in pounds, a mass unit, over the same application.
    meter_type_grid<SingleTubeMassMeterType>(state, FlowRate::pounds);
}
BENCHMARK(BM_single_tube_mass_meter_type_grid);

}  // namespace
