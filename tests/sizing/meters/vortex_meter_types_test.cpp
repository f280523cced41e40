// The two vortex meter types on whole sizings: their grids for a liquid and a gas, their service
// limits, the no-model note, applications that cannot be computed, and the order-code rules.
#include "foundation/data/notifications_list.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/application/flow_rate.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/in_line_vortex_meter_type.h"
#include "sizing/meters/insertion_vortex_meter_type.h"
#include "sizing/meters/meter_type_factory.h"
#include "sizing/order_code/model_category.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvande {
namespace {

using testing::FakeMainWindow;
using testing::FakeMeterTypeScreen;
using testing::Log;

using Messages = std::vector<std::string>;

// One grid row as the grid shows it.
struct Row {
    // Grid label of the size, written with the same padding the catalogue labels show, such as
    // "1/2   (DN15)".
    std::string size;
    // Whether the model qualifies; row() turns it into the leading "valid" or "invalid" that
    // model_rows() writes.
    bool valid;
    // Flows and pressure drop are kept as the formatted cell text, thousands separators and
    // trailing point included, so the comparison also covers formatting.
    std::string flow_minimum;
    std::string flow_maximum;
    std::string pressure_drop;
};

// Fixture that owns one sizing and at most one meter type; the customer application is reached
// through SizingSpecification's static accessor, so reset_parts_for_testing is what keeps cases
// apart.
class VortexMeterTypes : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // meter_type is released before sizing_ because show() builds it from a pointer to the
    // sizing's order.
    void TearDown() override
    {
        meter_type.reset();
        sizing_.reset();
        // Clears the shared static parts, the customer application among them, so a later case
        // starts from defaults.
        SizingSpecification::reset_parts_for_testing();
    }

    // A new sizing, for each case of a table.
    void fresh()
    {
        // TearDown is reused so that calling fresh() in the middle of a test drops the earlier
        // meter type and sizing; on the first call both pointers are still null and reset does
        // nothing.
        TearDown();
        sizing_ = std::make_unique<SizingSpecification>();
    }
    SizingSpecification& sizing() { return *sizing_; }
    static CustomerApplication& user() { return SizingSpecification::customer_application(); }

    // A light oil (specific gravity 0.8, 2.5 cP) at 30 psig and 70 degF in a 4-inch schedule 40
    // bore (4.026 in), 50 to 500 US gal/min. Its density is 0.8 (as a 32-bit number) x 62.3363
    // lb/ft3 at every condition, so by hand: 1.2601 to 12.601 ft/s, Reynolds numbers 12,549 to
    // 125,495.
    void enter_light_oil(double minimum_flow = 50.0, double maximum_flow = 500.0, double viscosity = 2.5)
    {
        // The fluid type is chosen first because every fluid setting below goes to the fluid
        // object that the factory makes for that type.
        choose_fluid("Other Liquid (not water)");
        user().fluid()->set_fluid_name("Light oil");
        user().fluid()->set_specific_gravity(0.8);
        // Minimum, value and maximum are set equal, so each fluid condition sees the same
        // viscosity.
        enter_viscosity(viscosity);
        user().pipe().set_inside_diameter(4.026, "inches");
        user().pressure().set_minimum(30.0);
        user().temperature().set_minimum(70.0);
        // Units are set before enter_flow, so 50 and 500 are read as US gal/min.
        user().flow_rate().set_unit_of_measure(FlowRate::us_gallons);
        user().flow_rate().set_denominator_unit(FlowRate::minute);
        enter_flow(minimum_flow, maximum_flow);
    }

    // A process gas described as an ideal gas (specific gravity 0.8, 0.015 cP) at 100 psig and 100
    // degF in the same bore, 200 to 2,000 act cu-ft/min. By hand: 0.44277 lb/ft3, 37.705 to 377.05
    // ft/s, Reynolds numbers 555,661 to 5,556,613; the vortex minimum velocity is the root of 50
    // over the density, 10.627 ft/s.
    void enter_process_gas()
    {
        // No flow unit is set here, so the flows stay in the gas default, which the grid reports
        // as act cu-ft / min.
        choose_fluid("Gas");
        user().fluid()->set_fluid_name("Process gas");
        user().fluid()->set_specific_gravity(0.8);
        enter_viscosity(0.015);
        user().pipe().set_inside_diameter(4.026, "inches");
        user().pressure().set_minimum(100.0);
        user().temperature().set_minimum(100.0);
        enter_flow(200.0, 2000.0);
    }

