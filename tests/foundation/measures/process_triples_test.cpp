/*
 * Checks the pressure, temperature, density and viscosity triples, each holding a minimum, a
 * nominal and a maximum value with a unit of measure. TripleListeners puts a logging listener on
 * each data item of a triple. Each notice records whether the triple was still marked calculated,
 * then marks it calculated again, so a "(stale)" entry shows that something cleared the flag after
 * the previous notice. The tests set values, turn conversion on, change the unit or gage
 * reference, and then compare values, texts, the notice log and the flag. Copies made by set_from
 * and duplicate are checked with same_measure.
 */
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"

#include "foundation/listener_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvande {
namespace {

using testing::LoggingListener;

// Listens to the data items of a public triple. Each notice writes the item's name and whether
// the calculation was still marked current when the item spoke, then marks it current again, so
// that the log shows which steps cleared the flag.
template <class Triple>
class TripleListeners {
public:
    // The triple is held by reference, so it must outlive the fixture. The four items are
    // registered in the order minimum, nominal, maximum, unit. Notices still arrive in whatever
    // order the triple sends them.
    explicit TripleListeners(Triple& triple)
        : triple_(triple)
    {
        add("minimum", triple.minimum_value_dispatcher());
        add("nominal", triple.nominal_value_dispatcher());
        add("maximum", triple.maximum_value_dispatcher());
        add("unit", triple.unit_of_measure_dispatcher());
        // A new triple starts out not calculated (see NewTripleIsNullPsiGageAndNotCalculated).
        // Without this mark, the first notice of every change would read stale.
        triple.mark_calculated();
    }

    // Extra items, such as the gage dispatcher, can be added after construction. They write into
    // the same log.
    void add(const std::string& name, DataDispatcher& item)
    {
        auto listener = std::make_unique<LoggingListener>(name, log);
        // The reaction overwrites log.back(), so it relies on the listener having appended an
        // entry for this notice before it runs. It captures this, so the fixture must not move
        // while the items can still notify.
        listener->react_with([this, name] {
            log.back() = name + (triple_.no_change_since_calculation() ? " (current)" : " (stale)");
            triple_.mark_calculated();
        });
        listener->register_with(item);
        // The fixture owns its listeners, so they stay registered for as long as it lives.
        listeners_.push_back(std::move(listener));
    }

    // The log since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        // Swapping leaves log empty, so the next take returns only newer notices.
        taken.swap(log);
        return taken;
    }

    // The log is public so that a test can register another LoggingListener on it, as the "source
    // gage" listener does below.
    std::vector<std::string> log;

private:
    Triple& triple_;
    std::vector<std::unique_ptr<LoggingListener>> listeners_;
};

// The maximum is set first and the minimum last. The nominal and minimum are then set explicitly,
// so the result holds the three given values whatever the first call filled in.
std::unique_ptr<TriplePressure> pressure_triple(double minimum, double nominal, double maximum)
{
    auto triple = new_triple<TriplePressure>();
    triple->set_maximum(maximum);
    triple->set_value(nominal);
    triple->set_minimum(minimum);
    return triple;
}

// A new pressure triple has null values, a "psi gage" unit, conversion off, the flag cleared and
// an empty displayed value.
TEST(TriplePressure, NewTripleIsNullPsiGageAndNotCalculated)
{
    auto triple = new_triple<TriplePressure>();
    EXPECT_TRUE(triple->minimum_is_null());
    EXPECT_TRUE(triple->nominal_is_null());
    EXPECT_TRUE(triple->maximum_is_null());
    EXPECT_EQ(triple->unit_text(), "psi gage");
    EXPECT_FALSE(triple->conversion_enabled());
    EXPECT_FALSE(triple->no_change_since_calculation());
    EXPECT_EQ(triple->displayed_value_text(), "");
}

TEST(TriplePressure, FirstMinimumFillsTheOthers)
{
    auto triple = new_triple<TriplePressure>();
    TripleListeners listeners(*triple);
    triple->set_minimum(5.0);
    // Only the nominal reads current, so the setter clears the flag again after each notice. The
    // minimum, which was set, is told last.
    EXPECT_EQ(listeners.take(), (std::vector<std::string>{"nominal (current)", "maximum (stale)", "minimum (stale)"}));
    EXPECT_EQ(triple->nominal_value(), 5.0);
    EXPECT_EQ(triple->maximum_value(), 5.0);
    EXPECT_TRUE(triple->all_set_to_minimum());
    EXPECT_FALSE(triple->no_change_since_calculation());
}

