/*
 * Drives one insertion-turbine sizing for air through Order Code Buildup and Calibration Info,
 * saves it, and checks that the reopened file shows the same order code and calculates back to the
 * same texts. The application's data are set on the model directly, the order code is picked
 * through the screen's drop-downs by choose_code, and calibration_texts flattens Calibration Info
 * into one list so whole screens compare at once. The steps given to then run in turn once run()
 * is called. The first step saves the file that the second opens, so their order matters.
 */
#include <string>
#include <vector>

#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/calibration_info_window.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::choose;
using platform::headless::driver::click;
using platform::headless::driver::tab;

// What "Calibration Info" shows: the entries, then the six results.
std::vector<std::string> calibration_texts(CalibrationInfoWindow& w)
{
    // The first ten texts are the entries, in this order, with the check box read as "ticked" or
    // "clear". Row r's frequency therefore sits at 10 + 2(r - 1), so row 4's is at 16.
    std::vector<std::string> texts
        = {w.comments_text_box().text(), w.rotor_model_number_text_box().text(), w.entered_by_text_box().text(),
            w.work_order_text_box().text(), w.purchase_order_text_box().text(), w.rotor_serial_number_text_box().text(),
            w.rotor_calibration_number_text_box().text(), w.rotor_calibration_constant_text_box().text(),
            w.automatic_profile_factor_check_box().is_checked() ? "ticked" : "clear",
            w.rotor_position_drop_down_box().text()};
    for (int i = 1; i <= CalibrationInfoWindow::point_row_count; ++i) {
        texts.push_back(w.control_group(i).frequency_text_box().text());
        texts.push_back(w.control_group(i).velocity_text_box().text());
    }
    // The casts give the braced list a single element type, which a range-for over it needs. The
    // six results close the list, and the test reads them as its last six texts.
    for (TextBox* result :
        {static_cast<TextBox*>(&w.obscuration_factor_text_box()), static_cast<TextBox*>(&w.profile_factor_text_box()),
            static_cast<TextBox*>(&w.probe_insertion_depth_text_box()), &w.probe_insertion_uom_text_box(),
            static_cast<TextBox*>(&w.max_rotor_velocity_text_box()), &w.max_rotor_uom_text_box()}) {
        texts.push_back(result->text());
    }
    return texts;
}

class SizingRoundTripTest : public ScreensTest {
protected:
    // Read through current_sizing_specification() on each call, so it follows whatever sizing New
    // or Open has made current.
    ZavoOrder& order() { return application().current_sizing_specification().order(); }
    CodeBuildupWindow& buildup() { return screen<CodeBuildupWindow>(4); }
    CalibrationInfoWindow& calibration() { return screen<CalibrationInfoWindow>(5); }

    void choose_code(int i, std::string_view code)
    {
        // Categories are counted from 1, like the screen's control groups. The code is turned into
        // its option position and then into that option's text, because the drop-down is chosen by
        // text. So choose_code(3, "G3") picks, in group 3, the option whose code is G3.
        ModelSpecificationCategory& c = *order().meter_type()->category_array().at(static_cast<std::size_t>(i - 1));
        EXPECT_TRUE(choose(buildup().control_group(i).drop_down(), c.option_list().option_text(c.code_position(code))));
    }
    // "Calculate", then the screen's texts.
    std::vector<std::string> calculated()
    {
        EXPECT_TRUE(click(calibration().calculate_button()));
        return calibration_texts(calibration());
    }
};

