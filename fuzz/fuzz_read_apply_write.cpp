// The sizing file object on any bytes, read as File Open reads a file: with each reader in turn the
// bytes are read into the reset sizing and written back (or refused whole when they are no sizing
// file). The written file must read back, with
// either reader, to the entries the writer wrote, and once read into a reset sizing must write
// again byte for byte; both readers must end with the same file. Opened, the sizing's results are
// brought up to date as the report and the main window's summary bring them (the calculation, the
// meter type, the rotor calibration). One sizing serves every input, as
// in the program: after each input, a reset sizing must write what a new one writes, so nothing of
// a file outlives the reset.
#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "documents/sizing_file_reader.h"
#include "foundation/errors/error_log.h"
#include "foundation/data/sizing_modified_flag.h"
#include "fuzz/sizing_file_fuzz.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/sizing.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/order_code/zavo_order.h"
#include "tests/documents/silent_sizing_file_application.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using korvande::KorvandeFile;
using korvande::SizingFileReader;
using sizing_file_fuzz::differs;
using sizing_file_fuzz::file_bytes;

constexpr char const* empty_file_name = "empty.siz";

struct Directories {
    std::string input;  // the data directory: the input, the program's template, an empty file
    std::string first;  // the input written back
    std::string second;  // that file read and written again
};

Directories const& directories(std::string const& input_path)
{
    static Directories const made = [&input_path] {
        std::string const input = sizing_file_fuzz::data_folder(input_path, KORVANDE_TEMPLATE);
        Directories d{input, input + "first/", input + "second/"};
        std::filesystem::create_directory(d.first);
        std::filesystem::create_directory(d.second);
        std::ofstream(d.input + empty_file_name, std::ios::binary);
        return d;
    }();
    return made;
}

// The file `name` in `from` read into a reset sizing and written to `to`; returns what was written.
std::string rewrite(KorvandeFile& file, std::string const& from, std::string const& to, std::string const& name)
{
    FUZZ_CHECK(file.load_file(from, name));
    FUZZ_CHECK(file.write_file_as(to, name));
    return file_bytes(to + name);
}

// The file with the sign taken off every value that is a negative zero ("-0.0"). The number forms
// keep the sign of a negative value that rounds to zero, and "-0.0" reads back as a zero that is
// written "0.0": the one change a second save may make.
std::string without_negative_zeros(std::string const& file)
{
    std::string out;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        end = end == std::string::npos ? file.size() : end + 1;
        std::string line = file.substr(start, end - start);
        std::size_t const comma = line.find(',');
        if (comma != std::string::npos && line.compare(comma + 1, 2, "-0") == 0) {
            std::size_t const value_end = line.find_first_of("\r\n", comma + 1);
            std::string_view const value = std::string_view(line).substr(comma + 2, value_end - comma - 2);
            if (value.find_first_not_of("0.") == std::string_view::npos)
                line.erase(comma + 1, 1);
        }
        out += line;
        start = end;
    }
    return out;
}

struct Run {
    korvande::SizingSpecification sizing;
    Directories const& d;
    korvande::SilentSizingFileApplication application{d.input, sizing};
    // What the reset sizing writes: an empty file read into it, written back.
    std::string new_sizing;
    std::string new_sizing_date;

    explicit Run(std::string const& input_path)
        : d(directories(input_path))
    {
    }

    // A sizing file object as the program has one after its start-up read of the template.
    void start(KorvandeFile& file) { sizing_file_fuzz::start_sizing_file(sizing, application, file); }

    std::string reset_sizing_file(KorvandeFile& file) { return rewrite(file, d.input, d.second, empty_file_name); }

    // The file of a new sizing, made again from new parts when the date (which the file holds) moved.
    void know_new_sizing()
    {
        std::string const today = korvande::EntryDate::today().text();
        if (today == new_sizing_date)
            return;
        korvande::SizingSpecification::reset_parts_for_testing();
        KorvandeFile file(application, SizingFileReader::keyword_lines);
        start(file);
        new_sizing = reset_sizing_file(file);
        new_sizing_date = today;
    }

