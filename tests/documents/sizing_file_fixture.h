#pragma once

#include "documents/korvande_file.h"
#include "documents/korvande_results.h"
#include "documents/sizing_file_application.h"
#include "foundation/errors/error_log.h"
#include "foundation/data/sizing_modified_flag.h"
#include "sizing/meters/meter_type.h"
#include "sizing/application/sizing.h"
#include "sizing/order_code/zavo_order.h"

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace korvande::test_support {

// The application as the sizing file sees it: a data directory of the test's own, the sizing
// reset in place, the title and the repaints recorded.
class RecordingApplication final : public SizingFileApplication {
public:
    RecordingApplication(std::string data_path, SizingSpecification& sizing)
        : data_path_(std::move(data_path))
        , sizing_(sizing)
    {
    }

    std::string data_path() const override { return data_path_; }
    void clear_sizing_specification() override
    {
        ++resets;
        sizing_.reset();
    }
    KorvandeFile& sizing_file() override { return *file; }
    void show_sizing_file_title(const std::string& full_path, bool modified) override
    {
        title = full_path + (modified ? " (modified)" : "");
    }
    void redraw_main_window() override { ++redraws; }

    KorvandeFile* file = nullptr;
    int resets = 0;
    int redraws = 0;
    std::string title;

private:
    std::string data_path_;
    SizingSpecification& sizing_;
};

inline std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Lines joined with CR LF, the last one ended too.
inline std::string crlf_lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

inline std::vector<std::string> error_descriptions()
{
    std::vector<std::string> found;
    for (const ErrorLogEntry& entry : ErrorLogEntry::shared_error_log().entries())
        found.push_back(entry.description());
    return found;
}

// What moving on to the "Order Code Buildup" screen does: the sizing and its meter type
// calculated on the way through "Meter Type", then the categories built unless they are ready.
inline MeterType& build_order_code(KorvandeResults& r)
{
    r.sizing_specification()->calculate();
    MeterType& meter_type = *r.order().meter_type();
    meter_type.calculate();
    if (!meter_type.categories_ready())
        meter_type.build_categories();
    return meter_type;
}

// One sizing with its sizing file, read by the given reader, in a data directory of its own.
class SizingFileTest : public ::testing::TestWithParam<SizingFileReader> {
protected:
    void SetUp() override
    {
        ErrorLogEntry::shared_error_log().reset_for_testing();
        ErrorLogEntry::shared_error_log().permit_duplicates();
        SizingModifiedFlag::clear();
        ResultUser::results().set_sizing_specification(sizing);
        ResultUser::results().set_application(application);
        file = std::make_unique<KorvandeFile>(application, GetParam());
        application.file = file.get();
    }
    void TearDown() override
    {
        file.reset();
        SizingSpecification::reset_parts_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
        SizingModifiedFlag::clear();
    }

    // Writes the lines (CR LF) as a file in the data directory and opens it.
    bool open(const std::string& name, const std::vector<std::string>& lines)
    {
        directory.write(name, crlf_lines(lines));
        return file->load_file(directory.text(), name);
    }
    // The start-up read of a template of these lines.
    void start_with_template(const std::vector<std::string>& lines)
    {
        directory.write("default.siz", crlf_lines(lines));
        file->load_from_default();
    }
    std::string saved(const std::string& name)
    {
        EXPECT_TRUE(file->write_file_as(directory.text(), name));
        return read_bytes(directory.text() + name);
    }

    TemporaryDirectory directory;
    SizingSpecification sizing;
    RecordingApplication application{directory.text(), sizing};
    std::unique_ptr<KorvandeFile> file;
    KorvandeResults& results = ResultUser::results();
};

// The reader's name in test names and test output.
inline const char* reader_label(SizingFileReader reader)
{
    return reader == SizingFileReader::grammar ? "Grammar" : "KeywordLines";
}

inline std::string reader_name(const ::testing::TestParamInfo<SizingFileReader>& info)
{
    return reader_label(info.param);
}

}  // namespace korvande::test_support

namespace korvande {

// Found by argument-dependent lookup, so a failing case names its reader instead of its bytes.
inline void PrintTo(SizingFileReader reader, std::ostream* os) { *os << test_support::reader_label(reader); }

}  // namespace korvande
