// Formatting and reading numbers: every screen refresh, report line and sizing-file value goes
// through these.
#include "foundation/text/formatted_double.h"
#include "foundation/text/pluv_format_double.h"
#include "foundation/text/pluv_percentage_formatter.h"
#include "foundation/text/space_delimited_double_list.h"
#include "foundation/text/space_delimited_integer_list.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using namespace korvande;

// Eight sample values that format_samples walks through in turn, so a single run mixes zero, a
// fraction, a negative, a very small value, a value just under ten and values of several
// magnitudes, instead of timing one value.
constexpr std::array<double, 8> sample_values = {
    0.0,
    0.5,
    12.345,
    1234.5,
    123456.0,
    -2.5,
    0.0001,
    9.99996,
};

// The formatter comes in by const reference, so only const formatting calls can be timed here.
// Each iteration formats the next sample and wraps with the modulo: after index 7, k goes back to
// 0.
void format_samples(benchmark::State& state, const FormatDouble& format)
{
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format.value_to_text(sample_values[k]));
        k = (k + 1) % sample_values.size();
    }
}

// The default formatter is a temporary that lives until format_samples returns, which covers the
// whole timed loop.
void significant_digits_display(benchmark::State& state) { format_samples(state, PluvFormatDouble()); }
BENCHMARK(significant_digits_display);

void same_magnitude_display(benchmark::State& state)
{
    // The decimals of the previous value still fit: the common case of a column of numbers.
    PluvFormatDouble format;
    // v climbs by 1.25 from 1000.0 and, once it reaches 9000.0 (1000 + 6400 × 1.25), starts again
    // at 1000.0. Every value therefore has four digits before the point.
    double v = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format.value_to_text(v));
        v = v < 9000.0 ? v + 1.25 : 1000.0;
    }
}
BENCHMARK(same_magnitude_display);

void fixed_decimals_storage(benchmark::State& state)
{
    PluvFormatDouble format;
    // Significant digits and thousands separators are switched off and two decimals are fixed. It
    // runs over the same eight samples, so its time compares directly with
    // significant_digits_display.
    format.disable_significant_digits();
    format.set_decimals(2);
    format.disable_thousands_separator();
    format_samples(state, format);
}
BENCHMARK(fixed_decimals_storage);

void huge_value(benchmark::State& state)
{
    PluvFormatDouble format;
    // 1e100 lies far beyond every sample, so this times the extreme magnitude alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(format.value_to_text(1e100));
}
BENCHMARK(huge_value);

void percentage(benchmark::State& state)
{
    PluvPercentageFormatter percent;
    percent.set_decimals(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(percent.value_to_text(0.5));
}
BENCHMARK(percentage);

void read_user_text(benchmark::State& state)
{
    // The texts include padding with a thousands separator, a small decimal, trailing letters and
    // an exponent. They are cycled so that parsing meets each form a user might type.
    const std::array<std::string, 4> texts = {" 1,234.5 ", "0.0001", "12abc", "1e3"};
    FormattedDouble number;
    std::size_t k = 0;
    for (auto _ : state) {
        number.set_from_text(texts[k]);
        benchmark::DoNotOptimize(number.value());
        k = (k + 1) % texts.size();
    }
}
BENCHMARK(read_user_text);

void validity_test(benchmark::State& state)
{
    FormattedDouble number;
    for (auto _ : state)
        benchmark::DoNotOptimize(number.is_valid_text("  12,345.678 "));
}
BENCHMARK(validity_test);

// Two texts in turn, so that every call parses.
template <typename List>
void round_trip(benchmark::State& state, List& list, const std::array<std::string, 2>& texts)
{
    std::size_t k = 0;
    for (auto _ : state) {
        list.load_from_text(texts[k]);
        benchmark::DoNotOptimize(list.as_text());
        // k toggles 0, 1, 0, 1, so the two texts alternate on every iteration.
        k = 1 - k;
    }
}

void order_list_round_trip(benchmark::State& state)
{
    SpaceDelimitedIntegerList list;
    // Braces are switched on because both texts are wrapped in them. The two texts differ only in
    // their first number.
    list.enable_braces();
    round_trip(state, list, {"{1 3 2 1 4 1 1 2 3 1 1 2 1 1}", "{2 3 2 1 4 1 1 2 3 1 1 2 1 1}"});
}
BENCHMARK(order_list_round_trip);

void calibration_list_round_trip(benchmark::State& state)
{
    SpaceDelimitedDoubleList list;
    // The two texts differ only in the first value, 12.50 against 12.25, so each load changes the
    // list.
    round_trip(state, list,
        {"{12.50 25.00 50.00 100.00 200.00 400.00 800.00 1600.00}",
            "{12.25 25.00 50.00 100.00 200.00 400.00 800.00 1600.00}"});
}
BENCHMARK(calibration_list_round_trip);

}  // namespace
