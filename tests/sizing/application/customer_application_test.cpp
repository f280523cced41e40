/*
 * Checks how a CustomerApplication owns its fluid and its measured inputs. The fluid factory
 * reacts to selections made on its FluidType and replaces the application's fluid. The tests
 * detect a replacement by marking the current fluid calculated and then checking whether that flag
 * survives. Other tests fill an application through enter_conditions, copy it with copy_from,
 * compare the two with same_application, and finally check what reset restores. Every test builds
 * its own applications, so no state carries over between cases.
 */
#include "sizing/application/customer_application.h"

#include "foundation/data/gage_option.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/pipe.h"
#include "sizing/application/triple_flow_rate.h"

#include <gtest/gtest.h>

#include <string>

namespace korvande {
namespace {

// A new fluid object is never calculated, so marking the current one calculated shows afterwards
// whether the factory replaced it: the address alone could be reused by the allocator.
bool made_a_new_fluid_after(CustomerApplication& application, void (*change)(FluidType&))
{
    // The application must already hold a fluid, because fluid() is dereferenced directly.
    application.fluid()->mark_calculated();
    // The change goes through the factory's FluidType, so the factory receives the notification
    // and decides whether to manufacture.
    change(application.fluid_factory().fluid_type());
    // A fluid made by the change starts uncalculated and reads false; the old fluid would still
    // read true.
    return !application.fluid()->no_change_since_calculation();
}

TEST(FluidFactory, ANewFluidOnlyWhenTheSelectionChangesExceptForSelect)
{
    CustomerApplication application;
    // A new application has no fluid until manufacture is called, even though Air is already
    // selected.
    EXPECT_EQ(application.fluid(), nullptr);
    EXPECT_TRUE(application.fluid_factory().is_air_selected());

    // manufacture builds a fluid of the current selection, here Air.
    application.fluid_factory().manufacture();
    ASSERT_NE(application.fluid(), nullptr);
    EXPECT_EQ(application.fluid()->fluid_type_name(), "Air");

    // Air, Water, Air by text: three fluids in all.
    EXPECT_TRUE(made_a_new_fluid_after(application, [](FluidType& t) { t.select_by_text_and_notify("Water"); }));
    EXPECT_EQ(application.fluid()->fluid_type_name(), "Water");
    EXPECT_TRUE(application.fluid()->is_liquid());
    EXPECT_TRUE(made_a_new_fluid_after(application, [](FluidType& t) { t.select_by_text_and_notify("Air"); }));
    EXPECT_EQ(application.fluid()->fluid_type_name(), "Air");

    // The same text again makes none; select with the current number always makes one.
    EXPECT_FALSE(made_a_new_fluid_after(application, [](FluidType& t) { t.select_by_text_and_notify("Air"); }));
    // In the option table of the next test, option 3 is Air. This call therefore reselects the
    // current fluid by number, and it still makes a new one.
    EXPECT_TRUE(made_a_new_fluid_after(application, [](FluidType& t) { t.select_and_notify(3); }));

    // Back to the default: nothing new while at "Air", a new air fluid from "Water".
    application.fluid()->mark_calculated();
    // reset with Air already selected keeps the fluid, as the calculated flag that stays set
    // shows.
    application.fluid_factory().reset();
    EXPECT_TRUE(application.fluid()->no_change_since_calculation());
    // Option 6 is Water; a reset from there replaces it with a new Air fluid.
    application.fluid_factory().fluid_type().select_and_notify(6);
    application.fluid_factory().reset();
    EXPECT_EQ(application.fluid()->fluid_type_name(), "Air");
}

TEST(FluidFactory, EveryOptionMakesAFluidOfItsKindNamedAfterIt)
{
    struct Case {
        int option;
        const char* name;
        int type_code;
        bool steam;
        bool temperature_entered;
        bool specific_gravity_entered;
        bool viscosity_entered;
    };
    // Options 0 to 7 in order. Type code 2 goes with every gas and steam row and 3 with the two
    // liquids. The last three flags are what the application reports for temperature, specific
    // gravity and viscosity being entered.
    const Case cases[] = {
        {0, "", 2, false, true, false, false},
        {1, "Saturated Steam", 2, true, false, false, false},
        {2, "Superheated Steam", 2, true, true, false, false},
        {3, "Air", 2, false, true, false, false},
        {4, "Natural Gas", 2, false, true, true, false},
        {5, "Gas", 2, false, true, false, false},  // nothing chosen in the gas table yet
        {6, "Water", 3, false, true, false, false},
        {7, "Other Liquid (not water)", 3, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case starts from a fresh application, so its selection manufactures a fluid from
        // the default state with nothing left over from earlier cases.
        CustomerApplication application;
        application.fluid_factory().fluid_type().select_and_notify(c.option);
        const Fluid* fluid = application.fluid();
        ASSERT_NE(fluid, nullptr);
        EXPECT_EQ(fluid->fluid_type_name(), c.name);
        EXPECT_EQ(application.fluid_factory().selected_fluid_name(), c.name);
        EXPECT_EQ(fluid->fluid_type_code(), c.type_code);
        EXPECT_EQ(fluid->is_steam(), c.steam);
        // Each manufactured fluid points back to the application that owns it.
        EXPECT_EQ(fluid->customer_application(), &application);
        EXPECT_EQ(application.temperature_is_entered(), c.temperature_entered);
        EXPECT_EQ(application.specific_gravity_is_entered(), c.specific_gravity_entered);
        EXPECT_EQ(application.viscosity_is_entered(), c.viscosity_entered);
        // Only option 5 counts as other gas, and only option 7 as other liquid.
        EXPECT_EQ(application.fluid_is_other_gas(), c.option == 5);
        EXPECT_EQ(application.fluid_is_other_liquid(), c.option == 7);
        EXPECT_EQ(application.fluid_factory().is_other_gas_selected(), c.option == 5);
        EXPECT_EQ(application.fluid_factory().is_natural_gas_selected(), c.option == 4);
    }
}

TEST(CustomerApplication, WithoutAFluidEveryQueryOnItsKindIsFalse)
{
    CustomerApplication application;
    // With no fluid installed, each query answers false instead of reaching a fluid.
    EXPECT_FALSE(application.fluid_is_other_gas());
    EXPECT_FALSE(application.fluid_is_other_liquid());
    EXPECT_FALSE(application.is_ideal_other_gas());
    EXPECT_FALSE(application.viscosity_is_entered());
    EXPECT_FALSE(application.temperature_is_entered());
}

// A user's application with a value in every input.
void enter_conditions(CustomerApplication& application)
{
    // Natural Gas is selected first because the selection makes the fluid whose specific gravity
    // is set next; selecting afterwards would replace that fluid.
    application.fluid_factory().fluid_type().select_by_text_and_notify("Natural Gas");
    application.fluid()->set_specific_gravity(0.65);
    application.pipe().set_inside_diameter(3.068, "inches");
    application.pressure().set_minimum(50.0);
    application.pressure().set_value(75.0);
    application.pressure().set_maximum(100.0);
    application.temperature().set_minimum(40.0);
    application.temperature().set_value(60.0);
    application.temperature().set_maximum(80.0);
    application.flow_rate().set_minimum(10.0);
    application.flow_rate().set_value(20.0);
    application.flow_rate().set_maximum(30.0);
}

TEST(CustomerApplication, ACopyIsTheSameApplicationWithItsOwnFluid)
{
    CustomerApplication user;
    enter_conditions(user);
    CustomerApplication copy;
    // The copy starts with an Air fluid, so it differs from the natural-gas application.
    copy.fluid_factory().manufacture();
    EXPECT_FALSE(copy.same_application(user));

    // copy_from gives the copy a duplicate of the fluid instead of sharing it, and binds the
    // fluid, flow rate and velocity to the copy.
    copy.copy_from(user);
    ASSERT_NE(copy.fluid(), nullptr);
    EXPECT_NE(copy.fluid(), user.fluid());
    EXPECT_EQ(copy.fluid()->customer_application(), &copy);
    EXPECT_EQ(copy.flow_rate().customer_application(), &copy);
    EXPECT_EQ(copy.velocity().customer_application(), &copy);
    // The value is compared with the float 0.65f, not the double 0.65.
    EXPECT_EQ(copy.fluid()->specific_gravity(), 0.65f);
    EXPECT_TRUE(copy.same_application(user));

    // A second copy with the same fluid type still replaces the fluid by a new duplicate.
    copy.fluid()->mark_calculated();
    copy.copy_from(user);
    EXPECT_FALSE(copy.fluid()->no_change_since_calculation());
    // Replacing the fluid with a new duplicate leaves the two applications equal.
    EXPECT_TRUE(copy.same_application(user));

    // The copy is independent of the original.
    copy.pressure().set_value(76.0);
    // Only the copy changed; the original keeps its nominal 75.
    EXPECT_EQ(user.pressure().nominal_value(), 75.0);
    EXPECT_FALSE(copy.same_application(user));
}

TEST(CustomerApplication, SameApplicationIgnoresOnlyThePressureReference)
{
    struct Case {
        const char* what;
        void (*change)(CustomerApplication&);
        bool still_same;
    };
    // Each case changes one input of a fresh copy that starts equal to the user application. Only
    // the gage-reference change leaves the two equal.
    const Case cases[] = {
        {"gage reference", [](CustomerApplication& a) { a.pressure().set_gage_reference(absolute_reference_text); },
            true},
        {"pressure", [](CustomerApplication& a) { a.pressure().set_maximum(101.0); }, false},
        {"temperature", [](CustomerApplication& a) { a.temperature().set_minimum(39.0); }, false},
        {"flow rate", [](CustomerApplication& a) { a.flow_rate().set_value(21.0); }, false},
        {"diameter", [](CustomerApplication& a) { a.pipe().set_inside_diameter_value(4.0); }, false},
        {"specific gravity", [](CustomerApplication& a) { a.fluid()->set_specific_gravity(0.7); }, false},
        {"reynolds number", [](CustomerApplication& a) { a.reynolds_number().set_value(5.0); }, false},
        {"fluid type", [](CustomerApplication& a) { a.fluid_factory().fluid_type().select_and_notify(3); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomerApplication user;
        enter_conditions(user);
        CustomerApplication copy;
        // The copy has its own fluid, so the fluid changes in the cases touch only the copy.
        copy.copy_from(user);
        c.change(copy);
        EXPECT_EQ(copy.same_application(user), c.still_same);
    }
}

TEST(CustomerApplication, ResetKeepsAnAirFluidAndReadsPressuresAgainstTheAtmosphere)
{
    CustomerApplication application;
    enter_conditions(application);
    application.pressure().set_gage_reference(absolute_reference_text);
    application.flow_rate().set_denominator_from_abbreviation("hr");
    // An absolute reference and a per-hour flow rate are set before reset, so reset must undo
    // both.
    application.reset();

    ASSERT_NE(application.fluid(), nullptr);
    EXPECT_EQ(application.fluid()->fluid_type_name(), "Air");
    // The gage reference returns to relative pressure.
    EXPECT_FALSE(application.pressure().is_absolute());
    // Values are cleared to null, not to zero.
    EXPECT_TRUE(application.pressure().nominal_is_null());
    EXPECT_TRUE(application.temperature().minimum_is_null());
    EXPECT_TRUE(application.flow_rate().maximum_is_null());
    // Per minute again: a template or file without a time unit must not read its flows per hour.
    EXPECT_EQ(application.flow_rate().denominator_abbreviation_text(), "min");
    // The pipe is back to actual size.
    EXPECT_TRUE(application.pipe().is_actual_size());

    // Already "Air" but no fluid made yet, as in a run that started without a template: the new
    // sizing gets its air fluid all the same.
    {
        CustomerApplication fresh;
        ASSERT_EQ(fresh.fluid(), nullptr);
        // reset must make a fluid even though the selection does not change.
        fresh.reset();
        ASSERT_NE(fresh.fluid(), nullptr);
        EXPECT_EQ(fresh.fluid()->fluid_type_name(), "Air");
        EXPECT_TRUE(fresh.fluid()->is_gas());
    }

    // Already "Air": the fluid object stays.
    const Fluid* air = application.fluid();
    application.fluid()->mark_calculated();
    application.reset();
    // The same object and its surviving calculated flag show that it was not replaced.
    EXPECT_EQ(application.fluid(), air);
    EXPECT_TRUE(application.fluid()->no_change_since_calculation());
}

}  // namespace
}  // namespace korvande
