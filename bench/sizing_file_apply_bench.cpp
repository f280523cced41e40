// Sizing files: opening a typical sizing (read and applied to the sizing) and saving it (entries
// brought up to date and written beside the target), with each reader.
#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "tests/documents/silent_sizing_file_application.h"
#include "sizing/application/sizing.h"
#include "foundation/errors/error_log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace korvande;

constexpr const char* typical_sizing
    = "CUSTNAME,Acme Works\r\nPHONE   ,1-617-555-0100 X22\r\nCONTACT ,J. Doe\r\nEMAIL   ,jdoe@acme.example\r\n"
      "ADDRESS1,1 Main St\r\nCITY    ,Boston\r\nSTATE   ,MA\r\nZIP     ,02101\r\nCOMMENT1,Outdoor mounting\r\n"
      "REP     ,R. Smith\r\nREPPHONE,303-555-0199\r\nREPCITY ,Denver\r\nREPSTATE,CO\r\nORDNO   ,123456\r\n"
      "PONUM   ,PO-77\r\nOPERATOR,JD\r\nDATE    ,12/31/2025\r\nTAG     ,FT-101\r\nFLUID   ,Other Liquid (not water)\r\n"
      "FLUIDNAM,Glycol 30%\r\nSG      ,1.04\r\nPIPESTD ,4 in. Sched 40\r\nPIPEID  ,4.0260\r\nPIPEUNIT,inches\r\n"
      "PMIN    ,90.00\r\nPNOM    ,100.0\r\nPMAX    ,125.5\r\nPUNITS  ,psi\r\nPUNITSGA,gage\r\nTMIN    ,40.0\r\n"
      "TNOM    ,68.4\r\nTMAX    ,101.0\r\nTUNITS  ,F\r\nVISCMIN ,1.2345\r\nVISCNOM ,2.5000\r\nVISCMAX ,4.7500\r\n"
      "FMIN    ,12.346\r\nFNOM    ,234.56\r\nFMAX    ,3456.7\r\nFUNITS  ,US gal\r\nFTIME   ,min\r\n"
      "METER   ,Service Conditions Only\r\nMETERCOM,spare\r\nORDLIST ,{}\r\n";

// Plant air metered by an insertion turbine: opening it applies the order list to the categories
// it builds.
constexpr const char* insertion_turbine_sizing
    = "FLUID   ,Air\r\nPIPESTD ,6 in. Sched 40\r\nPIPEID  ,6.0650\r\nPIPEUNIT,inches\r\nPMIN    ,80.00\r\n"
      "PMAX    ,120.0\r\nPUNITS  ,psi\r\nPUNITSGA,gage\r\nTMIN    ,40.0\r\nTMAX    ,100.0\r\nTUNITS  ,F\r\n"
      "FMIN    ,300.00\r\nFMAX    ,1500.0\r\nFUNITS  ,std cu-ft\r\nFTIME   ,min\r\nMETER   ,Insertion Turbine\r\n"
      "ORDCODE ,RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T\r\nORDLIST ,{3 3 3 0 5 1 1 6 2 2 1}\r\n"
      "ROTORPOS,1/4 ID\r\nCALIBFRQ,{0.0 0.0 0.0 45.5 92.0 185.3 279.1 372.6}\r\n"
      "CALIBVEL,{0.00 0.00 0.00 3.00 6.00 12.00 18.00 24.00}\r\n";

struct Bench {
    explicit Bench(SizingFileReader reader, const char* contents = typical_sizing)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvande-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        directory = pattern + "/";
        std::ofstream(directory + "typical.siz", std::ios::binary) << contents;
        ResultUser::results().set_sizing_specification(sizing);
        ResultUser::results().set_application(application);
        file = std::make_unique<KorvandeFile>(application, reader);
        application.file = file.get();
    }
    ~Bench()
    {
        file.reset();
        // The sizing's parts live beyond it: drop them with it, or the next run finds parts of a
        // sizing that is gone.
        SizingSpecification::reset_parts_for_testing();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::string directory;
    SizingSpecification sizing;
    SilentSizingFileApplication application{std::string(), sizing};
    std::unique_ptr<KorvandeFile> file;
};

void open_typical_sizing(benchmark::State& state)
{
    Bench bench(static_cast<SizingFileReader>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.file->load_file(bench.directory, "typical.siz"));
}
BENCHMARK(open_typical_sizing)
    ->Arg(static_cast<int>(SizingFileReader::keyword_lines))
    ->Arg(static_cast<int>(SizingFileReader::grammar));

void open_insertion_turbine_sizing(benchmark::State& state)
{
    Bench bench(SizingFileReader::keyword_lines, insertion_turbine_sizing);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.file->load_file(bench.directory, "typical.siz"));
}
BENCHMARK(open_insertion_turbine_sizing);

// A file of 10,000 lines the program does not know: each is reported, and the log keeps one report
// of each kind.
void open_sizing_with_unknown_lines(benchmark::State& state)
{
    Bench bench(SizingFileReader::keyword_lines);
    std::string bytes = typical_sizing;
    for (int line = 0; line < 10000; ++line)
        bytes += "UNKNOWN" + std::to_string(line % 10) + ",some value\r\n";
    std::ofstream(bench.directory + "unknown.siz", std::ios::binary) << bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.file->load_file(bench.directory, "unknown.siz"));
    ErrorLogEntry::shared_error_log().reset_for_testing();
}
BENCHMARK(open_sizing_with_unknown_lines)->Unit(benchmark::kMillisecond);

// Bringing the entries up to date before a save, without the writing.
void update_entries_of_typical_sizing(benchmark::State& state)
{
    Bench bench(SizingFileReader::keyword_lines);
    bench.file->load_file(bench.directory, "typical.siz");
    for (auto _ : state)
        bench.file->update_entries_from_business();
}
BENCHMARK(update_entries_of_typical_sizing);

void save_typical_sizing(benchmark::State& state)
{
    Bench bench(static_cast<SizingFileReader>(state.range(0)));
    bench.file->load_file(bench.directory, "typical.siz");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.file->write_file());
}
BENCHMARK(save_typical_sizing)
    ->Arg(static_cast<int>(SizingFileReader::keyword_lines))
    ->Arg(static_cast<int>(SizingFileReader::grammar));

}  // namespace
