/*
 * Exercises the "Order Code Buildup" screen through the headless driver. Each test queues its
 * steps with then(), ends with then_exit_discarding(), and expects run() to return 0. The fixture
 * reaches the window as screen 4, and reaches the order's meter type and categories through the
 * current sizing specification, so every check compares what a row shows against the model objects
 * behind it. Row i of the window maps to entry i-1 of the category array. The tests cover layout,
 * rebuilding the code on each choice, Check with its exceptions dialog and "Checked." label,
 * technology and fluid changes, and the edition without Next.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data/notifications_list.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using platform::headless::driver::click;

class OrderCodeBuildupTest : public ScreensTest {
protected:
    CodeBuildupWindow& window() { return screen<CodeBuildupWindow>(4); }
    ZavoOrder& order() { return application().current_sizing_specification().order(); }
    // Dereferences without a check, so the order must already have a meter type, as it does after
    // open_air_screen.
    MeterType& meter_type() { return *order().meter_type(); }
    ModelSpecificationCategory& category(int i)
    {
        // Rows are numbered from 1, and at() throws for 0 or for a row past the last category,
        // such as category(12) on the insertion turbine's 11 categories.
        return *meter_type().category_array().at(static_cast<std::size_t>(i - 1));
    }

    // Picks the entry of category i's row whose option has that code; the empty code picks the
    // blank entry.
    void choose_code(int i, std::string_view code)
    {
        DropDownBox& drop_down = window().control_group(i).drop_down();
        // An empty code needs a blank first item; choosing index 0 leaves the category with no
        // option.
        if (code.empty()) {
            ASSERT_TRUE(drop_down.has_blank_first_item());
            EXPECT_TRUE(platform::headless::driver::choose(drop_down, 0));
            return;
        }
        ModelSpecificationCategory& c = category(i);
        const int n = c.code_position(code);
        // The ASSERT ends this helper, though not the test, when the code has no positive
        // position, and prints the code.
        ASSERT_GT(n, 0) << code;
        // Chooses by displayed text rather than by index, so a blank first item does not shift
        // which entry is picked.
        EXPECT_TRUE(platform::headless::driver::choose(drop_down, c.option_list().option_text(n)));
    }
    bool exceptions_shown()
    {
        // Scans every top-level window in z order; a dialog with this title that is not shown does
        // not count.
        for (platform::Window* w : platform::window_system().z_order()) {
            if (w->is_shown() && w->text() == "Compatibility Exceptions")
                return true;
        }
        return false;
    }
    static bool shown(platform::Window& control) { return control.is_visible(); }
    void open_air_screen()
    {
        // Opening the air file and then switching state shows the screen for that file's insertion
        // turbine, whose code the first test checks.
        open_file(air_file());
        state_manager().show_order_code_buildup();
    }
};

TEST_F(OrderCodeBuildupTest, FixedControlsAndOneRowPerCategoryOfTheMeterType)
{
    then([this] {
        open_air_screen();
        CodeBuildupWindow& w = window();
        const std::vector<Placed> fixed
            = {placed(w.meter_type_label()), placed(w.meter_type_box()), placed(w.order_code_label()),
                placed(w.check_button()), placed(w.order_code_box()), placed(w.has_been_checked_label())};
        // Expected placements, listed in the same order as fixed; the Check button is given its
        // geometry directly rather than through a helper.
        const std::vector<Placed> expected
            = {label_at("Meter Type", 30, 1), box_at("box", 225, 1, 225), label_at("Order Code", 137, 16),
                {"button", "Check", 25, 432, 103, 28}, box_at("box", 225, 16, 430), label_at("Checked.", 665, 16)};
        EXPECT_EQ(fixed, expected);
        EXPECT_TRUE(w.meter_type_box().is_read_only());
        EXPECT_TRUE(w.order_code_box().is_read_only());
        EXPECT_EQ(w.text(), "Order Code Buildup");
        EXPECT_EQ(w.back_button()->text(), "Meter Type");
        ASSERT_NE(w.next_button(), nullptr);
        EXPECT_EQ(w.next_button()->text(), "Calibration Info");
        EXPECT_TRUE(w.next_button()->is_enabled());

        EXPECT_EQ(w.meter_type_box().text(), "Insertion Turbine");
        EXPECT_EQ(w.order_code_box().text(), "RQS-700-2F300-G3-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
        // The insertion turbine's 11 categories take rows 2 to 12; the rest stay hidden.
        const int count = static_cast<int>(meter_type().category_array().size());
        ASSERT_EQ(count, 11);
        // Walks every row the window owns, not just the used ones, so the hidden rows past count
        // are checked too.
        for (int i = 1; i <= CodeBuildupWindow::row_count; ++i) {
            SCOPED_TRACE(i);
            ModelCategoryControlGroup& row = w.control_group(i);
            // Row i reports row number i+1 because the meter type line takes the first row.
            EXPECT_EQ(row.row_number(), i + 1);
            if (i > count) {
                EXPECT_FALSE(shown(row.label()));
                // Unused rows must also be inactive, not merely hidden.
                EXPECT_FALSE(row.drop_down().is_active());
                EXPECT_FALSE(row.text_box().is_active());
                continue;
            }
            ModelSpecificationCategory& c = category(i);
            // Options of 30 characters or more need the wide drop-down.
            std::size_t longest = 0;
            for (int n = 1; n <= c.option_list().option_list_count(); ++n) {
                longest = std::max(longest, c.option_list().option_text(n).size());
            }
            EXPECT_EQ(placed(row.label()), label_at(c.category_name(), 30, i + 1));
            EXPECT_EQ(
                placed(row.drop_down()), (Placed{"drop", "", 225, 28 * (i + 1) - 13, longest >= 30 ? 400 : 225, 240}));
            EXPECT_EQ(placed(row.text_box()), box_at("box", 650, i + 1, 100));
            EXPECT_TRUE(row.text_box().is_read_only());
            // The drop-down shows the selected option's text, and the box beside it shows that
            // option's code.
            EXPECT_EQ(row.drop_down().text(), c.option_list().option_text(c.selected_option_number()));
            EXPECT_EQ(row.text_box().text(), c.selected_code());
        }
        // Stays hidden until a Check passes.
        EXPECT_FALSE(shown(w.has_been_checked_label()));
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(OrderCodeBuildupTest, ChoosingOptionsRebuildsTheCodeAndCheckShowsConflictsOrChecked)
{
    then([this] {
        open_air_screen();
        CodeBuildupWindow& w = window();
        choose_code(3, "G6");
        EXPECT_EQ(w.control_group(3).text_box().text(), "G6");
        choose_code(4, "B");
        // B adds its own segment after G6, and the box equals meter_type().order_code(), so the
        // window and the model agree.
        EXPECT_EQ(w.order_code_box().text(), "RQS-700-2F300-G6-B-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
        EXPECT_EQ(w.order_code_box().text(), meter_type().order_code());

        // G6 combined with B fails the check: the dialog lists both messages in order, and
        // "Checked." stays hidden.
        EXPECT_TRUE(click(w.check_button()));
        EXPECT_TRUE(exceptions_shown());
        EXPECT_EQ(MeterType::compatibility_exceptions().messages(),
            (std::vector<std::string>{"Rotor G6 is not available for bidirectional meters.",
                "LOC_TOT electronics are unidirectional only."}));
        EXPECT_FALSE(shown(w.has_been_checked_label()));

        // No option leaves the code box empty and nothing in the order code.
        choose_code(4, "");
        EXPECT_EQ(w.control_group(4).text_box().text(), "");
        // The B segment goes away together with its dash.
        EXPECT_EQ(w.order_code_box().text(), "RQS-700-2F300-G6-LOC-TOT-RMT-FM-250-RTD-T-E1-T");
        // Without B the check passes: no dialog, the label is shown, and the meter type's flag is
        // set.
        EXPECT_TRUE(click(w.check_button()));
        EXPECT_FALSE(exceptions_shown());
        EXPECT_TRUE(shown(w.has_been_checked_label()));
        EXPECT_TRUE(meter_type().has_been_checked());

        // "Checked." survives closing and reopening the screen, and goes with the next change.
        EXPECT_TRUE(click(w.close_button()));
        state_manager().show_order_code_buildup();
        // Showing the screen again reuses the same window object, which keeps the row 3 selection
        // and the label.
        EXPECT_EQ(&window(), &w);
        EXPECT_TRUE(shown(w.has_been_checked_label()));
        EXPECT_EQ(w.control_group(3).drop_down().text(),
            category(3).option_list().option_text(category(3).code_position("G6")));
        choose_code(3, "G1");
        // Any later choice clears the label; the order's list text then matches the meter type's.
        EXPECT_FALSE(shown(w.has_been_checked_label()));
        EXPECT_EQ(order().order_list_text(), meter_type().order_list_text());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(OrderCodeBuildupTest, AnotherTechnologyShowsOnlyItsRowsAndNextOnlyForTheInsertionTurbine)
{
    then([this] {
        open_air_screen();
        // Closed from its frame, the window goes; the next display makes a new one.
        EXPECT_TRUE(platform::headless::driver::close(window()));
        // Replaces the meter type while no window exists, so the next display builds rows from the
        // vortex's categories only.
        order().select_meter_type("In-Line Vortex");
        state_manager().show_order_code_buildup();
        CodeBuildupWindow& w = window();
        EXPECT_EQ(w.meter_type_box().text(), "In-Line Vortex");
        const int count = static_cast<int>(meter_type().category_array().size());
        ASSERT_GT(count, 0);
        ASSERT_LT(count, CodeBuildupWindow::row_count);
        int rows_without_choice = 0;
        for (int i = 1; i <= CodeBuildupWindow::row_count; ++i) {
            SCOPED_TRACE(i);
            ModelCategoryControlGroup& row = w.control_group(i);
            EXPECT_EQ(shown(row.label()), i <= count);
            if (i > count)
                continue;
            EXPECT_EQ(row.label().text(), category(i).category_name());
            // Filled anew from this technology's options (a blank entry first when none is the default),
            // with the entry of the option chosen selected: the blank one when none is.
            const int blank = row.drop_down().has_blank_first_item() ? 1 : 0;
            EXPECT_EQ(row.drop_down().count(), category(i).option_list().option_list_count() + blank);
            // The drop-down index is the option number minus 1, plus the blank offset. With a
            // blank, no choice (0) gives index 0 and option 3 gives index 3; without a blank,
            // option 3 gives index 2.
            EXPECT_EQ(row.drop_down().selection(), category(i).selected_option_number() - 1 + blank);
            rows_without_choice += blank != 0 && category(i).selected_option_number() == 0 ? 1 : 0;
        }
        EXPECT_GT(rows_without_choice, 0) << "the Model row starts with nothing chosen";
        ASSERT_NE(w.next_button(), nullptr);
        // Next is disabled for any technology but the insertion turbine.
        EXPECT_FALSE(w.next_button()->is_enabled());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(OrderCodeBuildupTest, ReturningAfterAChangeFromGasToLiquidShowsTheLiquidCategories)
{
    then([this] {
        open_air_screen();
        EXPECT_TRUE(click(window().close_button()));
        order().select_meter_type("In-Line Turbine");
        state_manager().show_order_code_buildup();
        // With the air file's gas, the in-line turbine's code starts with TLG.
        EXPECT_EQ(window().order_code_box().text().substr(0, 3), "TLG");
        EXPECT_TRUE(click(window().close_button()));
        // Changing the fluid to Water and notifying makes the next display rebuild the categories;
        // row 1's code box then holds the new TLS prefix.
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_by_text_and_notify("Water");
        state_manager().show_order_code_buildup();
        EXPECT_EQ(window().order_code_box().text().substr(0, 3), "TLS");
        EXPECT_EQ(window().control_group(1).text_box().text(), "TLS");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(OrderCodeBuildupTest, AMeterTypeReplacedWhileTheScreenIsOpenClosesItUntilItIsShownAgain)
{
    then([this] {
        open_air_screen();
        CodeBuildupWindow& w = window();
        // Replacing the meter type while the screen is open hides the window at once.
        order().select_meter_type("In-Line Vortex");
        // Closed before the meter type it showed went: no row is left on it, the state stays.
        EXPECT_FALSE(w.is_visible());
        for (int i = 1; i <= CodeBuildupWindow::row_count; ++i)
            EXPECT_FALSE(shown(w.control_group(i).label())) << i;
        EXPECT_EQ(state_manager().state(), KorvandeStateManager::order_code_buildup_state);
        state_manager().show_order_code_buildup();
        // Shown again, the same window is rebound to the new meter type, and a choice in row 1
        // keeps the code box equal to the model's code.
        EXPECT_EQ(&window(), &w);
        EXPECT_EQ(w.meter_type_box().text(), "In-Line Vortex");
        EXPECT_EQ(w.control_group(1).label().text(), category(1).category_name());
        EXPECT_EQ(w.order_code_box().text(), meter_type().order_code());
        EXPECT_TRUE(platform::headless::driver::choose(w.control_group(1).drop_down(), 1));
        EXPECT_EQ(w.order_code_box().text(), meter_type().order_code());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

TEST_F(OrderCodeBuildupTest, OutsideTheInHouseEditionThereIsNoNextButton)
{
    // A Standard package in CONFIG.TXT, written before run, removes Next but leaves Back in place.
    write_data_file("CONFIG.TXT", "PACKAGE: Standard\r\n");
    then([this] {
        open_air_screen();
        EXPECT_EQ(window().next_button(), nullptr);
        EXPECT_EQ(window().back_button()->text(), "Meter Type");
        EXPECT_TRUE(window().is_shown());
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
