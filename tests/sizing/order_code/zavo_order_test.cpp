/*
 * Tests the work order's entry date, its meter type choice through the factory, its order list and
 * order code, its reset and its link to the sizing specification across restarts, plus which
 * technologies each edition offers. Meter types are swapped in through MeterTypeFactory makers
 * that build TestMeterType objects, and a FakeMeterTypeView writes "add" and "remove" lines to a
 * Log, which stands for the Meter Type screen. The shared meter type list, error log, package and
 * sizing parts outlive a single test, so each fixture or test resets them before or after running.
 */
#include "sizing/order_code/zavo_order.h"

#include "foundation/errors/error_log.h"
#include "foundation/records/package.h"
#include "foundation/records/package_info.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type_factory.h"
#include "sizing/meters/meter_type_option.h"
#include "sizing/application/pipe.h"
#include "sizing/meters/service_conditions_only_meter_type.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/model_category.h"
#include "foundation/errors/korvande_error.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/meters/insertion_turbine_meter_type.h"

#include "sizing/counting_listener.h"
#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::CountingListener;
using testing::FakeMainWindow;
using testing::FakeMeterTypeView;
using testing::Log;
using testing::TestMeterType;
using testing::TestModelRow;

// ---- Entry date ----

TEST(EntryDate, OnlyRealDatesInMonthDayYearFormAreAccepted)
{
    // Each case gives the text, whether it is accepted, and the text a valid date is written back
    // as; an invalid case leaves written empty.
    struct Case {
        const char* text;
        bool valid;
        const char* written;
    };
    // 2/29 passes in 2000 and fails in 2001. A two-digit or five-digit year, a three-digit month,
    // hyphens, a leading or trailing blank, an empty text or a missing year all fail; one-digit
    // months and days are written back with a leading zero, as "3/7/2001" becomes "03/07/2001".
    for (Case c : {Case{"12/31/2001", true, "12/31/2001"}, Case{"3/7/2001", true, "03/07/2001"},
             Case{"03/07/2001", true, "03/07/2001"}, Case{"2/29/2000", true, "02/29/2000"},
             Case{"2/29/2001", false, ""}, Case{"2/30/2000", false, ""}, Case{"13/1/2001", false, ""},
             Case{"0/1/2001", false, ""}, Case{"12/31/01", false, ""}, Case{"12/31/20011", false, ""},
             Case{"012/31/2001", false, ""}, Case{"12-31-2001", false, ""}, Case{" 1/1/2001", false, ""},
             Case{"1/1/2001 ", false, ""}, Case{"", false, ""}, Case{"1/1/", false, ""}}) {
        // The check is static, so no order is needed to judge a text.
        EXPECT_EQ(ZavoOrder::entry_date_text_is_valid(c.text), c.valid) << c.text;
        if (c.valid) {
            // Only accepted texts are turned into an EntryDate, so from_text is never handed text
            // the check refused.
            EXPECT_EQ(EntryDate::from_text(c.text).text(), c.written);
        }
    }
}

// Air at 100 psig in a 6-inch pipe, 200 / 500 / 800 actual cubic feet a minute, at the
// temperature given.
void enter_six_inch_air(const char* temperature_unit, double temperature)
{
    // The customer application comes from a static accessor, so these values stay in place until a
    // fixture's TearDown calls reset_parts_for_testing.
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    user.pipe().set_inside_diameter(6.065, "inches");
    user.pressure().set_minimum(100.0);
    // The unit is set before the temperature, so the number passed is read in that unit; the
    // SharedWorkOrder test relies on "C" giving metric results.
    user.temperature().set_unit_from_abbreviation(temperature_unit);
    user.temperature().set_minimum(temperature);
    // Minimum 200, normal 500 and maximum 800, matching the rates named above.
    user.flow_rate().set_minimum(200.0);
    user.flow_rate().set_value(500.0);
    user.flow_rate().set_maximum(800.0);
}

class ZavoOrderTest : public ::testing::Test {
protected:
    // Members, sizing among them, are built before this body runs, so the shared list and log are
    // cleared after the specification already exists.
    ZavoOrderTest()
    {
        MeterTypeList::reset_shared_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
    }
    // Every maker a test here replaces is handed nullptr, and the shared parts, list and log are
    // reset, so the next test starts from the same shared state.
    void TearDown() override
    {
        MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", nullptr);
        MeterTypeFactory::replace_maker_for_testing("Insertion Vortex", nullptr);
        SizingSpecification::reset_parts_for_testing();
        MeterTypeList::reset_shared_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
    }

