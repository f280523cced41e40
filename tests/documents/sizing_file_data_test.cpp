#include "sizing_file_fixture.h"

#include "foundation/data/business_boolean.h"
#include "foundation/records/customer.h"
#include "foundation/measures/length.h"
#include "foundation/data/notifications_list.h"
#include "foundation/records/sales_rep.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/application/pipe.h"
#include "sizing/application/pipe_nominal_size.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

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

// The shipped example: plant air in English units, metered by an insertion turbine whose rotor was
// calibrated in a wind tunnel, with an order code that passes the meter type's rules.
TEST_P(SizingFileData, AirInsertionTurbineExample)
{
    const std::string name = "air_insertion_turbine.siz";
    const std::string bytes = shipped(name);
    directory.write(name, bytes);
    ASSERT_TRUE(file->load_file(directory.text(), name));
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty()) << ::testing::PrintToString(error_descriptions());
    EXPECT_FALSE(file->is_modified());

    EXPECT_EQ(results.customer().customer_name().text(), "Northfield Compressor Works");
    EXPECT_EQ(results.customer().address().packed_line_three(), "Columbus, OH 43215 USA");
    EXPECT_EQ(results.sales_rep().name().text(), "Lee Okafor");
    EXPECT_EQ(results.order().tag().text(), "FT-2204");
    EXPECT_EQ(results.order().entry_date_text(), "03/15/2026");

    ASSERT_NE(results.fluid(), nullptr);
    EXPECT_EQ(results.fluid_factory().selected_fluid_name(), "Air");
    EXPECT_TRUE(results.fluid()->is_gas());
    EXPECT_EQ(results.pipe().nominal_size()->selected_option_text(), "6 in. Sched 40");
    EXPECT_EQ(results.pipe().inside_diameter()->value(), static_cast<double>(6.065f));
    EXPECT_EQ(results.pipe().inside_diameter()->unit_of_measure(), Length::inches);
    const TriplePressure& p = results.pressure();
    EXPECT_EQ(p.unit_abbreviation_text(), "psi");
    EXPECT_FALSE(p.is_absolute());
    EXPECT_EQ(
        (std::vector{p.minimum_value(), p.nominal_value(), p.maximum_value()}), (std::vector{80.0, 100.0, 120.0}));
    const TripleTemperature& t = results.temperature();
    EXPECT_EQ(t.unit_abbreviation_text(), "F");
    EXPECT_EQ((std::vector{t.minimum_value(), t.nominal_value(), t.maximum_value()}), (std::vector{40.0, 70.0, 100.0}));
    const TripleFlowRate& f = results.flow_rate();
    EXPECT_EQ(f.unit_abbreviation_text() + "/" + f.denominator_abbreviation_text(), "std cu-ft/min");
    EXPECT_EQ(
        (std::vector{f.minimum_value(), f.nominal_value(), f.maximum_value()}), (std::vector{300.0, 900.0, 1500.0}));

    EXPECT_EQ(results.order().meter_type_name(), "Insertion Turbine");
    EXPECT_EQ(results.order().order_list_text(), "{3 3 3 0 5 1 1 6 2 2 1}");
    // The order list is in force before any screen is built.
    EXPECT_EQ(results.order().order_code(), "RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
    MeterType& meter_type = build_order_code(results);
    EXPECT_EQ(meter_type.order_code(), "RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
    meter_type.check_order_code();
    EXPECT_EQ(MeterType::compatibility_exceptions().messages(), std::vector<std::string>{});
    EXPECT_TRUE(meter_type.has_been_checked());

    RotorCalibration* c = results.rotor_calibration();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->comment().text(), "Wind tunnel run 5 points");
    EXPECT_EQ(c->calibration_number().text(), "WT-26-0118");
    EXPECT_EQ(c->serial_number().text(), "RQS7-10452");
    EXPECT_EQ(c->rotor_position().selected_option_text(), "1/4 ID");
    EXPECT_EQ(c->calibration_constant().value(), 15.52);
    EXPECT_TRUE(c->calculate_profile_factor_flag().value());
    EXPECT_EQ(c->calibration_frequencies_text(), "{0.0 0.0 0.0 45.5 92.0 185.3 279.1 372.6}");
    EXPECT_EQ(c->calibration_velocities_text(), "{0.00 0.00 0.00 3.00 6.00 12.00 18.00 24.00}");

    c->calculate();
    // A quarter of the inside diameter deep; a G3 rotor is of the 150 kind.
    const double depth = 0.25 * static_cast<double>(6.065f);
    EXPECT_DOUBLE_EQ(c->figures().probe_insertion_depth, depth);
    EXPECT_EQ(c->probe_insertion_depth_text(), "1.5163");
    EXPECT_NEAR(c->figures().obscuration_factor, 1.0 - (0.95493 * depth - 0.337235) / (6.065 * 6.065), 1e-6);
    ASSERT_NE(c->efficient_calibration_point_list(), nullptr);
    EXPECT_EQ(c->efficient_calibration_point_list()->count(), 5);
    // As the calibration screen shows them: pulses per standard cubic foot and the switch setting.
    EXPECT_GT(c->figures().actual_meter_system_factor, 0.0);
    EXPECT_EQ(c->system_calibration_factor_text(), "13.998");
    EXPECT_EQ(c->switch_setting_text(), "00 448");
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty()) << ::testing::PrintToString(error_descriptions());

    // The file is in the writer's own form, and calculating changed nothing it stores.
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(saved("again.siz"), bytes);
}

