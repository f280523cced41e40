// Looking at a sizing changes nothing that a save writes: a file opened, shown by the summary, the
// report, "Calibration Info" or "Order Code Buildup", and saved holds the bytes that were read. The
// results shown are still those of the calculation, from the values as stored.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sizing/application/customer_application.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/order_code/zavo_order.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "ui/screens/calibration_info_window.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

// The sample with each keyword's line replaced (an empty text drops the line); each file is in the
// form a save writes, so a save that changes nothing gives its bytes back.
struct Variant {
    const char* name;
    std::vector<std::pair<std::string, std::string>> lines;
};

const std::vector<Variant>& variants()
{
    static const std::vector<Variant> made = {
        {"sample.siz", {}},
        {"points_unsorted.siz",
            {{"CALIBFRQ", "CALIBFRQ,{45.5 92.0 185.3 279.1 372.6 0.0 0.0 0.0}"},
                {"CALIBVEL", "CALIBVEL,{3.00 6.00 12.00 18.00 24.00 0.00 0.00 0.00}"}}},
        {"points_shuffled.siz",
            {{"CALIBFRQ", "CALIBFRQ,{279.1 0.0 45.5 372.6 0.0 92.0 185.3 0.0}"},
                {"CALIBVEL", "CALIBVEL,{18.00 0.00 3.00 24.00 0.00 6.00 12.00 0.00}"}}},
        {"nominal_flow_only.siz", {{"FMIN ", ""}, {"FMAX ", ""}}},
        // A flow of 0 is written with seven decimals.
        {"zero_flows.siz",
            {{"FMIN ", "FMIN    ,0.0000000"}, {"FNOM ", "FNOM    ,0.0000000"}, {"FMAX ", "FMAX    ,0.0000000"}}},
        {"gas_without_viscosity.siz",
            {{"FLUID ", "FLUID   ,Gas"}, {"FLUIDNAM", "FLUIDNAM,Process Gas"}, {"SG ", "SG      ,0.97"}}},
    };
    return made;
}

class OpenLookSaveTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        options.make_report = report_preview_of;
        const std::string sample = source_data_file(KorvandeApplication::test_file_name);
        for (const Variant& variant : variants())
            write_data_file(variant.name, with_lines_replaced(sample, variant.lines));
    }

    static RotorCalibration* calibration() { return SizingSpecification::current()->order().rotor_calibration(); }

    // The ways of looking at a sizing, each as the user takes it.
    std::vector<std::pair<std::string, std::function<void()>>> looks()
    {
        return {
            {"summary",
                [this] {
                    EXPECT_TRUE(menu(display_normal));
                    main_window().refresh();
                    platform::headless::driver::run_until_idle();
                }},
            {"preview", [this] { previewed(); }},
            {"calibration info", [this] { state_manager().show_calibration_info(); }},
        };
    }
};