    // The recalculation the report and the summary make of a sizing just opened. It raises no
    // modified flag and changes nothing a save writes (the file saved before, `written`), and what
    // it brings up to date stays so: a second time calculates nothing, and a rotor calibration in a
    // position it can calculate is up to date.
    void bring_results_up_to_date(KorvandeFile& file, std::string const& written)
    {
        sizing.bring_results_up_to_date();
        FUZZ_CHECK(file.write_file());
        std::string const saved = file_bytes(file.full_path());
        if (saved != written)
            differs("showing the results changed what a save writes", written, saved);
        FUZZ_CHECK(!file.is_modified());
        int const calculations = korvande::SizingSpecification::calculation_count();
        sizing.bring_results_up_to_date();
        FUZZ_CHECK(korvande::SizingSpecification::calculation_count() == calculations);
        korvande::RotorCalibration const* calibration = sizing.order().rotor_calibration();
        if (calibration != nullptr && sizing.results_can_be_calculated()
            && (calibration->rotor_position_is(1) || calibration->rotor_position_is(2)
                || calibration->rotor_position_is(3)))
            FUZZ_CHECK(calibration->is_up_to_date());
    }

    // One reader's pass; returns the file written.
    std::string read_apply_write(std::string_view bytes, std::string const& input_path, SizingFileReader reader)
    {
        korvande::ErrorLogEntry::shared_error_log().reset_for_testing();
        KorvandeFile file(application, reader);
        start(file);
        std::string const name = std::filesystem::path(input_path).filename().string();

        korvande::SizingFileEntries const read = korvande::read_sizing_file(input_path, reader);
        sizing_file_fuzz::check_entries(bytes, read);
        // What is no sizing file is refused, and changes nothing: the reset sizing's entries stay.
        if (!korvande::is_sizing_file_text(bytes, read)) {
            korvande::SizingFileEntries const before = file.entries();
            FUZZ_CHECK(!file.load_file(d.input, name));
            FUZZ_CHECK(file.failure_text() == KorvandeFile::not_a_sizing_file_text(name));
            FUZZ_CHECK(file.entries() == before);
            FUZZ_CHECK(korvande::ErrorLogEntry::shared_error_log().is_empty());
            application.file = nullptr;
            return {};
        }

        // A sizing file that can be read is read and applied whatever it holds: one entry for each
        // line the reader took, in order, and an unmodified sizing.
        FUZZ_CHECK(file.load_file(d.input, name));
        FUZZ_CHECK(!file.is_modified());
        FUZZ_CHECK(file.entries().size() == read.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            FUZZ_CHECK(file.entries()[i].name() == read[i].name());

        // Written back: the entries in their line form, and what either reader reads of it.
        FUZZ_CHECK(file.write_file_as(d.first, name));
        FUZZ_CHECK(!file.is_modified());
        std::string const first = file_bytes(d.first + name);
        FUZZ_CHECK(first == sizing_file_fuzz::written(file.entries()));
        for (SizingFileReader back : {SizingFileReader::keyword_lines, SizingFileReader::grammar})
            FUZZ_CHECK(korvande::read_sizing_file(d.first + name, back) == file.entries());

        // What the program wrote it reads into a reset sizing and writes again unchanged, negative
        // zeros aside. Two kinds of file lose something on the way, and from the second save on
        // they hold: a FLUID text that names no fluid type leaves no type selected, which no line
        // can hold (an empty value removes the line), so the reload has the default type; and a
        // line of the fluid placed before the FLUID line that replaces its fluid is applied to the
        // fluid replaced, while the writer updates it in place.
        bool const fluid_type_lost = korvande::ResultUser::results().fluid_factory().selected_fluid_name().empty();
        std::string const second = rewrite(file, d.first, d.second, name);
        if (fluid_type_lost || sizing_file_fuzz::fluid_line_before_its_fluid(file.entries()))
            FUZZ_CHECK(rewrite(file, d.second, d.first, name) == second);
        else if (without_negative_zeros(second) != without_negative_zeros(first))
            differs("the file read back writes other bytes", first, second);

        bring_results_up_to_date(file, second);

        // Nothing of the file outlives the reset.
        std::string const reset = reset_sizing_file(file);
        if (reset != new_sizing)
            differs("the reset sizing writes what a new one does not", new_sizing, reset);
        FUZZ_CHECK(!file.is_modified());
        application.file = nullptr;
        return first;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    return sizing_file_fuzz::fuzz_sizing_file<Run>(
        data, size, "the sizing file", [](Run& run, std::string_view bytes, std::string const& input_path) {
            run.know_new_sizing();
            korvande::SizingModifiedFlag::clear();
            std::string const keyword_lines = run.read_apply_write(bytes, input_path, SizingFileReader::keyword_lines);
            std::string const grammar = run.read_apply_write(bytes, input_path, SizingFileReader::grammar);
            if (grammar != keyword_lines)
                differs("the two readers end with different files", keyword_lines, grammar);
        });
}
