// Measures: every text box, grid cell and sizing-file value of a measure is one of its texts, and
// the sizing engine compares and converts measures, in place or through duplicates.
#include "foundation/measures/length_squared.h"
#include "foundation/measures/measure_with_automatic_conversion.h"
#include "foundation/measures/pressure.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_measure_addin.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace korvande;

// A weight in grams, kilograms and pounds, converted by factors.
class BenchWeight : public virtual MeasureWithAutomaticConversion {
public:
    int largest_unit_of_measure() const override { return 3; }
    std::string unit_abbreviation(int code) const override { return table_text(abbreviations, 1, code); }
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_measure<BenchWeight>()); }

protected:
    void set_up_conversion_factors() override
    {
        set_conversion_factor(1, 1.0);
        set_conversion_factor(2, 1000.0);
        set_conversion_factor(3, 453.59237);
    }

private:
    static constexpr std::string_view abbreviations[] = {"g", "kg", "lb"};
};

class BenchTripleWeight : public BenchWeight, public PublicTripleMeasureWithAutomaticConversion {
public:
    std::unique_ptr<Measure> duplicate() const override { return duplicate_from(new_triple<BenchTripleWeight>()); }

protected:
    void convert_value_to_unit(int new_code) override
    {
        PublicTripleMeasureWithAutomaticConversion::convert_value_to_unit(new_code);
    }
};

// A screen refresh asks the same form again and again: the formatter is not switched.
void display_text_again(benchmark::State& state)
{
    const auto weight = new_measure_with_value<BenchWeight>(12345.6, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(weight->displayed_value_text());
}
BENCHMARK(display_text_again);

// Saving after display switches the formatter at every text.
void storage_and_display_text_in_turn(benchmark::State& state)
{
    const auto weight = new_measure_with_value<BenchWeight>(12345.6, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(weight->value_text());
        benchmark::DoNotOptimize(weight->displayed_value_text());
    }
}
BENCHMARK(storage_and_display_text_in_turn);

// The sizing engine reads a value in another unit through a converting duplicate.
void triple_value_in_another_unit(benchmark::State& state)
{
    const auto triple = new_triple<BenchTripleWeight>();
    triple->set_unit_of_measure(3);
    triple->set_minimum(10.0);
    triple->set_maximum(30.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(triple->value_in_unit(2));
}
BENCHMARK(triple_value_in_another_unit);

// The ordering of two measures in different units.
void compare_in_different_units(benchmark::State& state)
{
    const auto kilograms = new_measure_with_value<BenchWeight>(1.0, 2);
    const auto pounds = new_measure_with_value<BenchWeight>(2.0, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(*kilograms < *pounds);
}
BENCHMARK(compare_in_different_units);

// The conversion of a value between units, the way the sizing engine does it: conversion switched
// on around one unit change, there and back.
template <class M>
void there_and_back(benchmark::State& state, double v, int from, int to)
{
    auto measure = new_measure_with_value<M>(v, from);
    measure->enable_conversion();
    for (auto _ : state) {
        measure->set_unit_of_measure(to);
        measure->set_unit_of_measure(from);
        benchmark::DoNotOptimize(measure->value());
    }
}

void pressure_psi_to_kilopascals(benchmark::State& state)
{
    there_and_back<Pressure>(state, 150.0, Pressure::psi, Pressure::kilopascals);
}
BENCHMARK(pressure_psi_to_kilopascals);

void pressure_bar_to_inches_of_water(benchmark::State& state)
{
    there_and_back<Pressure>(state, 2.5, Pressure::bars, Pressure::inches_of_water);
}
BENCHMARK(pressure_bar_to_inches_of_water);

void temperature_fahrenheit_to_celsius(benchmark::State& state)
{
    there_and_back<Temperature>(state, 212.0, Temperature::fahrenheit, Temperature::celsius);
}
BENCHMARK(temperature_fahrenheit_to_celsius);

void length_miles_to_millimeters(benchmark::State& state)
{
    there_and_back<Length>(state, 1.5, Length::miles, Length::millimeters);
}
BENCHMARK(length_miles_to_millimeters);

// Each area conversion makes a length of 1 to convert.
void area_square_feet_to_square_inches(benchmark::State& state) { there_and_back<LengthSquared>(state, 3.0, 4, 3); }
BENCHMARK(area_square_feet_to_square_inches);

// One atmosphere is made and converted into the pressure's unit at every change of reference.
void pressure_gage_to_absolute(benchmark::State& state)
{
    auto pressure = new_measure_with_value<Pressure>(100.0, Pressure::kilopascals);
    pressure->enable_conversion();
    for (auto _ : state) {
        pressure->set_gage_reference("abs");
        pressure->set_gage_reference("gage");
        benchmark::DoNotOptimize(pressure->value());
    }
}
BENCHMARK(pressure_gage_to_absolute);

void pressure_value_in_unit(benchmark::State& state)
{
    auto pressure = new_measure_with_value<Pressure>(150.0, Pressure::psi);
    for (auto _ : state)
        benchmark::DoNotOptimize(pressure->value_in_unit(Pressure::bars));
}
BENCHMARK(pressure_value_in_unit);

// The calculation copy's step: all three pressures to psia, with their data items told.
void triple_pressure_to_psia(benchmark::State& state)
{
    auto triple = new_triple<TriplePressure>();
    triple->set_minimum(1.0);
    triple->set_value(2.0);
    triple->set_maximum(3.0);
    triple->set_unit_of_measure(Pressure::bars);
    triple->enable_conversion();
    for (auto _ : state) {
        triple->set_unit_of_measure(Pressure::psi);
        triple->set_gage_reference("abs");
        triple->set_gage_reference("gage");
        triple->set_unit_of_measure(Pressure::bars);
        benchmark::DoNotOptimize(triple->nominal_value());
    }
}
BENCHMARK(triple_pressure_to_psia);

void triple_temperature_fahrenheit_to_celsius(benchmark::State& state)
{
    auto triple = new_triple<TripleTemperature>();
    triple->set_minimum(32.0);
    triple->set_value(70.0);
    triple->set_maximum(212.0);
    triple->enable_conversion();
    for (auto _ : state) {
        triple->set_unit_of_measure(Temperature::celsius);
        triple->set_unit_of_measure(Temperature::fahrenheit);
        benchmark::DoNotOptimize(triple->nominal_value());
    }
}
BENCHMARK(triple_temperature_fahrenheit_to_celsius);

}  // namespace