    // An air sizing calculated, so that meter types can be checked against it.
    void calculate_air()
    {
        // Tests that count calculations need a sizing already calculated; this one uses a 2-inch
        // pipe, unlike enter_six_inch_air.
        CustomerApplication& user = SizingSpecification::customer_application();
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(2.0, "inches");
        user.pressure().set_minimum(14.696);
        user.temperature().set_minimum(60.0);
        user.flow_rate().set_minimum(100.0);
        sizing.calculate();
    }

    // Adding the fake view is how a test opens the Meter Type screen; from then on the view logs
    // each grid it is given or loses.
    void open_meter_type_screen() { sizing.add_interface(view); }

    // Two model rows give the grid the log reports as "4x3", with "M1/1" at row 3, column 1;
    // make() runs before the type is handed back.
    static std::unique_ptr<MeterType> make_test_type(ZavoOrder* order)
    {
        auto meter_type = std::make_unique<TestMeterType>(order);
        meter_type->model_rows = {TestModelRow{}, TestModelRow{}};
        meter_type->make();
        return meter_type;
    }
    // Setting fail_calculation makes the calculation throw, which drives the factory's fall-back
    // tested below.
    static std::unique_ptr<MeterType> make_failing_type(ZavoOrder* order)
    {
        auto meter_type = std::make_unique<TestMeterType>(order);
        meter_type->fail_calculation = true;
        meter_type->make();
        return meter_type;
    }

    // Members are built in declaration order: log comes before main_window and view, which keep
    // it, and order is a reference into sizing, so it has to be declared after sizing.
    Log log;
    FakeMainWindow main_window{log};
    SizingSpecification sizing;
    ZavoOrder& order = sizing.order();
    std::shared_ptr<FakeMeterTypeView> view = std::make_shared<FakeMeterTypeView>(log);
};

TEST_F(ZavoOrderTest, ANewOrderAnswersNeutrallyWithoutAMeterType)
{
    EXPECT_EQ(order.meter_type(), nullptr);
    EXPECT_EQ(order.sizing_specification(), &sizing);
    EXPECT_EQ(order.order_code(), "");
    EXPECT_EQ(order.order_list_text(), "{}");
    EXPECT_EQ(order.grid_row_count(), 0);
    EXPECT_EQ(order.grid_column_count(), 0);
    EXPECT_EQ(order.grid_text(1, 1), "");
    EXPECT_FALSE(order.has_order_code());
    EXPECT_FALSE(order.has_calibration_info());
    EXPECT_EQ(order.rotor_calibration(), nullptr);
    EXPECT_FALSE(order.has_footnote());
    EXPECT_EQ(order.footnote_text(), "");
    EXPECT_FALSE(order.model_display_permitted());
    EXPECT_FALSE(order.has_been_checked());
    // A new order's date defaults to today.
    EXPECT_EQ(order.entry_date_text(), EntryDate::today().text());
    // The name reads "Service Conditions Only" even while no meter type exists and none counts as
    // selected.
    EXPECT_EQ(order.meter_type_name(), "Service Conditions Only");
    EXPECT_FALSE(order.meter_type_is_selected());
    // With no meter type there is nothing to take an order list, so setting one throws.
    EXPECT_THROW(order.set_order_list("{}"), KorvandeError);
}

TEST_F(ZavoOrderTest, EntryDateFromTextOrToday)
{
    CountingListener listener;
    order.entry_date_dispatcher().add_notifiable(listener);
    order.set_entry_date_from_text("12/31/2001");
    EXPECT_EQ(order.entry_date_text(), "12/31/2001");
    // A text that is not a date leaves the date.
    order.set_entry_date_from_text("31/12/2001");
    EXPECT_EQ(order.entry_date_text(), "12/31/2001");
    // An empty text sets the date back to today.
    order.set_entry_date_from_text("");
    EXPECT_EQ(order.entry_date_text(), EntryDate::today().text());
    // One notification per call, the refused text included, even though it left the date as it
    // was.
    EXPECT_EQ(listener.count, 3);
}

