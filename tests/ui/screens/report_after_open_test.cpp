// The report of a sizing just opened, before any screen that calculates it was shown: it shows the
// results the "Meter Type" screen would show, in preview, on paper and in the RTF file alike. What
// it calculates leaves a new sizing's empty flows alone and reaches a "Meter Type" screen left open.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screens_fixture.h"
#include "ui/screens/typed_applications.h"
#include "ui/shell/preview_report_window.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// The report's line that starts with the label; empty when there is none.
std::string line_of(const std::string& report, std::string_view label)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) {
            if (line.ends_with('\r'))
                line.pop_back();
            return line;
        }
    }
    return {};
}

// The columns of a line: what stands between its tabs, without the blanks around it.
std::vector<std::string> columns(const std::string& line)
{
    std::vector<std::string> found;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) {
        const std::size_t first = cell.find_first_not_of(' ');
        if (first != std::string::npos)
            found.push_back(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    return found;
}

// What follows the label on its line, without the tabs and blanks around it.
std::string value_of(const std::string& report, std::string_view label)
{
    const std::string line = line_of(report, label);
    if (line.empty())
        return "<no line " + std::string(label) + ">";
    const std::string rest = line.substr(label.size());
    const std::size_t first = rest.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : rest.substr(first, rest.find_last_not_of(" \t") - first + 1);
}

class ReportAfterOpenTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        options.make_report = report_preview_of;
    }

    static CustomerApplication& user() { return SizingSpecification::customer_application(); }
    std::string rc_numerator()
    {
        RotorCalibration* rc = application().current_sizing_specification().order().rotor_calibration();
        return rc != nullptr ? rc->flow_rate_numerator_text() : std::string();
    }

    // The rows of the results, each with its three values (and its unit: Reynolds numbers have
    // none); the velocity's are those the calculation gave.
    static void expect_results_shown(const std::string& report, const std::string& velocity_unit)
    {
        for (const char* label : {"Density", "Viscosity", "Reynolds Number", "Avg. Velocity"}) {
            const std::vector<std::string> row = columns(line_of(report, label));
            ASSERT_EQ(row.size(), label == std::string_view("Reynolds Number") ? 4u : 5u)
                << label << ": " << line_of(report, label);
            EXPECT_EQ(row[0], label);
        }
        const TripleFlowRate& shown = user().velocity();
        EXPECT_EQ(columns(line_of(report, "Avg. Velocity")),
            (std::vector<std::string>{"Avg. Velocity", shown.displayed_minimum_text(), shown.displayed_value_text(),
                shown.displayed_maximum_text(), velocity_unit}));
    }
};

