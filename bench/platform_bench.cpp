#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "platform/frame_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/recording_surface.h"
#include "platform/rich_edit.h"
#include "platform/rtf_writer.h"

namespace {

// A report is written into a rich edit a piece at a time, asking for the caret's x before
// every column: the pieces of one line, the given number of times. Returns the sum of the x's.
int write_report_lines(platform::RichEdit& edit, long lines, std::initializer_list<const char*> pieces)
{
    int sum = 0;
    for (long line = 0; line < lines; ++line) {
        for (const char* piece : pieces) {
            edit.select(edit.length(), edit.length());
            edit.replace_selection(piece);
            sum += edit.position_from_char(edit.length()).x;
        }
    }
    return sum;
}

void BM_RichEditReportBuilding(benchmark::State& state)
{
    platform::headless::install_headless_backend();
    for (auto _ : state) {
        platform::FrameWindow window("Print Preview", 0, 0, 800, 600);
        platform::RichEdit edit(window, 5, 5, 777, 432);
        edit.set_formatting_rect({1, 2, 676, 902});
        benchmark::DoNotOptimize(
            write_report_lines(edit, state.range(0), {"Pressure:", "\t", "150.0", "\t", "psia", "\r\n"}));
        benchmark::DoNotOptimize(platform::to_rtf(edit.document()));
    }
}
BENCHMARK(BM_RichEditReportBuilding)->Arg(50)->Arg(200);

// A report of the given number of lines written as above, then printed page by page on a
// 300-dpi letter page, each page recorded on its own as a printer takes it. The growth from 100 to
// 10,000 lines should be linear.
void BM_ReportLayoutAndPages(benchmark::State& state)
{
    platform::headless::install_headless_backend();
    const platform::Rect page{720, 720, 11520, 15120};
    for (auto _ : state) {
        platform::FrameWindow window("Print Preview", 0, 0, 800, 600);
        platform::RichEdit edit(window, 5, 5, 777, 432);
        edit.set_formatting_rect({1, 2, 676, 902});
        benchmark::DoNotOptimize(write_report_lines(
            edit, state.range(0), {"Reynolds Number", "\t", "1,234.5", "\t\t", "12,345.6", "\t", "degrees F", "\r\n"}));
        std::vector<platform::headless::PrintJob> jobs;
        platform::headless::RecordingPrinter printer(
            platform::headless::RecordingSurface::Capabilities{2550, 3300, 300, 300, 216, 279}, jobs);
        platform::DeviceContext dc(printer);
        printer.start_document("KORVANDE");
        int pages = 0;
        for (int start = 0; start < edit.length(); ++pages) {
            printer.start_page();
            const int next = edit.format_range(dc, page, start, edit.length(), true);
            printer.end_page();
            if (next <= start)
                break;
            start = next;
        }
        printer.end_document();
        benchmark::DoNotOptimize(pages);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportLayoutAndPages)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
