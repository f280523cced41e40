/*
 * Tests how a screen interface is shown, closed, shown again and torn down, and how an interface's
 * bridge array behaves. The fixture's show_screen acts as the state manager: it builds a
 * TestScreen on the saved window and registers it uniquely with the record. It then keeps the
 * resulting window for the next call, drops its own pointer and reads back whatever interface the
 * record holds. Tests drive keys and clicks through driver, then check visibility, owner,
 * registrations, bindings and how many windows were built. The BareInterface tests exercise
 * adding, removing, connecting and detaching bridges directly, with no screen around them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors/korvande_error.h"
#include "platform/command.h"
#include "ui/test_views.h"
#include "ui/ui_fixture.h"
#include "bridge_fixture.h"

namespace korvande::testing {
namespace {

// The state manager's way of showing a screen: a new interface on the saved window, registered
// with the data object, which displays it or redisplays the one already there; the window is
// kept for the next visit. The test keeps no hold on the interface.
class InterfacesTest : public UiTest {
protected:
    // Seeds the name and the note with known texts, so a box that was bound afresh can be told
    // apart from one that kept an old text.
    void SetUp() override
    {
        UiTest::SetUp();
        record.name.set_text("ACME");
        detail.note.set_text("first note");
    }

    // note_ready, the state manager and the saved window have to be set before
    // add_interface_unique, because that call displays the screen on what it was given.
    TestScreen* show_screen()
    {
        auto screen = std::make_shared<TestScreen>(*main, record, detail, &windows_made);
        screen->note_ready = note_ready;
        screen->set_state_manager(captions);
        screen->set_saved_window(saved);
        // Either the new screen is taken and displayed, or the one already registered is kept and
        // only focused, as AskingForTheShownScreenOnlyFocusesItsWindow expects.
        record.add_interface_unique(screen);
        // Saved only when a window exists, so a screen with no built window leaves the previous
        // pointer in place.
        if (screen->window_exists())
            saved = screen->window_terminal();
        // After the reset, a screen the record did not keep can no longer be reached, so the
        // result has to come from shown().
        screen.reset();
        return shown();
    }
    TestScreen* shown() const
    {
        // Yields null when the record holds no interface, or when its first interface is not a
        // TestScreen.
        return record.interface_count() > 0 ? dynamic_cast<TestScreen*>(&record.interface_at(0)) : nullptr;
    }
    // The dynamic_cast on a reference throws std::bad_cast if the saved window is not a
    // TestWindow.
    TestWindow& window() const { return dynamic_cast<TestWindow&>(*saved); }

    TestRecord record;
    TestDetail detail;
    TestCaptions captions;
    // Carried from one show_screen call to the next; it is replaced when a display builds a new
    // window.
    std::shared_ptr<ui::InterfaceWindow> saved;
    // Lets tests tell reuse from rebuilding: the count stays at 1 when the window is reused and
    // rises when a new one is built.
    int windows_made = 0;
    // Copied into each new screen; false makes the reshown note box keep its old text until the
    // first notice.
    bool note_ready = true;
};

// The first display builds one window, shows it with the screen as owner, fills both boxes from
// the data and gives each box a focus-loss command; text typed and tabbed out then reaches the
// record and the detail.
TEST_F(InterfacesTest, DisplayBuildsTheWindowBindsItsControlsAndShowsIt)
{
    TestScreen* screen = show_screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(windows_made, 1);
    TestWindow& w = window();
    EXPECT_TRUE(w.is_visible());
    EXPECT_EQ(w.text(), "Customer Information");
    EXPECT_EQ(w.owner(), screen);
    EXPECT_EQ(w.next_button()->text(), "Application Input");
    EXPECT_EQ(w.name_box.text(), "ACME");
    EXPECT_EQ(w.notes.box.text(), "first note");
    EXPECT_TRUE(w.name_box.has_command(platform::WM_KILLFOCUS));
    EXPECT_TRUE(w.notes.box.has_command(platform::WM_KILLFOCUS));
    EXPECT_TRUE(platform::Window::commands_enabled());
    EXPECT_EQ(w.interface_count(), 1u);  // the child interface, in the window's list
    EXPECT_EQ(detail.interface_count(), 1u);  // and in its data object's
    // The only listener on the name is the screen's name bridge.
    EXPECT_EQ(record.name.notifiable_count(), 1u);

    // The tab takes the focus from the name box, and the WM_KILLFOCUS command stores its text.
    driver::type_into(w.name_box, "ZAVO Plant");
    driver::tab();
    EXPECT_EQ(record.name.text(), "ZAVO Plant");
    // The tab inside the string leaves the notes box in the same way.
    driver::type("second note\t");
    EXPECT_EQ(detail.note.text(), "second note");
}

// The close button reports "ok", unregisters both interfaces and unbinds the controls, but only
// hides the window; the next display reuses that window and rewrites only the texts that differ.
TEST_F(InterfacesTest, ClosingHidesTheWindowAndTheNextDisplayReusesIt)
{
    show_screen();
    TestWindow& w = window();
    driver::click(w.close_button());
    EXPECT_EQ(record.events, std::vector<std::string>{"ok"});
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(detail.interface_count(), 0u);
    EXPECT_TRUE(w.exists());
    EXPECT_FALSE(w.is_visible());
    EXPECT_FALSE(w.has_owner());
    EXPECT_EQ(w.interface_count(), 0u);
    EXPECT_FALSE(w.name_box.has_command(platform::WM_KILLFOCUS));
    EXPECT_EQ(record.name.notifiable_count(), 0u);

    record.name.set_text("Changed while closed");  // no bridge hears it
    EXPECT_EQ(w.name_box.text(), "ACME");

    TestScreen* again = show_screen();
    EXPECT_EQ(windows_made, 1);
    EXPECT_EQ(&window(), &w);
    EXPECT_TRUE(w.is_visible());
    EXPECT_EQ(w.owner(), again);
    EXPECT_EQ(w.name_box.text(), "Changed while closed");
    // Only the name changed while closed, so only the name bridge writes, and it writes once.
    EXPECT_EQ(again->name_bridge->writes, 1);
    EXPECT_EQ(again->note_interface->bridge->writes, 0);  // equal texts are not written
}

// A second request while a screen is registered drops the new interface; it adds no window or
// bridge and writes nothing, and only moves the focus.
TEST_F(InterfacesTest, AskingForTheShownScreenOnlyFocusesItsWindow)
{
    TestScreen* screen = show_screen();
    const int writes = screen->name_bridge->writes;
    // The focus is moved to main first, so the later focus check proves that show_screen moved it.
    main->set_focus();
    ASSERT_EQ(focus(), main.get());
    EXPECT_EQ(show_screen(), screen);  // the new interface was dropped
    EXPECT_EQ(windows_made, 1);
    EXPECT_EQ(record.interface_count(), 1u);
    EXPECT_EQ(focus(), &window());
    EXPECT_EQ(screen->name_bridge->writes, writes);
    EXPECT_EQ(screen->bridge_count(), 1u);
}

// Unlike the close button, which records "ok", this close hides the screen and unregisters it
// without recording any event.
TEST_F(InterfacesTest, CloseAndNotifyWithEventSixClosesWithoutAReaction)
{
    TestScreen* screen = show_screen();
    screen->close_and_notify(event_constants::window_closed_event);
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_FALSE(window().is_visible());
}

// close_all_interfaces stores the text still being typed in the focused box before it unregisters
// the screen.
TEST_F(InterfacesTest, TheValueBeingTypedIsStoredBeforeAProgramClose)
{
    show_screen();
    driver::type_into(window().name_box, "Typed, not left");
    record.close_all_interfaces();  // File New with the screen open
    EXPECT_EQ(record.name.text(), "Typed, not left");
    EXPECT_EQ(record.interface_count(), 0u);
}

// With note_ready false, the reshown note box keeps "first note" although the data changed while
// the screen was closed; it is still bound, so the first notice writes "noticed", its single
// write.
TEST_F(InterfacesTest, AChildInterfaceNotReadyToRefreshKeepsItsTextsUntilTheFirstNotice)
{
    show_screen();
    driver::click(window().close_button());
    detail.note.set_text("while closed");
    note_ready = false;
    TestScreen* screen = show_screen();
    EXPECT_EQ(window().notes.box.text(), "first note");
    EXPECT_TRUE(window().notes.box.has_command(platform::WM_KILLFOCUS));
    EXPECT_EQ(detail.interface_count(), 1u);
    detail.note.set_text("noticed");
    EXPECT_EQ(window().notes.box.text(), "noticed");
    EXPECT_EQ(screen->note_interface->bridge->writes, 1);
}

// A close from the frame stores the typed value, records no event and destroys the window; each
// later display then builds a new window, which shows the stored value.
TEST_F(InterfacesTest, AScreenClosedFromItsFrameIsBuiltAnewAndKeepsTheTypedValue)
{
    show_screen();
    const std::shared_ptr<ui::InterfaceWindow> first = saved;
    driver::type_into(window().name_box, "Typed before the close box");
    EXPECT_TRUE(driver::close(window()));
    EXPECT_EQ(record.name.text(), "Typed before the close box");
    EXPECT_TRUE(record.events.empty());  // event 6: no move
    EXPECT_EQ(record.interface_count(), 0u);
    EXPECT_EQ(detail.interface_count(), 0u);
    EXPECT_FALSE(first->window_exists());

    show_screen();
    EXPECT_EQ(windows_made, 2);
    // show_screen replaced the saved pointer because the new screen's window exists.
    EXPECT_NE(saved, first);
    EXPECT_TRUE(window().is_visible());
    EXPECT_EQ(window().name_box.text(), "Typed before the close box");
    driver::close(window());
    show_screen();
    EXPECT_EQ(windows_made, 3);
}

TEST_F(InterfacesTest, AWindowDestroyedInsideAFocusLossIsRebuiltAtTheNextRequest)
{
    show_screen();
    // The listener hears the name being set by the focus loss and destroys the window during that
    // notice, before the click can close the screen.
    Listener destroyer([this] {
        if (record.name.text() == "destroy")
            window().destroy();
    });
    destroyer.register_with(record.name);
    driver::type_into(window().name_box, "destroy");
    // The focus loss stores the name, whose listener destroys the window under the click.
    driver::click(window().close_button());
    EXPECT_FALSE(window().exists());
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(record.interface_count(), 1u);  // still registered: nothing closed it

    // The redisplay finds the saved window gone, so it builds a second window and closes and
    // remakes the child interface.
    TestScreen* screen = show_screen();  // redisplay finds the window gone
    EXPECT_EQ(windows_made, 2);
    EXPECT_EQ(detail.interface_count(), 1u);  // the lost window's child closed, a new one made
    // Only one bridge is held, so no binding to the lost window's controls is left beside the new
    // ones.
    EXPECT_EQ(screen->bridge_count(), 1u);
    TestWindow* rebuilt = screen->window();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->is_visible());
    EXPECT_EQ(rebuilt->name_box.text(), "destroy");
    EXPECT_EQ(rebuilt->owner(), screen);
}

// A view with nothing of its own, to drive the bridge array directly.
class BareInterface : public ui::Interface {
public:
    // The terminal is the interface's data object; no bridges are added at construction.
    explicit BareInterface(BusinessTerminal& terminal)
        : Interface(&terminal)
    {
    }
};

// add_bridge accepts the same bridge twice; remove_bridge takes out the later entry and detaches
// the bridge, and removing a bridge that is not in the array changes nothing.
TEST_F(InterfacesTest, TheBridgeArrayTakesABridgeTwiceAndRemovesTheLaterEntry)
{
    platform::PopupWindow screen(main.get(), "Customer Information", 112, 126, 800, 558);
    TextBox box(screen, 10, 10, 100);
    TextBox other_box(screen, 10, 40, 100);
    BareInterface view(record);
    auto twice = std::make_shared<NameBridge>(view, box, record.name);
    auto other = std::make_shared<NameBridge>(view, other_box, record.name);
    view.add_bridge(twice);
    view.add_bridge(other);
    // The third entry repeats the first, so the count becomes 3.
    view.add_bridge(twice);
    EXPECT_EQ(view.bridge_count(), 3u);
    view.refresh_all_bridges();
    EXPECT_EQ(box.text(), "ACME");

    // Of the two entries for twice, the one at index 2 goes and the one at index 0 stays, which
    // leaves the order twice, other.
    view.remove_bridge(*twice);
    ASSERT_EQ(view.bridge_count(), 2u);
    EXPECT_EQ(&view.bridge_at(0), twice.get());
    EXPECT_EQ(&view.bridge_at(1), other.get());
    // Detached even though one entry for it stays in the array.
    EXPECT_EQ(twice->dispatcher(), nullptr);  // detached
    const NameBridge absent(view, box, record.name);
    view.remove_bridge(const_cast<NameBridge&>(absent));
    EXPECT_EQ(view.bridge_count(), 2u);

    // A control carries one two-way bridge; disconnecting forgets all its commands.
    other->connect();
    NameBridge second(view, other_box, record.name);
    // other_box already carries other's two-way bridge, so connecting a second bridge to the same
    // box throws.
    EXPECT_THROW(second.connect(), KorvandeError);
    platform::FunctionCommand extra([](platform::Window*) {});
    other_box.put_command(platform::WM_COMMAND, extra);
    // The disconnect clears both the focus-loss command and the WM_COMMAND added after the
    // connect.
    other->disconnect();
    EXPECT_FALSE(other_box.has_command(platform::WM_KILLFOCUS));
    EXPECT_FALSE(other_box.has_command(platform::WM_COMMAND));

    // Empties the array and detaches every bridge it held.
    view.detach_all_bridges();
    EXPECT_EQ(view.bridge_count(), 0u);
    EXPECT_EQ(other->dispatcher(), nullptr);
}

// After detach, a data change does not reach the box, a direct execute does not store the box's
// text, and the bridge reports that it is not connected.
TEST_F(InterfacesTest, ADetachedBridgeNeitherHearsItsDataNorTransfersItsControl)
{
    platform::PopupWindow screen(main.get(), "Customer Information", 112, 126, 800, 558);
    screen.show();
    TextBox box(screen, 10, 10, 100);
    TextBox next(screen, 10, 40, 100);
    BareInterface view(record);
    NameBridge& bridge = Bridge::make<NameBridge>(view, box, record.name);
    // The refresh fills the box from the data; the connect then gives the box its focus-loss
    // command, which the tab below uses.
    bridge.refresh();
    bridge.connect();
    driver::type_into(box, "typed");
    driver::tab();
    EXPECT_EQ(record.name.text(), "typed");
    bridge.detach();
    record.name.set_text("later");
    EXPECT_EQ(box.text(), "typed");
    // Called directly, as the focus-loss command would be; the box still holds "typed", which
    // would replace "later" if the bridge were attached.
    bridge.execute(nullptr);
    EXPECT_EQ(record.name.text(), "later");
    EXPECT_FALSE(bridge.is_connected());
}

}  // namespace
}  // namespace korvande::testing
