/*
 * Tests the KorvandeResults facade, which every result user reaches through ResultUser::results().
 * The tests check that users share one facade and that it hands out the objects a
 * SizingSpecification holds. References taken from it survive a reset, the fluid-dependent queries
 * follow the fluid the factory manufactured, and density comes back as a new copy on each call.
 * The fixture binds the shared facade to its own specification before each test and resets the
 * shared parts after it, and the binding tests make and destroy specifications themselves.
 */
#include "documents/korvande_results.h"

#include "foundation/records/customer.h"
#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/application/sizing.h"
#include "sizing/order_code/zavo_order.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvande {
namespace {

// results is a reference to the one shared facade, so SetUp rebinds that same object to this
// test's sizing.
class ResultsFacade : public ::testing::Test {
protected:
    void SetUp() override { results.set_sizing_specification(sizing); }
    // Each test resets the specification's parts on the way out, because the facade and the parts
    // reached through static accessors outlive the test.
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    SizingSpecification sizing;
    KorvandeResults& results = ResultUser::results();
};

// Two result users (the sizing file and the report) share one facade and its objects.
TEST_F(ResultsFacade, EveryUserGetsTheSameFacadeAndObjects)
{
    // The two users have different base classes; equal addresses show results() returns one shared
    // facade, not one per user.
    struct SizingFileUser : ResultUser { };
    struct ReportUser : ResultsCoordinator { };
    SizingFileUser file;
    ReportUser report;
    EXPECT_EQ(&file.results(), &report.results());
    EXPECT_EQ(&file.results().customer(), &report.results().customer());
    // Pressure is the customer application's and calculated_pressure the calculated application's:
    // two different objects.
    EXPECT_EQ(&file.results().pressure(), &SizingSpecification::customer_application().pressure());
    EXPECT_EQ(&file.results().calculated_pressure(), &SizingSpecification::calculated_application().pressure());
    EXPECT_EQ(&results.order(), &sizing.order());
    // No insertion turbine: no rotor calibration.
    EXPECT_EQ(results.rotor_calibration(), nullptr);
    EXPECT_EQ(&results.error_log(), &ErrorLogEntry::shared_error_log());
}

// File New resets the sizing in place: what a caller kept still is the sizing.
TEST_F(ResultsFacade, ObjectsSurviveAResetWithTheResetValues)
{
    Customer& customer = results.customer();
    TriplePressure& pressure = results.pressure();
    FluidFactory& factory = results.fluid_factory();
    customer.customer_name().set_text("Acme");
    pressure.set_value(150.0);

    // The reset works in place, so references taken before it stay valid and read the reset
    // values: an empty name and a null pressure.
    sizing.reset();

    EXPECT_EQ(&results.customer(), &customer);
    EXPECT_EQ(&results.pressure(), &pressure);
    EXPECT_EQ(&results.fluid_factory(), &factory);
    EXPECT_EQ(customer.customer_name().text(), "");
    EXPECT_TRUE(pressure.is_null());
}

TEST_F(ResultsFacade, FluidFollowsTheFluidType)
{
    FluidFactory& factory = results.fluid_factory();
    factory.fluid_type().select_by_text_and_notify("Air");
    factory.manufacture();
    Fluid* air = results.fluid();
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->fluid_type_name(), "Air");

    // Water is selected and manufactured after air; the facade then reports water through the same
    // factory.
    factory.fluid_type().select_by_text_and_notify("Water");
    factory.manufacture();
    ASSERT_NE(results.fluid(), nullptr);
    EXPECT_EQ(results.fluid()->fluid_type_name(), "Water");
    EXPECT_EQ(&results.fluid_factory(), &factory);
    EXPECT_EQ(&results.viscosity(), &results.fluid()->viscosity());
    EXPECT_EQ(&results.fluid_viscosity(), &results.viscosity());
}

TEST_F(ResultsFacade, DensityIsAFreshCopyAtEveryCall)
{
    results.fluid_factory().manufacture();
    // Two calls give two owned copies at different addresses with the same measure; setting one
    // copy to 99.0 leaves the next copy unchanged.
    auto first = results.density();
    auto second = results.fluid_density();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->same_measure(*second));

    first->set_value(99.0);
    EXPECT_FALSE(results.density()->same_measure(*first));
}

// The fluid's own queries need a fluid: asked without one they fail as a program error.
TEST_F(ResultsFacade, FluidQueriesWithoutAFluidAreProgramErrors)
{
    // Selecting index 0 and clearing the fluid leaves no fluid, and viscosity and density then
    // throw instead of returning null.
    results.fluid_factory().fluid_type().select_and_notify(0);
    results.customer_application().set_fluid(nullptr);
    EXPECT_EQ(results.fluid(), nullptr);
    EXPECT_THROW(results.viscosity(), KorvandeError);
    EXPECT_THROW(results.density(), KorvandeError);
}

TEST(ResultsFacadeBinding, OrderAndSizingFileNeedTheirBinding)
{
    KorvandeResults unbound;
    EXPECT_EQ(unbound.sizing_specification(), nullptr);
    EXPECT_THROW(unbound.order(), KorvandeError);
    EXPECT_THROW(unbound.sizing_file(), KorvandeError);
}

// A restart binds the SizingSpecification it makes; one destroyed before leaves the facade unbound,
// never pointing at it.
TEST(ResultsFacadeBinding, ADestroyedSpecificationLeavesTheFacadeUnbound)
{
    KorvandeResults facade;
    auto first = std::make_unique<SizingSpecification>();
    facade.set_sizing_specification(*first);
    ZavoOrder& order = facade.order();
    // Destroying the bound specification unbinds the facade, so order() throws.
    first.reset();
    EXPECT_EQ(facade.sizing_specification(), nullptr);
    EXPECT_THROW(facade.order(), KorvandeError);

    SizingSpecification second;
    facade.set_sizing_specification(second);
    // After rebinding, the same ZavoOrder object comes back, now pointing at the second
    // specification.
    EXPECT_EQ(&facade.order(), &order);
    EXPECT_EQ(order.sizing_specification(), &second);
    // This test has no fixture, so it resets the shared parts itself.
    SizingSpecification::reset_parts_for_testing();
}

}  // namespace
}  // namespace korvande
