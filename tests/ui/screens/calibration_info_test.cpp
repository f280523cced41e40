/*
 * Drives the "Calibration Info" screen (screen index 5) over an opened air sizing file, as a user
 * does. The tests check where its controls stand and the values it shows from the file. They check
 * that the results shown right after Open match what Calculate gives, and how the work order
 * number and the calibration constant are validated, with their warning boxes. They check how
 * point values, the check box and the rotor position are stored. Last, they check that the screen
 * closes when another meter technology or a liquid is chosen. The fixture reaches the order and
 * its rotor calibration through the application's current sizing specification, and each test
 * queues its steps with then() before run().
 */
#include <string>
#include <vector>

#include "foundation/data/business_boolean.h"
#include "foundation/data/business_double.h"
#include "sizing/calibration/calibration_point.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/calibration_info_window.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using platform::headless::driver::click;
using platform::headless::driver::tab;
using platform::headless::driver::type_into;

// Fixture that reaches the calibration screen and the data behind it.
class CalibrationInfoTest : public ScreensTest {
protected:
    // The calibration window is screen index 5 of the state manager's screens.
    CalibrationInfoWindow& window() { return screen<CalibrationInfoWindow>(5); }
    ZavoOrder& order() { return application().current_sizing_specification().order(); }
    // Dereferences the order's rotor calibration, so it may be used only while the order has one;
    // the vortex test shows that it can become null.
    RotorCalibration& calibration() { return *order().rotor_calibration(); }
    void open_air_screen()
    {
        // Opens the air file, then shows the screen straight away without going through "Meter
        // Type".
        open_file(air_file());
        state_manager().show_calibration_info();
    }
    // Types the text into the box the way the shared enter_text helper does.
    void enter(TextBox& box, std::string_view text) { enter_text(box, text); }
};