TEST(TriplePressure, ReferenceWithConversionOffOnlyRelabels)
{
    auto triple = pressure_triple(0.0, 10.0, 20.0);
    TripleListeners listeners(*triple);
    listeners.add("gage", triple->gage_dispatcher());
    // With conversion off, only the gage item hears. The values stay 0, 10 and 20, while the unit
    // text changes from "psi gage" to "psi abs".
    triple->set_gage_reference("abs");
    EXPECT_EQ(listeners.take(), (std::vector<std::string>{"gage (stale)"}));
    EXPECT_EQ(triple->minimum_value(), 0.0);
    EXPECT_EQ(triple->nominal_value(), 10.0);
    EXPECT_EQ(triple->maximum_value(), 20.0);
    EXPECT_EQ(triple->unit_text(), "psi abs");
}

TEST(TriplePressure, ReferenceWithConversionOnMovesAllThreeValues)
{
    auto triple = pressure_triple(0.0, 10.0, 20.0);
    // Makes the minimum null, so the checks below show that a null value is still shifted.
    triple->clear_minimum();
    TripleListeners listeners(*triple);
    listeners.add("gage", triple->gage_dispatcher());
    triple->enable_conversion();
    triple->set_gage_reference("abs");
    // Going from gage to abs adds 14.696 to each value: 0 becomes 14.696, 10 becomes
    // 24.695999999999998 after double rounding, and 20 becomes 34.696. The three values are told
    // in the order nominal, minimum, maximum.
    EXPECT_EQ(listeners.take(),
        (std::vector<std::string>{"nominal (current)", "minimum (stale)", "maximum (stale)", "gage (stale)"}));
    // The sums in double precision; the null minimum moves too and stays null.
    EXPECT_EQ(triple->minimum_value(), 14.696);
    EXPECT_TRUE(triple->minimum_is_null());
    EXPECT_EQ(triple->nominal_value(), 24.695999999999998);
    EXPECT_EQ(triple->maximum_value(), 34.696);

    // The same reference again: nothing moves; the gage listeners still hear.
    triple->set_gage_reference("abs");
    EXPECT_EQ(listeners.take(), (std::vector<std::string>{"gage (stale)"}));
    EXPECT_EQ(triple->nominal_value(), 24.695999999999998);

    // A text that is no reference: nothing moves and nobody hears.
    triple->mark_calculated();
    triple->set_gage_reference("Abs");
    EXPECT_TRUE(listeners.take().empty());
    EXPECT_TRUE(triple->no_change_since_calculation());
    EXPECT_EQ(triple->unit_text(), "psi abs");
}

TEST(TriplePressure, ConversionOfAllThreeValues)
{
    // One psi, 14.6959 psi (one standard atmosphere) and 145.0377 psi (ten bar) in kilopascals.
    auto triple = pressure_triple(1.0, 14.6959488, 145.037738);
    TripleListeners listeners(*triple);
    triple->enable_conversion();
    triple->set_unit_of_measure(Pressure::kilopascals);
    // A unit change tells only the nominal and the unit items, unlike the reference change above,
    // which told all three values.
    EXPECT_EQ(listeners.take(), (std::vector<std::string>{"nominal (current)", "unit (stale)"}));
    // The tolerance is relative: 5e-6 of the expected value.
    EXPECT_NEAR(triple->minimum_value(), 6.89475729, 6.89475729 * 5e-6);
    EXPECT_NEAR(triple->nominal_value(), 101.325, 101.325 * 5e-6);
    EXPECT_NEAR(triple->maximum_value(), 1000.0, 1000.0 * 5e-6);
    EXPECT_EQ(triple->unit_text(), "kPa gage");

    // Converting back to psi restores the nominal to within 1e-12. The change clears the flag
    // again, since the last listener had marked it calculated.
    triple->set_unit_of_measure(Pressure::psi);
    EXPECT_NEAR(triple->nominal_value(), 14.6959488, 1e-12);
    EXPECT_FALSE(triple->no_change_since_calculation());
}