// Every shipped sizing file, opened and saved at once with no screen built, gives its own bytes
// back. A file without a DATE line gains today's, the entry date of every new sizing.
TEST_P(SizingFileData, EveryShippedFileOpenedAndSavedAtOnceKeepsItsBytes)
{
    int count = 0;
    for (const auto& shipped_file : std::filesystem::directory_iterator(std::string(KORVANDE_SOURCE_DIR) + "/data")) {
        if (shipped_file.path().extension() != ".siz")
            continue;
        ++count;
        const std::string name = shipped_file.path().filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = shipped(name);
        directory.write(name, bytes);
        ASSERT_TRUE(file->load_file(directory.text(), name));
        std::string again = saved(name);
        const std::string date_line = "DATE    ," + EntryDate::today().text() + "\r\n";
        if (bytes.find("\nDATE    ,") == std::string::npos && again.find(date_line) != std::string::npos)
            again.erase(again.find(date_line), date_line.size());
        EXPECT_EQ(again, bytes);
        EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty()) << ::testing::PrintToString(error_descriptions());
    }
    EXPECT_GE(count, 2);
}

// An opened file's rotor is the one its order list names, whichever screen comes first: the
// calibration reads the same rotor code, and gives the same figures, before the order-code
// screen was ever built and after.
TEST_P(SizingFileData, TheCalibrationOfAnOpenedFileDoesNotDependOnTheScreenOrder)
{
    std::string bytes = shipped("air_insertion_turbine.siz");
    const auto replace_line = [&bytes](const std::string& keyword, const std::string& value) {
        const auto at = bytes.find(keyword);
        ASSERT_NE(at, std::string::npos) << keyword;
        bytes.replace(at, bytes.find('\r', at) - at, keyword + value);
    };
    // A G6 rotor, the one rotor of the other code.
    replace_line("ORDLIST ,", "{3 1 6 0 0 0 0 1 1 0 0}");
    replace_line("ORDCODE ,", "RQS-700-2NPT-G6-XX-XXX");
    directory.write("g6.siz", bytes);

    struct Figures {
        int rotor_code;
        double obscuration_factor;
        std::string maximum_rotor_velocity;
        std::string system_calibration_factor;
    };
    const auto calibrated = [this] {
        RotorCalibration& c = *results.rotor_calibration();
        c.calculate();
        const auto& turbine = dynamic_cast<const InsertionTurbineMeterType&>(*results.order().meter_type());
        return Figures{turbine.rotor_code(), c.figures().obscuration_factor, c.maximum_rotor_velocity_text(),
            c.system_calibration_factor_text()};
    };

    // The sizing calculated, then straight to "Calibration Info".
    ASSERT_TRUE(file->load_file(directory.text(), "g6.siz"));
    results.sizing_specification()->calculate();
    const Figures direct = calibrated();
    EXPECT_EQ(results.order().order_code(), "RQS-700-2NPT-G6-XX-XXX");

    // Through "Meter Type" and "Order Code Buildup" first.
    ASSERT_TRUE(file->load_file(directory.text(), "g6.siz"));
    build_order_code(results);
    const Figures through_screens = calibrated();
    const auto& turbine = dynamic_cast<const InsertionTurbineMeterType&>(*results.order().meter_type());
    ASSERT_NE(turbine.selected_rotor(), nullptr);
    EXPECT_EQ(turbine.selected_rotor()->rotor_designation(), "G6");

    for (const Figures& f : {direct, through_screens}) {
        EXPECT_EQ(f.rotor_code, 100);
        EXPECT_EQ(f.obscuration_factor, through_screens.obscuration_factor);
        EXPECT_EQ(f.maximum_rotor_velocity, through_screens.maximum_rotor_velocity);
        EXPECT_EQ(f.system_calibration_factor, through_screens.system_calibration_factor);
    }
    EXPECT_FALSE(file->is_modified());
    EXPECT_EQ(saved("g6_again.siz"), bytes);
}

