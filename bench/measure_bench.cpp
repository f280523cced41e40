// Measures: every text box, grid cell and sizing-file value of a measure is one of its texts, and
// the sizing engine compares and converts measures through duplicates.
#include "foundation/measure_with_automatic_conversion.h"
#include "foundation/public_triple_measure.h"
#include "foundation/triple_measure_addin.h"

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

}