TEST(TriplePressure, CopyTakesValuesUnitAndReference)
{
    auto source = pressure_triple(1.0, 2.0, 3.0);
    source->set_unit_of_measure(Pressure::bars);
    source->set_gage_reference("abs");
    auto copy = new_triple<TriplePressure>();
    TripleListeners listeners(*copy);
    listeners.add("gage", copy->gage_dispatcher());
    // The copy takes the source's "abs" reference, as the unit text shows, yet its gage item is
    // not told.
    copy->set_from(*source);
    EXPECT_EQ(listeners.take(),
        (std::vector<std::string>{"nominal (current)", "unit (stale)", "minimum (stale)", "maximum (stale)"}));
    EXPECT_FALSE(copy->no_change_since_calculation());
    EXPECT_EQ(copy->unit_text(), "bar abs");
    EXPECT_EQ(copy->maximum_value(), 3.0);
    EXPECT_TRUE(copy->same_measure(*source));

    // The duplicate has its own reference and data items.
    auto duplicate = source->duplicate();
    // The reference form of dynamic_cast throws std::bad_cast if the duplicate is not a
    // TriplePressure, which fails the test.
    auto& duplicate_pressure = dynamic_cast<TriplePressure&>(*duplicate);
    EXPECT_TRUE(duplicate_pressure.is_absolute());
    LoggingListener source_gage("source gage", listeners.log);
    source_gage.register_with(source->gage_dispatcher());
    duplicate_pressure.set_gage_reference("gage");
    EXPECT_TRUE(source->is_absolute());
    // The log stays empty: changing the duplicate's reference told neither the source's gage item
    // nor the copy's listeners.
    EXPECT_TRUE(listeners.log.empty());

    // Equality leaves the reference out.
    EXPECT_TRUE(duplicate_pressure.same_measure(*source));
}

TEST(TripleTemperature, ConversionTellsEachValueThenTheUnit)
{
    auto triple = new_triple<TripleTemperature>();
    // The range (1, 2) is what largest_permitted_unit reports in CopyTellsTheNominalAndUnitTwice.
    triple->set_permitted_range(1, 2);
    triple->set_maximum(212.0);
    triple->set_value(32.0);
    triple->set_minimum(-40.0);
    TripleListeners listeners(*triple);
    triple->enable_conversion();
    triple->set_unit_of_measure(Temperature::celsius);
    // Here the minimum is told first and reads current, followed by nominal, maximum and unit.
    // This order differs from pressure's nominal-first order.
    EXPECT_EQ(listeners.take(),
        (std::vector<std::string>{"minimum (current)", "nominal (stale)", "maximum (stale)", "unit (stale)"}));
    // In Celsius, -40 stays -40, 32 becomes 0 and 212 becomes 100. The displayed maximum shows one
    // decimal.
    EXPECT_EQ(triple->minimum_value(), -40.0);
    EXPECT_EQ(triple->nominal_value(), 0.0);
    EXPECT_EQ(triple->maximum_value(), 100.0);
    EXPECT_EQ(triple->unit_text(), "degrees C");
    EXPECT_EQ(triple->displayed_maximum_text(), "100.0");

    triple->set_unit_of_measure(Temperature::fahrenheit);
    EXPECT_EQ(triple->minimum_value(), -40.0);
    EXPECT_EQ(triple->nominal_value(), 32.0);
    EXPECT_EQ(triple->maximum_value(), 212.0);
}

TEST(TripleTemperature, NullValuesKeepTheirFlagsThroughConversion)
{
    auto triple = new_triple<TripleTemperature>();
    // Unlike a first set_minimum, setting only the nominal leaves the minimum and maximum null.
    // The checks below show they stay null through conversion.
    triple->set_value(50.0);
    triple->enable_conversion();
    triple->set_unit_of_measure(Temperature::celsius);
    EXPECT_TRUE(triple->minimum_is_null());
    EXPECT_TRUE(triple->maximum_is_null());
    // 50 degrees F converts to 10 degrees C. A null value gives empty text.
    EXPECT_EQ(triple->nominal_value(), 10.0);
    EXPECT_EQ(triple->minimum_text(), "");
}

