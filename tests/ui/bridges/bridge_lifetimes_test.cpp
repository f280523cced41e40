/*
 * Checks that closing or rebuilding a screen leaves no bridge bound to a control or a data item.
 * PressureScreen makes a PressureWindow whose tag box is bound to the record's name and whose
 * pressure row is bound, through a child PressureInterface, to the five dispatchers of a
 * TriplePressure. The fixture's show() builds a new screen, gives it the window saved by the
 * previous show, adds it to the record and saves its window again, so a later show reuses that
 * window unless the frame destroyed it. listeners() and has_commands() count what remains bound on
 * the data side and the control side, and each test checks both after closing from different
 * places: directly, from inside a store's notice, through the frame, and during a rebuild.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/senior_business_terminal.h"
#include "foundation/measures/triple_pressure.h"
#include "ui/bridges/child_interface.h"
#include "ui/bridges/maximum_measure_value_bridge.h"
#include "ui/bridges/minimum_measure_value_bridge.h"
#include "ui/bridges/nominal_measure_value_bridge.h"
#include "ui/bridges/public_measure_unit_bridge.h"
#include "ui/bridges/public_static_text_bridge.h"
#include "ui/bridges/triple_pressure_gage_bridge.h"
#include "ui/controls/drop_down_box.h"
#include "ui/controls/text_box.h"
#include "ui/test_views.h"
#include "bridge_fixture.h"

namespace korvande::testing {
namespace {

// A pressure row: three value boxes, the unit and the reference.
class PressureGroup : public ControlGroup {
public:
    // All five controls sit on row 2 at x 225, 330, 435, 540 and 625: the value boxes are 100 wide
    // and the two drop-downs 80.
    explicit PressureGroup(platform::Window& window)
        : minimum(window, 225, DataWindow::row_y(2), 100)
        , nominal(window, 330, DataWindow::row_y(2), 100)
        , maximum(window, 435, DataWindow::row_y(2), 100)
        , unit(window, 540, DataWindow::row_y(2), 80)
        , gage(window, 625, DataWindow::row_y(2), 80)
    {
    }
    TextBox minimum, nominal, maximum;
    DropDownBox unit, gage;
};

class PressureInterface : public ChildInterface, public TripleRowOwner {
public:
    PressureInterface(PressureGroup& group, TriplePressure& pressure)
        : ChildInterface(group, pressure)
        , group_(&group)
        , pressure_(&pressure)
    {
    }
    // Focus moves to the unit box only while pressure_ is still set and every value equals the
    // minimum; the last test relies on this to see the rebuilt interface at work.
    void after_minimum_refresh() override
    {
        if (pressure_ != nullptr && pressure_->all_set_to_minimum())
            group_->unit.set_focus();
    }
    // pressure_ is cleared after the base close, so an after_minimum_refresh that arrives once the
    // interface is closed does nothing.
    void close() override
    {
        ChildInterface::close();
        pressure_ = nullptr;
    }

protected:
    // One bridge per control; with the tag's bridge on the screen these make the six listeners
    // that listeners() counts while a screen is shown.
    void make_bridges() override
    {
        Bridge::make<MinimumMeasureValueBridge>(*this, group_->minimum, pressure_->minimum_value_dispatcher());
        Bridge::make<NominalMeasureValueBridge>(*this, group_->nominal, pressure_->nominal_value_dispatcher());
        Bridge::make<MaximumMeasureValueBridge>(*this, group_->maximum, pressure_->maximum_value_dispatcher());
        Bridge::make<PublicMeasureUnitBridge>(*this, group_->unit, pressure_->unit_of_measure_dispatcher());
        Bridge::make<TriplePressureGageBridge>(*this, group_->gage, pressure_->gage_dispatcher());
    }

private:
    PressureGroup* group_;
    TriplePressure* pressure_;
};

// A screen with a tag on row 1 and the pressure row on row 2.
class PressureWindow : public ZavoDataWindow {
public:
    PressureWindow(platform::Window& parent, ui::TopInterface& owner)
        : ZavoDataWindow(parent, &owner, "Application Input")
        , tag(*this, 225, row_y(1), 200)
        , row(*this)
    {
    }
    TextBox tag;
    PressureGroup row;
};

class PressureScreen : public StateManagerInterface {
public:
    PressureScreen(platform::Window& main, TestRecord& record, TriplePressure& pressure)
        : StateManagerInterface(main, record)
        , record_(&record)
        , pressure_(&pressure)
    {
        set_interface_id(2);
    }
    PressureWindow* window() const { return window_terminal_as<PressureWindow>(); }

protected:
    // The window is given this screen as its owner and parent_window() as its parent.
    std::shared_ptr<ui::InterfaceWindow> make_window() override
    {
        return std::make_shared<PressureWindow>(parent_window(), *this);
    }
    void make_bridges() override { Bridge::make<PublicStaticTextBridge>(*this, window()->tag, record_->name); }
    void make_child_interfaces() override
    {
        // The row's interface joins the window's interfaces; the rebuild test asserts that there
        // is exactly one.
        window_terminal()->add_interface(ChildInterface::make<PressureInterface>(window()->row, *pressure_));
    }

private:
    TestRecord* record_;
    TriplePressure* pressure_;
};

class BridgeLifetimeTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        pressure = new_triple<TriplePressure>();
    }

    // The saved window is handed over before the record takes the screen, and the window read back
    // becomes the next call's saved window: the first test expects the same window again, and the
    // third expects a new one after the frame destroyed the old one.
    PressureWindow& show()
    {
        auto screen = std::make_shared<PressureScreen>(*main, record, *pressure);
        screen->set_saved_window(saved);
        record.add_interface_unique(screen);
        saved = screen->window_terminal();
        return dynamic_cast<PressureWindow&>(*saved);
    }
    PressureScreen* shown() const
    {
        // Only the first interface is looked at; the result is null when the record holds none, as
        // after a close.
        return record.interface_count() > 0 ? dynamic_cast<PressureScreen*>(&record.interface_at(0)) : nullptr;
    }
    std::size_t listeners() const
    {
        // With one screen shown each of the six data items has one bridge, giving 6; a Listener
        // that a test registers adds to this total.
        return record.name.notifiable_count() + pressure->minimum_value_dispatcher().notifiable_count()
            + pressure->nominal_value_dispatcher().notifiable_count()
            + pressure->maximum_value_dispatcher().notifiable_count()
            + pressure->unit_of_measure_dispatcher().notifiable_count()
            + pressure->gage_dispatcher().notifiable_count();
    }
    // True while any of the six controls still has a kill-focus or command handler; after a close
    // every test expects false.
    static bool has_commands(PressureWindow& w)
    {
        for (const platform::Window* control :
            {static_cast<platform::Window*>(&w.tag), static_cast<platform::Window*>(&w.row.minimum),
                static_cast<platform::Window*>(&w.row.nominal), static_cast<platform::Window*>(&w.row.maximum),
                static_cast<platform::Window*>(&w.row.unit), static_cast<platform::Window*>(&w.row.gage)}) {
            if (control->has_command(platform::WM_KILLFOCUS) || control->has_command(platform::WM_COMMAND))
                return true;
        }
        return false;
    }

    TestRecord record;
    std::unique_ptr<TriplePressure> pressure;
    std::shared_ptr<ui::InterfaceWindow> saved;
};

TEST_F(BridgeLifetimeTest, ClosingTheScreenUnbindsEveryControlAndDataItem)
{
    PressureWindow& w = show();
    EXPECT_EQ(listeners(), 6u);
    EXPECT_TRUE(has_commands(w));
    EXPECT_EQ(w.row.unit.text(), "psi");

    // The close has to remove the screen from both the record and the pressure, unbind all six
    // items and hide the window.
    shown()->close_and_notify(event_constants::window_closed_event);
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(pressure->interface_count(), 0u);
    EXPECT_EQ(listeners(), 0u);
    EXPECT_FALSE(has_commands(w));
    EXPECT_FALSE(w.is_visible());

    // The data goes on changing; nothing reaches the hidden controls.
    pressure->set_minimum(5.0);
    pressure->set_unit_from_abbreviation("bar");
    record.name.set_text("after the close");
    EXPECT_EQ(w.row.minimum.text(), "");
    EXPECT_EQ(w.row.unit.text(), "psi");
    EXPECT_EQ(w.tag.text(), "");

    // Shown again on the same window, the controls catch up with the data.
    show();
    EXPECT_EQ(w.row.minimum.text(), pressure->displayed_minimum_text());
    EXPECT_EQ(w.row.unit.text(), "bar");
    EXPECT_EQ(w.tag.text(), "after the close");
    EXPECT_EQ(listeners(), 6u);
}

TEST_F(BridgeLifetimeTest, AScreenClosedFromInsideAFocusLossHandlerIsSafe)
{
    PressureWindow& w = show();
    // The closer runs inside the minimum's notice, so it closes the screen while the minimum box's
    // bridge is still storing the value.
    Listener closer([this] {
        if (pressure->minimum_value() == 99.0 && shown() != nullptr)
            shown()->close_and_notify(event_constants::window_closed_event);
    });
    closer.register_with(pressure->minimum_value_dispatcher());
    driver::type_into(w.row.minimum, "99");
    driver::tab();  // the store closes and releases the screen while the box's bridge is running
    EXPECT_EQ(pressure->minimum_value(), 99.0);
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(listeners(), 1u);  // the closer only
    EXPECT_FALSE(has_commands(w));
    EXPECT_FALSE(w.is_visible());
    // A later change still reaches the closer; shown() is now null, so it closes nothing and no
    // released bridge is touched.
    pressure->set_value(1.0);
}

TEST_F(BridgeLifetimeTest, AValueTypedAndNotLeftIsStoredWhenTheFrameClosesTheScreen)
{
    PressureWindow& w = show();
    // The box is never left, so only the frame's close can store the 150.
    driver::type_into(w.row.maximum, "150");
    EXPECT_TRUE(driver::close(w));
    EXPECT_EQ(pressure->maximum_value(), 150.0);
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(listeners(), 0u);
    // The data changes after the close, so the rebuilt window must show the current value rather
    // than the typed one.
    pressure->set_maximum(2.0);

    PressureWindow& rebuilt = show();  // the frame destroyed the first window
    EXPECT_NE(&rebuilt, &w);
    EXPECT_EQ(rebuilt.row.maximum.text(), pressure->displayed_maximum_text());
}

TEST_F(BridgeLifetimeTest, AGroupRebuiltDuringANoticeLeavesNoBridgeBehind)
{
    PressureWindow& w = show();
    PressureScreen* screen = shown();
    ASSERT_EQ(w.interface_count(), 1u);
    // A listener that closes the row's interface and makes a new one when the unit changes, as the
    // screens rebuild their groups on a fluid change.
    Listener rebuild([&] {
        // The old row's bridges are released in the middle of the unit's notice, and a fresh
        // interface is bound to the same controls.
        screen->close_child_interfaces();
        w.add_interface(ChildInterface::make<PressureInterface>(w.row, *pressure));
    });
    rebuild.register_with(pressure->unit_of_measure_dispatcher());
    driver::choose(w.row.unit, "bar");
    EXPECT_EQ(pressure->unit_abbreviation_text(), "bar");
    EXPECT_EQ(w.interface_count(), 1u);
    EXPECT_EQ(pressure->interface_count(), 1u);
    // A single minimum listener shows that the old row's bridge did not stay registered.
    EXPECT_EQ(pressure->minimum_value_dispatcher().notifiable_count(), 1u);
    EXPECT_EQ(pressure->unit_of_measure_dispatcher().notifiable_count(), 2u);  // the new bridge and the listener
    // Unregistered so that the later typing does not rebuild the row again.
    rebuild.unregister();
    driver::type_into(w.row.minimum, "3");
    driver::tab();
    EXPECT_EQ(pressure->minimum_value(), 3.0);
    // Typing 3 into every box makes all values equal the minimum, so the new interface's
    // after_minimum_refresh moves the focus.
    EXPECT_EQ(focus(), &w.row.unit);
    shown()->close_and_notify(event_constants::window_closed_event);
    EXPECT_EQ(listeners(), 0u);
}

}  // namespace
}  // namespace korvande::testing
