#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "sizing/meters/insertion_turbine_meter_rotor.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/calibration_info_window.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screens_fixture.h"

// "Order Code Buildup" or "Calibration Info" stays open under another screen while the meter type,
// its categories or its rotors are made anew. Reached again, the screen shows what Back and Next
// show, bound to the new objects, and what is chosen on it then is saved.
namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::choose;
using platform::headless::driver::click;

constexpr int buildup = KorvandeStateManager::order_code_buildup_state;
constexpr int calibration = KorvandeStateManager::calibration_info_state;

enum class Reach { window_item, next_buttons };

struct Case {
    const char* name;
    // The technology chosen before the screens are opened.
    const char* technology;
    // The screen left open under the change: buildup or calibration.
    int underneath;
    // Made with the screens: a technology chosen on "Meter Type", a fluid on "Application Input".
    std::vector<const char*> technologies_chosen;
    const char* fluid_chosen;
    Reach reach;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case cases[] = {
    {"VortexOverBuildupByWindowItem", "Insertion Turbine", buildup, {"In-Line Vortex"}, nullptr, Reach::window_item},
    {"VortexOverBuildupByNext", "Insertion Turbine", buildup, {"In-Line Vortex"}, nullptr, Reach::next_buttons},
    {"VortexOverCalibration", "Insertion Turbine", calibration, {"In-Line Vortex"}, nullptr, Reach::window_item},
    {"TurbineAgainOverCalibration", "Insertion Turbine", calibration, {"In-Line Vortex", "Insertion Turbine"}, nullptr,
        Reach::window_item},
    {"TurbineAgainOverCalibrationByNext", "Insertion Turbine", calibration, {"In-Line Vortex", "Insertion Turbine"},
        nullptr, Reach::next_buttons},
    // Rotors for a liquid replace those for a gas when "Meter Type" calculates.
    {"WaterRotorsOverBuildup", "Insertion Turbine", buildup, {}, "Water", Reach::next_buttons},
    {"WaterRotorsOverCalibration", "Insertion Turbine", calibration, {}, "Water", Reach::next_buttons},
    // The in-line turbine's categories are built anew for a liquid when the screen is shown.
    {"WaterCategoriesUnderBuildup", "In-Line Turbine", buildup, {}, "Water", Reach::window_item},
    {"WaterCategoriesUnderBuildupByNext", "In-Line Turbine", buildup, {}, "Water", Reach::next_buttons},
};

class ScreenKeptOpenTest : public ScreensTest, public ::testing::WithParamInterface<Case> {
protected:
    ZavoOrder& order() { return application().current_sizing_specification().order(); }
    MeterType& meter_type() { return *order().meter_type(); }
    CodeBuildupWindow& buildup_window() { return screen<CodeBuildupWindow>(buildup - 1); }
    CalibrationInfoWindow& calibration_window() { return screen<CalibrationInfoWindow>(calibration - 1); }
    ZavoDataWindow& front() { return screen<ZavoDataWindow>(state_manager().state() - 1); }

    void click_next()
    {
        ASSERT_NE(front().next_button(), nullptr);
        EXPECT_TRUE(click(*front().next_button()));
    }
    void click_back()
    {
        ASSERT_NE(front().back_button(), nullptr);
        EXPECT_TRUE(click(*front().back_button()));
    }

