#include <benchmark/benchmark.h>

#include "platform/frame_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/rich_edit.h"
#include "platform/rtf_writer.h"

namespace {

// A report is written into a rich edit a piece at a time, asking for the caret's x before
// every column; this measures that pattern for a text of the given number of lines.
void BM_RichEditReportBuilding(benchmark::State& state) {
  platform::headless::install_headless_backend();
  for (auto _ : state) {
    platform::FrameWindow window("Print Preview", 0, 0, 800, 600);
    platform::RichEdit edit(window, 5, 5, 777, 432);
    edit.set_formatting_rect({1, 2, 676, 902});
    int sum = 0;
    for (int line = 0; line < state.range(0); ++line) {
      for (const char* piece : {"Pressure:", "\t", "150.0", "\t", "psia", "\r\n"}) {
        edit.select(edit.length(), edit.length());
        edit.replace_selection(piece);
        sum += edit.position_from_char(edit.length()).x;
      }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(platform::to_rtf(edit.document()));
  }
}
BENCHMARK(BM_RichEditReportBuilding)->Arg(50)->Arg(200);

}  // namespace