TEST_F(OpenLookSaveTest, SavingAfterLookingWritesTheBytesThatWereRead)
{
    then([this] {
        for (const Variant& variant : variants()) {
            const std::filesystem::path path = working.path() / variant.name;
            const std::string read = read_bytes(path);
            for (const auto& [look, show] : looks()) {
                SCOPED_TRACE(std::string(variant.name) + ", " + look);
                open_file(path.string());
                show();
                EXPECT_FALSE(SizingModifiedFlag::is_raised());
                EXPECT_TRUE(menu(file_save));
                EXPECT_EQ(read_bytes(path), read);
                // Shown, the calibration has its figures all the same.
                ASSERT_NE(calibration(), nullptr);
                EXPECT_TRUE(calibration()->is_up_to_date());
                if (look == "calibration info")
                    state_manager().close_current_window();
            }
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{});
}

// The figures "Calibration Info" shows right after an open are those of the sample as the program
// always calculated them, whatever order its points are stored in; Calculate then sorts the points
// (a save writes them so), shows them in that order and the same figures.
TEST_F(OpenLookSaveTest, TheCalibrationFiguresAfterOpenAreThoseCalculateGives)
{
    const std::vector<std::string> sample_figures = {"0.96981", "0.73900", "1.5163", "in", "29.034", "feet / sec"};
    then([&, this] {
        for (const char* name : {"sample.siz", "points_shuffled.siz"}) {
            SCOPED_TRACE(name);
            open_file((working.path() / name).string());
            state_manager().show_calibration_info();
            CalibrationInfoWindow& w = screen<CalibrationInfoWindow>(5);
            const auto figures = [&w] {
                return std::vector<std::string>{w.obscuration_factor_text_box().text(),
                    w.profile_factor_text_box().text(), w.probe_insertion_depth_text_box().text(),
                    w.probe_insertion_uom_text_box().text(), w.max_rotor_velocity_text_box().text(),
                    w.max_rotor_uom_text_box().text()};
            };
            EXPECT_EQ(figures(), sample_figures);
            RotorCalibration& rc = *calibration();
            EXPECT_EQ(rc.system_calibration_factor_text(), "13.998");
            EXPECT_EQ(rc.maximum_scaling_frequency_text(), "448.46");
            EXPECT_EQ(rc.switch_setting_text(), "00 448");

            EXPECT_TRUE(platform::headless::driver::click(w.calculate_button()));
            EXPECT_EQ(figures(), sample_figures);
            EXPECT_EQ(rc.calibration_frequencies_text(), "{0.0 0.0 0.0 45.5 92.0 185.3 279.1 372.6}");
            // Each row shows the point at its place, and a value typed there goes to that point.
            std::vector<std::string> rows;
            for (int i = 1; i <= CalibrationInfoWindow::point_row_count; ++i)
                rows.push_back(w.control_group(i).frequency_text_box().text());
            EXPECT_EQ(rows, (std::vector<std::string>{"0.0", "0.0", "0.0", "45.5", "92.0", "185.3", "279.1", "372.6"}));
            enter_text(w.control_group(4).velocity_text_box(), "3.5");
            EXPECT_EQ(rc.calibration_velocities_text(), "{0.00 0.00 0.00 3.50 6.00 12.00 18.00 24.00}");
            state_manager().close_current_window();
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Files whose order list holds no choice (all zeros, no order code line): "Order Code Buildup"
// shows each row's default and the code they make, and looking at it stores none of them. A choice
// made there is stored with the code shown, and the rows without one stay without.
TEST_F(OpenLookSaveTest, LookingAtOrderCodeBuildupStoresNoChoice)
{
    struct Case {
        const char* file;
        const char* shown_code;
    };
    const Case cases[] = {
        {"written-liquid-insertion-turbine-metric", "L1-XX-XXX"},
        {"written-air-insertion-turbine-calibrated", "G1-XX-XXX"},
    };
    const std::string corpus = std::string(KORVANDE_SOURCE_DIR) + "/fuzz/corpus/fuzz_grammar_reader/";
    for (const Case& c : cases)
        write_data_file(std::string(c.file) + ".siz", read_bytes(corpus + c.file));

    const auto look_at_order_code_buildup = [this]() -> CodeBuildupWindow& {
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_meter_type));
        EXPECT_TRUE(menu(window_order_code_buildup));
        return screen<CodeBuildupWindow>(KorvandeStateManager::order_code_buildup_state - 1);
    };
    const auto title_is_modified = [this] { return main_window().text().ends_with(" (modified)"); };
    then([&, this] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            const std::filesystem::path path = working.path() / (std::string(c.file) + ".siz");
            const std::string read = read_bytes(path);
            open_file(path.string());
            CodeBuildupWindow& w = look_at_order_code_buildup();
            EXPECT_EQ(w.order_code_box().text(), c.shown_code);
            EXPECT_FALSE(SizingModifiedFlag::is_raised());
            EXPECT_FALSE(title_is_modified());
            EXPECT_TRUE(menu(file_save));
            EXPECT_EQ(read_bytes(path), read);

            // The second row's last entry chosen: that row's number is stored, the others stay 0.
            DropDownBox& list = w.control_group(2).drop_down();
            const int last = list.count() - 1;
            EXPECT_TRUE(platform::headless::driver::choose(list, last));
            EXPECT_TRUE(title_is_modified());
            const MeterType& type = *SizingSpecification::current()->order().meter_type();
            std::string stored = "{0";
            for (int i = 2; i <= type.category_count(); ++i)
                stored += " " + std::to_string(i == 2 ? type.category_array()[1]->selected_option_number() : 0);
            stored += "}";
            const std::string code = w.order_code_box().text();
            EXPECT_NE(code, c.shown_code);
            EXPECT_TRUE(menu(file_save));
            const std::string saved = read_bytes(path);
            EXPECT_NE(saved.find("\r\nORDLIST ," + stored + "\r\n"), std::string::npos) << saved;
            EXPECT_NE(saved.find("\r\nORDCODE ," + code + "\r\n"), std::string::npos) << saved;

            // Opened again, the rows show the same; looking and saving keeps those bytes.
            open_file(path.string());
            EXPECT_EQ(look_at_order_code_buildup().order_code_box().text(), code);
            EXPECT_FALSE(SizingModifiedFlag::is_raised());
            EXPECT_TRUE(menu(file_save));
            EXPECT_EQ(read_bytes(path), saved);
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Looking fills nothing in, but moving on to "Meter Type" still completes the flows as it always
// did, and shows the results the summary showed.
TEST_F(OpenLookSaveTest, MeterTypeStillFillsInTheFlowsAfterALook)
{
    then([this] {
        open_file((working.path() / "nominal_flow_only.siz").string());
        previewed();
        const TripleFlowRate& flow = SizingSpecification::customer_application().flow_rate();
        EXPECT_EQ(flow.minimum_text(), "");
        const std::string velocity = SizingSpecification::customer_application().velocity().displayed_value_text();
        EXPECT_NE(velocity, "");

        state_manager().show_meter_type();
        EXPECT_EQ(flow.minimum_text(), flow.value_text());
        EXPECT_EQ(flow.maximum_text(), flow.value_text());
        EXPECT_EQ(SizingSpecification::customer_application().velocity().displayed_value_text(), velocity);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