    void choose_fluid(std::string_view type)
    {
        // A fluid is made before its type is selected; select_by_text_and_notify then switches it
        // to the named type.
        user().fluid_factory().manufacture();
        user().fluid_factory().fluid_type().select_by_text_and_notify(type);
        // An ASSERT inside a void helper only returns from this helper, so the calling test still
        // runs after a failure here.
        ASSERT_EQ(user().fluid()->fluid_type_name(), type);
    }

    void enter_viscosity(double centipoise)
    {
        user().fluid()->viscosity().set_minimum(centipoise);
        user().fluid()->viscosity().set_value(centipoise);
        user().fluid()->viscosity().set_maximum(centipoise);
    }

    // Only minimum and maximum are set; the flow's own value is left as it was.
    void enter_flow(double minimum, double maximum)
    {
        user().flow_rate().set_minimum(minimum);
        user().flow_rate().set_maximum(maximum);
    }

    // Calculates the sizing, then the meter type, checks the service conditions and loads the
    // grid, as the work order does when "Meter Type" opens.
    template <class T>
    T& show()
    {
        // The sizing must be calculated before the meter type, since the meter type reads its
        // results.
        sizing().calculate();
        // A meter type of the same class is kept and recalculated, so a second show<T>() updates
        // the grid already loaded; a different class replaces it and destroys the old object.
        if (!meter_type || dynamic_cast<T*>(meter_type.get()) == nullptr)
            meter_type = MeterType::create<T>(&sizing().order());
        // Same order as the work order: calculate, then check service conditions, which can add
        // notes, then load the grid.
        meter_type->calculate();
        meter_type->check_service_conditions();
        meter_type->load_model_grid(screen);
        // The dynamic_cast test above guarantees that the object is a T at this point.
        return static_cast<T&>(*meter_type);
    }

    // Every model's row, valid or not, in model order.
    Messages model_rows() const
    {
        // Lists every model, including those the grid hides, in the same "valid | cell | ..." form
        // that row() builds.
        Messages rows;
        for (const auto& model : meter_type->model_array()) {
            std::string row = model->is_valid() ? "valid" : "invalid";
            // Columns are numbered from 1 up to column_count inclusive; column 0 raises an error,
            // as a later test shows.
            for (int c = 1; c <= meter_type->column_count(); ++c)
                row += " | " + model->cell_text(c);
            rows.push_back(row);
        }
        return rows;
    }

