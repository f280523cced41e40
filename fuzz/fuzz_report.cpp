// The report of any sizing file: the bytes read as File Open reads them (after the start-up read
// of the program's template), the report built into the preview's control under each edition,
// saved as RTF and printed as pages on the test backend's recording printer. The RTF's groups
// balance and every byte of it is 7-bit; the print ends whole, every page with text; and the
// sizing saved after the reports writes the bytes it wrote before them: a report changes nothing
// a save writes.
#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "documents/report/korvande_report.h"
#include "documents/sizing_file_reader.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/errors/error_log.h"
#include "foundation/records/package.h"
#include "foundation/records/package_info.h"
#include "fuzz/rtf_check.h"
#include "fuzz/sizing_file_fuzz.h"
#include "platform/device_context.h"
#include "platform/frame_window.h"
#include "platform/headless/headless_backend.h"
#include "platform/print_setup.h"
#include "sizing/application/sizing.h"
#include "tests/documents/silent_sizing_file_application.h"
#include "ui/controls/pluv_rich_edit.h"
#include "ui/shell/preview_report_window.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

using korvande::KorvandeFile;
using korvande::SizingFileReader;
using sizing_file_fuzz::differs;
using sizing_file_fuzz::file_bytes;

struct Editions {
    char const* name;
    std::function<std::unique_ptr<korvande::Package>()> make;
    int identifier;
};

Editions const editions[] = {
    {"standard", [] { return std::make_unique<korvande::StandardPackage>(); }, korvande::Package::standard_identifier},
    {"in-house", [] { return std::make_unique<korvande::InHousePackage>(); }, korvande::Package::in_house_identifier},
    {"international", [] { return std::make_unique<korvande::InternationalPackage>(); },
        korvande::Package::international_identifier},
};

struct Run {
    std::string data;  // the input, the program's template
    std::string saved;  // the sizing saved before and after the reports
    korvande::SizingSpecification sizing;
    korvande::SilentSizingFileApplication application{data, sizing};

    explicit Run(std::string const& input_path)
        : data(sizing_file_fuzz::data_folder(input_path, KORVANDE_TEMPLATE))
        , saved(data + "saved/")
    {
        std::filesystem::create_directory(saved);
    }

    // The report under each edition, saved as RTF and printed.
    void report_each_edition()
    {
        platform::headless::HeadlessBackend& backend = platform::headless::install_headless_backend();
        platform::FrameWindow window(korvande::PreviewReportWindow::title, 0, 0, 1000, 700);
        korvande::ZavoPrintPreviewControl edit(window);
        korvande::KorvandeReport report;
        report.set_edit_box(edit);
        for (Editions const& edition : editions) {
            std::unique_ptr<korvande::Package> package = edition.make();
            package->set_identifier(edition.identifier);
            korvande::SharedPackage::shared().set_package(std::move(package));
            report.build_report();
            rtf_check::check_rtf(edit.rtf(korvande::PluvRichEdit::printed_page));

            platform::PrinterDc printer(backend.printer(platform::PrintSetup{}));
            FUZZ_CHECK(edit.print_pages(printer, korvande::ReportPreview::document_name));
            FUZZ_CHECK(!backend.print_jobs().empty());
            platform::headless::PrintJob const& job = backend.print_jobs().back();
            FUZZ_CHECK(job.ended && !job.aborted && !job.pages.empty());
            // Every page printed text: a page that cannot is logged by the print.
            for (korvande::ErrorLogEntry const& entry : korvande::ErrorLogEntry::shared_error_log().entries()) {
                if (entry.routine_name() == "print_pages") {
                    std::fprintf(stderr, "the %s report printed a page of no text\n", edition.name);
                    std::abort();
                }
            }
        }
        korvande::SharedPackage::shared().reset_for_testing();
    }

    void report(std::string_view bytes, std::string const& input_path)
    {
        // Each input from new parts of the sizing: no result of an earlier input reaches its report.
        korvande::SizingSpecification::reset_parts_for_testing();
        korvande::ErrorLogEntry::shared_error_log().reset_for_testing();
        korvande::SizingModifiedFlag::clear();
        KorvandeFile file(application, SizingFileReader::keyword_lines);
        sizing_file_fuzz::start_sizing_file(sizing, application, file);

        std::string const name = std::filesystem::path(input_path).filename().string();
        korvande::SizingFileEntries const read
            = korvande::read_sizing_file(input_path, SizingFileReader::keyword_lines);
        if (korvande::is_sizing_file_text(bytes, read)) {
            FUZZ_CHECK(file.load_file(data, name));
            FUZZ_CHECK(file.write_file_as(saved, name));
            std::string const before = file_bytes(saved + name);

            report_each_edition();

            FUZZ_CHECK(!file.is_modified());
            FUZZ_CHECK(file.write_file());
            std::string const after = file_bytes(saved + name);
            if (after != before)
                differs("the reports changed what a save writes", before, after);
        }
        application.file = nullptr;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    return sizing_file_fuzz::fuzz_sizing_file<Run>(data, size, "the report",
        [](Run& run, std::string_view bytes, std::string const& input_path) { run.report(bytes, input_path); });
}
