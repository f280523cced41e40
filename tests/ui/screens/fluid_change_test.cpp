#include <ostream>
#include <string>
#include <vector>

#include "foundation/data/sizing_modified_flag.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/screens_fixture.h"

// A fluid of the other kind replaces the insertion turbine's rotors or the in-line turbine's
// categories when it is chosen: "Order Code Buildup" and "Calibration Info", which show them, close
// then, whatever the main window displays. A paint of the main window changes nothing and closes
// nothing.
namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

constexpr int buildup = KorvandeStateManager::order_code_buildup_state;
constexpr int calibration = KorvandeStateManager::calibration_info_state;

struct Case {
    const char* technology;
    // The screen shown when the fluid changes.
    int shown;
    int display;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.technology << (c.shown == buildup ? " buildup" : " calibration") << " display " << c.display;
}

std::vector<Case> cases()
{
    std::vector<Case> made;
    for (const int display : {display_normal, display_file, display_error_log, display_memory}) {
        made.push_back({"Insertion Turbine", buildup, display});
        made.push_back({"Insertion Turbine", calibration, display});
        made.push_back({"In-Line Turbine", buildup, display});
    }
    return made;
}

class FluidChangeTest : public ScreensTest, public ::testing::WithParamInterface<Case> {
protected:
    static ZavoOrder& order() { return SizingSpecification::current()->order(); }

    // What the sizing holds of the order code, and what is on screen.
    std::vector<std::string> state()
    {
        std::vector<std::string> found = shown_screens();
        found.push_back(order().order_list_text());
        found.push_back(order().order_code());
        for (const auto& category : order().meter_type()->category_array()) {
            std::string codes = category->category_name() + ":";
            for (int n = 1; n <= category->option_list().option_list_count(); ++n)
                codes += " " + category->option_list().option_code(n);
            found.push_back(codes + " = " + std::to_string(category->selected_option_number()));
        }
        found.emplace_back(SizingModifiedFlag::is_raised() ? "modified" : "unmodified");
        return found;
    }

    void paint()
    {
        main_window().refresh();
        platform::headless::driver::run_until_idle();
    }
};

TEST_P(FluidChangeTest, TheScreensCloseAtTheChangeAndAPaintChangesNothing)
{
    const Case& c = GetParam();
    then([&, this] {
        open_file(air_file());
        order().select_meter_type(c.technology);
        EXPECT_TRUE(menu(c.display));
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_meter_type));
        EXPECT_TRUE(menu(window_order_code_buildup));
        if (c.shown == calibration) {
            auto* next = screen<ZavoDataWindow>(buildup - 1).next_button();
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(platform::headless::driver::click(*next));
        }
        ASSERT_EQ(state_manager().state(), c.shown);
        const std::string title = c.shown == buildup ? "Order Code Buildup" : "Calibration Info";
        ASSERT_EQ(front_screen(), title);

        std::vector<std::string> before = state();
        paint();
        EXPECT_EQ(state(), before);

        EXPECT_TRUE(menu(window_application_input));
        choose_entry(screen<CustomerApplicationWindow>(2).data_type_box(), "Water");
        // Gone at the choice, before any paint; the order code offers the liquid's entries.
        for (const std::string& shown : shown_screens()) {
            EXPECT_NE(shown, "Order Code Buildup");
            EXPECT_NE(shown, "Calibration Info");
        }
        MeterType& type = *order().meter_type();
        EXPECT_TRUE(type.categories_ready());
        if (auto* turbine = dynamic_cast<InsertionTurbineMeterType*>(&type)) {
            EXPECT_EQ(turbine->selected_rotor_designation(), "L1");
        }

        before = state();
        paint();
        EXPECT_EQ(state(), before);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fluids, FluidChangeTest, ::testing::ValuesIn(cases()));

}  // namespace
}  // namespace korvande::test_support
