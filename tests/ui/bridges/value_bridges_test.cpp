/*
 * Tests the numeric bridges: the minimum, nominal and maximum boxes and the unit drop-down of a
 * pressure row, and the same three boxes for the viscosity of the current fluid. It also tests a
 * float text bridge with the fluid's specific-gravity rule, a BusinessDouble calibration constant
 * and a BusinessBoolean check box. Each fixture builds its controls in tab order on the BridgeTest
 * screen, binds bridges to the data's dispatchers, and drops its view in TearDown before the base
 * teardown. Tests type, tab and click through the driver, then check stored values, shown texts,
 * notices, focus and the message boxes collected by boxes(). A text refused as a number stays in
 * its box, leaves the data unchanged and raises a message box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/business_boolean.h"
#include "foundation/data/business_double.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/measures/triple_pressure.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "ui/bridges/active_real_text_bridge.h"
#include "ui/bridges/business_boolean_bridge.h"
#include "ui/bridges/business_double_bridge.h"
#include "ui/bridges/maximum_measure_value_bridge.h"
#include "ui/bridges/maximum_viscosity_bridge.h"
#include "ui/bridges/minimum_measure_value_bridge.h"
#include "ui/bridges/minimum_viscosity_bridge.h"
#include "ui/bridges/nominal_measure_value_bridge.h"
#include "ui/bridges/nominal_viscosity_bridge.h"
#include "ui/bridges/public_measure_unit_bridge.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/pluv_check_box.h"
#include "ui/controls/text_box.h"
#include "bridge_fixture.h"

namespace korvande::testing {
namespace {

// Message text and title expected whenever a value box refuses what was typed; shared by the
// pressure, viscosity and specific-gravity fixtures.
constexpr std::string_view numeric_text = "Please enter the numeric value again.";
constexpr std::string_view numeric_title = "Field Validation";

// The pressure row of the application screen: three value boxes, the unit drop-down and a box of
// the next row, in tab order. The row's interface moves the focus to the unit box when a minimum
// has just filled the whole row.
class PressureRowTest : public BridgeTest {
protected:
    // The on_call hook stands in for the row's interface: after the minimum bridge's refresh call,
    // it moves the focus to the unit box, but only when all three values were set to the minimum.
    void SetUp() override
    {
        BridgeTest::SetUp();
        minimum = std::make_unique<TextBox>(*screen, 225, 15, 100);
        nominal = std::make_unique<TextBox>(*screen, 330, 15, 100);
        maximum = std::make_unique<TextBox>(*screen, 435, 15, 100);
        unit = std::make_unique<DropDownBox>(*screen, 540, 15, 100);
        // The box after the unit drop-down, giving the row's last control a tab target.
        next_row = std::make_unique<TextBox>(*screen, 225, 43, 100);
        // The OwnerView records each call it receives in calls, which the tests read, and passes
        // the call to on_call.
        view = std::make_unique<OwnerView>(pressure());
        view->on_call = [this](const std::string& call) {
            if (call == "after_minimum_refresh" && pressure().all_set_to_minimum())
                unit->set_focus();
        };
        TriplePressure& p = pressure();
        bind<MinimumMeasureValueBridge>(*view, *minimum, p.minimum_value_dispatcher());
        bind<NominalMeasureValueBridge>(*view, *nominal, p.nominal_value_dispatcher());
        bind<MaximumMeasureValueBridge>(*view, *maximum, p.maximum_value_dispatcher());
        // Bridges are bound in the order minimum, nominal, maximum, unit, the order the view's
        // bridge list keeps.
        bind<PublicMeasureUnitBridge>(*view, *unit, p.unit_of_measure_dispatcher());
    }
    void TearDown() override
    {
        // The view, with its bridges, is dropped before the base teardown; the member boxes are
        // destroyed only afterwards, with the fixture.
        view.reset();
        BridgeTest::TearDown();
    }

    TriplePressure& pressure() { return application.pressure(); }
    std::string texts() const { return minimum->text() + " | " + nominal->text() + " | " + maximum->text(); }

    CustomerApplication application;
    std::unique_ptr<TextBox> minimum, nominal, maximum, next_row;
    std::unique_ptr<DropDownBox> unit;
    std::unique_ptr<OwnerView> view;
};

// On an empty row, "12" typed into the minimum is stored as all three values, and every box is
// rewritten in display form; the hook then finds the row all at the minimum and sends the focus to
// the unit box instead of the nominal box.
TEST_F(PressureRowTest, TheFirstMinimumFillsTheRowAndMovesTheFocusToTheUnit)
{
    EXPECT_EQ(texts(), " |  | ");
    EXPECT_EQ(unit->text(), "psi");
    type_over(*minimum, "12");
    driver::tab();
    EXPECT_EQ(pressure().minimum_value(), 12.0);
    EXPECT_EQ(pressure().nominal_value(), 12.0);
    EXPECT_EQ(pressure().maximum_value(), 12.0);
    EXPECT_EQ(texts(),
        pressure().displayed_minimum_text() + " | " + pressure().displayed_minimum_text() + " | "
            + pressure().displayed_minimum_text());
    EXPECT_NE(minimum->text(), "12");  // the display form replaced what was typed
    EXPECT_EQ(focus(), unit.get());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PressureRowTest, AMinimumTypedInDisplayFormFillsTheRowWithoutMovingTheFocus)
{
    // The display text is taken from a stored 7.0, and clear_value then empties the row again.
    pressure().set_minimum(7.0);
    const std::string display = minimum->text();
    pressure().clear_value();
    EXPECT_EQ(texts(), " |  | ");
    view->calls.clear();
    type_over(*minimum, display);
    driver::tab();
    EXPECT_EQ(texts(), display + " | " + display + " | " + display);
    // The text already matched the display form, so the minimum's box was not rewritten, no
    // refresh call came, and the tab's usual move to the nominal box stands.
    EXPECT_TRUE(view->calls.empty());  // the minimum's box was not rewritten
    EXPECT_EQ(focus(), nominal.get());
}

TEST_F(PressureRowTest, AMinimumBesideASetNominalLeavesTheRowAndTheFocusAlone)
{
    // With a nominal of 50 set, a minimum of "1,500" gives 1500; only the still-empty maximum
    // takes it, and the row is not all at the minimum, so the focus goes on to the nominal box.
    pressure().set_value(50.0);
    const std::string nominal_text = nominal->text();
    type_over(*minimum, "1,500");  // the measure's rule drops the separator
    driver::tab();
    EXPECT_EQ(pressure().minimum_value(), 1500.0);
    EXPECT_EQ(nominal->text(), nominal_text);
    EXPECT_EQ(maximum->text(), minimum->text());  // the maximum was still empty
    EXPECT_EQ(focus(), nominal.get());
}

TEST_F(PressureRowTest, AnEmptiedBoxStoresZeroInDisplayForm)
{
    pressure().set_value(50.0);
    // Emptying a set box stores 0 rather than no value, and the box then shows 0 in display form,
    // not empty text.
    type_over(*nominal, "");
    driver::tab();
    EXPECT_EQ(pressure().nominal_value(), 0.0);
    EXPECT_FALSE(pressure().nominal_is_null());
    EXPECT_EQ(nominal->text(), pressure().displayed_value_text());
    EXPECT_FALSE(nominal->text().empty());
}

TEST_F(PressureRowTest, AnInvalidNumberIsRefusedWithTheNumericBoxAndStaysAsTyped)
{
    pressure().set_maximum(80.0);
    const std::string shown = maximum->text();
    NoticeCounter notices(pressure().maximum_value_dispatcher());

    // "80psi" is refused: one numeric box appears, owned by the screen's handle; the text stays,
    // the value stays 80 and no notice is sent.
    type_over(*maximum, "80psi");
    driver::tab();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, numeric_text);
    EXPECT_EQ(boxes()[0].title, numeric_title);
    EXPECT_EQ(boxes()[0].owner, screen->handle());
    EXPECT_EQ(maximum->text(), "80psi");
    EXPECT_EQ(pressure().maximum_value(), 80.0);
    EXPECT_EQ(notices.count, 0);
    EXPECT_NE(shown, "80psi");
    // After the box the focus comes back to the refused text, selected for the correction; the
    // check does not start again.
    EXPECT_EQ(focus(), maximum.get());
    EXPECT_EQ(maximum->selected_text(), "80psi");
    EXPECT_EQ(boxes().size(), 1u);

    // Leaving the unchanged box again repeats the check and the box, by key or by click.
    driver::tab();
    EXPECT_EQ(boxes().size(), 2u);
    // The click on the unit box is refused like the tab: either the click reports failure or the
    // unit box does not get the focus, and a third message box appears.
    EXPECT_FALSE(driver::click(*unit) && unit->has_focus());
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(focus(), maximum.get());
    EXPECT_EQ(maximum->text(), "80psi");

    // Typed over, the corrected value is stored and the focus goes on.
    driver::type("90");
    driver::tab();
    EXPECT_EQ(pressure().maximum_value(), 90.0);
    // From the maximum box, the next control in tab order is the unit box.
    EXPECT_EQ(focus(), unit.get());
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(PressureRowTest, LeavingAnUnchangedBoxStoresNothingAndShowsNothing)
{
    // Tabbing through the unchanged minimum and nominal boxes of a set row sends no notice on
    // either item and shows no message box.
    pressure().set_value(3.0);
    NoticeCounter minimum_notices(pressure().minimum_value_dispatcher());
    NoticeCounter nominal_notices(pressure().nominal_value_dispatcher());
    minimum->set_focus();
    driver::tab();
    driver::tab();
    EXPECT_EQ(focus(), maximum.get());
    EXPECT_EQ(minimum_notices.count + nominal_notices.count, 0);
    EXPECT_TRUE(boxes().empty());
}

// Three nominal bridges share one dispatcher, and a listener is registered between the second and
// the third; at the notice the listener sees the first two boxes rewritten and the third still
// empty, so boxes are rewritten in registration order.
TEST_F(PressureRowTest, ANoticeRewritesTheBoxesOfOneDataItemInRegistrationOrder)
{
    TextBox second(*screen, 225, 71, 100);
    TextBox third(*screen, 330, 71, 100);
    NominalMeasureValueBridge& before
        = bind<NominalMeasureValueBridge>(*view, second, pressure().nominal_value_dispatcher());
    std::vector<std::string> seen;
    Listener between([&] { seen = {nominal->text(), second.text(), third.text()}; });
    between.register_with(pressure().nominal_value_dispatcher());
    bind<NominalMeasureValueBridge>(*view, third, pressure().nominal_value_dispatcher());

    pressure().set_value(4.5);
    const std::string shown = pressure().displayed_value_text();
    EXPECT_EQ(seen, (std::vector<std::string>{shown, shown, ""}));
    EXPECT_EQ(third.text(), shown);
    EXPECT_EQ(before.control_text(), shown);
}

TEST_F(PressureRowTest, ValuesOfNoNumberOrOfGreatSizeShowAsEmptyTextOrExactDigits)
{
    // NaN and infinity are shown as empty text; 1e20 is shown as full digits with thousands
    // separators and a decimal point, not in exponent form.
    pressure().set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nominal->text(), "");
    pressure().set_value(std::numeric_limits<double>::infinity());
    EXPECT_EQ(nominal->text(), "");
    pressure().set_value(1e20);
    EXPECT_EQ(nominal->text().substr(0, 28), "100,000,000,000,000,000,000.");
}

// Built on a PlainView, the minimum bridge throws KorvandeError, while a maximum bridge builds on
// the same view; only the minimum bridge makes the after_minimum_refresh call.
TEST_F(PressureRowTest, TheMinimumBridgeNeedsAnInterfaceThatTakesItsCall)
{
    PlainView plain(pressure());
    TextBox box(*screen, 10, 100, 50);
    EXPECT_THROW(
        Bridge::make<MinimumMeasureValueBridge>(plain, box, pressure().minimum_value_dispatcher()), KorvandeError);
    EXPECT_NO_THROW(Bridge::make<MaximumMeasureValueBridge>(plain, box, pressure().maximum_value_dispatcher()));
}

// The viscosity row reads the viscosity of whatever fluid the application holds now.
class ViscosityRowTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // Selecting a fluid type gives the application a fluid whose viscosity the bridges bind
        // to.
        application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::other_gas);
        minimum_box = std::make_unique<TextBox>(*screen, 225, 15, 100);
        nominal_box = std::make_unique<TextBox>(*screen, 330, 15, 100);
        maximum_box = std::make_unique<TextBox>(*screen, 435, 15, 100);
        view = std::make_unique<OwnerView>(application);
        bind<MinimumViscosityBridge>(*view, minimum(), viscosity().minimum_value_dispatcher());
        bind<NominalViscosityBridge>(*view, nominal(), viscosity().nominal_value_dispatcher());
        bind<MaximumViscosityBridge>(*view, maximum(), viscosity().maximum_value_dispatcher());
    }
    void TearDown() override
    {
        view.reset();
        BridgeTest::TearDown();
    }
    // application.fluid() is read again at each call, so after a fluid change this returns the new
    // fluid's viscosity, not the one that was bound.
    Viscosity& viscosity() { return application.fluid()->viscosity(); }
    TextBox& minimum() { return *minimum_box; }
    TextBox& nominal() { return *nominal_box; }
    TextBox& maximum() { return *maximum_box; }

    CustomerApplication application;
    std::unique_ptr<TextBox> minimum_box, nominal_box, maximum_box;
    std::unique_ptr<OwnerView> view;
};

// Viscosity follows the same rules as pressure: the separator is dropped, the first minimum also
// fills the maximum, the refresh call is made once, an emptied box stores 0, and a value with a
// unit is refused.
TEST_F(ViscosityRowTest, TypedViscositiesReachTheCurrentFluid)
{
    type_over(minimum(), "1,500");
    driver::tab();
    EXPECT_EQ(viscosity().minimum_value(), 1500.0);
    EXPECT_EQ(viscosity().maximum_value(), 1500.0);
    EXPECT_EQ(maximum().text(), viscosity().displayed_maximum_text());
    EXPECT_EQ(view->calls, (std::vector<std::string>{"after_minimum_refresh"}));
    type_over(nominal(), "");
    driver::tab();
    EXPECT_EQ(viscosity().nominal_value(), 0.0);
    EXPECT_FALSE(viscosity().nominal_is_null());
    type_over(maximum(), "2 cP");
    driver::tab();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, numeric_text);
    EXPECT_EQ(maximum().text(), "2 cP");
}

TEST_F(ViscosityRowTest, ABridgeOfAReplacedFluidStoresNothing)
{
    // Selecting another type replaces the fluid; the bridges bound to the old viscosity lose their
    // dispatcher and are no longer connected, so the 9 typed afterwards does not reach the new
    // fluid, whose minimum stays empty.
    application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::water);
    ASSERT_EQ(view->bridge_count(), 3u);
    Bridge& old_minimum = view->bridge_at(0);
    EXPECT_EQ(old_minimum.dispatcher(), nullptr);  // the old fluid's viscosity is gone
    EXPECT_FALSE(old_minimum.is_connected());
    type_over(minimum(), "9");
    driver::tab();
    EXPECT_TRUE(viscosity().minimum_is_null());
    view->detach_all_bridges();
}

// The specific gravity: "%g" text, and a value the fluid refuses is refused on screen.
class SpecificGravityTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // The fluid reference below is taken once, so all three lambdas act on the fluid held when
        // SetUp runs.
        application.fluid_factory().fluid_type().select_and_notify(fluid_type_constants::natural_gas);
        view = std::make_unique<OwnerView>(application);
        box = std::make_unique<TextBox>(*screen, 225, 15, 100);
        next = std::make_unique<TextBox>(*screen, 225, 43, 100);
        Fluid& fluid = *application.fluid();
        // Bound with a getter, a setter and a validity test; a value that fails the test is
        // refused like text that is not a number.
        bind<ActiveRealTextBridge>(
            *view, *box, fluid.specific_gravity_dispatcher(), [&fluid] { return fluid.specific_gravity(); },
            [&fluid](float x) { fluid.set_specific_gravity(x); },
            [&fluid](float x) { return fluid.is_valid_specific_gravity(x); });
    }
    void TearDown() override
    {
        view.reset();
        BridgeTest::TearDown();
    }

    CustomerApplication application;
    std::unique_ptr<OwnerView> view;
    std::unique_ptr<TextBox> box, next;
};

TEST_F(SpecificGravityTest, TheFluidsRuleDecidesWhatTheBoxTakes)
{
    struct Case {
        std::string typed;
        bool taken;
        float stored;
        std::string shown;
    };
    // Taken values are stored as floats and shown with six significant digits, so 1234567 is shown
    // as 1.23457e+06, and surrounding spaces are dropped; refused texts include empty, zero,
    // negative, separators, values past the float range, inf, nan, hex and trailing letters.
    const std::vector<Case> cases = {
        {"0.6", true, 0.6f, "0.6"},
        {"  1.25  ", true, 1.25f, "1.25"},
        {"1234567", true, 1234567.0f, "1.23457e+06"},
        {"", false, 0, ""},
        {"0", false, 0, ""},
        {"-1", false, 0, ""},
        {"1,500", false, 0, ""},
        {"1e999", false, 0, ""},
        {"1e39", false, 0, ""},  // beyond a 32-bit real
        {"inf", false, 0, ""},
        {"nan", false, 0, ""},
        {"0x10", false, 0, ""},
        {"0.6abc", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 0.75, so a refused case can be recognised by that value staying.
        application.fluid()->set_specific_gravity(0.75);
        const std::size_t boxes_before = boxes().size();
        type_over(*box, c.typed);
        driver::tab();
        if (c.taken) {
            EXPECT_EQ(application.fluid()->specific_gravity(), c.stored);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(boxes().size(), boxes_before);
        } else {
            EXPECT_EQ(application.fluid()->specific_gravity(), 0.75f);
            EXPECT_EQ(box->text(), c.typed);
            ASSERT_EQ(boxes().size(), boxes_before + 1);
            EXPECT_EQ(boxes().back().text, numeric_text);
            EXPECT_EQ(boxes().back().title, numeric_title);
        }
    }
}

TEST(ActiveRealText, ZeroNoNumberAndGreatValues)
{
    // Both zeros are shown as "0.0" and other finite values in short real form; NaN and either
    // infinity give empty text.
    EXPECT_EQ(ActiveRealTextBridge::real_text(0.0f), "0.0");
    EXPECT_EQ(ActiveRealTextBridge::real_text(-0.0f), "0.0");
    EXPECT_EQ(ActiveRealTextBridge::real_text(0.6f), "0.6");
    EXPECT_EQ(ActiveRealTextBridge::real_text(1e-5f), "1e-05");
    EXPECT_EQ(ActiveRealTextBridge::real_text(std::numeric_limits<float>::max()), "3.40282e+38");
    EXPECT_EQ(ActiveRealTextBridge::real_text(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(ActiveRealTextBridge::real_text(-std::numeric_limits<float>::infinity()), "");
}

// Without a validity test, an emptied box stores 0 and shows "0.0", with no message box.
TEST_F(BridgeTest, WithoutATestAnEmptiedRealBoxStoresZeroAndShowsZero)
{
    BusinessTerminal terminal;
    DataDispatcher item;
    float value = 2.5f;
    PlainView view(terminal);
    TextBox box(*screen, 225, 15, 100);
    TextBox next(*screen, 225, 43, 100);
    bind<ActiveRealTextBridge>(
        view, box, item, [&value] { return value; },
        [&](float x) {
            value = x;
            item.notify_all();
        });
    EXPECT_EQ(box.text(), "2.5");
    type_over(box, "");
    driver::tab();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(box.text(), "0.0");
    EXPECT_TRUE(boxes().empty());
}

// The calibration constant: its own display form is taken back, the empty text is not.
class CalibrationConstantTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        view = std::make_unique<PlainView>(terminal);
        box = std::make_unique<TextBox>(*screen, 225, 15, 100);
        next = std::make_unique<TextBox>(*screen, 225, 43, 100);
        // The value is set before binding, so the box shows the formatted text from the start.
        constant.set_value(1.279035);
        bind<BusinessDoubleBridge>(*view, *box, constant);
    }
    void TearDown() override
    {
        view.reset();
        BridgeTest::TearDown();
    }

    BusinessTerminal terminal;
    BusinessDouble constant;
    std::unique_ptr<PlainView> view;
    std::unique_ptr<TextBox> box, next;
};

TEST_F(CalibrationConstantTest, TheDisplayFormIsTakenBackAndBadTextsGetTheCalibrationBox)
{
    EXPECT_EQ(box->text(), constant.formatted_text());
    // "1,234.6" is accepted with its separator, and the box is rewritten with formatted_text.
    type_over(*box, "1,234.6");
    driver::tab();
    EXPECT_DOUBLE_EQ(constant.value(), 1234.6);
    EXPECT_EQ(box->text(), constant.formatted_text());
    EXPECT_TRUE(boxes().empty());

    // Its own text, with "," between thousands, is taken back unchanged.
    const std::string own = box->text();
    type_over(*box, own);
    driver::tab();
    EXPECT_TRUE(boxes().empty());

    // Letters, empty text, blanks and a second point each raise the calibration message box; the
    // text stays in the box and the value stays 1234.6.
    for (const std::string bad : {"1,2x", "", "  ", "1.2.3"}) {
        SCOPED_TRACE(bad);
        const std::size_t before = boxes().size();
        type_over(*box, bad);
        driver::tab();
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().text, "A valid calibration constant needs to \nbe a number  such as 1.279035.");
        EXPECT_EQ(boxes().back().title, "Invalid input...");
        EXPECT_EQ(boxes().back().owner, screen->handle());
        EXPECT_EQ(box->text(), bad);
        EXPECT_DOUBLE_EQ(constant.value(), 1234.6);
    }
}

TEST_F(CalibrationConstantTest, EveryNoticeRewritesTheBoxAndNoNumberShowsEmpty)
{
    box->set_text("edited, not left");
    // A notice rewrites the box even when the value did not change, replacing an edit that was not
    // stored.
    constant.notify_all();  // the value is the same, the box is rewritten all the same
    EXPECT_EQ(box->text(), constant.formatted_text());
    constant.set_value(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(box->text(), "");
    constant.set_value(1e20);
    // No 'e', 'E' or 'n' appears, so 1e20 is shown as plain grouped digits rather than in exponent
    // form or as a word.
    EXPECT_EQ(box->text().find_first_of("eEn"), std::string::npos);
    EXPECT_EQ(box->text().substr(0, 27), "100,000,000,000,000,000,000");
}

TEST_F(BridgeTest, TheCheckBoxIsStoredWhenItLosesTheFocus)
{
    BusinessTerminal terminal;
    BusinessBoolean flag;
    PlainView view(terminal);
    PluvCheckBox check(*screen, "Calculate Profile Factor automatically", 30, 15, 330);
    TextBox next(*screen, 225, 43, 100);
    NoticeCounter notices(flag);
    bind<BusinessBooleanBridge>(view, check, flag);
    EXPECT_FALSE(check.is_checked());

    // The click toggles the box but stores nothing; the focus loss at the tab stores the value and
    // sends one notice.
    driver::click(check);
    EXPECT_TRUE(check.is_checked());
    EXPECT_FALSE(flag.value());  // not at the click
    driver::tab();
    EXPECT_TRUE(flag.value());
    EXPECT_EQ(notices.count, 1);

    // Leaving the box unchanged stores nothing, so the count stays at one.
    check.set_focus();
    driver::tab();  // unchanged: nothing stored
    EXPECT_EQ(notices.count, 1);

    check.set_checked(false);
    flag.set_value(true);  // a notice ticks the box whatever it showed
    EXPECT_TRUE(check.is_checked());
    flag.set_value(false);
    EXPECT_FALSE(check.is_checked());
}

}  // namespace
}  // namespace korvande::testing
