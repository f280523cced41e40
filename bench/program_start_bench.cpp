// The program's start under the test backend: configuration, edition, sizing, template and main
// window, up to its first idle moment (the first screen open; with no input queued the loop ends
// right there); and the resident memory of the process afterwards.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/package_info.h"
#include "platform/headless/headless_backend.h"
#include "sizing/application/sizing.h"
#include "ui/shell/memory_statistics.h"
#include "ui/shell/test_screens.h"
#include "ui/shell/zavo_starter.h"

namespace {

using namespace korvande;

// A working directory holding the program's data files, removed at the end.
class DataFiles {
public:
    DataFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvande-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        directory_ = pattern;
        for (const char* name : {"CONFIG.TXT", "default.siz", "zavologo.bmp"}) {
            std::filesystem::copy_file(std::filesystem::path(KORVANDE_SOURCE_DIR) / "data" / name, directory_ / name);
        }
    }
    ~DataFiles() { std::filesystem::remove_all(directory_); }
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

void reset_run_state()
{
    SizingSpecification::reset_parts_for_testing();
    ErrorLogEntry::shared_error_log().reset_for_testing();
    PackageInfo::shared_package().reset_for_testing();
    SizingModifiedFlag::clear();
}

void program_start_to_first_idle(benchmark::State& state)
{
    const DataFiles data;
    test_support::TestScreens screens;
    StartupOptions options;
    options.working_directory = data.directory().string();
    options.default_data_directory = data.directory().string();
    options.screens = &screens;
    std::int64_t resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::headless::install_headless_backend();
        reset_run_state();
        state.ResumeTiming();
        auto starter = std::make_unique<ZavoStarter>(options);
        benchmark::DoNotOptimize(starter->make());
        state.PauseTiming();
        // What the process holds in memory with the program at its first idle moment.
        resident = MemoryStatistics::current().used;
        starter.reset();
        state.ResumeTiming();
    }
    reset_run_state();
    state.counters["resident_bytes"] = static_cast<double>(resident);
}
BENCHMARK(program_start_to_first_idle)->Unit(benchmark::kMicrosecond);

}  // namespace