TEST_F(SizingRoundTripTest, AnInsertionTurbineForAirOrderedCalibratedSavedAndReopened)
{
    const std::string path = working.text() + "plant_air.siz";
    std::string order_code;
    std::vector<std::string> shown;
    then([&, this] {
        // Air at 100 psig and 70 degF in a 6-inch pipe, as "Application Input" would set it.
        CustomerApplication& user = SizingSpecification::customer_application();
        user.fluid_factory().fluid_type().select_by_text_and_notify("Air");
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(6.065, "inches");
        user.pressure().set_minimum(100.0);
        EXPECT_EQ(user.pressure().gage_option()->selected_option_text(), "gage");
        user.temperature().set_minimum(70.0);
        user.flow_rate().set_minimum(200.0);
        user.flow_rate().set_value(500.0);
        user.flow_rate().set_maximum(800.0);
        order().select_meter_type("Insertion Turbine");

        state_manager().show_order_code_buildup();
        choose_code(1, "RQS-700");
        choose_code(2, "2F150");
        choose_code(3, "G3");
        EXPECT_TRUE(click(buildup().check_button()));
        EXPECT_TRUE(buildup().has_been_checked_label().is_visible());
        order_code = buildup().order_code_box().text();
        // rfind starting at 0 can only match at position 0, so this is a prefix test and the code
        // may run on past the three chosen options.
        EXPECT_EQ(order_code.rfind("RQS-700-2F150-G3", 0), 0u) << order_code;
        // ASSERT ends the step if Next is disabled, since everything after it reads screen 5,
        // which only this Next shows here.
        ASSERT_TRUE(buildup().next_button()->is_enabled());
        EXPECT_TRUE(click(*buildup().next_button()));
        EXPECT_EQ(front_screen(), "Calibration Info");

        CalibrationInfoWindow& w = calibration();
        EXPECT_NE(w.rotor_model_number_text_box().text(), "");
        enter_text(w.comments_text_box(), "Header after the dryer");
        enter_text(w.entered_by_text_box(), "JD");
        enter_text(w.work_order_text_box(), "C260315-001");
        enter_text(w.purchase_order_text_box(), "PO-77");
        enter_text(w.rotor_serial_number_text_box(), "RQS7-20001");
        enter_text(w.rotor_calibration_number_text_box(), "WT-26-0200");
        EXPECT_TRUE(choose(w.rotor_position_drop_down_box(), "Critical (SCHLICHTING)"));
        EXPECT_TRUE(click(w.automatic_profile_factor_check_box()));
        EXPECT_TRUE(tab());
        enter_text(w.rotor_calibration_constant_text_box(), "1.279035");
        // Five points, fewer than the screen has rows. Once Calculate has sorted them, the unused
        // rows come first and show 0.0, as checked below.
        const char* points[][2] = {{"45.5", "3"}, {"92", "6"}, {"185.3", "12"}, {"279.1", "18"}, {"372.6", "24"}};
        for (int i = 1; i <= 5; ++i) {
            enter_text(w.control_group(i).frequency_text_box(), points[i - 1][0]);
            enter_text(w.control_group(i).velocity_text_box(), points[i - 1][1]);
        }
        const std::vector<std::string> first = calculated();
        EXPECT_TRUE(backend().message_boxes().empty());
        for (std::size_t result = first.size() - 6; result < first.size(); ++result)
            EXPECT_NE(first[result], "") << result;
        // Back and Next again: the rows show the points in the order the calculation sorted them
        // (the empty ones first), with the same results.
        EXPECT_TRUE(click(*calibration().back_button()));
        EXPECT_TRUE(click(*buildup().next_button()));
        shown = calibration_texts(calibration());
        EXPECT_EQ(std::vector<std::string>(shown.end() - 6, shown.end()),
            std::vector<std::string>(first.end() - 6, first.end()));
        // Index 10 is row 1's frequency, an unused row shown as 0.0. Index 16 is row 4's (10 + 2 ×
        // 3), where the smallest point, 45.5, lands after the unused rows.
        EXPECT_EQ(shown[10], "0.0");
        EXPECT_EQ(shown[16], "45.5");

        // The dialog's answer is queued before Save As, so the sizing goes to path, which the next
        // step opens.
        backend().answer_file_dialog(path);
        EXPECT_TRUE(menu(file_save_as));
    });
    then([&, this] {
        // A new sizing forgets all of it.
        EXPECT_TRUE(menu(file_new));
        // After New the order no longer holds the saved code, so a match after Open can only come
        // from the file.
        EXPECT_NE(order().order_code(), order_code);
        open_file(path);
        state_manager().show_order_code_buildup();
        EXPECT_EQ(buildup().order_code_box().text(), order_code);
        EXPECT_EQ(buildup().control_group(3).text_box().text(), "G3");
        EXPECT_TRUE(click(*buildup().next_button()));
        // Calculating again on the reopened entries must reproduce the entries, their sorted order
        // and the results exactly as they were before the save.
        EXPECT_EQ(calculated(), shown);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace korvande::test_support