TEST_F(ZavoOrderTest, AMeterTypeIsCalculatedOnlyWhileTheMeterTypeScreenIsOpen)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    calculate_air();

    // With the screen closed, selecting makes the type but neither calculates nor loads it, and
    // nothing is logged.
    order.select_meter_type("In-Line Vortex");
    auto* first = dynamic_cast<TestMeterType*>(order.meter_type());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->prepare_count, 0);
    EXPECT_FALSE(first->is_loaded());
    EXPECT_TRUE(log.empty());

    open_meter_type_screen();
    // Once the screen is open, manufacturing calculates the type once and hands its grid to the
    // view.
    order.manufacture_meter_type();
    EXPECT_EQ(first->prepare_count, 1);
    EXPECT_TRUE(first->is_loaded());
    EXPECT_EQ(order.grid_text(3, 1), "M1/1");
    EXPECT_EQ(log, (Log{"add In-Line Vortex 4x3"}));

    // The grid of the meter type before leaves the screen before the new one's is placed.
    MeterTypeFactory::replace_maker_for_testing("Insertion Vortex", &make_test_type);
    // With the screen open, selecting calculates the new type right away, and its grid replaces
    // the old one in the log order shown.
    order.select_meter_type("Insertion Vortex");
    EXPECT_EQ(log, (Log{"add In-Line Vortex 4x3", "remove", "add Insertion Vortex 4x3"}));
    EXPECT_EQ(order.meter_type_name(), "Insertion Vortex");
    EXPECT_TRUE(order.meter_type_is_selected());
    EXPECT_TRUE(order.model_display_permitted());
}

// What shows a meter type hears of its replacement while it is still there, and only then.
TEST_F(ZavoOrderTest, AReplacedMeterTypeIsAnnouncedWhileTheOrderStillHoldsIt)
{
    // The listener records which meter type the order holds at the moment it is notified.
    struct Listener final : Notifiable {
        explicit Listener(ZavoOrder& o)
            : order(o)
        {
        }
        void on_notification() override { held.push_back(order.meter_type()); }
        ZavoOrder& order;
        std::vector<MeterType*> held;
    } listener{order};
    order.meter_type_rebuild_dispatcher().add_notifiable(listener);
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    MeterTypeFactory::replace_maker_for_testing("Insertion Vortex", &make_test_type);
    calculate_air();

    order.select_meter_type("In-Line Vortex");
    MeterType* first = order.meter_type();
    // Selecting the same technology again and manufacturing keep the same object.
    order.select_meter_type("In-Line Vortex");
    order.manufacture_meter_type();
    EXPECT_EQ(order.meter_type(), first);
    order.select_meter_type("Insertion Vortex");
    EXPECT_NE(order.meter_type(), first);
    // Only the switch of technology announces, once, and at that moment the order still holds the
    // first type; neither the first selection nor the repeat selection announced anything.
    EXPECT_EQ(listener.held, std::vector<MeterType*>{first});
}

// Apart from the screen (for the report), the meter type follows the sizing's calculations: once
// for each, with its grid texts and notes, and no screen or notes window touched.
TEST_F(ZavoOrderTest, ResultsBroughtUpToDateCalculateTheMeterTypeOncePerCalculation)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    calculate_air();
    order.select_meter_type("In-Line Vortex");
    auto* meter_type = dynamic_cast<TestMeterType*>(order.meter_type());
    ASSERT_NE(meter_type, nullptr);
    // These notes should show up in the shared meter type notes after the calculation.
    meter_type->type_notes = {"A note of the type."};

    // True means the sizing calculated, and the meter type was calculated along with it, even with
    // no screen open.
    EXPECT_TRUE(sizing.bring_results_up_to_date());
    EXPECT_EQ(meter_type->prepare_count, 1);
    EXPECT_EQ(order.grid_text(3, 1), "M1/1");
    EXPECT_TRUE(order.model_display_permitted());
    // No screen is open, so the grid is calculated but never loaded.
    EXPECT_FALSE(meter_type->is_loaded());
    EXPECT_EQ(MeterType::meter_type_notes().messages(), std::vector<std::string>{"A note of the type."});
    EXPECT_TRUE(log.empty());

    // Nothing changed, so it answers false and the type is not calculated again.
    EXPECT_FALSE(sizing.bring_results_up_to_date());
    EXPECT_EQ(meter_type->prepare_count, 1);

    // A changed minimum flow makes the next call calculate again, bringing the count to 2.
    SizingSpecification::customer_application().flow_rate().set_minimum(150.0);
    EXPECT_TRUE(sizing.bring_results_up_to_date());
    EXPECT_TRUE(sizing.nothing_changed_since_calculation());
    EXPECT_EQ(meter_type->prepare_count, 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(ZavoOrderTest, OrderCodeQueriesReachTheMeterType)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    order.select_meter_type("In-Line Vortex");
    // The list is in force at once, without the order-code screen.
    order.set_order_list("{2 1 2}");
    EXPECT_TRUE(order.meter_type()->categories_ready());
    EXPECT_TRUE(order.has_order_code());
    EXPECT_TRUE(sizing.meter_type_has_order_code());
    EXPECT_EQ(order.order_code(), "B2-S1-O2");
    EXPECT_EQ(order.order_list_text(), "{2 1 2}");
    // Checking the order code through the meter type marks the order as checked.
    order.meter_type()->check_order_code();
    EXPECT_TRUE(order.has_been_checked());
}

