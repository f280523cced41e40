/*
 * Checks that one process-wide modified flag, reached only through static calls on
 * SizingModifiedFlag, is raised by each setter that a user or a read sizing file drives, and is
 * left as it was by calculations, reader copies and screens that fill values in. The fixture
 * lowers the flag before and after each test. It also resets the parts that SizingSpecification
 * hands out through static accessors, because the customer, the sales rep and the customer
 * application are shared by every test in the process. A Preserve puts back the value the flag had
 * when the Preserve was made once its scope ends, even through an exception. The change listener
 * is called once per change of value and not for changes made inside a Preserve.
 */
#include "foundation/data/sizing_modified_flag.h"

#include "foundation/data/business_boolean.h"
#include "foundation/data/business_double.h"
#include "foundation/records/customer.h"
#include "foundation/measures/density.h"
#include "foundation/records/sales_rep.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/calibration/calibration_point.h"
#include "sizing/calibration/calibration_point_list.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/fluids/other_gas_fluid.h"
#include "sizing/fluids/other_liquid_fluid.h"
#include "sizing/application/pipe.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/calibration/rotor_position_option.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace korvande {
namespace {

class SizingModified : public ::testing::Test {
protected:
    // The flag is static, so starting each test lowered keeps a value left by an earlier test in
    // the same process from deciding this test's checks.
    void SetUp() override { SizingModifiedFlag::clear(); }
    void TearDown() override
    {
        // Resetting the shared parts first and clearing afterwards leaves the flag lowered even if
        // the reset changes values whose setters raise it.
        SizingSpecification::reset_parts_for_testing();
        SizingModifiedFlag::clear();
    }

    // Selects fluid type number type with notification, then manufactures, so that user.fluid()
    // afterwards holds a fluid made for that type; both steps may raise the flag, so callers clear
    // it after this.
    void choose_fluid(int type)
    {
        user.fluid_factory().fluid_type().select_and_notify(type);
        user.fluid_factory().manufacture();
    }