    // Reads the window as the screen shows it, heading rows included, for every one of
    // maximum_grid_row_count rows.
    Messages grid() const
    {
        Messages rows;
        for (int r = 1; r <= MeterType::maximum_grid_row_count; ++r) {
            std::string row;
            for (int c = 1; c <= meter_type->column_count(); ++c)
                row += (c > 1 ? " | " : "") + meter_type->grid_text(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    // Notes are kept on a static list of MeterType, not on the fixture's meter type.
    static Messages notes() { return MeterType::meter_type_notes().messages(); }

    // log is declared before the two fakes because members are built in declaration order and both
    // take it by reference.
    Log log;
    FakeMainWindow main_window{log};
    FakeMeterTypeScreen screen{log};
    std::unique_ptr<SizingSpecification> sizing_;
    std::unique_ptr<MeterType> meter_type;
};

// Builds the expected text in the format model_rows() gives a four-column grid.
std::string row(const Row& r)
{
    return std::string(r.valid ? "valid" : "invalid") + " | " + r.size + " | " + r.flow_minimum + " | " + r.flow_maximum
        + " | " + r.pressure_drop;
}

Messages rows(std::initializer_list<Row> list)
{
    Messages out;
    for (const Row& r : list)
        out.push_back(row(r));
    return out;
}

// ---- In-line vortex ----

// Every size worked by hand from the in-line limits of the vortex catalogue and the application
// above: the bore scales the application's flows to 1.5 to 32 ft/s, the smaller bores are raised to
// a Reynolds number of 20,000 at the minimum, and the pressure drop is 0.000267 x 49.869 lb/ft3 x
// the bore velocity squared at 500 gal/min.
TEST_F(VortexMeterTypes, InLineGridForALiquidWorkedByHand)
{
    enter_light_oil();
    // The default oil: 1.2601 to 12.601 ft/s in the pipe.
    auto& in_line = show<InLineVortexMeterType>();

    // 32 ft/s is the liquid bore limit; a gas gets 260.
    EXPECT_EQ(in_line.maximum_velocity(), 32.0);
    // The 6-inch row and larger show no Reynolds raise: for 6 in, 50 gal/min x 1.5 / 1.2601 =
    // 59.5, which is below 121.87, the flow that takes the bore to 1.5 ft/s.
    EXPECT_EQ(model_rows(),
        rows({
            {"1/2   (DN15)", true, "10.807", "23.353", "6,250.2"},
            {"1     (DN25)", true, "18.941", "71.744", "662.24"},
            {"1 1/2 (DN40)", true, "29.689", "176.26", "109.72"},
            {"2     (DN50)", true, "38.378", "294.52", "39.296"},
            {"3     (DN80)", true, "57.398", "658.80", "7.8536"},
            {"4     (DN100)", true, "75.726", "1,146.7", "2.5923"},
            {"6     (DN150)", true, "121.87", "2,599.9", "0.50428"},
            {"8     (DN200)", true, "213.49", "4,554.5", "0.16432"},
            {"10    (DN250)", true, "368.67", "7,864.9", "0.055105"},
            {"12    (DN300)", true, "528.77", "11,280.", "0.026788"},
        }));
    // Sizes 1/2 to 1 1/2 are undersized for 500 gal/min: the window puts the last of them in its
    // third row.
    EXPECT_EQ(grid(),
        (Messages{
            "SIZE | MIN FLOW | MAX FLOW | MAX DELTA P*",
            "inches | US gal / min | US gal / min | psi",
            "1     (DN25) | 18.941 | 71.744 | 662.24",
            "1 1/2 (DN40) | 29.689 | 176.26 | 109.72",
            "2     (DN50) | 38.378 | 294.52 | 39.296",
            "3     (DN80) | 57.398 | 658.80 | 7.8536",
            "4     (DN100) | 75.726 | 1,146.7 | 2.5923",
            "6     (DN150) | 121.87 | 2,599.9 | 0.50428",
        }));
    // The footnote names the application's maximum flow, at which the pressure drops in column 4
    // are worked out.
    EXPECT_TRUE(in_line.has_footnote());
    EXPECT_EQ(in_line.footnote_text(), "Max Delta P is at maximum flow rate: 500.00 US gal / min.");
    // A liquid within every service limit adds no note.
    EXPECT_EQ(notes(), Messages{});
    // The last entry in the shared log comes from the grid load, which runs last in show().
    EXPECT_EQ(log.back(), "add  8x4");
}

// The gas takes 260 ft/s as the bore's maximum velocity and the root of 50 over its density as the
// minimum; from 8 inches up the bore passes a Reynolds number of 7,000,000 and is cut back.
TEST_F(VortexMeterTypes, InLineGridForAGasWorkedByHand)
{
    enter_process_gas();
    // Density 0.44277 lb/ft3, below the 3 lb/ft3 gas of the range tests, so the minimum velocity
    // is the square root of 50 over the density.
    auto& in_line = show<InLineVortexMeterType>();

    // Any fluid other than a liquid takes 260 ft/s as the bore maximum.
    EXPECT_EQ(in_line.maximum_velocity(), 260.0);
    // Compared with the oil, the minimum flows fall and the small bores need no Reynolds raise,
    // because the pipe Reynolds numbers are about 44 times higher.
    EXPECT_EQ(model_rows(),
        rows({
            {"1/2   (DN15)", true, "1.0367", "25.365", "49,684."},
            {"1     (DN25)", true, "3.1849", "77.925", "5,264.3"},
            {"1 1/2 (DN40)", true, "7.8245", "191.44", "872.21"},
            {"2     (DN50)", true, "13.075", "319.90", "312.38"},
            {"3     (DN80)", true, "29.246", "715.56", "62.430"},
            {"4     (DN100)", true, "50.906", "1,245.5", "20.607"},
            {"6     (DN150)", true, "115.42", "2,823.9", "4.0086"},
            {"8     (DN200)", true, "202.19", "4,771.8", "1.3063"},
            {"10    (DN250)", true, "349.15", "6,270.6", "0.43804"},
            {"12    (DN300)", true, "500.77", "7,509.7", "0.21294"},
        }));
    // Column 2 is the minimum-flow column, so its unit follows the application's flow unit.
    EXPECT_EQ(in_line.column_unit_text(2), "act cu-ft / min");
}

// Temperatures in degrees Celsius make the results metric: the pressure-drop column and its unit
// switch to bar together.
TEST_F(VortexMeterTypes, InLinePressureDropInBarWithMetricResults)
{
    enter_light_oil();
    // The unit is changed before the value, so 21.0 is read as degrees Celsius.
    user().temperature().set_unit_of_measure(Temperature::celsius);
    user().temperature().set_minimum(21.0);
    auto& in_line = show<InLineVortexMeterType>();

    ASSERT_TRUE(sizing().results_are_metric());
    EXPECT_EQ(in_line.column_unit_text(4), "bar");
    // The oil's 6,250.2 psi for the 1/2-inch bore, divided by 14.5038 psi per bar, gives 430.93;
    // the 12-inch row goes from 0.026788 psi to 0.0018469 bar in the same way.
    EXPECT_EQ(in_line.model_array().front()->cell_text(4), "430.93");
    EXPECT_EQ(in_line.model_array().back()->cell_text(4), "0.0018469");
}

// A very viscous liquid keeps every bore far below a Reynolds number of 20,000: no size has a
// range left. The note names the 1/2-inch size's maximum flow as its cell shows it; the grid keeps
// its two heading rows only, even after a load that showed sizes.
TEST_F(VortexMeterTypes, InLineWithNoValidSizeAddsItsNoteAndShowsNoRows)
{
    enter_light_oil();
    // The first show loads a grid with sizes, so the second load below must clear those rows.
    show<InLineVortexMeterType>();
    // 2000 cP is 800 times the oil's 2.5 cP, so the pipe Reynolds numbers drop from 12,549 to
    // about 16 and no raise to 20,000 can leave a range.
    enter_viscosity(2000.0);
    // Because the class is the same, this recalculates and reloads the meter type made above.
    auto& in_line = show<InLineVortexMeterType>();

    for (const auto& model : in_line.model_array())
        EXPECT_FALSE(model->is_valid()) << model->cell_text(1);
    // 23.353 is the same maximum as in the 2.5 cP grid, because the maximum comes from the
    // velocity ratio and viscosity changes only the Reynolds limits.
    EXPECT_EQ(notes(),
        (Messages{"No models qualify.  The smallest model, 1/2 inch, has a maximum flow rate of "
                  "23.353 US gal / min."}));
    // This note leaves the models displayable, unlike the service-limit notes, which block
    // display.
    EXPECT_TRUE(in_line.models_can_be_displayed());  // a plain note
    Messages const shown = grid();
    EXPECT_EQ(shown[0], "SIZE | MIN FLOW | MAX FLOW | MAX DELTA P*");
    // Starts at the third row; row 0 is the heading and row 1, the unit row, is not checked.
    for (std::size_t r = 2; r < shown.size(); ++r)
        EXPECT_EQ(shown[r], " |  |  | ") << "row " << r + 1;
}

// A reverse flow after a valid calculation: the ratios are computed afresh, nothing of the earlier
// application shows, and no size is valid. An "Actual" pipe without a diameter likewise.
TEST_F(VortexMeterTypes, ApplicationsThatCannotBeComputedShowNoNumbers)
{
    struct Case {
        const char* what;
        // Captureless lambdas below convert to this plain function pointer.
        void (*change)(CustomerApplication&);
    };
    const Case cases[] = {
        {"reverse flow",
            [](CustomerApplication& a) {
                // All three flow values are set negative, the flow value included.
                a.flow_rate().set_minimum(-500.0);
                a.flow_rate().set_value(-200.0);
                a.flow_rate().set_maximum(-50.0);
            }},
        {"no pipe diameter", [](CustomerApplication& a) { a.pipe().set_inside_diameter(0.0, "inches"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new sizing and first shows a valid grid, so a stale result would
        // still be visible if the recalculation kept it.
        fresh();
        enter_light_oil();
        show<InLineVortexMeterType>();
        c.change(user());
        auto& in_line = show<InLineVortexMeterType>();
        for (const auto& model : in_line.model_array()) {
            EXPECT_FALSE(model->is_valid());
            // For the in-line type columns 2 and 3 are the flows; they must be empty, not zero.
            EXPECT_EQ(model->cell_text(2), "");
            EXPECT_EQ(model->cell_text(3), "");
        }

        // A different class, so show() replaces the in-line type and recalculates from the same
        // changed application.
        auto& insertion = show<InsertionVortexMeterType>();
        EXPECT_FALSE(insertion.model_array().front()->is_valid());
        // The insertion grid has no size column, so its flows are columns 1 and 2.
        EXPECT_EQ(insertion.model_array().front()->cell_text(1), "");
        EXPECT_EQ(insertion.model_array().front()->cell_text(2), "");
    }
}

// ---- Insertion vortex ----

struct InsertionCase {
    // Label used only in SCOPED_TRACE.
    const char* what;
    bool gas;
    std::string flow_minimum;
    std::string flow_maximum;
    // The probe's maximum velocity in ft/s that maximum_velocity() must report.
    double maximum_velocity;
};

// The probe scales the application's flows to its velocity window: the liquid's minimum is raised
// to a pipe Reynolds number of 20,000 at 1.5 ft/s; the gas's maximum velocity, 35.75 x 10.627 =
// 380 ft/s, is capped at 300.
TEST_F(VortexMeterTypes, InsertionGridWorkedByHand)
{
    const InsertionCase cases[] = {
        {"light oil", false, "79.684", "1,269.7", 32.0},
        {"process gas", true, "56.367", "1,591.3", 300.0},
    };
    for (const InsertionCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // The conditional is used only for the call it makes; each case starts from a new sizing.
        c.gas ? enter_process_gas() : enter_light_oil();
        auto& insertion = show<InsertionVortexMeterType>();
        std::string const unit = c.gas ? "act cu-ft / min" : "US gal / min";
        EXPECT_EQ(insertion.maximum_velocity(), c.maximum_velocity);
        EXPECT_EQ(grid(),
            (Messages{
                "MIN_FLOW | MAX_FLOW | MAX DELTA P",
                unit + " | " + unit + " | psi",
                c.flow_minimum + " | " + c.flow_maximum + " | negligible",
                " |  | ",
                " |  | ",
                " |  | ",
                " |  | ",
                " |  | ",
            }));
        // Two heading rows and the single probe row.
        EXPECT_EQ(insertion.grid_row_count(), 3);
        // The insertion pressure drop is shown as "negligible", so it needs no footnote.
        EXPECT_FALSE(insertion.has_footnote());
        EXPECT_EQ(notes(), Messages{});
    }
}

// A range that closes drops the probe; the frame's own note says so.
TEST_F(VortexMeterTypes, InsertionWithoutARangeGivesTheFramesNote)
{
    // At 2000 cP the raise factor is about 20,000 / 18.7, roughly 1,070, which lifts the minimum
    // near 63,700 gal/min, far above the 1,269.7 maximum.
    enter_light_oil(50.0, 500.0, 2000.0);
    auto& insertion = show<InsertionVortexMeterType>();
    EXPECT_FALSE(insertion.model_array().front()->is_valid());
    EXPECT_EQ(notes(), Messages{"According to model requirements, no models are valid."});
    // The third row, the probe's row, stays empty.
    EXPECT_EQ(grid()[2], " |  | ");
}

// ---- Service limits ----

struct LimitCase {
    const char* what;
    bool insertion;
    double minimum_temperature;
    double maximum_temperature;
    // Entered in psig; the limits are checked in psia, so 1400 - 14.696 psig sits exactly on the
    // 1,400 psia limit and passes, while 1,400 psig is over it.
    double maximum_pressure;  // psig
    // Pipe inside diameter in inches.
    double bore;
    // Expected notes, in order; empty when the case is within every limit.
    Messages notes;
};

TEST_F(VortexMeterTypes, ServiceLimitsWithTheirNotes)
{
    const std::string too_cold
        = "The minimum process temperature is too low for this meter type; it must be at least -40.0 degrees F.";
    const LimitCase cases[] = {
        {"in-line at its limits", false, -40.0, 750.0, 1400.0 - 14.696, 4.026, {}},
        {"in-line too cold", false, -40.5, 100.0, 30.0, 4.026, {too_cold}},
        {"in-line too hot", false, 70.0, 751.0, 30.0, 4.026,
            {"The maximum process temperature is too high for this meter type; it may be no greater than 750.0 degrees "
             "F."}},
        {"in-line pressure", false, 70.0, 70.0, 1400.0, 4.026,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 1,400.0 psia."}},
        {"in-line in a small pipe", false, 70.0, 70.0, 30.0, 1.0, {}},
        {"insertion at its limits", true, -40.0, 500.0, 2175.0 - 14.696, 2.6, {}},
        {"insertion too cold", true, -41.0, 100.0, 30.0, 4.026, {too_cold}},
        {"insertion too hot", true, 70.0, 500.5, 30.0, 4.026,
            {"The maximum process temperature is too high for this meter type; it may be no greater than 500.0 degrees "
             "F."}},
        {"insertion pressure", true, 70.0, 70.0, 2175.0, 4.026,
            {"The maximum process pressure is too high for this meter type; it may be no greater than 2,175.0 psia."}},
        {"insertion pipe", true, 70.0, 70.0, 30.0, 2.5,
            {"The pipe is too small for the meter type; inside diameter must be at least 2.6 inches."}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // The oil supplies everything else; only temperature, pressure and pipe are overridden
        // below.
        enter_light_oil();
        user().temperature().set_minimum(c.minimum_temperature);
        user().temperature().set_maximum(c.maximum_temperature);
        user().pressure().set_maximum(c.maximum_pressure);
        user().pipe().set_inside_diameter(c.bore, "inches");
        if (c.insertion)
            show<InsertionVortexMeterType>();
        else
            show<InLineVortexMeterType>();
        EXPECT_EQ(notes(), c.notes);
        // In each case here, a note and a grid that cannot be displayed come together.
        EXPECT_EQ(meter_type->models_can_be_displayed(), c.notes.empty());
    }
}

TEST_F(VortexMeterTypes, ColumnsOutsideTheGridAreProgramErrors)
{
    enter_light_oil();
    auto& in_line = show<InLineVortexMeterType>();
    // The in-line grid has four columns, so column 5 is out of range; cell columns start at 1, so
    // 0 is as well.
    EXPECT_THROW(in_line.column_unit_text(5), KorvandeError);
    EXPECT_THROW(in_line.model_array().front()->cell_text(0), KorvandeError);
    auto& insertion = show<InsertionVortexMeterType>();
    // The insertion grid has three columns, so 4 is out of range for both calls.
    EXPECT_THROW(insertion.column_unit_text(4), KorvandeError);
    EXPECT_THROW(insertion.model_array().front()->cell_text(4), KorvandeError);
}

TEST_F(VortexMeterTypes, TheFactoryMakesBothVortexTypes)
{
    enter_light_oil();
    // The sizing is calculated first, since the factory is reached through its order.
    sizing().calculate();
    MeterTypeFactory& factory = sizing().order().meter_type_factory();
    factory.select_meter_type("In-Line Vortex");
    EXPECT_NE(dynamic_cast<InLineVortexMeterType*>(factory.product_meter_type()), nullptr);
    EXPECT_EQ(factory.product_meter_type()->meter_type_name(), "In-Line Vortex");
    // Selecting the second name replaces the product the factory returns.
    factory.select_meter_type("Insertion Vortex");
    EXPECT_NE(dynamic_cast<InsertionVortexMeterType*>(factory.product_meter_type()), nullptr);
}

// ---- Order-code rules ----

// A selection by code at a category's position; an empty code clears the category.
using Choice = std::pair<int, std::string>;

// choices are applied over the compatible baseline; messages are expected in the order
// check_order_code reports them.
struct RuleCase {
    std::vector<Choice> choices;
    Messages messages;
};

// Fixture for order-code rules, which need a meter type with its categories built.
class VortexOrderCode : public VortexMeterTypes {
protected:
    template <class T>
    MeterType& categories()
    {
        enter_light_oil();
        show<T>();
        // Categories are built only after the meter type has been calculated and shown.
        meter_type->build_categories();
        return *meter_type;
    }

    static void choose(MeterType& type, const std::vector<Choice>& choices)
    {
        for (const auto& [position, code] : choices) {
            // Positions are 1-based, and at() throws on a position past the last category.
            auto& category = *type.category_array().at(static_cast<std::size_t>(position - 1));
            // Number 0 clears the category; any other code has to be known to the category, which
            // the assertion checks.
            int const number = code.empty() ? 0 : category.code_position(code);
            ASSERT_TRUE(code.empty() || number > 0) << code;
            category.select_and_notify(number);
        }
    }

    static Messages check(MeterType& type)
    {
        // Fills compatibility_exceptions, a static list read back right after.
        type.check_order_code();
        return MeterType::compatibility_exceptions().messages();
    }

    // Runs each case over a fresh baseline: compatible is applied again first, so choices from an
    // earlier case do not carry into the next.
    void run(const std::vector<Choice>& compatible, const std::vector<RuleCase>& cases)
    {
        for (const RuleCase& c : cases) {
            std::string trace;
            for (const auto& [position, code] : c.choices)
                trace += std::to_string(position) + "=" + code + " ";
            SCOPED_TRACE(trace);
            choose(*meter_type, compatible);
            choose(*meter_type, c.choices);
            EXPECT_EQ(check(*meter_type), c.messages);
            // A check counts as done only when it found no exception.
            EXPECT_EQ(meter_type->has_been_checked(), c.messages.empty());
        }
    }
};

TEST_F(VortexOrderCode, InLineFreshCategoriesNeedWettedPartsSizeConnectionAndIndicator)
{
    MeterType& type = categories<InLineVortexMeterType>();
    ASSERT_EQ(type.category_array().size(), 11u);
    // The only code set before any choice is the fluid type, taken from the liquid, which is why
    // no fluid-type message appears below.
    EXPECT_EQ(type.order_code(), "L");  // the fluid type from the liquid
    EXPECT_EQ(check(type),
        (Messages{
            "There must be some Wetted Parts selection.",
            "Some line size must be selected.",
            "Some connection type must be selected.",
            "Please select either STD or LOC_TOT.",
        }));
}

TEST_F(VortexOrderCode, InLineRules)
{
    categories<InLineVortexMeterType>();
    // The baseline passes with no message; positions 7 to 10 are cleared with empty codes.
    const std::vector<Choice> compatible{{1, "Ixo-90"}, {2, "L"}, {3, "20"}, {4, "F"}, {5, "150"}, {6, "STD"}, {7, ""},
        {8, ""}, {9, ""}, {10, ""}, {11, "T"}};
    run(compatible,
        {
            {{}, {}},
            {{{1, ""}}, {"There must be some Wetted Parts selection."}},
            {{{2, ""}}, {"Some fluid type must be selected."}},
            {{{3, ""}}, {"Some line size must be selected."}},
            {{{4, ""}}, {"Some connection type must be selected."}},
            {{{6, ""}}, {"Please select either STD or LOC_TOT."}},
            {{{7, "FM"}, {9, "110"}}, {"Integral Vac input is incompatible with any approval."}},
            {{{1, "Ixo-91"}, {10, "DUAL"}}, {"Dual flowmeter is not compatible with Hastelloy."}},
            {{{7, "CSA"}, {10, "DUAL"}}, {"Dual flowmeter is not available with CSA approval."}},
            {{{4, "W"}, {1, "Ixo-92"}}, {"There are no wafer connections for Ixo-92 meters."}},
            {{{4, "W"}, {1, "Ixo-92"}, {10, "DUAL"}},
                {"There are no wafer connections for Ixo-92 meters.",
                    "Dual flowmeter is not available with wafer connections."}},
            {{{4, "W"}, {3, "40"}}, {}},
            {{{4, "W"}, {3, "60"}}, {"Wafer style meters available in stainless steel sizes 1-4 inch only."}},
            {{{4, "W"}, {3, "120"}}, {"Wafer style meters available in stainless steel sizes 1-4 inch only."}},
            {{{4, "W"}, {3, "DN100"}}, {}},
            {{{4, "W"}, {3, "DN150"}}, {"Wafer style meters available in stainless steel sizes 1-4 inch only."}},
            {{{4, "F"}, {3, "DN300"}}, {}},
            {{{4, "W"}, {1, "Ixo-91"}, {3, "30"}}, {}},
            {{{4, "W"}, {1, "Ixo-91"}, {3, "40"}}, {"Wafer style meters available in Hastelloy sizes 1-3 inch only."}},
            {{{4, "W"}, {1, "Ixo-91"}, {3, "DN50"}}, {}},
            {{{4, "W"}, {1, "Ixo-91"}, {3, "DN80"}},
                {"Wafer style meters available in Hastelloy sizes 1-3 inch only."}},
            {{{4, "W"}, {10, "DUAL"}}, {"Dual flowmeter is not available with wafer connections."}},
        });
}

TEST_F(VortexOrderCode, InsertionFreshCategoriesNeedAModelAndAConnection)
{
    MeterType& type = categories<InsertionVortexMeterType>();
    ASSERT_EQ(type.category_array().size(), 8u);
    // Every part of the code that is not set by a choice shows its placeholder.
    EXPECT_EQ(type.order_code(), "XX-XXX-LOC-TOT");
    EXPECT_EQ(check(type), (Messages{"Some model must be selected.", "Some connection must be selected."}));
}

TEST_F(VortexOrderCode, InsertionRules)
{
    categories<InsertionVortexMeterType>();
    // Position 5 is not in the baseline, so it keeps whatever build_categories set.
    const std::vector<Choice> compatible{
        {1, "Q-Rod-700"}, {2, "2NPT"}, {3, "XX"}, {4, "XXX"}, {6, ""}, {7, ""}, {8, ""}};
    run(compatible,
        {
            {{}, {}},
            {{{1, ""}}, {"Some model must be selected."}},
            {{{2, ""}}, {"Some connection must be selected."}},
            {{{1, "Q-Rod-910"}}, {"2NPT works only with models 700, 800 and 80S."}},
            {{{1, "Q-Rod-960"}}, {"2NPT works only with models 700, 800 and 80S."}},
            {{{1, "Q-Rod-60S"}}, {"2NPT works only with models 700, 800 and 80S."}},
            {{{1, "Q-Rod-800"}}, {}},
            {{{1, "Q-Rod-80S"}}, {}},
            {{{1, "Q-Rod-600"}, {2, "2F150"}}, {"2F150 does not work with models 600 or 60S"}},
            {{{1, "Q-Rod-800"}, {2, "2F600"}}, {"2F300, 2F600 and 2F900 work only with models 700, 910 and 960."}},
            {{{1, "Q-Rod-910"}, {2, "2F900"}}, {}},
            {{{2, "VXX"}}, {"VXX works only with models 600 and 60S."}},
            {{{1, "Q-Rod-600"}, {2, "VXX"}}, {}},
            {{{1, "Q-Rod-80S"}, {3, "200"}}, {"PT 100, 150 and 200 do not work with models 800 or 80S."}},
            {{{1, "Q-Rod-800"}, {3, "50"}}, {}},
            {{{1, "Q-Rod-800"}, {3, "1000"}}, {"PT 250, 500 and 1000 work only with models 700, 910 and 960."}},
            {{{1, "Q-Rod-600"}, {2, "VXX"}, {4, "T24"}}, {"TS T14 and T24 work only with models 700, 910 and 960."}},
            {{{1, "Q-Rod-910"}, {2, "2F300"}, {4, "RTD-F"}}, {"TS RTD-F works only with models 700 and 960."}},
            {{{8, "110"}, {3, "250"}}, {"Integral VAC input is not available for use with any pressure transmitter."}},
            {{{8, "220"}, {4, "RTD-T"}}, {"Integral VAC input is not available for use with any temperature sensor."}},
            {{{7, "FM"}, {4, "RTD-F"}}, {}},
            {{{7, "FM"}, {4, "T09"}}, {"FM and CSA approvals are only valid with RTD temperature sensors."}},
            {{{7, "CSA"}, {4, "TXX"}}, {"FM and CSA approvals are only valid with RTD temperature sensors."}},
            {{{7, "CSA"}, {8, "110"}}, {"Integral VAC input is not compatible with FM or CSA approvals."}},
            {{{1, ""}, {2, "VXX"}, {4, "RTD-F"}},
                {"Some model must be selected.", "VXX works only with models 600 and 60S.",
                    "TS RTD-F works only with models 700 and 960."}},
        });
}

}  // namespace
}  // namespace korvande