TEST_F(ZavoOrderTest, ResetEmptiesTheTextsAndReturnsToServiceConditionsOnly)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    // Each text and the date is given a value first, so the reset has something to empty.
    order.purchase_order_number().set_text("PO-1");
    order.zavo_order_number().set_text("C123456-789");
    order.entry_by_initials().set_text("AB");
    order.tag().set_text("FT-101");
    order.meter_comment().set_text("comment");
    order.set_entry_date_from_text("1/2/2003");
    order.select_meter_type("In-Line Vortex");

    CountingListener date_listener, meter_listener;
    order.entry_date_dispatcher().add_notifiable(date_listener);
    order.meter_type_option_dispatcher().add_notifiable(meter_listener);
    // Reset works through the sizing specification, not the order itself.
    sizing.reset();

    // The static_cast gives the braced list one element type, since zavo_order_number returns its
    // own string class.
    for (BusinessString* text :
        {&order.purchase_order_number(), static_cast<BusinessString*>(&order.zavo_order_number()),
            &order.entry_by_initials(), &order.tag(), &order.meter_comment()})
        EXPECT_EQ(text->text(), "");
    EXPECT_EQ(order.entry_date_text(), EntryDate::today().text());
    EXPECT_EQ(order.meter_type_name(), "Service Conditions Only");
    EXPECT_NE(dynamic_cast<ServiceConditionsOnlyMeterType*>(order.meter_type()), nullptr);
    // Each dispatcher hears of the reset exactly once.
    EXPECT_EQ(date_listener.count, 1);
    EXPECT_EQ(meter_listener.count, 1);
}

TEST_F(ZavoOrderTest, AnOrderListTakesEffectAtOnceAndOnTheCategoriesThere)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    order.select_meter_type("In-Line Vortex");
    // The record of categories never built selects nothing: it waits for them.
    order.set_order_list("{0 0 0}");
    EXPECT_FALSE(order.meter_type()->categories_ready());
    EXPECT_EQ(order.order_list_text(), "{0 0 0}");
    EXPECT_EQ(order.order_code(), "");

    // Numbers no entry has select nothing and are no choice; a 0 shows the default.
    order.set_order_list("{3 9 0}");
    EXPECT_TRUE(order.meter_type()->categories_ready());
    EXPECT_EQ(order.order_code(), "B3-O1");
    EXPECT_EQ(order.order_list_text(), "{3 0 0}");
    // The stored code matches what is shown here, default entry included.
    EXPECT_EQ(order.stored_order_code(), "B3-O1");

    // On categories that are there, the list is applied to them built anew: a 0 shows the
    // default, not the choice before.
    order.set_order_list("{1 2 2}");
    EXPECT_EQ(order.order_code(), "B1-S2-O2");
    EXPECT_EQ(order.order_list_text(), "{1 2 2}");
    // After "{1 2 2}", an all-zero list still shows the third category's default, but the stored
    // code is empty.
    order.set_order_list("{0 0 0}");
    EXPECT_EQ(order.order_code(), "O1");
    EXPECT_EQ(order.order_list_text(), "{0 0 0}");
    EXPECT_EQ(order.stored_order_code(), "");
    // None of these lists, out-of-range numbers included, writes to the error log.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// ---- The factory ----

