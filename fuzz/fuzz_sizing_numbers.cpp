// The numbers of a sizing kept through a save, as doubles: any bytes opened as File Open reads a
// file, saved, reopened; then the results brought up to date as the report shows them, saved again
// and reopened. Every number the file stores must come back as the same double each time: the
// three values of the pressure, the temperature, the flow and the viscosity, the specific gravity,
// the pipe's inside diameter, the calibration constant and every calibration point's frequency
// and velocity. A byte comparison of the saves cannot see a number rounded by the first save and
// written the same from then on; this sees it.
#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "documents/sizing_file_reader.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/measures/triple_measure.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "fuzz/sizing_file_fuzz.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "tests/documents/silent_sizing_file_application.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using korvande::KorvandeFile;
using korvande::SizingFileReader;

// The numbers by name; a number the sizing has only sometimes (the temperature and the viscosity
// while entered, the fluid's, the calibration's) is preceded by whether it is there.
using Numbers = std::vector<std::pair<std::string, double>>;

Numbers sizing_numbers()
{
    korvande::KorvandeResults& r = korvande::ResultUser::results();
    Numbers numbers;
    auto const add = [&numbers](std::string name, double value) { numbers.emplace_back(std::move(name), value); };
    auto const add_triple = [&add](std::string const& name, korvande::TripleMeasure const& triple) {
        add(name + " minimum", triple.minimum_value());
        add(name + " nominal", triple.nominal_value());
        add(name + " maximum", triple.maximum_value());
    };
    add_triple("pressure", r.pressure());
    bool const temperature = r.customer_application().temperature_is_entered();
    add("temperature entered", temperature);
    if (temperature)
        add_triple("temperature", r.temperature());
    add_triple("flow", r.flow_rate());
    korvande::Fluid const* fluid = r.fluid();
    add("fluid", fluid != nullptr);
    if (fluid != nullptr) {
        add("SG", fluid->specific_gravity());
        bool const viscosity = r.customer_application().viscosity_is_entered();
        add("viscosity entered", viscosity);
        if (viscosity)
            add_triple("viscosity", fluid->viscosity());
    }
    add("pipe inside diameter", r.pipe().inside_diameter_value());
    korvande::RotorCalibration* calibration = r.rotor_calibration();
    add("rotor calibration", calibration != nullptr);
    if (calibration != nullptr) {
        add("calibration constant", calibration->calibration_constant().value());
        korvande::CalibrationPointList const& points = calibration->calibration_point_array();
        for (int i = 1; i <= points.count(); ++i) {
            add("point " + std::to_string(i) + " frequency", points.point(i).frequency().value());
            add("point " + std::to_string(i) + " velocity", points.point(i).velocity().value());
        }
    }
    return numbers;
}

// The same double: equal, or the same bits (a NaN kept as it was).
bool same_double(double a, double b)
{
    return a == b || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void check_same(char const* after, Numbers const& expected, Numbers const& found)
{
    bool differ = expected.size() != found.size();
    for (std::size_t i = 0; i < expected.size() && i < found.size(); ++i)
        differ = differ || expected[i].first != found[i].first || !same_double(expected[i].second, found[i].second);
    if (!differ)
        return;
    std::fprintf(stderr, "the sizing's numbers differ after %s:\n", after);
    for (std::size_t i = 0; i < expected.size() || i < found.size(); ++i) {
        if (i < expected.size() && i < found.size() && expected[i].first == found[i].first
            && same_double(expected[i].second, found[i].second))
            continue;
        if (i < expected.size())
            std::fprintf(stderr, "  was  %s = %.17g\n", expected[i].first.c_str(), expected[i].second);
        if (i < found.size())
            std::fprintf(stderr, "  now  %s = %.17g\n", found[i].first.c_str(), found[i].second);
    }
    std::abort();
}

struct Run {
    std::string data;  // the input and the program's template
    std::string first;  // the input saved
    std::string second;  // the first save reopened, calculated and saved again
    korvande::SizingSpecification sizing;
    korvande::SilentSizingFileApplication application{data, sizing};

    explicit Run(std::string const& input_path)
        : data(sizing_file_fuzz::data_folder(input_path, KORVANDE_TEMPLATE))
        , first(data + "first/")
        , second(data + "second/")
    {
        std::filesystem::create_directory(first);
        std::filesystem::create_directory(second);
    }

    void check(std::string const& input_path)
    {
        korvande::ErrorLogEntry::shared_error_log().reset_for_testing();
        korvande::SizingModifiedFlag::clear();
        KorvandeFile file(application, SizingFileReader::keyword_lines);
        sizing_file_fuzz::start_sizing_file(sizing, application, file);
        std::string const name = std::filesystem::path(input_path).filename().string();
        // What is no sizing file is refused; fuzz_read_apply_write checks that.
        if (file.load_file(data, name)) {
            Numbers const opened = sizing_numbers();
            // Two kinds of file lose something on the first save (see fuzz_read_apply_write): a FLUID
            // text that names no fluid type, and a line of the fluid before the FLUID line that
            // replaces its fluid. From the file saved on, they hold.
            bool const first_save_loses = korvande::ResultUser::results().fluid_factory().selected_fluid_name().empty()
                || sizing_file_fuzz::fluid_line_before_its_fluid(file.entries());
            FUZZ_CHECK(file.write_file_as(first, name));
            FUZZ_CHECK(file.load_file(first, name));
            Numbers const reopened = sizing_numbers();
            if (!first_save_loses)
                check_same("a save and reopen", opened, reopened);

            sizing.bring_results_up_to_date();
            check_same("the calculation", reopened, sizing_numbers());
            FUZZ_CHECK(file.write_file_as(second, name));
            FUZZ_CHECK(file.load_file(second, name));
            check_same("the calculation, a second save and reopen", reopened, sizing_numbers());
        }
        application.file = nullptr;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    return sizing_file_fuzz::fuzz_sizing_file<Run>(data, size, "the sizing file",
        [](Run& run, std::string_view, std::string const& input_path) { run.check(input_path); });
}
