/*
 * Tests the program's "Meter Type" screen shown among small test screens, using the
 * MeterTypeScreenTest fixture. Each test stores a Process through enter(), shows the screen with
 * open(), picks a technology from the drop-down with choose(), and reads the conditions table and
 * the model grid back as text rows. The cases cover control placement, the calculated conditions,
 * the model grid compared with an engine built separately for the same sizing, and the grid shape.
 * They also cover what choosing a technology does to the grid, the footnote and Next, and how the
 * window is kept, rebound or rebuilt across Close, frame close, File New and File Open. Invalid
 * inputs must produce notes instead of results. then_exit closes the shared notes windows before
 * the program exits.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "foundation/measures/triple_density.h"
#include "platform/headless/driver.h"
#include "sizing/meters/in_line_magnetic_meter_type.h"
#include "sizing/meters/in_line_turbine_meter_type.h"
#include "sizing/meters/in_line_vortex_meter_type.h"
#include "sizing/meters/insertion_turbine_meter_type.h"
#include "sizing/meters/insertion_vortex_meter_type.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/meters/positive_displacement_meter_type.h"
#include "sizing/meters/single_tube_mass_meter_type.h"
#include "ui/screens/meter_type_screen_fixture.h"

namespace korvande::test_support {
namespace {

namespace driver = platform::headless::driver;

// ---- The window ----

TEST_F(MeterTypeScreenTest, ControlsStandWhereTheScreenPlacesThem)
{
    // One expected non-button child: its class, its static text (null where the text is not
    // compared), its geometry, and its visible, enabled and tab-stop states.
    struct Control {
        const char* kind;
        const char* text;  // for the static texts
        int x, y, width, height;
        bool shown, enabled, tab_stop;
    };
    // In creation order, after the Back, Next and Close buttons.
    const Control expected[] = {
        {"STATIC", "Meter Type", 30, 18, 150, 20, true, true, false},
        {"COMBOBOX", nullptr, 130, 15, 225, 240, true, true, true},
        {"STATIC", "Tag", 380, 18, 45, 20, true, true, false},
        {"EDIT", nullptr, 480, 15, 225, 25, true, true, true},
        {"EDIT", nullptr, 130, 43, 225, 25, true, true, false},
        {"STATIC", "Specific Gravity", 380, 46, 150, 20, false, true, false},
        {"EDIT", nullptr, 540, 43, 165, 25, false, false, false},
        {"STATIC", "Pipe ID", 30, 74, 105, 20, true, true, false},
        {"EDIT", nullptr, 130, 71, 225, 25, true, true, false},
        {"STATIC", "Area", 380, 74, 60, 20, true, true, false},
        {"EDIT", nullptr, 480, 71, 225, 25, true, true, false},
        {"LISTBOX", nullptr, 160, 127, 600, 176, true, true, false},
        {"STATIC", "MINIMUM", 200, 105, 110, 20, true, true, false},
        {"STATIC", "NOMINAL", 353, 105, 110, 20, true, true, false},
        {"STATIC", "MAXIMUM", 500, 105, 110, 20, true, true, false},
        {"STATIC", "UNITS", 665, 105, 110, 20, true, true, false},
        {"STATIC", "Pressure", 30, 129, 110, 20, true, true, false},
        {"STATIC", "Temperature", 30, 151, 110, 20, true, true, false},
        {"STATIC", "Density", 30, 173, 110, 20, true, true, false},
        {"STATIC", "Viscosity", 30, 195, 110, 20, true, true, false},
        {"STATIC", "Reynolds #", 30, 217, 110, 20, true, true, false},
        {"STATIC", "Velocity", 30, 239, 110, 20, true, true, false},
        {"STATIC", "Flow Rate", 30, 261, 110, 20, true, true, false},
        {"STATIC", "* Accuracy is at minimum ...", 30, 466, 420, 20, false, false, false},
    };
    then([this, &expected] {
        // Air in a 4.026-inch pipe, at 200 to 800 standard cubic feet per minute.
        enter({"Air", 4.026, FlowRate::standard_cubic_feet, FlowRate::minute, 200.0, 800.0});
        open();
        MeterTypeWindow& w = window();
        EXPECT_EQ(w.text(), "Meter Type");
        // The Back and Next buttons are named after the screens on either side.
        EXPECT_EQ(w.back_button()->text(), "Application Input");
        EXPECT_EQ(w.next_button()->text(), "Order Code Buildup");
        std::vector<platform::Window*> controls;
        // The buttons are skipped here because their texts are checked above; the rest must match
        // the table one for one, in order.
        for (platform::Window* child : w.children()) {
            if (child->class_name() != "BUTTON")
                controls.push_back(child);
        }
        // ASSERT rather than EXPECT, so that indexing into expected below stays in bounds.
        ASSERT_EQ(controls.size(), std::size(expected));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& e = expected[i];
            const platform::Window& c = *controls[i];
            SCOPED_TRACE(std::to_string(i) + " " + c.class_name() + " " + c.text());
            EXPECT_EQ(c.class_name(), e.kind);
            // Edit, drop-down and list contents depend on the sizing, so only the static texts are
            // compared.
            if (e.text != nullptr) {
                EXPECT_EQ(c.text(), e.text);
            }
            EXPECT_EQ(c.x(), e.x);
            EXPECT_EQ(c.y(), e.y);
            EXPECT_EQ(c.width(), e.width);
            EXPECT_EQ(c.height(), e.height);
            EXPECT_EQ(c.is_visible(), e.shown);
            EXPECT_EQ(c.is_enabled(), e.enabled);
            EXPECT_EQ(c.has_style(platform::WS_TABSTOP), e.tab_stop);
        }
        // The four value boxes other than the tag are read-only; the conditions table is grid 20 and
        // takes no selection; no model grid without a technology that shows models.
        for (TextBox* box : {&w.data_type_box(), &w.specific_gravity_box(), &w.pipe_id_box(), &w.area_box()}) {
            EXPECT_TRUE(box->has_style(platform::ES_READONLY));
        }
        EXPECT_FALSE(w.tag_box().has_style(platform::ES_READONLY));
        EXPECT_EQ(w.flow_info_list().control_id(), MeterTypeWindow::flow_info_list_id);
        EXPECT_FALSE(w.flow_info_list().selectable());
        EXPECT_EQ(w.models_list(), nullptr);
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 0);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- What the screen shows ----

TEST_F(MeterTypeScreenTest, ConditionsFluidAndPipeShowTheCalculatedSizing)
{
    then([this] {
        // A light oil with specific gravity 0.8 and 2.5 centipoise, at 50 to 500 US gallons per
        // minute in a 4.026-inch pipe.
        enter({"Other Liquid (not water)", 4.026, FlowRate::us_gallons, FlowRate::minute, 50.0, 500.0, 0.8, 2.5});
        open();
        CustomerApplication& a = user();
        const TripleDensity& density = a.fluid()->density_triple();
        // The rows run pressure, temperature, density, viscosity, Reynolds number, velocity and
        // flow rate. Density, Reynolds number and velocity are taken from the calculation objects'
        // own display texts, so the table must show exactly what the sizing calculated.
        const Rows expected = {
            {"14.70", "14.70", "100.0", "psi abs"},
            {"60.0", "60.0", "100.0", "degrees F"},
            {density.displayed_minimum_text(), density.displayed_value_text(), density.displayed_maximum_text(),
                density.unit_text()},
            {"2.5000", "2.5000", "2.5000", "centipoise"},
            {a.reynolds_number().displayed_minimum_text(), a.reynolds_number().displayed_value_text(),
                a.reynolds_number().displayed_maximum_text(), a.reynolds_number().unit_text()},
            {a.velocity().displayed_minimum_text(), a.velocity().displayed_value_text(),
                a.velocity().displayed_maximum_text(), a.velocity().unit_text()},
            {"50.000", "50.000", "500.00", "US gal / min"},
        };
        EXPECT_EQ(conditions(), expected);
        // A light oil of specific gravity 0.8: 49.869 lb/ft3 (0.8 x 62.3363) at every condition.
        EXPECT_EQ(conditions()[2][0], "49.87");
        EXPECT_EQ(conditions()[4][2], "125,495.");
        // The pipe area is π/4 × 4.026² = 12.730 in², so 50 gal/min × 231 in³/gal ÷ 12.730 in² ÷
        // 720 gives 1.2601 ft/s. The maximum flow is ten times the minimum, so the maximum
        // velocity is 12.601.
        EXPECT_EQ(conditions()[5][0], "1.2601");
        EXPECT_EQ(conditions()[5][2], "12.601");

        MeterTypeWindow& w = window();
        // The box shows the name given to the fluid, not the text of the fluid-type choice.
        EXPECT_EQ(w.data_type_box().text(), "Process liquid");
        EXPECT_TRUE(w.specific_gravity_label().is_visible());
        EXPECT_TRUE(w.specific_gravity_box().is_active());
        EXPECT_EQ(w.specific_gravity_box().text(), a.fluid()->specific_gravity_text());
        // The inside diameter is shown to four decimals with its unit.
        EXPECT_EQ(w.pipe_id_box().text(), "4.0260 inches");
        EXPECT_EQ(w.area_box().text(), a.pipe().cross_section().area()->full_display_text());
        EXPECT_EQ(w.area_box().text().substr(0, 6), "12.730");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, EmptyAndNonFiniteValuesShowAsEmptyCellsAndFluidsWithoutSpecificGravityHideIt)
{
    then([this] {
        enter({"Water", 2.067, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0});
        // Three kinds of missing value: a cleared maximum temperature, a cleared nominal pressure
        // and an infinite maximum flow.
        user().temperature().clear_maximum();
        user().pressure().clear_value();
        user().flow_rate().set_maximum(std::numeric_limits<double>::infinity());
        open();
        // Clearing the nominal pressure empties all three pressure cells, while the unit stays.
        EXPECT_EQ(conditions()[0], (std::vector<std::string>{"", "", "", "psi abs"}));
        EXPECT_EQ(conditions()[1][2], "");
        // A value that is no number shows as nothing, in the flow and in what follows from it.
        EXPECT_EQ(conditions()[6][0], "10.000");
        EXPECT_EQ(conditions()[6][2], "");
        // The infinite maximum flow also blanks the maximum velocity calculated from it.
        EXPECT_EQ(conditions()[5][2], "");
        MeterTypeWindow& w = window();
        EXPECT_EQ(w.data_type_box().text(), "Water");
        // Water has no specific-gravity field, so both its label and box are hidden and the box is
        // inactive.
        EXPECT_FALSE(w.specific_gravity_label().is_visible());
        EXPECT_FALSE(w.specific_gravity_box().is_active());
        EXPECT_FALSE(w.specific_gravity_box().is_visible());
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- The model grid of every technology ----

template <class T>
std::unique_ptr<MeterType> make_technology(ZavoOrder* order)
{
    // Builds a T engine on the order; a pointer to one of these instantiations serves as each
    // case's Maker.
    return MeterType::create<T>(order);
}

// For each technology in the table, the screen's model grid must equal the rows of an engine built
// on its own for the same sizing. After run() returns, the list the order offers must match the
// table in order, headed by "Service Conditions Only".
TEST_F(MeterTypeScreenTest, EveryTechnologyShowsTheEnginesGridForTheSameSizing)
{
    using Maker = std::unique_ptr<MeterType> (*)(ZavoOrder*);
    struct Case {
        const char* technology;
        Process process;
        // Builds this technology's engine for the comparison.
        Maker engine;
        // One model row the engine's own tests give for this sizing; empty when not pinned.
        std::vector<std::string> known_row;
        // The exact footnote expected, or null where only the engine's own footnote is compared.
        const char* footnote;
    };
    const Process light_oil{
        "Other Liquid (not water)", 4.026, FlowRate::us_gallons, FlowRate::minute, 50.0, 500.0, 0.8, 2.5};
    const Process plant_air{"Air", 4.026, FlowRate::standard_cubic_feet, FlowRate::minute, 200.0, 800.0};
    const Case cases[] = {
        {"In-Line Vortex", light_oil, &make_technology<InLineVortexMeterType>, {}, nullptr},
        {"Insertion Vortex",
            {"Other Liquid (not water)", 12.0, FlowRate::us_gallons, FlowRate::minute, 500.0, 5000.0, 0.8, 2.5},
            &make_technology<InsertionVortexMeterType>, {}, nullptr},
        {"In-Line Turbine", {"Water", 1.049, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0},
            &make_technology<InLineTurbineMeterType>, {"TLS-10", "2.5000", "5.0000", "50.000", "0.96628"}, nullptr},
        {"Insertion Turbine", plant_air, &make_technology<InsertionTurbineMeterType>, {}, nullptr},
        {"Positive Displacement Piston",
            {"Other Liquid (not water)", 2.067, FlowRate::us_gallons, FlowRate::minute, 1.0, 10.0, 0.9, 1000.0},
            &make_technology<PositiveDisplacementPistonMeterType>, {}, nullptr},
        {"Positive Displacement Helix",
            {"Other Liquid (not water)", 4.026, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0, 0.9, 1000.0},
            &make_technology<PositiveDisplacementHelixMeterType>, {}, nullptr},
        {"In-Line Magnetic", {"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0},
            &make_technology<InLineMagneticMeterType>, {"4 (DN100)", "  0.73 %", "  0.39 %", "62.608", "1,252.2"},
            "* Accuracy is at minimum flow rate: 40.000 US gal / min."},
        {"Single Tube Mass Meter",
            {"Other Liquid (not water)", 1.049, FlowRate::pounds, FlowRate::minute, 5.0, 100.0, 1.0, 1.0},
            &make_technology<SingleTubeMassMeterType>, {}, nullptr},
    };
    std::vector<std::string> offered;
    then([&] {
        // Each case enters its process over the previous case's values and closes the screen at
        // the end, so every case opens a fresh display.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.technology);
            enter(c.process);
            open();
            choose(c.technology);
            const Rows shown = models();

            // The same sizing through the engine alone.
            std::unique_ptr<MeterType> engine = c.engine(&order());
            const Rows expected = engine_model_rows(*engine);
            ASSERT_TRUE(engine->models_can_be_displayed());
            EXPECT_EQ(shown, expected);
            // A third row whose first cell is filled proves that at least one model is listed,
            // beyond a grid that is only a shell.
            ASSERT_GE(shown.size(), 3u);
            EXPECT_NE(shown[2][0], "") << "no model shown";
            EXPECT_EQ(window().models_list()->column_count(), engine->column_count());
            // The 730-wide grid is split evenly, truncated to an integer: five columns give 146
            // each.
            EXPECT_EQ(window().models_list()->cell_width(), 730 / engine->column_count());
            // Only In-Line Turbine and In-Line Magnetic pin a row; it may appear anywhere in the
            // grid.
            if (!c.known_row.empty()) {
                bool found = false;
                for (const auto& row : shown)
                    found = found || row == c.known_row;
                EXPECT_TRUE(found) << "the engine's row for " << c.known_row[0];
            }
            // The footnote is active exactly when the engine has one, and then it carries the
            // engine's text.
            EXPECT_EQ(window().footnote_label().is_active(), engine->has_footnote());
            if (engine->has_footnote()) {
                EXPECT_EQ(window().footnote_label().text(), engine->footnote_text());
            }
            if (c.footnote != nullptr) {
                EXPECT_EQ(window().footnote_label().text(), c.footnote);
            }
            engine.reset();
            EXPECT_TRUE(driver::click(window().close_button()));
        }
        const auto option = order().meter_type_option();
        for (int n = 1; n <= option->option_count(); ++n)
            offered.push_back(option->option_list().option_text(n));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    // Every technology the In-House edition offers is in the table.
    ASSERT_EQ(offered.size(), std::size(cases) + 1);
    EXPECT_EQ(offered[0], "Service Conditions Only");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(offered[i + 1], cases[i].technology);
}

TEST_F(MeterTypeScreenTest, GridRowsFollowTheModelCountAndColumnWidthsTheColumnCount)
{
    struct Case {
        int rows, columns, width;
    };
    // Each case gives the model rows, the columns and the expected cell width, which is 730
    // divided by the columns: 730/5 = 146, 730/4 = 182 (182.5 truncated), 730/3 = 243 and 730/2 =
    // 365.
    const Case cases[] = {{5, 5, 146}, {8, 4, 182}, {8, 3, 243}, {3, 2, 365}};
    then([&] {
        enter({"Water", 2.067, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0});
        open();
        StateMeterTypeInterface& screen = *view();
        MeterType& meter_type = *order().meter_type();
        for (const Case& c : cases) {
            // Builds the grid through the view directly, bypassing the drop-down. Each pass
            // removes the grid before the next one, so only one grid exists at a time.
            screen.add_meter_type_selection(meter_type, c.rows, c.columns);
            MultiColumnList* grid = window().models_list();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->cell_width(), c.width);
            EXPECT_EQ(grid->column_count(), c.columns);
            // One row per column more than the model rows asked for.
            EXPECT_EQ(grid->rows_per_column(), c.rows + 1);
            // The position and cell height stay the same whatever the shape of the grid.
            EXPECT_EQ(grid->x(), 30);
            EXPECT_EQ(grid->y(), 295);
            EXPECT_EQ(grid->cell_height(), 20);
            EXPECT_TRUE(screen.meter_type_interface_exists());
            screen.remove_meter_type_selection();
            EXPECT_FALSE(screen.meter_type_interface_exists());
            // Removing the selection also removes the grid control from the window.
            EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 0);
        }
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- Choosing a technology ----

TEST_F(MeterTypeScreenTest, ChoicesMoveTheGridFootnoteAndNextButton)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0});
        open();
        MeterTypeWindow& w = window();
        // Shown first on "Service Conditions Only", which has no order code: Next stays enabled.
        EXPECT_EQ(w.meter_type_box().text(), "Service Conditions Only");
        // "Service Conditions Only" is the first choice and has no order code, yet Next is enabled
        // when the screen first shows.
        EXPECT_TRUE(w.next_button()->is_enabled());

        choose("In-Line Magnetic");
        EXPECT_EQ(order().meter_type_name(), "In-Line Magnetic");
        ASSERT_NE(w.models_list(), nullptr);
        // models() leaves out the grid's last row, so In-Line Magnetic shows eight rows here.
        EXPECT_EQ(models().size(), 8u);
        EXPECT_TRUE(w.footnote_label().is_visible());
        EXPECT_TRUE(w.next_button()->is_enabled());

        choose("Service Conditions Only");
        EXPECT_EQ(w.models_list(), nullptr);
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 0);
        EXPECT_FALSE(view()->meter_type_interface_exists());
        // No footnote stays under no grid.
        EXPECT_FALSE(w.footnote_label().is_visible());
        // Going back to "Service Conditions Only" from a technology disables Next, unlike its
        // state when the screen first shows.
        EXPECT_FALSE(w.next_button()->is_enabled());

        choose("In-Line Turbine");
        EXPECT_TRUE(w.next_button()->is_enabled());
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 1);
        // Both have order codes: Next stays as it is, also when another box disabled it meanwhile.
        w.next_button()->disable();
        choose("In-Line Magnetic");
        EXPECT_FALSE(w.next_button()->is_enabled());
        // The previous grid is replaced, not stacked: exactly one control carries the grid's id.
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 1);
        EXPECT_EQ(w.meter_type_box().text(), "In-Line Magnetic");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, TheWindowDrawsBothGridsCellByCell)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0});
        open();
        choose("In-Line Magnetic");
        // The cells are drawn only while the program is idle, so the queued painting runs before
        // the drawn text is read.
        driver::run_until_idle();
        MeterTypeWindow& w = window();
        const std::string conditions_drawn = backend().drawn_text(w.flow_info_list());
        EXPECT_NE(conditions_drawn.find("US gal / min"), std::string::npos) << conditions_drawn;
        EXPECT_NE(conditions_drawn.find("psi abs"), std::string::npos) << conditions_drawn;
        const std::string models_drawn = backend().drawn_text(*w.models_list());
        EXPECT_NE(models_drawn.find("4 (DN100)"), std::string::npos) << models_drawn;
        // The column heading text and a model row are both in what was drawn.
        EXPECT_NE(models_drawn.find("MIN LIN FLOW"), std::string::npos) << models_drawn;
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, AServiceCheckThatForbidsModelsLeavesNoGrid)
{
    then([this] {
        // A gas for a liquid-only technology.
        enter({"Air", 4.026, FlowRate::standard_cubic_feet, FlowRate::minute, 200.0, 800.0});
        open();
        choose("In-Line Vortex");
        EXPECT_NE(window().models_list(), nullptr);
        // In-Line Vortex accepts air and shows a grid; In-Line Magnetic refuses the gas, so its
        // grid and footnote are removed.
        choose("In-Line Magnetic");
        EXPECT_EQ(window().models_list(), nullptr);
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 0);
        EXPECT_FALSE(window().footnote_label().is_visible());
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, TheTagReachesTheOrderWhenItsBoxIsLeft)
{
    then([this] {
        enter({"Water", 2.067, FlowRate::us_gallons, FlowRate::minute, 10.0, 100.0});
        order().tag().set_text("FT-1");
        open();
        MeterTypeWindow& w = window();
        EXPECT_EQ(w.tag_box().text(), "FT-1");
        EXPECT_TRUE(driver::type_into(w.tag_box(), "FT-2204"));
        // Typing alone does not reach the order; the value is written when the box loses focus.
        EXPECT_EQ(order().tag().text(), "FT-1");
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(order().tag().text(), "FT-2204");
        // The tag is the one value the keyboard reaches besides the drop-down.
        std::vector<platform::Window*> stops;
        for (platform::Window* child : w.children()) {
            if (child->class_name() != "BUTTON" && child->has_style(platform::WS_TABSTOP))
                stops.push_back(child);
        }
        // The read-only boxes are not tab stops, so tabbing cycles only between the drop-down and
        // the tag box.
        EXPECT_EQ(stops, (std::vector<platform::Window*>{&w.meter_type_box(), &w.tag_box()}));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- Lifetimes ----

TEST_F(MeterTypeScreenTest, ChosenAgainAfterAChangeTheOpenScreenShowsTheNewCalculation)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0});
        open();
        choose("In-Line Magnetic");
        const Rows before = models();
        const std::string velocity_before = conditions()[5][0];
        const std::string footnote_before = window().footnote_label().text();
        // A mark in the grid's spare row, which no binding writes.
        MultiColumnList& grid = *window().models_list();
        const int spare_row = grid.rows_per_column();
        // The spare row is the last row of the grid. models() does not read it, and no binding
        // writes to it, so the mark shows whether the grid was refilled.
        grid.set_cell_text("mark", spare_row, 1);

        // Window > Meter Type again with nothing changed: the open screen only takes the focus.
        open();
        ASSERT_EQ(window().models_list(), &grid);
        EXPECT_EQ(grid.cell_text(spare_row, 1), "mark");
        EXPECT_EQ(models(), before);

        // "Application Input" over it, the minimum flow doubled there, then Window > Meter Type.
        state_manager().show_application_input();
        // Raising the minimum flow from 40 to 80 while another screen is in front should show up
        // when this screen is shown again.
        user().flow_rate().set_minimum(80.0);
        open();
        EXPECT_EQ(window().meter_type_box().text(), "In-Line Magnetic");
        EXPECT_EQ(conditions()[6][0], "80.000");
        EXPECT_NE(conditions()[5][0], velocity_before);
        EXPECT_EQ(conditions()[5][0], user().velocity().displayed_minimum_text());
        ASSERT_NE(window().models_list(), nullptr);
        // The spare cell is empty again, so the grid was refilled for the new calculation.
        EXPECT_EQ(window().models_list()->cell_text(spare_row, 1), "");
        // The accuracies at the new minimum flow.
        EXPECT_NE(models(), before);
        // grid_text numbers rows and columns from 1 while Rows counts from 0: grid_text(4, 2) is
        // models()[3][1].
        EXPECT_EQ(models()[3][1], order().grid_text(4, 2));
        EXPECT_EQ(window().footnote_label().text(), "* Accuracy is at minimum flow rate: 80.000 US gal / min.");
        EXPECT_NE(window().footnote_label().text(), footnote_before);
        EXPECT_EQ(controls_with_id(MeterTypeWindow::models_list_id), 1);
        EXPECT_EQ(front_screen(), "Meter Type");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, ClosedAndReopenedTheScreenIsBoundAgain)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0});
        open();
        choose("In-Line Magnetic");
        MeterTypeWindow* first = &window();

        // Close: the window is kept hidden, the grid goes with the bindings.
        EXPECT_TRUE(driver::click(first->close_button()));
        // The Close button hides the window but keeps it; the grid and the view go with the
        // bindings.
        EXPECT_FALSE(first->is_visible());
        EXPECT_EQ(first->models_list(), nullptr);
        EXPECT_EQ(view(), nullptr);
        order().tag().set_text("changed while closed");

        open();
        // Shown again, the same window is rebound and shows the tag changed while it was closed.
        EXPECT_EQ(&window(), first);
        EXPECT_EQ(window().tag_box().text(), "changed while closed");
        EXPECT_EQ(models().size(), 8u);
        EXPECT_EQ(models()[2][0], order().grid_text(3, 1));

        // Closed from its frame: the next display builds a new window.
        EXPECT_TRUE(driver::close(window()));
        open();
        EXPECT_NE(&window(), first);
        EXPECT_EQ(window().meter_type_box().text(), "In-Line Magnetic");
        EXPECT_EQ(models().size(), 8u);
        choose("Service Conditions Only");
        EXPECT_EQ(window().models_list(), nullptr);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, AnotherFluidChosenWhileTheScreenIsOpenIsShown)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 40.0, 400.0});
        open();
        EXPECT_EQ(window().data_type_box().text(), "Water");
        // From "Application Input" over it: the fluid object is replaced.
        user().fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
        MeterTypeWindow& w = window();
        EXPECT_EQ(w.data_type_box().text(), "Other Liquid (not water)");
        EXPECT_TRUE(w.specific_gravity_label().is_visible());
        user().fluid()->set_specific_gravity(0.75);
        EXPECT_EQ(w.specific_gravity_box().text(), user().fluid()->specific_gravity_text());
        user().fluid()->viscosity().set_value(3.0);
        EXPECT_EQ(conditions()[3][1], "3.0000");
        user().fluid()->set_nominal_density(50.0);
        EXPECT_EQ(conditions()[2][1], user().fluid()->density_triple().displayed_value_text());
        EXPECT_TRUE(driver::click(w.close_button()));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- Inputs that cannot be sized ----

// A note that names a value it does not give: a blank where the number belongs, before a unit or a
// full stop.
bool has_a_blank_for_a_number(const std::string& note)
{
    for (std::size_t at = note.find("  "); at != std::string::npos; at = note.find("  ", at + 1)) {
        if (at == 0 || note[at - 1] != '.')
            return true;
    }
    return note.find(" .") != std::string::npos;
}

bool meter_type_notes_shown()
{
    // Looks through the windows in z order for a shown window titled "Meter Type Notes".
    for (platform::Window* w : platform::window_system().z_order()) {
        if (w->is_shown() && w->text() == "Meter Type Notes")
            return true;
    }
    return false;
}

TEST_F(MeterTypeScreenTest, InputsThatCannotBeSizedShowNoNegativeResultAndSayWhatIsWrong)
{
    struct Case {
        const char* what;
        Process process;
        const char* note;
        // An optional hook run after enter, for values that Process cannot hold, such as a
        // negative nominal flow.
        void (*adjust)(CustomerApplication&) = nullptr;
    };
    // Four inputs that cannot be sized, each paired with the note it must raise.
    const Case cases[] = {
        {"negative flow", {"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, -50.0, 400.0},
            "The minimum flow rate is negative."},
        {"maximum below the minimum", {"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 400.0, 50.0},
            "The maximum flow rate is below the minimum."},
        {"\"Actual\" without a diameter", {"Air", 0.0, FlowRate::actual_cubic_feet, FlowRate::minute, 50.0, 400.0},
            "The pipe's inside diameter is missing."},
        {"negative nominal flow", {"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 50.0, 400.0},
            "The nominal flow rate is negative.", [](CustomerApplication& a) { a.flow_rate().set_value(-100.0); }},
    };
    then([&, this] {
        for (const Case& c : cases) {
            enter(c.process);
            if (c.adjust != nullptr)
                c.adjust(user());
            open();
            const auto technologies = order().meter_type_option();
            // Every offered technology is tried, "Service Conditions Only" included, and each must
            // show the same refusal.
            for (int n = 1; n <= technologies->option_count(); ++n) {
                const std::string technology = technologies->option_list().option_text(n);
                SCOPED_TRACE(std::string(c.what) + ", " + technology);
                choose(technology);
                // Reynolds numbers and velocities: nothing shown, the units kept.
                for (const int row : {4, 5}) {
                    // Rows 4 and 5 hold the Reynolds numbers and the velocities; only their three
                    // value cells are compared, because the unit stays.
                    const std::vector<std::string> shown = conditions()[static_cast<std::size_t>(row)];
                    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
                        (std::vector<std::string>{"", "", ""}))
                        << row;
                }
                const std::vector<std::string>& notes = MeterType::meter_type_notes().messages();
                EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end())
                    << MeterType::meter_type_notes().full_text();
                // No note may leave a gap where a number belongs.
                for (const std::string& note : notes)
                    EXPECT_FALSE(has_a_blank_for_a_number(note)) << note;
                EXPECT_TRUE(meter_type_notes_shown());
                EXPECT_EQ(window().models_list(), nullptr);
                EXPECT_FALSE(window().footnote_label().is_visible());
            }
            // Each case ends on "Service Conditions Only" and closes the screen before the next
            // input is entered.
            choose("Service Conditions Only");
            EXPECT_TRUE(driver::click(window().close_button()));
        }
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// ---- A new sizing ----

TEST_F(MeterTypeScreenTest, FileNewAndOpenLeaveNeitherTheFootnoteNorTheNotesOfTheSizingBefore)
{
    then([this] {
        enter({"Water", 4.026, FlowRate::us_gallons, FlowRate::minute, 20.0, 400.0});
        open();
        choose("In-Line Magnetic");
        EXPECT_TRUE(window().footnote_label().is_visible());
        // The file is marked unchanged first, so File New and File Open have no save to ask about.
        sizing_file().mark_unchanged();
        EXPECT_TRUE(menu(menu_option_constants::file_new));
        open();
        EXPECT_EQ(window().meter_type_box().text(), "Service Conditions Only");
        // File New returns to "Service Conditions Only" and leaves no footnote from the sizing
        // before.
        EXPECT_FALSE(window().footnote_label().is_visible()) << window().footnote_label().text();

        // A gas through the magnetic meter: a note, in its window.
        enter({"Air", 4.026, FlowRate::actual_cubic_feet, FlowRate::minute, 20.0, 400.0});
        open();
        choose("In-Line Magnetic");
        EXPECT_TRUE(meter_type_notes_shown());
        sizing_file().mark_unchanged();
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(menu_option_constants::file_open));
        // Opening a file removes the previous sizing's notes and hides their window.
        EXPECT_FALSE(meter_type_notes_shown());
        EXPECT_TRUE(MeterType::meter_type_notes().is_empty());
        // The opened sizing's own notes and footnote when its screen is shown.
        open();
        EXPECT_EQ(window().meter_type_box().text(), "Insertion Turbine");
        // The notes window shows exactly when the opened sizing has notes of its own.
        EXPECT_EQ(meter_type_notes_shown(), !MeterType::meter_type_notes().is_empty());
        EXPECT_EQ(window().footnote_label().is_visible(), order().has_footnote());
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(MeterTypeScreenTest, StraightAfterOpeningASizingFileTheScreenShowsTheFile)
{
    then([this] {
        // The file dialog's answer is queued before File Open, which asks for the file to open.
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(menu_option_constants::file_open));
        open();
        MeterTypeWindow& w = window();
        EXPECT_EQ(w.meter_type_box().text(), "Insertion Turbine");
        EXPECT_EQ(w.tag_box().text(), "FT-2204");
        EXPECT_EQ(w.data_type_box().text(), "Air");
        EXPECT_EQ(w.pipe_id_box().text(), "6.0650 inches");
        // The file's pressures are gage pressures; values of 1,000 or more are shown with a
        // thousands separator, as in "1,500.0".
        EXPECT_EQ(conditions()[0], (std::vector<std::string>{"80.00", "100.0", "120.0", "psi gage"}));
        EXPECT_EQ(conditions()[1], (std::vector<std::string>{"40.0", "70.0", "100.0", "degrees F"}));
        EXPECT_EQ(conditions()[6], (std::vector<std::string>{"300.00", "900.00", "1,500.0", "std cu-ft / min"}));
        ASSERT_NE(w.models_list(), nullptr);
        // The grid shows the file's own sizing: row 3, column 1 of the order's grid text, which
        // must not be empty.
        EXPECT_EQ(models()[2][0], order().grid_text(3, 1));
        EXPECT_NE(models()[2][0], "");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