TEST_F(ZavoOrderTest, TheSameTechnologyKeepsItsMeterTypeAndItsSelectionsButIsCalculatedAgain)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_test_type);
    calculate_air();
    open_meter_type_screen();
    CountingListener listener;
    order.meter_type_option_dispatcher().add_notifiable(listener);

    order.select_meter_type("In-Line Vortex");
    auto* first = dynamic_cast<TestMeterType*>(order.meter_type());
    ASSERT_NE(first, nullptr);
    // Categories are built and the first one set to entry 3 so the test can see whether the
    // selection survives reselecting.
    first->build_categories();
    first->category_array()[0]->select_and_notify(3);

    order.select_meter_type("In-Line Vortex");
    EXPECT_EQ(order.meter_type(), first);
    // The same object is calculated a second time, keeping its selection "B3-O1", and its grid is
    // removed and added again on the screen.
    EXPECT_EQ(first->prepare_count, 2);
    EXPECT_EQ(order.order_code(), "B3-O1");
    EXPECT_EQ(log, (Log{"add In-Line Vortex 4x3", "remove", "add In-Line Vortex 4x3"}));
    // The option dispatcher is notified once per selection, even when the technology is unchanged.
    EXPECT_EQ(listener.count, 2);

    // Another technology and back: a new object, without the selections.
    order.select_meter_type("Service Conditions Only");
    order.select_meter_type("In-Line Vortex");
    EXPECT_NE(dynamic_cast<TestMeterType*>(order.meter_type()), nullptr);
    EXPECT_FALSE(order.meter_type()->categories_ready());
    EXPECT_EQ(order.order_code(), "");
}

TEST_F(ZavoOrderTest, AFailingMeterTypeFallsBackToServiceConditionsOnlyAndIsLogged)
{
    MeterTypeFactory::replace_maker_for_testing("In-Line Vortex", &make_failing_type);
    calculate_air();
    open_meter_type_screen();
    CountingListener listener;
    order.meter_type_factory().meter_type_option_dispatcher().add_notifiable(listener);

    // The failing calculation is caught: the order ends with the Service Conditions Only type and
    // nothing escapes the call.
    order.select_meter_type("In-Line Vortex");

    EXPECT_EQ(order.meter_type_name(), "Service Conditions Only");
    EXPECT_NE(dynamic_cast<ServiceConditionsOnlyMeterType*>(order.meter_type()), nullptr);
    // The factory's dispatcher hears the chosen name and then the fall-back, hence 2.
    EXPECT_EQ(listener.count, 2);  // the choice, then the fall-back
    auto const& log_entries = ErrorLogEntry::shared_error_log();
    ASSERT_EQ(log_entries.count(), 1u);
    auto const& entry = log_entries.item(0);
    // The log entry names the factory and its manufacture routine, with the chosen type and the
    // exception text as its two contexts.
    EXPECT_EQ(entry.class_name(), "METER_TYPE_FACTORY");
    EXPECT_EQ(entry.routine_name(), "manufacture");
    EXPECT_EQ(entry.description(), "Meter type failed; Service Conditions Only selected");
    ASSERT_EQ(entry.context_count(), 2u);
    EXPECT_EQ(entry.context_list()[0]->display_text(), "Meter type: In-Line Vortex");
    EXPECT_EQ(entry.context_list()[1]->display_text(), "Exception: test meter type: calculation failed");
}

TEST_F(ZavoOrderTest, ANameNotOfferedSelectsNothingAndKeepsTheMeterType)
{
    // Manufacturing first gives the order a meter type whose survival can be checked.
    order.manufacture_meter_type();
    MeterType* before = order.meter_type();
    // Names are matched by exact text, so the lower-case form matches no option: the option number
    // becomes 0 and the factory holds no product.
    order.select_meter_type("in-line vortex");
    EXPECT_EQ(order.meter_type_option()->selected_option_number(), 0);
    EXPECT_FALSE(order.meter_type_is_selected());
    EXPECT_EQ(order.meter_type(), before);
    EXPECT_EQ(order.meter_type_factory().product_meter_type(), nullptr);
    EXPECT_EQ(order.meter_type_name(), "");
}

