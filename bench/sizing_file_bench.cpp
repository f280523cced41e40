// Reading a typical sizing file (an insertion-turbine sizing with its calibration, 49 lines) with
// each reader: from disk as File Open does, and the grammar-driven reader's lexer and parser alone.
#include "documents/analyzer.h"
#include "documents/sizing_file_reader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

using namespace korvande;

// Builds the 49 lines by formatting each pair with KorvandeEntry::line_text and ending it with
// sizing_file_line_end, so both readers are fed text in the form that helper writes. METERCOM
// keeps an empty value.
std::string typical_sizing_file()
{
    std::pair<char const*, char const*> const lines[] = {
        {"FILE", "TURBINE.SIZ"},
        {"CUSTNAME", "Acme Process Controls, Inc."},
        {"PHONE", "1-617-555-0142 X12"},
        {"FAX", "617-555-0143"},
        {"CONTACT", "J. Smith"},
        {"EMAIL", "jsmith@example.com"},
        {"ADDRESS1", "12 Harbor Street"},
        {"CITY", "Boston"},
        {"STATE", "MA"},
        {"ZIP", "02110"},
        {"COUNTRY", "USA"},
        {"COMMENT1", "Boiler house, line 3"},
        {"REP", "North East Flow"},
        {"REPPHONE", "781-555-0100"},
        {"REPCITY", "Salem"},
        {"REPSTATE", "MA"},
        {"ORDNO", "A-1042"},
        {"PONUM", "PO 77-31"},
        {"OPERATOR", "JS"},
        {"DATE", "03/07/2026"},
        {"TAG", "FT-301"},
        {"FLUID", "Saturated Steam"},
        {"FLUIDNAM", "Saturated Steam"},
        {"SG", "0.6"},
        {"PIPESTD", "4 in. Sched 40"},
        {"PIPEID", "4.026"},
        {"PIPEUNIT", "inches"},
        {"PMIN", "100"},
        {"PNOM", "125"},
        {"PMAX", "150"},
        {"PUNITS", "psi"},
        {"PUNITSGA", "gage"},
        {"FMIN", "1000"},
        {"FNOM", "5000"},
        {"FMAX", "8000"},
        {"FUNITS", "pounds"},
        {"FTIME", "hr"},
        {"METER", "Insertion Turbine"},
        {"METERCOM", ""},
        {"ORDCODE", "IT-2-B-4-SS"},
        {"ORDLIST", "{1 2 1 4 3 1}"},
        {"CALIBCOM", "Factory"},
        {"CALIBNO", "C-7"},
        {"SERIALNO", "123456"},
        {"ROTORPOS", "Centerline"},
        {"ROTORCAL", "1,234.5"},
        {"PFCALC", "True"},
        {"CALIBFRQ", "{10.0 25.5 60.2}"},
        {"CALIBVEL", "{1.00 2.55 6.02}"},
    };
    std::string bytes;
    for (auto const& [name, value] : lines) {
        bytes += KorvandeEntry(name, value).line_text();
        bytes += sizing_file_line_end;
    }
    return bytes;
}

// The typical file in a directory of its own, removed at the end of the run.
class TypicalFile {
public:
    // mkdtemp replaces the XXXXXX in place through pattern.data(). If it fails there is no
    // directory to write into, so the run is aborted.
    TypicalFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvande-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        directory_ = pattern;
        path_ = (directory_ / "TURBINE.SIZ").string();
        std::ofstream(path_, std::ios::binary) << typical_sizing_file();
    }
    // Removes the directory together with the file written into it.
    ~TypicalFile() { std::filesystem::remove_all(directory_); }

    const std::string& path() const { return path_; }

private:
    std::filesystem::path directory_;
    std::string path_;
};

// A function-local static, built on the first call and destroyed at program exit, so both disk
// benchmarks share one file. It is created before their timing loops start.
const TypicalFile& typical_file()
{
    static TypicalFile const file;
    return file;
}

// Each iteration reads the whole file from disk with the chosen reader, so the timing includes the
// file access.
void read_typical_file(benchmark::State& state, SizingFileReader reader)
{
    auto const& path = typical_file().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(read_sizing_file(path, reader));
}

void keyword_line_reader(benchmark::State& state) { read_typical_file(state, SizingFileReader::keyword_lines); }
BENCHMARK(keyword_line_reader);

void grammar_driven_reader(benchmark::State& state) { read_typical_file(state, SizingFileReader::grammar); }
BENCHMARK(grammar_driven_reader);

// Times only Analyzer::read_text on text already in memory, with no file access.
void grammar_driven_reader_in_memory(benchmark::State& state)
{
    std::string const bytes = typical_sizing_file();
    for (auto _ : state) {
        // A fresh list in each iteration keeps the entries from piling up across iterations.
        SizingFileEntries entries;
        Analyzer::read_text(bytes, entries);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(grammar_driven_reader_in_memory);

}  // namespace
