/*
 * Runs one sizing per technology through the screens as a user would, then saves it and reopens
 * it. The user enters customer details, types an application, picks a meter type and reads its
 * grid, then chooses the order code option by option and checks it. Each Scenario row carries the
 * typing function, the technology, a factory for a separate engine, the size row the grid must
 * offer, and the choices with the order code they must give. The grid and the order code are
 * matched against that separate engine. The reopened file is compared screen by screen with what
 * all_screens read before the save.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sizing/meters/in_line_magnetic_meter_type.h"
#include "sizing/meters/in_line_turbine_meter_type.h"
#include "sizing/meters/in_line_vortex_meter_type.h"
#include "sizing/meters/positive_displacement_meter_type.h"
#include "sizing/meters/single_tube_mass_meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/order_code/zavo_order.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screens_fixture.h"
#include "ui/screens/typed_applications.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::click;

// One option of Order Code Buildup, named by its category's name and by the code the option stands
// for. The code is also what the category's text box then shows.
struct Choice {
    const char* category;
    const char* code;
};

// A sizing as a user makes it on the five screens.
struct Scenario {
    const char* name;
    void (*type_application)(CustomerApplicationWindow&);
    const char* technology;
    // Makes a separate meter of the same technology on a given order, so the screens can be
    // checked against the engine alone.
    std::unique_ptr<MeterType> (*engine)(ZavoOrder*);
    // The grid's row of the size chosen; null where the technology shows no grid for the process.
    const char* size_row;
    // The size first, then the other options; the categories not named keep their defaults.
    std::vector<Choice> choices;
    // The full order code that Check must produce from the choices plus the defaults of the
    // categories not named.
    const char* order_code;
};

// Wraps create<T> in an ordinary function so that a Scenario can hold it as a plain function
// pointer.
template <class T>
std::unique_ptr<MeterType> make_technology(ZavoOrder* order)
{
    return MeterType::create<T>(order);
}

const Scenario scenarios[] = {
    // 5000 lb/h lies in the 3-inch meter's range (703 to 15,577 lb/h).
    {"SteamInAnInLineVortex", type_saturated_steam, "In-Line Vortex", &make_technology<InLineVortexMeterType>,
        "3     (DN80)",
        {{"Line Size", "30"}, {"Wetted Parts", "Ixo-90"}, {"Connection Type", "F"}, {"Connection Rating", "300"},
            {"Indicator/Totalizer", "LOC-TOT"}},
        "Ixo-90-S-30-F-300-LOC-TOT"},
    {"WaterInAnInLineMagneticMeter", type_water_in_metric_units, "In-Line Magnetic",
        &make_technology<InLineMagneticMeterType>, "3 (DN80)",
        {{"Nominal Size", "11"}, {"Liner Material", "1"}, {"Pressure Stage", "F"}, {"Electrode Material", "2"},
            {"Material", "1"}, {"Enclosure/Temperature", "1000"}},
        "MFT-2200-11-1-F-2-1-1000"},
    {"NaturalGasInAnInLineTurbine", type_natural_gas, "In-Line Turbine", &make_technology<InLineTurbineMeterType>,
        "TLG-17", {{"Transducer Size", "17"}, {"Connection", "15F"}, {"Output", "PAQ"}}, "TLG-17-15F-S-40-PAQ"},
    {"OtherLiquidInAPositiveDisplacementMeter", type_other_liquid, "Positive Displacement Helix",
        &make_technology<PositiveDisplacementHelixMeterType>, "PDH-25",
        {{"Transducer Size", "PDH-25"}, {"Pressure Rating", "750"}, {"Temperature Rating", "450"},
            {"Output Signal", "MPC-PAQ"}, {"O-Rings", "V"}, {"Heating Port", "STD"}},
        "PDH-25-750-450-MPC-PAQ-V-STD"},
    // The mass meter takes liquids only: no grid for a gas, yet its order code can be built.
    {"TableGasInASingleTubeMassMeter", type_table_gas, "Single Tube Mass Meter",
        &make_technology<SingleTubeMassMeterType>, nullptr,
        {{"Meter Size", "DI-25"}, {"Flange", "3443"}, {"Contact Faces", "B"}, {"Wetted Materials", "0"},
            {"Heated Sensor", "0"}, {"Configuration", "0"}, {"Ex-approvals", "0"}, {"Flow Calibration", "A"},
            {"Certificate / Declaration", "A"}},
        "STM-100-DI-25-3443-B-0-0-0-0-A-A"},
};

// Finds a category's place by name, counting from 1 as the screen's control groups do. An unknown
// name records a failure and gives 0, which makes the callers' at(i - 1) throw out_of_range.
int category_position(const MeterType& meter_type, std::string_view name)
{
    const auto& categories = meter_type.category_array();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (categories[i]->category_name() == name)
            return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << "no category " << name;
    return 0;
}

class SizingScenariosTest : public ScreensTest, public ::testing::WithParamInterface<Scenario> {
protected:
    ZavoOrder& order() { return application().current_sizing_specification().order(); }
    MeterType& meter_type() { return *order().meter_type(); }

    // What screens 1 to 4 show, each reached from the Window menu.
    std::vector<std::vector<std::string>> all_screens()
    {
        std::vector<std::vector<std::string>> shown;
        // The Window menu items for screens 1 to 4 are taken as consecutive constants, so item -
        // window_customer_information + 1 gives the screen index 1 to 4.
        for (int item = window_customer_information; item <= window_order_code_buildup; ++item) {
            EXPECT_TRUE(menu(item));
            shown.push_back(shown_values(screen<ZavoDataWindow>(item - window_customer_information + 1)));
        }
        return shown;
    }

    // What screen 1 to 4 shows of a file opened: what was saved, but the check of the order code is
    // not kept in the file.
    static std::vector<std::string> reopened(const std::vector<std::vector<std::string>>& saved, int index)
    {
        std::vector<std::string> values = saved.at(static_cast<std::size_t>(index - 1));
        // Only the text "Checked." changes; every other saved value must come back as it was.
        std::replace(values.begin(), values.end(), std::string("Checked."), std::string("-"));
        return values;
    }

    // The engine's order code for the same choices, made apart from the screens.
    std::string engine_order_code(const Scenario& s)
    {
        // Built on the same order as the screens, but its categories are built and selected afresh
        // here from the scenario's choices, and it is released on return.
        std::unique_ptr<MeterType> engine = s.engine(&order());
        engine->build_categories();
        for (const Choice& c : s.choices) {
            ModelSpecificationCategory& category
                = *engine->category_array().at(category_position(*engine, c.category) - 1);
            category.select_and_notify(category.code_position(c.code));
        }
        // Check on the engine alone must raise no compatibility exception and must mark the engine
        // checked, as Check on the screen must below.
        engine->check_order_code();
        EXPECT_TRUE(MeterType::compatibility_exceptions().is_empty());
        EXPECT_TRUE(engine->has_been_checked());
        return engine->order_code();
    }
};

TEST_P(SizingScenariosTest, EnteredOnTheFiveScreensSavedAndReopened)
{
    const Scenario& s = GetParam();
    const std::string path = working.text() + "scenario.siz";
    std::vector<std::vector<std::string>> saved;
    then([&, this] {
        menu_discarding(file_new);
        CustomerMaintenanceWindow& customer = screen<CustomerMaintenanceWindow>(1);
        EXPECT_EQ(front_screen(), "Customer Information");
        enter_text(customer.customer_name_text(), "Harlow Process Systems");
        enter_text(customer.contact_name_text(), "R. Okonkwo");
        enter_text(customer.city_text(), "Tulsa");
        enter_text(customer.state_code_text(), "ok");
        enter_text(customer.sales_rep_name_text(), "M. Brandt");
        EXPECT_TRUE(click(*customer.next_button()));

        EXPECT_EQ(front_screen(), "Application Input");
        // The scenario's function types the application on screen 2 field by field.
        s.type_application(screen<CustomerApplicationWindow>(2));
        EXPECT_TRUE(click(*screen<CustomerApplicationWindow>(2).next_button()));

        EXPECT_EQ(front_screen(), "Meter Type");
        MeterTypeWindow& sizing = screen<MeterTypeWindow>(3);
        choose_entry(sizing.meter_type_box(), s.technology);
        enter_text(sizing.tag_box(), "FT-101");
        // The same sizing through the engine alone: the same notes and the same grid, to the digit.
        const std::vector<std::string> notes = MeterType::meter_type_notes().messages();
        std::unique_ptr<MeterType> engine = s.engine(&order());
        const Rows engine_rows = engine_model_rows(*engine);
        engine.reset();
        EXPECT_EQ(MeterType::meter_type_notes().messages(), notes);
        // A null size_row marks a technology with no grid for this process, so there must be no
        // list, no engine rows, and the gas note first.
        if (s.size_row == nullptr) {
            EXPECT_EQ(sizing.models_list(), nullptr);
            EXPECT_EQ(engine_rows, Rows{});
            EXPECT_EQ(notes.at(0), "This meter type will not work for gas applications.");
        } else {
            ASSERT_NE(sizing.models_list(), nullptr);
            // The grid is read to one row less than its rows per column and must equal the
            // engine's rows cell for cell.
            const Rows shown = grid_rows(*sizing.models_list(), sizing.models_list()->rows_per_column() - 1);
            EXPECT_EQ(shown, engine_rows);
            // The scenario's size must head one row of the grid, spaces included, as in "3
            // (DN80)" for steam in a vortex.
            bool offered = false;
            for (const auto& row : shown)
                offered = offered || row.at(0) == s.size_row;
            EXPECT_TRUE(offered) << s.size_row;
        }
        EXPECT_TRUE(click(*sizing.next_button()));

        EXPECT_EQ(front_screen(), "Order Code Buildup");
        CodeBuildupWindow& buildup = screen<CodeBuildupWindow>(4);
        for (const Choice& c : s.choices) {
            const int i = category_position(meter_type(), c.category);
            ModelSpecificationCategory& category = *meter_type().category_array().at(static_cast<std::size_t>(i - 1));
            // The drop-down is chosen by the option's text, found from the code's position. The
            // text box beside it must then show the code itself.
            choose_entry(buildup.control_group(i).drop_down(),
                category.option_list().option_text(category.code_position(c.code)));
            EXPECT_EQ(buildup.control_group(i).text_box().text(), c.code);
        }
        EXPECT_FALSE(buildup.has_been_checked_label().is_visible());
        EXPECT_TRUE(click(buildup.check_button()));
        EXPECT_TRUE(MeterType::compatibility_exceptions().is_empty())
            << MeterType::compatibility_exceptions().full_text();
        EXPECT_TRUE(buildup.has_been_checked_label().is_visible());
        // The order code is compared three ways: with the scenario's, with the order's own, and
        // with the separate engine's for the same choices.
        const std::string order_code = buildup.order_code_box().text();
        EXPECT_EQ(order_code, s.order_code);
        EXPECT_EQ(order().order_code(), order_code);
        EXPECT_EQ(engine_order_code(s), order_code);
        // Only an insertion turbine goes on to "Calibration Info".
        ASSERT_NE(buildup.next_button(), nullptr);
        EXPECT_FALSE(buildup.next_button()->is_enabled());

        // Read after Check, so screen 4's values include the "Checked." that reopened() later
        // turns into "-". Save As then writes path.
        saved = all_screens();
        backend().answer_file_dialog(path);
        EXPECT_TRUE(menu(file_save_as));
    });
    then([&, this] {
        // A new sizing shows none of it; the file opened shows all of it, screen after screen.
        menu_discarding(file_new);
        // Screen 1 after New must differ from the saved customer details, so matching them after
        // Open shows that the file supplied them.
        EXPECT_NE(shown_values(screen<CustomerMaintenanceWindow>(1)), saved[0]);
        open_file(path);
        EXPECT_EQ(front_screen(), "Customer Information");
        for (int index = 1; index <= 4; ++index) {
            SCOPED_TRACE(index);
            ZavoDataWindow& w = screen<ZavoDataWindow>(index);
            EXPECT_TRUE(w.is_visible());
            EXPECT_EQ(shown_values(w), reopened(saved, index));
            if (index < 4) {
                EXPECT_TRUE(click(*w.next_button()));
            }
        }
        // Clicking Check again brings back "Checked.", so screen 4 now equals exactly what was
        // saved.
        EXPECT_TRUE(click(screen<CodeBuildupWindow>(4).check_button()));
        EXPECT_EQ(shown_values(screen<CodeBuildupWindow>(4)), saved[3]);
    });
    then([&, this] {
        // Straight to each screen after the open, none of the others visited.
        const std::function<void()> show[] = {[this] { state_manager().show_application_input(); },
            [this] { state_manager().show_meter_type(); }, [this] { state_manager().show_order_code_buildup(); }};
        // Each screen is reached straight after a fresh New and Open, so it is built from the file
        // alone and not from screens shown earlier.
        for (int index = 2; index <= 4; ++index) {
            SCOPED_TRACE(index);
            menu_discarding(file_new);
            open_file(path);
            show[index - 2]();
            // The front screen's title must be that window's own text, for example "Meter Type"
            // for screen 3.
            EXPECT_EQ(front_screen(), screen<ZavoDataWindow>(index).text());
            EXPECT_EQ(shown_values(screen<ZavoDataWindow>(index)), reopened(saved, index));
        }
        // "Calibration Info" belongs to the insertion turbine only: the last screen allowed is shown.
        state_manager().show_calibration_info();
        EXPECT_EQ(front_screen(), "Order Code Buildup");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{});
    EXPECT_EQ(box_texts(), std::vector<std::string>{});
}

// PrintToStringParamName prints each Scenario through this, so every test name comes from the
// scenario's name, for example SteamInAnInLineVortex.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

INSTANTIATE_TEST_SUITE_P(
    Technologies, SizingScenariosTest, ::testing::ValuesIn(scenarios), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace korvande::test_support