// The order lists of a file are applied after its other lines, so they name the options of the
// meter type and the fluid the whole file gives, wherever they stand: an insertion turbine's rotor
// list is that of the file's fluid (a liquid here, after the gas of a reset sizing), and the file
// the program saves opens to the same order code.
TEST_P(SizingFileData, OrderListsNameTheRotorsOfTheFilesFluidWhereverTheyStand)
{
    const std::string list = "ORDLIST ,{3 3 1 0 5 1 1 6 2 2 1}\r\n";
    const std::string meter = "METER   ,Insertion Turbine\r\n";
    const std::string water = "FLUID   ,Water\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"list before the fluid and after it", meter + list + water + list},
        {"list before the fluid, a bad one after it",
            meter + list + water + "ORDLIST ,{3 3\x15 1 0 5 1 1 6 2 2 1}\r\n"},
        {"list of zeros before the fluid", meter + "ORDLIST ,{0 0 0 0 0 0 0 0 0 0 0}\r\n" + water + list},
        {"list before the meter type", list + meter + water},
    };
    const auto rotor = [this] {
        const auto& turbine = dynamic_cast<const InsertionTurbineMeterType&>(*results.order().meter_type());
        return turbine.selected_rotor_designation();
    };
    directory.write("default.siz", shipped("default.siz"));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        file->load_from_default();
        directory.write("water.siz", f.bytes);
        ASSERT_TRUE(file->load_file(directory.text(), "water.siz"));
        EXPECT_EQ(rotor(), "L1");
        const std::string code = results.order().order_code();
        EXPECT_EQ(code, "RQS-700-2F300-L1-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
        const std::string first = saved("water_saved.siz");

        ASSERT_TRUE(file->load_file(directory.text(), "water_saved.siz"));
        EXPECT_EQ(rotor(), "L1");
        EXPECT_EQ(results.order().order_code(), code);
        EXPECT_EQ(saved("water_saved_again.siz"), first);
    }
}

INSTANTIATE_TEST_SUITE_P(BothReaders, SizingFileData,
    ::testing::Values(SizingFileReader::keyword_lines, SizingFileReader::grammar), reader_name);

}  // namespace
}  // namespace korvande::test_support
