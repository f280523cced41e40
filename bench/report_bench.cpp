#include <benchmark/benchmark.h>

#include <string>

#include "documents/report/korvande_report.h"
#include "platform/frame_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/rich_edit.h"

namespace {

// A value of the given number of characters cut into the lines of a report column, as the report
// does with a customer name pasted whole: in words, and as one word. The growth from 10,000 to
// 100,000 characters should be linear.
void BM_LongValueInItsColumn(benchmark::State& state, bool words)
{
    platform::headless::install_headless_backend();
    std::string value;
    for (int i = 0; value.size() < static_cast<std::size_t>(state.range(0)); ++i)
        value += words ? (i % 3 == 0 ? "Northfield " : "air ") : "W";
    value.resize(static_cast<std::size_t>(state.range(0)));
    platform::FrameWindow window("Print Preview", 0, 0, 800, 600);
    platform::RichEdit edit(window, 5, 5, 777, 432);
    edit.set_formatting_rect({1, 2, 698, 902});
    korvande::KorvandeReport report;
    report.set_edit_box(edit);
    report.measure_tab_stops();
    const int right = report.tab_array()[7] - 5;
    for (auto _ : state)
        benchmark::DoNotOptimize(report.column_lines(value, 2, right).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_LongValueInItsColumn, words, true)
    ->RangeMultiplier(10)
    ->Range(10000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_LongValueInItsColumn, one_word, false)
    ->RangeMultiplier(10)
    ->Range(10000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