// The air of the data files through an insertion turbine (in-house edition: two pages).
TEST_F(ReportAfterOpenTest, RightAfterOpenTheReportIsTheOneMeterTypeWouldGive)
{
    TemporaryDirectory elsewhere;
    then([&, this] {
        open_file(air_file());
        const std::string at_once = previewed();
        expect_results_shown(at_once, "feet / sec");
        // The model grid: its headings, then the rotors.
        EXPECT_NE(line_of(at_once, "ROTOR"), "");

        // Printed and saved right after an open, the same results.
        menu_discarding(file_new);
        open_file(air_file());
        backend().answer_print_dialog(true);
        EXPECT_TRUE(menu(report_print));
        ASSERT_FALSE(backend().print_jobs().empty());
        std::string printed;
        for (const auto& page : backend().print_jobs().back().pages)
            printed += page.text();
        const std::string reynolds = user().reynolds_number().displayed_value_text();
        EXPECT_NE(reynolds, "");
        EXPECT_NE(printed.find(reynolds), std::string::npos) << reynolds;

        menu_discarding(file_new);
        open_file(air_file());
        const std::filesystem::path rtf = elsewhere.path() / "air.rtf";
        backend().answer_file_dialog(rtf.string());
        EXPECT_TRUE(menu(report_save_rtf));
        EXPECT_NE(read_bytes(rtf).find(reynolds), std::string::npos) << reynolds;

        // Meter Type visited: the same report.
        state_manager().show_meter_type();
        EXPECT_EQ(front_screen(), "Meter Type");
        EXPECT_EQ(previewed(), at_once);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{});
}

// Water in metric units through an in-line magnetic meter, saved and opened again.
TEST_F(ReportAfterOpenTest, AMetricSizingOpenedShowsItsResultsInMetricUnits)
{
    const std::string path = working.text() + "water.siz";
    then([&, this] {
        menu_discarding(file_new);
        state_manager().show_application_input();
        type_water_in_metric_units(screen<CustomerApplicationWindow>(2));
        application().current_sizing_specification().order().select_meter_type("In-Line Magnetic");
        backend().answer_file_dialog(path);
        EXPECT_TRUE(menu(file_save_as));

        menu_discarding(file_new);
        open_file(path);
        const std::string at_once = previewed();
        expect_results_shown(at_once, "meters / sec");
        EXPECT_NE(line_of(at_once, "* Accuracy is at minimum flow rate: 757.08 liters / min."), "");

        state_manager().show_meter_type();
        EXPECT_EQ(previewed(), at_once);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{});
}

// The calibration page of a sizing just opened: the figures Calculate then gives, each line with its
// unit, and nothing marked modified. Where the points or the sizing allow no figure, the line shows
// its label and unit with no number, never a 0.
TEST_F(ReportAfterOpenTest, TheCalibrationPageAfterOpenShowsTheFiguresCalculateGives)
{
    const std::string air = source_data_file(KorvandeApplication::test_file_name);
    const auto with = [&air](const std::vector<std::pair<std::string, std::string>>& replacements) {
        return with_lines_replaced(air, replacements);
    };
    // One point left: the first seven are empty.
    write_data_file("no_points.siz",
        with({{"CALIBFRQ", "CALIBFRQ,{0 0 0 0 0 0 0 45.5}"}, {"CALIBVEL", "CALIBVEL,{0 0 0 0 0 0 0 3}"}}));
    write_data_file("no_flow.siz", with({{"FMIN", ""}, {"FNOM", ""}, {"FMAX", ""}}));
    const char* figure_labels[] = {"System K Factor (Ks):", "Obscuration Factor (Fo):", "Profile Factor (Fp):",
        "Probe Insertion Depth:", "Max Rotor Velocity:", "Max Scaling Freq (hz):", "Full Scale Setting:"};
    then([&, this] {
        open_file(air_file());
        const std::string at_once = previewed();
        EXPECT_FALSE(SizingModifiedFlag::is_raised());
        RotorCalibration* rc = application().current_sizing_specification().order().rotor_calibration();
        ASSERT_NE(rc, nullptr);
        rc->calculate();
        const std::string unit = rc->flow_rate_unit_text();
        const std::vector<std::vector<std::string>> expected = {
            {"System K Factor (Ks):",
                rc->system_calibration_factor_text() + " pulses per " + rc->flow_rate_numerator_text()},
            {"Obscuration Factor (Fo):", rc->obscuration_factor_text()},
            {"Profile Factor (Fp):", rc->late_profile_factor_text()},
            {"Probe Insertion Depth:", rc->probe_insertion_depth_text() + " in      1/4 ID - position"},
            {"Max Rotor Velocity:", rc->maximum_rotor_velocity_text() + " feet / sec"},
            {"Max Scaling Freq (hz):", rc->maximum_scaling_frequency_text()},
            {"Full Scale Setting:", rc->maximum_flow_rate_text() + " " + unit},
        };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(value_of(at_once, figure_labels[i]), expected[i][1]);
            EXPECT_EQ(expected[i][1].find("0.0000000"), std::string::npos) << expected[i][1];
        }
        EXPECT_EQ(previewed(), at_once);

        // Fewer than two usable points: the K factors are 0, as with the flag off; the rest as before.
        open_file(working.text() + "no_points.siz");
        const std::string few = previewed();
        EXPECT_FALSE(SizingModifiedFlag::is_raised());
        RotorCalibration* few_rc = application().current_sizing_specification().order().rotor_calibration();
        ASSERT_NE(few_rc, nullptr);
        EXPECT_EQ(few_rc->figures().system_calibration_factor, 0.0);
        EXPECT_EQ(value_of(few, "System K Factor (Ks):"),
            few_rc->system_calibration_factor_text() + " pulses per " + rc_numerator());
        EXPECT_EQ(value_of(few, "Max Scaling Freq (hz):"), few_rc->maximum_scaling_frequency_text());
        EXPECT_EQ(line_of(few, "Obscuration Factor (Fo):"), line_of(at_once, "Obscuration Factor (Fo):"));
        EXPECT_EQ(line_of(few, "Full Scale Setting:"), line_of(at_once, "Full Scale Setting:"));

        // No flow: nothing can be calculated; every line keeps its label and unit.
        open_file(working.text() + "no_flow.siz");
        const std::string none = previewed();
        EXPECT_FALSE(SizingModifiedFlag::is_raised());
        const std::vector<std::vector<std::string>> empty = {
            {"System K Factor (Ks):", "pulses per " + rc_numerator()},
            {"Obscuration Factor (Fo):"},
            {"Profile Factor (Fp):"},
            {"Probe Insertion Depth:", "in      1/4 ID - position"},
            {"Max Rotor Velocity:", "feet / sec"},
            {"Max Scaling Freq (hz):"},
            {"Full Scale Setting:", unit},
        };
        for (std::size_t i = 0; i < empty.size(); ++i)
            EXPECT_EQ(value_of(none, figure_labels[i]), empty[i].size() > 1 ? empty[i][1] : "") << figure_labels[i];
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A new sizing has no flow yet: neither the report nor the summary fills one in (the first flow
// typed then sets all three, as on a sizing never calculated).
TEST_F(ReportAfterOpenTest, ANewSizingKeepsItsFlowsEmpty)
{
    then([this] {
        menu_discarding(file_new);
        previewed();
        main_window().refresh();
        platform::headless::driver::run_until_idle();
        const TripleFlowRate& flow = user().flow_rate();
        EXPECT_TRUE(flow.minimum_is_null() && flow.nominal_is_null() && flow.maximum_is_null());
        state_manager().show_application_input();
        EXPECT_EQ(screen<CustomerApplicationWindow>(2).minimum_flow_rate_text().text(), "");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A "Meter Type" screen left open under "Application Input" shows the calculation before; once the
// report has calculated the change, choosing the screen again builds it on the new results.
TEST_F(ReportAfterOpenTest, AMeterTypeScreenLeftOpenIsBuiltAgainAfterTheReportCalculated)
{
    then([this] {
        open_file(air_file());
        state_manager().show_meter_type();
        MeterTypeWindow& meter_type = screen<MeterTypeWindow>(3);
        const std::string velocity_before = meter_type.flow_info_list().cell_text(6, 1);
        state_manager().show_application_input();
        user().flow_rate().set_minimum(600.0);
        previewed();
        EXPECT_NE(user().velocity().displayed_minimum_text(), velocity_before);

        state_manager().show_meter_type();
        EXPECT_EQ(front_screen(), "Meter Type");
        EXPECT_EQ(meter_type.flow_info_list().cell_text(6, 1), user().velocity().displayed_minimum_text());
        ASSERT_NE(meter_type.models_list(), nullptr);
        const ZavoOrder& order = application().current_sizing_specification().order();
        EXPECT_EQ(meter_type.models_list()->cell_text(3, 2), order.grid_text(3, 2));
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