    SizingSpecification sizing;
    // Refers to the application reached through the static accessor, shared with every other test
    // and reset only by TearDown.
    CustomerApplication& user = SizingSpecification::customer_application();
};

// First block: the flag is lowered on entry, raised inside the Preserve and left by a throw, and
// the Preserve's destructor puts the lowered value back during unwinding. Second block: the
// reverse, raised on entry and cleared inside, comes back raised.
TEST_F(SizingModified, PreserveRestoresTheFlagOnEveryExit)
{
    try {
        const SizingModifiedFlag::Preserve preserve;
        SizingModifiedFlag::raise();
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(SizingModifiedFlag::is_raised());

    SizingModifiedFlag::raise();
    {
        const SizingModifiedFlag::Preserve preserve;
        SizingModifiedFlag::clear();
    }
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
}

// The title follows the flag: told at each change, not of what happens under a Preserve.
TEST_F(SizingModified, ListenerHearsEachChangeOutsidePreserve)
{
    int told = 0;
    SizingModifiedFlag::set_change_listener([&] { ++told; });
    SizingModifiedFlag::raise();
    SizingModifiedFlag::raise();
    // Two raises in a row count as one change, since the second finds the flag already raised.
    EXPECT_EQ(told, 1);
    {
        // Inside the Preserve the flag goes lowered, raised, lowered, and the Preserve ends by
        // putting back the raised value it started with; the listener hears none of this, so told
        // stays at 1.
        const SizingModifiedFlag::Preserve preserve;
        SizingModifiedFlag::clear();
        SizingModifiedFlag::raise();
        SizingModifiedFlag::clear();
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
    SizingModifiedFlag::clear();
    // Clearing outside any Preserve is a real change from raised to lowered, and it is heard.
    EXPECT_EQ(told, 2);
    // The listener captures the local told by reference; leaving it installed would let a later
    // test's change call it after this test's frame is gone.
    SizingModifiedFlag::set_change_listener(nullptr);
}

// Every value that a sizing file stores, changed through its setter, marks the sizing modified.
TEST_F(SizingModified, EveryStoredValueRaisesTheFlag)
{
    // One setter call to test: what labels a failure, fluid_type names a fluid to manufacture
    // first for setters that need one, and change makes the call on the shared application or on a
    // captured record.
    struct Case {
        const char* what;
        int fluid_type;  // the fluid in place before the change; 0 for none
        std::function<void(CustomerApplication&)> change;
    };
    Customer& customer = SizingSpecification::customer();
    SalesRep& rep = SizingSpecification::sales_rep();
    ZavoOrder& order = sizing.order();
    // The cases run in order on the same shared records, so each change lands on values left by
    // the cases before it and must still raise the flag.
    const Case cases[] = {
        {"customer name", 0, [&](auto&) { customer.customer_name().set_text("Acme"); }},
        {"contact", 0, [&](auto&) { customer.contact_name().set_text("J. Doe"); }},
        {"customer phone", 0, [&](auto&) { customer.phone_number().set_from_text("555-123-4567"); }},
        {"customer fax", 0, [&](auto&) { customer.fax_number().set_from_text("555-123-4568"); }},
        {"customer e-mail", 0, [&](auto&) { customer.email_address().set_text("a@b.c"); }},
        {"customer comment", 0, [&](auto&) { customer.comment().set_text("urgent"); }},
        {"address line one", 0, [&](auto&) { customer.address().set_line_one("1 Main St"); }},
        {"address line two", 0, [&](auto&) { customer.address().set_line_two("Suite 2"); }},
        {"city", 0, [&](auto&) { customer.address().set_city("Boston"); }},
        {"state", 0, [&](auto&) { customer.address().set_state_code("ma"); }},
        {"postal code", 0, [&](auto&) { customer.address().set_postal_code("02101"); }},
        {"country", 0, [&](auto&) { customer.address().set_country("USA"); }},
        {"representative", 0, [&](auto&) { rep.name().set_text("R. Smith"); }},
        {"representative phone", 0, [&](auto&) { rep.phone_number().set_from_text("555-000-1111"); }},
        {"representative e-mail", 0, [&](auto&) { rep.email_address().set_text("r@s.t"); }},
        {"representative city", 0, [&](auto&) { rep.address().set_city("Denver"); }},
        {"representative fax", 0, [&](auto&) { rep.fax_number().set_from_text("555-000-2222"); }},
        {"representative address", 0, [&](auto&) { rep.address().set_line_one("9 Oak Ave"); }},
        {"representative state", 0, [&](auto&) { rep.address().set_state_code("CO"); }},
        {"representative postal code", 0, [&](auto&) { rep.address().set_postal_code("80202"); }},
        {"representative country", 0, [&](auto&) { rep.address().set_country("USA"); }},
        {"fluid type", 0, [](auto& a) { a.fluid_factory().fluid_type().select_by_text_and_notify("Water"); }},
        {"specific gravity", 3, [](auto& a) { a.fluid()->set_specific_gravity_from_text("0.8"); }},
        {"other liquid name", 7, [](auto& a) { a.fluid()->set_fluid_name("Glycol"); }},
        {"real gas", 5, [](auto& a) { a.fluid()->set_fluid_name("Methane"); }},
        {"ideal gas name", 5,
            [](auto& a) {
                // Setting this name raises the flag by itself, so the flag is cleared here and the
                // check that follows rests on set_ideal_gas_name alone; the dynamic_cast throws
                // std::bad_cast and fails the case unless the fluid made for type 5 is an
                // OtherGasFluid.
                a.fluid()->set_fluid_name("Ideal Gas");
                SizingModifiedFlag::clear();
                dynamic_cast<OtherGasFluid&>(*a.fluid()).set_ideal_gas_name("Flue gas");
            }},
        {"viscosity", 7, [](auto& a) { a.fluid()->viscosity().set_minimum(2.0); }},
        {"pipe size", 0, [](auto& a) { a.pipe().set_nominal_size_by_text("4 in. Sched 40"); }},
        {"pipe diameter", 0, [](auto& a) { a.pipe().set_inside_diameter_value(2.067); }},
        {"pipe unit", 0, [](auto& a) { a.pipe().set_inside_diameter_unit("mm"); }},
        {"pressure", 0, [](auto& a) { a.pressure().set_value(100.0); }},
        {"pressure unit", 0, [](auto& a) { a.pressure().set_unit_from_abbreviation("bar"); }},
        {"gage reference", 0, [](auto& a) { a.pressure().set_gage_reference("abs"); }},
        {"temperature", 0, [](auto& a) { a.temperature().set_maximum(200.0); }},
        {"temperature unit", 0, [](auto& a) { a.temperature().set_unit_from_abbreviation("C"); }},
        {"flow", 0, [](auto& a) { a.flow_rate().set_minimum(10.0); }},
        {"flow unit", 0, [](auto& a) { a.flow_rate().set_unit_from_abbreviation("kg"); }},
        {"order number", 0, [&](auto&) { order.zavo_order_number().set_text("12345"); }},
        {"purchase order", 0, [&](auto&) { order.purchase_order_number().set_text("PO-1"); }},
        {"initials", 0, [&](auto&) { order.entry_by_initials().set_text("JD"); }},
        {"tag", 0, [&](auto&) { order.tag().set_text("FT-101"); }},
        {"meter comment", 0, [&](auto&) { order.meter_comment().set_text("spare"); }},
        {"entry date", 0, [&](auto&) { order.set_entry_date_from_text("01/02/2003"); }},
        {"meter type", 0, [&](auto&) { order.select_meter_type("In-Line Vortex"); }},
        {"time unit", 0, [](auto& a) { a.flow_rate().set_denominator_from_abbreviation("hr"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Manufacturing a fluid can raise the flag, which is why it comes before the clear and not
        // after it.
        if (c.fluid_type != 0)
            choose_fluid(c.fluid_type);
        // Clearing right before the change makes the change the only thing that can raise the
        // flag, whatever the earlier cases or the fluid set-up did.
        SizingModifiedFlag::clear();
        c.change(user);
        EXPECT_TRUE(SizingModifiedFlag::is_raised());
    }
}

// Two points are enough for the two-number texts, and they are made before the clear so that
// building them does not count.
TEST_F(SizingModified, CalibrationDataRaiseTheFlag)
{
    CalibrationPointList points;
    points.extend(std::make_unique<CalibrationPoint>());
    points.extend(std::make_unique<CalibrationPoint>());
    SizingModifiedFlag::clear();
    points.set_frequencies_from_text("{10.0 20.0}");
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
    SizingModifiedFlag::clear();
    points.set_velocities_from_text("{1.00 2.00}");
    EXPECT_TRUE(SizingModifiedFlag::is_raised());

    RotorPositionOption position;
    SizingModifiedFlag::clear();
    position.select_by_text_and_notify("1/4 ID");
    EXPECT_TRUE(SizingModifiedFlag::is_raised());

    // The calibration constant and the profile-factor switch, as typed and as read from a file.
    BusinessDouble constant;
    // A standalone BusinessDouble and BusinessBoolean are enough to show that their own setters
    // raise the flag, by value and from text alike.
    BusinessBoolean flag;
    const std::function<void()> changes[] = {[&] { constant.set_value(15.5); },
        [&] { constant.set_from_text("16.25"); }, [&] { flag.set_value(true); }, [&] { flag.set_from_text("False"); }};
    // Clearing before each setter keeps one setter's raise from hiding a later setter that does
    // not raise.
    for (const auto& change : changes) {
        SizingModifiedFlag::clear();
        change();
        EXPECT_TRUE(SizingModifiedFlag::is_raised());
    }
}

// The calculation fills in flows and copies its results back; none of that is the user's change.
TEST_F(SizingModified, CalculationLeavesTheFlagAsItWas)
{
    // Fluid 3 with a pipe diameter, pressure, temperature and minimum flow gives the calculation
    // inputs to work on before the flag is cleared.
    choose_fluid(3);
    user.pipe().set_inside_diameter(2.0, "inches");
    user.pressure().set_minimum(14.696);
    user.temperature().set_minimum(60.0);
    user.flow_rate().set_minimum(100.0);

    // The clear comes only after all inputs are set, since each of those setters raises the flag.
    SizingModifiedFlag::clear();
    sizing.calculate();
    EXPECT_FALSE(SizingModifiedFlag::is_raised());
    // Copies that readers make (the report, the sizing file) are no change either.
    (void)user.pipe().inside_diameter();
    (void)user.fluid()->density();
    (void)user.fluid()->standard_density();
    (void)user.pressure().duplicate();
    EXPECT_FALSE(SizingModifiedFlag::is_raised());
    // Rebuilding the meter type from the order is a derived step, so it too must leave the flag
    // lowered.
    sizing.order().manufacture_meter_type();
    EXPECT_FALSE(SizingModifiedFlag::is_raised());

    // This setter raises the flag itself; the check after calculate_if_changed shows that the
    // recalculation does not lower it again.
    user.flow_rate().set_maximum(150.0);
    sizing.calculate_if_changed();
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
}

// What the "Meter Type" screen and the calibration's "Calculate" fill in is no change of the
// user's either: the meter type's grid, its service check, its categories and a calibration run,
// which sorts the points in place.
TEST_F(SizingModified, MeterTypeAndCalibrationRunsLeaveTheFlagAsItWas)
{
    // Fluid 3 and complete service conditions come first, then the meter type that supplies a
    // rotor calibration; the frequencies are given out of order so that the calibration run has
    // points to sort.
    choose_fluid(3);
    user.pipe().set_inside_diameter(4.026, "inches");
    user.pressure().set_minimum(100.0);
    user.temperature().set_minimum(70.0);
    user.flow_rate().set_minimum(200.0);
    user.flow_rate().set_maximum(800.0);
    sizing.order().select_meter_type("Insertion Turbine");
    // The test relies on the meter type chosen above supplying a rotor calibration.
    RotorCalibration& calibration = *sizing.order().rotor_calibration();
    calibration.calculate_profile_factor_flag().set_value(true);
    calibration.calibration_point_array().set_frequencies_from_text("{300.0 75.0 150.0}");
    calibration.calibration_point_array().set_velocities_from_text("{20.00 5.00 10.00}");

    // The runs are made once with the flag lowered and once raised, so they must neither raise a
    // lowered flag nor lower a raised one.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        raised ? SizingModifiedFlag::raise() : SizingModifiedFlag::clear();
        sizing.calculate();
        MeterType& meter_type = *sizing.order().meter_type();
        meter_type.calculate();
        meter_type.check_service_conditions();
        calibration.calculate();
        EXPECT_EQ(SizingModifiedFlag::is_raised(), raised);
    }
    // The calibration holds eight points, three set above and five left at zero; the run sorted
    // them in place by frequency, zeros first, while the flag kept its value.
    EXPECT_EQ(calibration.calibration_frequencies_text(), "{0.0 0.0 0.0 0.0 0.0 75.0 150.0 300.0}");

    // Opening the order-code screen builds the categories and applies a list read from a file:
    // no change, unless the record comes out other than the list (a number no entry has).
    MeterType& meter_type = *sizing.order().meter_type();
    // Reading this list and building the categories from it reproduces the same list, so nothing
    // counts as changed.
    meter_type.set_order_code("{3 3 3 0 5 1 1 6 2 2 1}");
    SizingModifiedFlag::clear();
    meter_type.build_categories();
    EXPECT_EQ(meter_type.order_list_text(), "{3 3 3 0 5 1 1 6 2 2 1}");
    EXPECT_FALSE(SizingModifiedFlag::is_raised());
    // A first entry of 99 comes back as 0 once the categories are built, so the record now differs
    // from what was read and the flag rises.
    meter_type.set_order_code("{99 3 3 0 5 1 1 6 2 2 1}");
    meter_type.build_categories();
    EXPECT_EQ(meter_type.order_list_text(), "{0 3 3 0 5 1 1 6 2 2 1}");
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
    // A choice on the screen is the user's.
    SizingModifiedFlag::clear();
    // Selecting an entry on the first category with notification is the user's choice and must
    // raise the flag.
    meter_type.category_array().front()->select_and_notify(1);
    EXPECT_TRUE(SizingModifiedFlag::is_raised());
}

}  // namespace
}  // namespace korvande