TEST_F(ZavoOrderTest, TheChoiceIsAReadOnlyCopy)
{
    // The order hands out a copy of the factory's option that is read-only; option 1 is the first
    // offered, Service Conditions Only.
    auto option = order.meter_type_option();
    EXPECT_TRUE(option->is_read_only());
    EXPECT_EQ(option->selected_option_number(), 1);
    EXPECT_TRUE(order.meter_type_factory().same_meter_type_selection(order.meter_type_factory()));
}

// An insertion turbine's order list names its rotor for the calibration at once: the rotor code
// and the figures are the same before the grid is calculated and the categories are built by the
// screens, and after.
TEST_F(ZavoOrderTest, AnOrderListNamesTheRotorOfTheCalibrationAtOnce)
{
    // The turbine is selected and calculated on 6-inch air at 70 F before its calibration is read.
    enter_six_inch_air("F", 70.0);
    order.select_meter_type("Insertion Turbine");
    sizing.calculate();
    auto& turbine = dynamic_cast<InsertionTurbineMeterType&>(*order.meter_type());
    RotorCalibration& calibration = *order.rotor_calibration();

    struct Case {
        const char* list;
        int rotor_code;
        double obscuration_factor;
    };
    // G6, the rotor of code 100, then G1 on the categories the first list built.
    for (const Case& c :
        {Case{"{3 1 6 0 0 0 0 1 1 0 0}", 100, 0.91547588}, Case{"{3 1 1 0 0 0 0 1 1 0 0}", 150, 0.93044328}}) {
        SCOPED_TRACE(c.list);
        order.set_order_list(c.list);
        EXPECT_EQ(turbine.rotor_code(), c.rotor_code);
        calibration.calculate();
        const double before = calibration.figures().obscuration_factor;
        EXPECT_NEAR(before, c.obscuration_factor, 1e-8);
        const std::string velocity_before = calibration.maximum_rotor_velocity_text();

        // Through "Meter Type" and "Order Code Buildup".
        turbine.calculate();
        if (!turbine.categories_ready())
            turbine.build_categories();
        EXPECT_EQ(turbine.rotor_code(), c.rotor_code);
        calibration.calculate();
        // Exact equality: the screens' steps must change neither the rotor nor the calibration
        // figures.
        EXPECT_EQ(calibration.figures().obscuration_factor, before);
        EXPECT_EQ(calibration.maximum_rotor_velocity_text(), velocity_before);
    }
}

// The categories follow the fluid the user enters when it changes kind, told to the order first
// (the screens that show them close then), before any calculation: the insertion turbine offers the
// liquid's rotor, the in-line turbine builds its liquid set. A rotor chosen is replaced by the one
// now selected; a row without a choice, and the new set, hold none. A fluid of the same kind changes
// nothing.
TEST_F(ZavoOrderTest, TheCategoriesFollowTheFluidEnteredWhenItChangesKind)
{
    struct Case {
        const char* technology;
        // Chosen before the change, at that position: a code; none for nullptr.
        int position;
        const char* chosen;
        const char* list_after;
        const char* code_after;
    };
    // An insertion turbine with no choice ends all zero; one with G3 at position 3 ends with 1
    // there, the liquid's rotor, and the same code. The in-line turbine's choice at position 2 is
    // dropped from its new liquid set.
    const Case cases[] = {
        {"Insertion Turbine", 3, nullptr, "{0 0 0 0 0 0 0 0 0 0 0}", "L1-XX-XXX"},
        {"Insertion Turbine", 3, "G3", "{0 0 1 0 0 0 0 0 0 0 0}", "L1-XX-XXX"},
        {"In-Line Turbine", 2, "04", "{0 0 0 0 0 0}", "TLS-S"},
    };
    CustomerApplication& user = SizingSpecification::customer_application();
    user.fluid_factory().manufacture();
    CountingListener announced;
    // Counts the rebuild announcements that a change in fluid kind sends to the order.
    announced.register_with(order.meter_type_rebuild_dispatcher());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.technology) + (c.chosen != nullptr ? " with a choice" : ""));
        // Each case starts from air and goes through Service Conditions Only, so the technology is
        // built as a new object instead of keeping the last case's one.
        user.fluid_factory().fluid_type().select_by_text_and_notify("Air");
        order.select_meter_type("Service Conditions Only");
        order.select_meter_type(c.technology);
        MeterType& type = *order.meter_type();
        type.build_categories();
        if (c.chosen != nullptr) {
            // Positions are 1-based; at() checks the index into the category array.
            ModelSpecificationCategory& category = *type.category_array().at(static_cast<std::size_t>(c.position - 1));
            category.select_and_notify(category.code_position(c.chosen));
            // The choice must be recorded as a nonzero selection before the fluid changes.
            EXPECT_NE(type.order_selection(c.position), 0);
        }
        // Cleared so only the fluid changes below are counted.
        announced.count = 0;

        // Air to water changes kind: one announcement, and the categories are rebuilt at once,
        // with no calculation.
        user.fluid_factory().fluid_type().select_by_text_and_notify("Water");
        EXPECT_EQ(announced.count, 1);
        EXPECT_TRUE(type.categories_ready());
        EXPECT_EQ(type.order_list_text(), c.list_after);
        EXPECT_EQ(type.order_code(), c.code_after);

        // Another liquid is the same kind as water, so nothing is announced and the list stays as
        // it is.
        user.fluid_factory().fluid_type().select_by_text_and_notify("Other Liquid (not water)");
        EXPECT_EQ(announced.count, 1);
        EXPECT_EQ(type.order_list_text(), c.list_after);
    }
}