TEST_F(CalibrationInfoTest, ControlsStandWhereTheScreenPlacesThemAndShowTheOpenedFile)
{
    then([this] {
        open_air_screen();
        CalibrationInfoWindow& w = window();
        // layout(w) is compared as one whole vector, so this list must follow the window's
        // creation order: the boxes, the check box, the drop-down and the button first, then the
        // labels, then the point rows.
        std::vector<Placed> expected = {box_at("box", 225, 1, 506), box_at("box", 225, 2, 200),
            box_at("box", 225, 3, 100), box_at("box", 225, 4, 200), box_at("box", 225, 5, 200),
            box_at("box", 225, 6, 200), box_at("box", 225, 7, 200), box_at("right", 225, 11, 200),
            {"check", "Calculate Profile Factor automatically", 30, 239, 350, 25}, {"drop", "", 225, 267, 200, 240},
            {"button", "Calculate", 30, 348, 103, 28}, box_at("right", 430, 13, 200), box_at("right", 430, 14, 200),
            box_at("right", 430, 15, 200), box_at("box", 640, 15, 30), box_at("right", 430, 16, 200),
            box_at("box", 640, 16, 90)};
        for (const Placed& label :
            {label_at("Comments", 30, 1), label_at("Rotor Model Number", 30, 2), label_at("Entered By", 30, 3),
                label_at("Work Order Number", 30, 4), label_at("Purchase Order Number", 30, 5),
                label_at("Rotor Serial Number", 30, 6), label_at("Rotor Calibration Number", 30, 7),
                label_at("Rotor Position", 30, 10), label_at("Rotor Calibration Constant", 30, 11),
                label_at("pulses/ft", 433, 11), label_at("Freq (Hz)", 530, 2), label_at("Vel (ft/sec)", 640, 2),
                label_at("Obscuration Factor", 225, 13), label_at("Profile Factor", 225, 14),
                label_at("Probe Insertion Depth", 225, 15), label_at("Maximum Rotor Velocity", 225, 16)}) {
            expected.push_back(label);
        }
        // The point rows, made last: their boxes follow the others in the keyboard's order.
        for (int i = 1; i <= 8; ++i) {
            // Each point row adds its number label and its frequency and velocity boxes. The rows
            // start at row 3, so point 1 is at row 3 and point 8 at row 10.
            expected.push_back(label_at(std::to_string(i), 480, i + 2));
            expected.push_back(box_at("right", 510, i + 2, 100));
            expected.push_back(box_at("right", 630, i + 2, 100));
        }
        EXPECT_EQ(layout(w), expected);
        EXPECT_EQ(w.text(), "Calibration Info");
        // The screen has no Next button; Back leads to "Order Code Buildup".
        EXPECT_EQ(w.next_button(), nullptr);
        EXPECT_EQ(w.back_button()->text(), "Order Code Buildup");
        // The results boxes are read-only. The casts give the initializer list a single element
        // type, TextBox*.
        for (TextBox* read_only :
            {&w.rotor_model_number_text_box(), static_cast<TextBox*>(&w.obscuration_factor_text_box()),
                static_cast<TextBox*>(&w.profile_factor_text_box()),
                static_cast<TextBox*>(&w.probe_insertion_depth_text_box()), &w.probe_insertion_uom_text_box(),
                static_cast<TextBox*>(&w.max_rotor_velocity_text_box()), &w.max_rotor_uom_text_box()}) {
            EXPECT_TRUE(read_only->is_read_only());
        }
        EXPECT_FALSE(w.comments_text_box().is_read_only());
        // The keyboard reaches the check box and the button too.
        EXPECT_TRUE(w.automatic_profile_factor_check_box().has_style(platform::WS_TABSTOP));
        EXPECT_TRUE(w.calculate_button().has_style(platform::WS_TABSTOP));

        // Straight from the file, without "Meter Type": the file's values and the chosen rotor.
        EXPECT_EQ(w.comments_text_box().text(), "Wind tunnel run 5 points");
        EXPECT_EQ(w.entered_by_text_box().text(), "LO");
        EXPECT_EQ(w.work_order_text_box().text(), "260315");
        EXPECT_EQ(w.purchase_order_text_box().text(), "NCW-4471");
        EXPECT_EQ(w.rotor_serial_number_text_box().text(), "RQS7-10452");
        EXPECT_EQ(w.rotor_calibration_number_text_box().text(), "WT-26-0118");
        EXPECT_EQ(w.rotor_position_drop_down_box().text(), "1/4 ID");
        EXPECT_TRUE(w.automatic_profile_factor_check_box().is_checked());
        // The file's constant is shown with three decimals.
        EXPECT_EQ(w.rotor_calibration_constant_text_box().text(), "15.520");
        // The rotor comes from the order's meter type, which must be an insertion turbine with a
        // rotor chosen; ASSERT stops here before those pointers are dereferenced.
        auto* turbine = dynamic_cast<InsertionTurbineMeterType*>(order().meter_type());
        ASSERT_NE(turbine, nullptr);
        ASSERT_NE(turbine->selected_rotor(), nullptr);
        EXPECT_EQ(turbine->selected_rotor()->rotor_designation(), "G3");
        EXPECT_EQ(w.rotor_model_number_text_box().text(), turbine->selected_rotor()->model_number());
        // The file's eight points, as shown: frequency with one decimal, velocity with two. The
        // first three points are zero.
        const std::vector<std::pair<std::string, std::string>> points
            = {{"0.0", "0.00"}, {"0.0", "0.00"}, {"0.0", "0.00"}, {"45.5", "3.00"}, {"92.0", "6.00"},
                {"185.3", "12.00"}, {"279.1", "18.00"}, {"372.6", "24.00"}};
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE(i);
            CalibrationPointControlGroup& row = w.control_group(i);
            EXPECT_TRUE(row.label().is_visible());
            // Rows are numbered from 1, so row i reads entry i - 1.
            EXPECT_EQ(row.frequency_text_box().text(), points[static_cast<std::size_t>(i - 1)].first);
            EXPECT_EQ(row.velocity_text_box().text(), points[static_cast<std::size_t>(i - 1)].second);
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Right after Open the results are those Calculate then gives, each with its unit, and showing them
// marks nothing modified.
TEST_F(CalibrationInfoTest, RightAfterOpenTheResultsAreThoseCalculateGives)
{
    then([this] {
        open_air_screen();
        CalibrationInfoWindow& w = window();
        // Reads the six results boxes each time it is called; entries 3 and 5 are the units of the
        // depth and of the velocity.
        const auto results = [&w] {
            return std::vector<std::string>{w.obscuration_factor_text_box().text(), w.profile_factor_text_box().text(),
                w.probe_insertion_depth_text_box().text(), w.probe_insertion_uom_text_box().text(),
                w.max_rotor_velocity_text_box().text(), w.max_rotor_uom_text_box().text()};
        };
        const std::vector<std::string> at_once = results();
        // Showing the results right after Open must not mark the sizing modified.
        EXPECT_FALSE(SizingModifiedFlag::is_raised());
        EXPECT_EQ(at_once[3], "in");
        EXPECT_EQ(at_once[5], "feet / sec");
        // Each figure must have been computed: it may be neither empty nor the zero value
        // "0.0000000".
        for (const std::size_t figure : {0u, 1u, 2u, 4u}) {
            EXPECT_NE(at_once[figure], "") << figure;
            EXPECT_NE(at_once[figure], "0.0000000") << figure;
        }
        // Calculate must give the very texts shown at open, and still mark nothing modified.
        EXPECT_TRUE(click(w.calculate_button()));
        EXPECT_EQ(results(), at_once);
        EXPECT_FALSE(SizingModifiedFlag::is_raised());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(CalibrationInfoTest, WorkOrderNumbersOfAnotherFormatAreRefusedWithTheWarning)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Accepted: a capital C, six digits, a dash and three digits, or the empty text. Refused: a
    // lowercase c, an underscore for the dash, and two or four digits after the dash.
    const Case cases[] = {{"C123456-123", true}, {"", true}, {"c123456-123", false}, {"C123456_123", false},
        {"C123456-12", false}, {"C123456-1234", false}};
    then([this, &cases] {
        open_air_screen();
        CalibrationInfoWindow& w = window();
        // Tracks what the order must hold. It starts from the file's number and changes only when
        // an entry is accepted.
        std::string stored = order().zavo_order_number().text();
        std::size_t boxes = backend().message_boxes().size();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            enter(w.work_order_text_box(), c.typed);
            if (c.accepted)
                stored = c.typed;
            EXPECT_EQ(order().zavo_order_number().text(), stored);
            // The box keeps exactly what was typed, even when the entry is refused.
            EXPECT_EQ(w.work_order_text_box().text(), c.typed);
            // ASSERT, so that back() below is read only when a refused entry has added its box.
            ASSERT_EQ(backend().message_boxes().size(), boxes + (c.accepted ? 0 : 1));
            if (!c.accepted) {
                const auto& box = backend().message_boxes().back();
                EXPECT_EQ(
                    box.text, "The format of the order number is: \n'C123456-123' \nThe 'C' and the '-' are required.");
                EXPECT_EQ(box.title, "Invalid input...");
                EXPECT_EQ(box.owner_text, "Calibration Info");
                // After the warning, the focus is back in the box with the refused text selected,
                // ready to be typed over.
                EXPECT_EQ(platform::window_system().focus(), &w.work_order_text_box());
                EXPECT_EQ(w.work_order_text_box().selected_text(), c.typed);
            }
            // Becomes the new baseline, so each case counts only its own warning box.
            boxes = backend().message_boxes().size();
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(CalibrationInfoTest, NumbersOfTheConstantAndThePoints)
{
    then([this] {
        open_air_screen();
        CalibrationInfoWindow& w = window();
        // The constant: a number, also with its thousands separator; anything else is refused.
        enter(w.rotor_calibration_constant_text_box(), "1,234.6");
        // "1,234.6" is read with its thousands separator as 1234.6.
        EXPECT_EQ(calibration().calibration_constant().value(), 1234.6);
        EXPECT_TRUE(backend().message_boxes().empty());
        enter(w.rotor_calibration_constant_text_box(), "12x");
        ASSERT_EQ(backend().message_boxes().size(), 1u);
        EXPECT_EQ(backend().message_boxes()[0].text,
            "A valid calibration constant needs to \nbe a number  such as 1.279035.");
        EXPECT_EQ(backend().message_boxes()[0].title, "Invalid input...");
        EXPECT_EQ(backend().message_boxes()[0].owner_text, "Calibration Info");
        // The refused "12x" leaves the last accepted value, 1234.6, in place.
        EXPECT_EQ(calibration().calibration_constant().value(), 1234.6);
        EXPECT_EQ(w.rotor_calibration_constant_text_box().text(), "12x");
        // The focus is back in the box for the correction; a comma that groups no thousands is
        // refused too.
        EXPECT_EQ(platform::window_system().focus(), &w.rotor_calibration_constant_text_box());
        EXPECT_EQ(w.rotor_calibration_constant_text_box().selected_text(), "12x");
        // "1,2" has a comma that groups no thousands, so it adds a second warning and the value
        // stays 1234.6.
        enter(w.rotor_calibration_constant_text_box(), "1,2");
        EXPECT_EQ(backend().message_boxes().size(), 2u);
        EXPECT_EQ(calibration().calibration_constant().value(), 1234.6);
        enter(w.rotor_calibration_constant_text_box(), "1,279.5");
        EXPECT_EQ(calibration().calibration_constant().value(), 1279.5);
        // A point's text that is no number is stored as 0, without a word.
        CalibrationPointControlGroup& row = w.control_group(4);
        // Unlike the constant, "fast" is stored as 0 with no warning box, and the box is rewritten
        // to "0.0".
        enter(row.frequency_text_box(), "fast");
        EXPECT_EQ(calibration().calibration_point_array().point(4).frequency().value(), 0.0);
        EXPECT_EQ(row.frequency_text_box().text(), "0.0");
        enter(row.velocity_text_box(), "2.5");
        EXPECT_EQ(calibration().calibration_point_array().point(4).velocity().value(), 2.5);
        // Velocities are shown back with two decimals: 2.5 becomes "2.50".
        EXPECT_EQ(row.velocity_text_box().text(), "2.50");
        EXPECT_EQ(backend().message_boxes().size(), 2u);
        // The check box stores its tick when the focus leaves it.
        PluvCheckBox& automatic = w.automatic_profile_factor_check_box();
        // The file had the box ticked, so the click clears the tick. The stored flag stays true
        // until Tab moves the focus away.
        EXPECT_TRUE(click(automatic));
        EXPECT_TRUE(calibration().calculate_profile_factor_flag().value());
        EXPECT_TRUE(tab());
        EXPECT_FALSE(calibration().calculate_profile_factor_flag().value());
        // Choosing "Centerline" stores option number 1 in the rotor position.
        EXPECT_TRUE(platform::headless::driver::choose(w.rotor_position_drop_down_box(), "Centerline"));
        EXPECT_EQ(calibration().rotor_position().selected_option_number(), 1);
        // Closed from its frame and shown again: a new window with the same data.
        EXPECT_TRUE(platform::headless::driver::close(w));
        state_manager().show_calibration_info();
        CalibrationInfoWindow& again = window();
        EXPECT_EQ(again.control_group(4).frequency_text_box().text(), "0.0");
        EXPECT_EQ(again.control_group(4).velocity_text_box().text(), "2.50");
        EXPECT_EQ(again.rotor_position_drop_down_box().text(), "Centerline");
        // The new window shows the flag that was stored on leaving the check box, not the file's
        // tick.
        EXPECT_FALSE(again.automatic_profile_factor_check_box().is_checked());
        enter(again.control_group(4).frequency_text_box(), "50");
        EXPECT_EQ(calibration().calibration_point_array().point(4).frequency().value(), 50.0);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(CalibrationInfoTest, AnotherTechnologyChosenWhileTheScreenIsOpenClosesIt)
{
    then([this] {
        open_air_screen();
        CalibrationInfoWindow& w = window();
        // Choosing another technology while the screen is open.
        order().select_meter_type("In-Line Vortex");
        // Closed before the calibration it showed went, its point rows with it.
        EXPECT_FALSE(w.is_visible());
        EXPECT_FALSE(w.control_group(1).label().is_visible());
        EXPECT_EQ(order().rotor_calibration(), nullptr);
        // The vortex has no calibration: its buildup is shown instead, with no way on.
        state_manager().show_calibration_info();
        // With no calibration to show, the state manager brings "Order Code Buildup" to the front
        // instead.
        EXPECT_EQ(front_screen(), "Order Code Buildup");
        EXPECT_FALSE(w.is_visible());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A liquid chosen replaces the gas rotors the screen shows: it closes at the choice. Shown again,
// it has the liquid's rotor, and its own Calculate keeps the screen.
TEST_F(CalibrationInfoTest, ALiquidChosenClosesItAndShownAgainItHasTheLiquidsRotor)
{
    then([this] {
        open_air_screen();
        // Opens "Application Input" over the calibration screen through the Window menu.
        EXPECT_TRUE(menu(menu_option_constants::window_application_input));
        auto& input = screen<CustomerApplicationWindow>(2);
        // The choice of Water alone closes the calibration screen, before the input screen is
        // closed.
        choose_entry(input.data_type_box(), "Water");
        EXPECT_FALSE(window().is_visible());
        EXPECT_TRUE(click(input.close_button()));
        state_manager().show_calibration_info();
        CalibrationInfoWindow& w = window();
        EXPECT_TRUE(w.is_visible());
        // This screen's own Calculate leaves it open.
        EXPECT_TRUE(click(w.calculate_button()));
        EXPECT_TRUE(w.is_visible());
        auto* turbine = dynamic_cast<InsertionTurbineMeterType*>(order().meter_type());
        ASSERT_NE(turbine, nullptr);
        ASSERT_NE(turbine->selected_rotor(), nullptr);
        // The liquid's rotor is "L1", where the air file had "G3".
        EXPECT_EQ(turbine->selected_rotor()->rotor_designation(), "L1");
        EXPECT_EQ(w.rotor_model_number_text_box().text(), turbine->selected_rotor()->model_number());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