TEST(TripleTemperature, CopyTellsTheNominalAndUnitTwice)
{
    auto source = new_triple<TripleTemperature>();
    source->set_permitted_range(1, 2);
    source->set_minimum(60.0);
    source->set_unit_of_measure(Temperature::celsius);
    auto copy = new_triple<TripleTemperature>();
    TripleListeners listeners(*copy);
    copy->set_from(*source);
    // set_from tells the nominal and unit twice before the minimum and maximum.
    EXPECT_EQ(listeners.take(),
        (std::vector<std::string>{"nominal (current)", "unit (stale)", "nominal (stale)", "unit (stale)",
            "minimum (stale)", "maximum (stale)"}));
    EXPECT_TRUE(copy->same_measure(*source));
    EXPECT_EQ(copy->largest_permitted_unit(), 2);

    // Equality takes in the permitted range.
    auto unranged = new_triple<TripleTemperature>();
    unranged->set_from(*source);
    unranged->set_permitted_range(0, 0);
    EXPECT_FALSE(unranged->same_measure(*source));

    auto duplicate = source->duplicate();
    EXPECT_TRUE(duplicate->same_measure(*source));
    // The duplicate keeps its dynamic type; a failed pointer cast would give nullptr.
    EXPECT_NE(dynamic_cast<TripleTemperature*>(duplicate.get()), nullptr);
}

TEST(TripleDensity, ConvertsAllThreeAndFillsTheNominal)
{
    auto triple = new_triple<TripleDensity>();
    // Unit 0 is the default for a new density triple.
    EXPECT_EQ(triple->unit_of_measure(), 0);
    // Conversion is still off, so this only sets the unit, and the values below are entered in
    // kilograms per cubic meter.
    triple->set_unit_of_measure(Density::kilograms_per_cubic_meter);
    triple->set_minimum(999.972);
    triple->clear_nominal();
    triple->set_maximum(16.018463374);
    triple->enable_conversion();
    // With conversion on, 999.972 kg/m3 becomes about 62.4262 lb/ft3 and 16.018463374 becomes
    // about 1.0. The null nominal converts as 0.
    triple->set_unit_of_measure(Density::pounds_per_cubic_foot);
    EXPECT_NEAR(triple->minimum_value(), 62.4262126, 62.4262126 * 2e-6);
    EXPECT_NEAR(triple->maximum_value(), 1.0, 2e-6);
    // The nominal is stored through set_value: it is no longer null.
    EXPECT_FALSE(triple->nominal_is_null());
    EXPECT_EQ(triple->nominal_value(), 0.0);
    EXPECT_EQ(triple->quantity().units_text(), "pound / cubic foot");

    auto duplicate = triple->duplicate();
    EXPECT_TRUE(duplicate->same_measure(*triple));
    EXPECT_NE(dynamic_cast<TripleDensity*>(duplicate.get()), nullptr);
}

TEST(Viscosity, CentipoiseWithFourDecimalsAndNoConversion)
{
    auto viscosity = new_triple<Viscosity>();
    // A viscosity also defaults to unit 0, which reads "centipoise".
    EXPECT_EQ(viscosity->unit_of_measure(), 0);
    EXPECT_EQ(viscosity->unit_text(), "centipoise");
    EXPECT_EQ(viscosity->quantity().units_text(), "centipoise");
    EXPECT_FALSE(viscosity->no_change_since_calculation());

    TripleListeners listeners(*viscosity);
    viscosity->set_minimum(1.5);
    // Values show four decimals. A first minimum of 1.5 also fills the nominal and the maximum.
    EXPECT_EQ(viscosity->displayed_value_text(), "1.5000");
    EXPECT_EQ(viscosity->maximum_text(), "1.5000");
    viscosity->set_value(0.018);
    EXPECT_EQ(viscosity->value_text(), "0.0180");
    // Discards the notices from the setup and marks the triple calculated, so the log and flag
    // below reflect only the unit change.
    listeners.take();
    viscosity->mark_calculated();

    viscosity->enable_conversion();
    // Even with conversion on, unit 1 leaves the value and unit text unchanged. The single unit
    // notice reads current, and the flag is false afterwards, so the flag is cleared after that
    // notice.
    viscosity->set_unit_of_measure(1);
    EXPECT_EQ(viscosity->nominal_value(), 0.018);
    EXPECT_EQ(viscosity->unit_text(), "centipoise");
    EXPECT_EQ(listeners.take(), (std::vector<std::string>{"unit (current)"}));
    EXPECT_FALSE(viscosity->no_change_since_calculation());

    auto duplicate = viscosity->duplicate();
    EXPECT_TRUE(duplicate->same_measure(*viscosity));
    EXPECT_EQ(duplicate->displayed_value_text(), "0.0180");
}

}  // namespace
}  // namespace korvande