    // Window > Application Input, Meter Type, Order Code Buildup (and Next to Calibration Info):
    // each screen opened over the one before.
    void open_screens_up_to(int state)
    {
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_meter_type));
        EXPECT_TRUE(menu(window_order_code_buildup));
        if (state == calibration)
            click_next();
        EXPECT_EQ(state_manager().state(), state);
    }

    void make_change(const Case& c)
    {
        if (c.fluid_chosen != nullptr) {
            EXPECT_TRUE(menu(window_application_input));
            choose_entry(screen<CustomerApplicationWindow>(2).data_type_box(), c.fluid_chosen);
        }
        for (const char* technology : c.technologies_chosen) {
            EXPECT_TRUE(menu(window_meter_type));
            choose_entry(screen<MeterTypeWindow>(3).meter_type_box(), technology);
        }
    }

    void reach_buildup(Reach how)
    {
        if (how == Reach::window_item) {
            EXPECT_TRUE(menu(window_order_code_buildup));
        } else {
            while (state_manager().state() < buildup && !HasFatalFailure())
                click_next();
        }
        ASSERT_EQ(state_manager().state(), buildup);
        ASSERT_EQ(front_screen(), "Order Code Buildup");
    }

    // What "Order Code Buildup" shows, and whether its Next is enabled.
    std::vector<std::string> buildup_shows()
    {
        CodeBuildupWindow& w = buildup_window();
        std::vector<std::string> shown = shown_values(w);
        shown.emplace_back(w.next_button()->is_enabled() ? "Next enabled" : "Next disabled");
        return shown;
    }

    // The rows are the order's meter type now: its categories with their selections, its code.
    void expect_buildup_shows_the_meter_type()
    {
        CodeBuildupWindow& w = buildup_window();
        EXPECT_EQ(w.meter_type_box().text(), order().meter_type_name());
        EXPECT_EQ(w.order_code_box().text(), meter_type().order_code());
        const auto& categories = meter_type().category_array();
        for (int i = 1; i <= CodeBuildupWindow::row_count; ++i) {
            SCOPED_TRACE(i);
            ModelCategoryControlGroup& row = w.control_group(i);
            const bool used = i <= static_cast<int>(categories.size());
            EXPECT_EQ(row.label().is_visible(), used);
            if (!used)
                continue;
            const ModelSpecificationCategory& category = *categories[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(row.label().text(), category.category_name());
            const int blank = row.drop_down().has_blank_first_item() ? 1 : 0;
            EXPECT_EQ(row.drop_down().count(), category.option_list().option_list_count() + blank);
            EXPECT_EQ(row.text_box().text(), category.selected_code());
        }
        const bool turbine = dynamic_cast<InsertionTurbineMeterType*>(&meter_type()) != nullptr;
        EXPECT_EQ(w.next_button()->is_enabled(), turbine);
    }

    std::string calibration_rotor() { return calibration_window().rotor_model_number_text_box().text(); }
    std::string selected_rotor_model_number()
    {
        auto* turbine = dynamic_cast<InsertionTurbineMeterType*>(&meter_type());
        const InsertionTurbineMeterRotor* rotor = turbine != nullptr ? turbine->selected_rotor() : nullptr;
        return rotor != nullptr ? rotor->model_number() : std::string();
    }

    // The value of a keyword's line in a saved file.
    static std::string saved_line(const std::string& path, const std::string& keyword)
    {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.starts_with(keyword))
                return line.substr(9);
        }
        return "(no " + keyword + ")";
    }
};

TEST_P(ScreenKeptOpenTest, ReachedAgainItShowsWhatBackAndNextShowAndSavesWhatIsChosen)
{
    const Case& c = GetParam();
    const std::string path = working.text() + "changed.siz";
    then([&, this] {
        open_file(air_file());
        order().select_meter_type(c.technology);
        open_screens_up_to(c.underneath);

        make_change(c);
        // Nothing shown stays bound to a meter type, categories or rotors that are gone.
        if (c.underneath == calibration && !order().has_calibration_info()) {
            EXPECT_FALSE(calibration_window().is_visible());
        }
        for (const std::string& title : shown_screens()) {
            if (title == "Order Code Buildup") {
                expect_buildup_shows_the_meter_type();
            } else if (title == "Calibration Info") {
                EXPECT_EQ(calibration_rotor(), selected_rotor_model_number());
            }
        }

        reach_buildup(c.reach);
        expect_buildup_shows_the_meter_type();
        const std::vector<std::string> reached = buildup_shows();
        click_back();
        click_next();
        EXPECT_EQ(buildup_shows(), reached);

        // A choice on the screen reaches the sizing and its file: the last entry of the first row
        // that shows another.
        int position = 1;
        const auto shows_last = [this](int i) {
            const platform::ComboBox& list = buildup_window().control_group(i).drop_down();
            return list.selection() == list.count() - 1;
        };
        while (position < static_cast<int>(meter_type().category_array().size()) && shows_last(position))
            ++position;
        ModelCategoryControlGroup& row = buildup_window().control_group(position);
        const int last = row.drop_down().count() - 1;
        EXPECT_TRUE(choose(row.drop_down(), last));
        const int chosen = last + (row.drop_down().has_blank_first_item() ? 0 : 1);
        EXPECT_EQ(
            meter_type().category_array()[static_cast<std::size_t>(position - 1)]->selected_option_number(), chosen);
        const std::string order_code = buildup_window().order_code_box().text();
        EXPECT_EQ(order_code, meter_type().order_code());
        std::string point_typed;
        if (order().has_calibration_info()) {
            click_next();
            ASSERT_EQ(front_screen(), "Calibration Info");
            const std::string rotor = calibration_rotor();
            EXPECT_EQ(rotor, selected_rotor_model_number());
            EXPECT_NE(rotor, "");
            click_back();
            click_next();
            EXPECT_EQ(calibration_rotor(), rotor);
            enter_text(calibration_window().control_group(1).frequency_text_box(), "12.5");
            point_typed = "12.5";
        }
        backend().answer_file_dialog(path);
        EXPECT_TRUE(menu(file_save_as));
        EXPECT_EQ(saved_line(path, "METER   "), order().meter_type_name());
        EXPECT_EQ(saved_line(path, "ORDCODE "), order_code);
        EXPECT_EQ(saved_line(path, "ORDLIST "), meter_type().order_list_text());
        EXPECT_EQ(meter_type().order_selection(position), chosen);
        if (!point_typed.empty()) {
            EXPECT_NE(saved_line(path, "CALIBFRQ").find(point_typed), std::string::npos);
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ScreenKeptOpenTest, ::testing::ValuesIn(cases), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace korvande::test_support