// ---- The order of the run across restarts ----

// A restart makes a new SizingSpecification, while the work order is made once for the run. The
// SizingSpecification before may go first or only later: the order always answers through the newest
// one alive, and through none while there is none.
class SharedWorkOrder : public ::testing::Test {
protected:
    // No specification is held by the fixture; each test makes and drops its own, and TearDown
    // resets only the shared parts.
    void TearDown() override
    {
        SizingSpecification::reset_parts_for_testing();
        MeterTypeList::reset_shared_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
    }

    Log log;
    // The fake main window is declared after log so it can keep a reference to it.
    FakeMainWindow main_window{log};
};

TEST_F(SharedWorkOrder, EveryQueryGoesThroughTheCurrentSpecification)
{
    auto first = std::make_unique<SizingSpecification>();
    ZavoOrder& order = first->order();
    EXPECT_EQ(order.sizing_specification(), first.get());
    // In degrees Celsius: metric results.
    enter_six_inch_air("C", 20.0);
    order.select_meter_type("Insertion Turbine");
    first->calculate();
    // A Celsius temperature makes the calculated results metric.
    ASSERT_TRUE(first->results_are_metric());

    // The SizingSpecification before goes first: the order is linked to none in between.
    first.reset();
    // With no specification alive, the order is linked to none, has no meter type screen, and a
    // query that reaches the specification throws.
    EXPECT_EQ(order.sizing_specification(), nullptr);
    EXPECT_EQ(order.meter_type_interface(), nullptr);
    EXPECT_THROW((void)order.meter_type()->results_are_metric(), KorvandeError);

    auto second = std::make_unique<SizingSpecification>();
    // A new specification returns the same order object and links it to itself.
    EXPECT_EQ(&second->order(), &order);
    EXPECT_EQ(order.sizing_specification(), second.get());
    // The second specification has not been calculated yet, so its results are not metric.
    EXPECT_FALSE(order.meter_type()->results_are_metric());
    auto view = std::make_shared<FakeMeterTypeView>(log);
    second->add_interface(view);
    EXPECT_EQ(order.meter_type_interface(), view.get());
    second->calculate();
    // "Meter Type" built on the second SizingSpecification: calculated, checked and loaded there.
    order.manufacture_meter_type();
    MeterType& meter_type = *order.meter_type();
    EXPECT_TRUE(meter_type.results_are_metric());
    EXPECT_EQ(&meter_type.sizing_specification(), second.get());
    EXPECT_EQ(order.grid_row_count(), 8);
    EXPECT_EQ(order.grid_text(2, 5), "bar");
    EXPECT_TRUE(order.model_display_permitted());
    EXPECT_EQ(log.back(), "add Insertion Turbine 8x5");
    EXPECT_TRUE(second->meter_type_has_order_code());
    EXPECT_TRUE(second->meter_type_has_calibration_info());
    order.set_order_list("{3 1 6 0 0 0 0 1 1 0 0}");
    EXPECT_EQ(order.order_list_text(), "{3 1 6 0 0 0 0 1 1 0 0}");
    ASSERT_NE(order.rotor_calibration(), nullptr);
    // The calibration taken from the order list is tied to the second specification as well.
    EXPECT_EQ(&order.rotor_calibration()->sizing_specification(), second.get());
    order.rotor_calibration()->calculate();
    EXPECT_GT(order.rotor_calibration()->figures().obscuration_factor, 0.0);

    // A third made while the second lives: the order follows it and stays with it when the
    // second goes.
    auto third = std::make_unique<SizingSpecification>();
    // The newest specification takes the order at once, while the second still lives.
    EXPECT_EQ(order.sizing_specification(), third.get());
    second.reset();
    EXPECT_EQ(order.sizing_specification(), third.get());
    // The view was added to the second specification, so once that one goes the order has no
    // screen; the grid it calculated is still readable.
    EXPECT_EQ(order.meter_type_interface(), nullptr);
    EXPECT_EQ(order.grid_text(2, 5), "bar");
    third->calculate();
    order.meter_type()->calculate();
    EXPECT_EQ(order.meter_type()->column_unit_text(5), "bar");
    // The second category's selected code is read back and placed into the expected code.
    EXPECT_EQ(order.order_code(), "RQS-700-" + order.meter_type()->category_array()[1]->selected_code() + "-G6-XX-XXX");
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// ---- Editions ----

class MeterGroupThree final : public StandardPackage {
public:
    int meter_group() const override { return 3; }
};

TEST(MeterTypeFactoryEdition, TheEditionDecidesWhichTechnologiesAreOffered)
{
    // All nine technologies in the order they are offered; each edition should offer a prefix of
    // this list.
    std::vector<std::string> const all{"Service Conditions Only", "In-Line Vortex", "Insertion Vortex",
        "In-Line Turbine", "Insertion Turbine", "Positive Displacement Piston", "Positive Displacement Helix",
        "In-Line Magnetic", "Single Tube Mass Meter"};
    struct Case {
        std::unique_ptr<Package> (*edition)();
        std::size_t count;
        bool logged;
    };
    // No package, Standard and In-House offer all nine; International offers the first seven;
    // group 3 offers only the first and writes one log entry.
    Case const cases[] = {
        {[]() -> std::unique_ptr<Package> { return nullptr; }, 9, false},
        {[]() -> std::unique_ptr<Package> { return std::make_unique<StandardPackage>(); }, 9, false},
        {[]() -> std::unique_ptr<Package> { return std::make_unique<InHousePackage>(); }, 9, false},
        {[]() -> std::unique_ptr<Package> { return std::make_unique<InternationalPackage>(); }, 7, false},
        {[]() -> std::unique_ptr<Package> { return std::make_unique<MeterGroupThree>(); }, 1, true},
    };
    for (Case const& c : cases) {
        // The package is set before the shared list is reset, so the list is built again under
        // this edition, and the log is cleared so only this edition's entries are seen.
        SharedPackage::shared().set_package(c.edition());
        MeterTypeList::reset_shared_for_testing();
        ErrorLogEntry::shared_error_log().reset_for_testing();
        {
            // A ZavoOrder made on nullptr, with no specification; it lives only inside this block,
            // so the log is read after it is gone.
            ZavoOrder order(nullptr);
            auto option = order.meter_type_option();
            std::vector<std::string> offered;
            for (int n = 1; n <= option->option_count(); ++n)
                offered.push_back(option->option_list().option_text(n));
            EXPECT_EQ(offered, std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(c.count)));
            EXPECT_EQ(order.meter_type_factory().meter_list_option_count(), static_cast<int>(c.count));
        }
        auto const& log = ErrorLogEntry::shared_error_log();
        ASSERT_EQ(log.is_empty(), !c.logged);
        if (c.logged) {
            EXPECT_EQ(log.item(0).description(), "Unhandled PACKAGE meter_group");
            EXPECT_EQ(log.item(0).context_list()[0]->display_text(), "Meter group: 3");
        }
    }
    // A plain TEST has no TearDown, so the package, list and log are reset here for the tests that
    // follow.
    SharedPackage::shared().reset_for_testing();
    MeterTypeList::reset_shared_for_testing();
    ErrorLogEntry::shared_error_log().reset_for_testing();
}

}  // namespace
}  // namespace korvande
