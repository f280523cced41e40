#include "sizing_file_fixture.h"

#include "foundation/customer.h"
#include "foundation/triple_pressure.h"
#include "foundation/triple_temperature.h"
#include "sizing/fluid.h"
#include "sizing/fluid_factory.h"
#include "sizing/pipe.h"
#include "sizing/pipe_nominal_size.h"
#include "sizing/triple_flow_rate.h"
#include "sizing/zavo_order.h"

#include <filesystem>

namespace korvande::test_support {
namespace {

using SizingFileData = SizingFileTest;

std::string shipped(const std::string& name) { return read_bytes(std::string(KORVANDE_SOURCE_DIR) + "/data/" + name); }

// The shipped template is the state of a new sizing, written in the program's own forms: read at
// start-up and saved at once, it gives its own bytes back.
TEST_P(SizingFileData, DefaultTemplateHoldsTheResetState)
{
    const std::string bytes = shipped("default.siz");
    ASSERT_FALSE(bytes.empty());
    directory.write("default.siz", bytes);
    file->load_from_default();
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(results.fluid_factory().selected_fluid_name(), "Air");
    EXPECT_EQ(results.pressure().unit_abbreviation_text(), "psi");
    EXPECT_FALSE(results.pressure().is_absolute());
    EXPECT_EQ(results.temperature().unit_abbreviation_text(), "F");
    EXPECT_EQ(results.flow_rate().unit_abbreviation_text(), "act cu-ft");
    EXPECT_EQ(results.flow_rate().denominator_abbreviation_text(), "min");
    EXPECT_TRUE(results.pressure().is_null());
    EXPECT_EQ(results.customer().customer_name().text(), "");
    EXPECT_EQ(results.order().meter_type_name(), "Service Conditions Only");
    EXPECT_EQ(results.order().entry_date_text(), EntryDate::today().text());

    const std::string from_template = saved("from_template.siz");
    // The entry date is today's in every new sizing, so the template leaves it out.
    std::string without_date = from_template;
    const std::string date_line = "DATE    ," + EntryDate::today().text() + "\r\n";
    ASSERT_NE(without_date.find(date_line), std::string::npos);
    without_date.erase(without_date.find(date_line), date_line.size());
    EXPECT_EQ(without_date, bytes);
}

INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileData,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
