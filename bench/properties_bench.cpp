// Cost of one call of each property function, at ordinary process conditions.
//
// The arguments are plain constants: the functions live in another
// translation unit, so the calls cannot be folded away. (Passing the inputs
// through DoNotOptimize is worse: with this GCC and benchmark version the
// read-write form can hand the call an uninitialised value.)

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "sizing/properties/properties.h"

namespace {

using namespace korvande::properties;

#define PROPERTY_BENCHMARK(name, call)                                                                                 \
    void BM_##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        for (auto _ : state) {                                                                                         \
            benchmark::DoNotOptimize(call);                                                                            \
        }                                                                                                              \
    }                                                                                                                  \
    BENCHMARK(BM_##name)

PROPERTY_BENCHMARK(saturation_temperature, saturation_temperature(100.0));
PROPERTY_BENCHMARK(steam_density, steam_density(600.0, 500.0));
PROPERTY_BENCHMARK(water_density, water_density(100.0, 1000.0));

// Grids of 64 points: the calls are independent, so they overlap as in a loop over a table.
// The counter is the time per point.
void set_per_point_counter(benchmark::State& state)
{
    state.counters["per_point"]
        = benchmark::Counter(64.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <double (*density)(double, double)>
void density_grid(
    benchmark::State& state, const std::array<double, 8>& temperatures, const std::array<double, 8>& pressures)
{
    for (auto _ : state) {
        double sum = 0.0;
        for (const double t : temperatures) {
            for (const double p : pressures)
                sum += density(t, p);
        }
        benchmark::DoNotOptimize(sum);
    }
    set_per_point_counter(state);
}

// Liquid water, 40 to 280 degF and 50 to 3000 psia.
void BM_water_density_64_points(benchmark::State& state)
{
    density_grid<water_density>(state, {40.0, 75.0, 110.0, 145.0, 180.0, 215.0, 250.0, 280.0},
        {50.0, 100.0, 250.0, 500.0, 1000.0, 1500.0, 2000.0, 3000.0});
}
BENCHMARK(BM_water_density_64_points);

// Superheated steam, 450 to 1000 degF and 15 to 400 psia.
void BM_steam_density_64_points(benchmark::State& state)
{
    density_grid<steam_density>(state, {450.0, 500.0, 550.0, 600.0, 700.0, 800.0, 900.0, 1000.0},
        {15.0, 30.0, 60.0, 100.0, 150.0, 200.0, 300.0, 400.0});
}
BENCHMARK(BM_steam_density_64_points);

// Saturation at 64 pressures spaced evenly in ln P from 1 to 3000 psia.
void BM_saturation_temperature_64_points(benchmark::State& state)
{
    std::array<double, 64> pressures{};
    for (std::size_t i = 0; i < pressures.size(); ++i)
        pressures[i] = std::pow(3000.0, i / 63.0);
    for (auto _ : state) {
        double sum = 0.0;
        for (const double p : pressures)
            sum += saturation_temperature(p);
        benchmark::DoNotOptimize(sum);
    }
    set_per_point_counter(state);
}
BENCHMARK(BM_saturation_temperature_64_points);
PROPERTY_BENCHMARK(water_steam_viscosity, water_steam_viscosity(300.0, 57.4046));
PROPERTY_BENCHMARK(air_compressibility, air_compressibility(100.0, 1014.696));
PROPERTY_BENCHMARK(air_viscosity, air_viscosity(60.0));
// The low-pressure form, and the region that adds both high-pressure terms.
PROPERTY_BENCHMARK(natural_gas_supercompressibility, natural_gas_supercompressibility(60.0, 514.696, 0.6, 0.0, 0.0));
PROPERTY_BENCHMARK(
    natural_gas_supercompressibility_region_7, natural_gas_supercompressibility(200.0, 3000.0, 0.554, 0.0, 0.0));
PROPERTY_BENCHMARK(gas_density, gas_density(60.0, 14.696, 1.0, 0.999621));
PROPERTY_BENCHMARK(natural_gas_viscosity, natural_gas_viscosity(60.0, 0.6));
PROPERTY_BENCHMARK(reynolds_number, reynolds_number(10.0, 4.026, 62.37, 1.12));

}  // namespace
