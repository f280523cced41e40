/*
 * Drives the shell's state manager through the headless window system. Each fixture test queues
 * steps with then(), clicks the screens' Back, Next and Close buttons or picks Window and File
 * menu items, and checks which screens are shown, the manager's state, its permission failure flag
 * and which Window menu items are enabled. The fixture's helpers reach the windows the manager
 * keeps for screens 1 to 5, and set the sizing's fluid and meter type as the screens would. Each
 * fixture test's queued steps end with then_exit, and run() must return 0. The two plain tests
 * check the static caption and state tables without any window.
 */
#include <string_view>

#include "platform/frame_window.h"
#include "platform/menu.h"
#include "foundation/data/notifications_list.h"
#include "ui/shell/data_window.h"
#include "ui/shell/notifications_window.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::click;
using platform::headless::driver::close;
using State = KorvandeStateManager;

class StateManagerTest : public ShellTest {
protected:
    // Which of the Window menu's four items are enabled.
    // The window of screen 1 to 5 as the warehouse keeps it.
    ZavoDataWindow& screen(int index)
    {
        // Yields null both when no window is kept for the index and when the kept one is not a
        // ZavoDataWindow; throwing turns either case into a test failure that names the screen.
        auto* window = dynamic_cast<ZavoDataWindow*>(state_manager().saved_window(index).get());
        if (window == nullptr)
            throw std::runtime_error("no window kept for screen " + std::to_string(index));
        return *window;
    }
    // next_button and back_button return pointers that are null on screens without that button
    // (screen 1 has no Back, screen 5 no Next), so next and back must only be used where the
    // button exists.
    void next(int index) { EXPECT_TRUE(click(*screen(index).next_button())); }
    void back(int index) { EXPECT_TRUE(click(*screen(index).back_button())); }
    void close_button(int index) { EXPECT_TRUE(click(screen(index).close_button())); }

    // What the screens would set.
    static void choose_fluid(std::string_view type)
    {
        // Selects through the fluid factory and notifies, so whatever listens to the fluid type
        // reacts as it would to a choice made on screen.
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_by_text_and_notify(type);
    }
    void choose_meter(std::string_view type)
    {
        application().current_sizing_specification().order().select_meter_type(type);
    }
    void choose_turbine() { choose_meter("Insertion Turbine"); }
    void choose_no_fluid() { choose_fluid(""); }
    void choose_vortex()
    {
        choose_fluid("Air");
        choose_meter("In-Line Vortex");
    }

    // Walks the z order front to back and returns the first shown window with that exact title, or
    // nullptr when there is none.
    platform::Window* shown_window_titled(const std::string& title)
    {
        for (platform::Window* w : platform::window_system().z_order()) {
            if (w->is_shown() && w->text() == title)
                return w;
        }
        return nullptr;
    }

    void then_exit()
    {
        // Marks the sizing file unchanged before choosing Exit; this runs as the last queued step,
        // after every earlier step's checks.
        then([this] {
            sizing_file().mark_unchanged();
            EXPECT_TRUE(menu(file_exit));
        });
    }
};

TEST_F(StateManagerTest, NextAndBackStepThroughTheScreensAndTheWindowMenuFollows)
{
    then([this] {
        choose_turbine();
        // With a turbine chosen and no screen visited yet, only the first two items are enabled,
        // so the next line's choice of Meter Type is refused.
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, false, false}));
        // Items not yet enabled cannot be chosen.
        EXPECT_FALSE(menu(window_meter_type));
        EXPECT_FALSE(screen(1).back_button());
        EXPECT_EQ(screen(1).next_button()->text(), "Application Input");

        // Next closes screen 1 and opens screen 2 in its place, so one screen is shown and a third
        // menu item is enabled.
        next(1);
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Application Input"});
        EXPECT_EQ(screen(2).back_button()->text(), "Customer Information");
        EXPECT_EQ(screen(2).next_button()->text(), "Meter Type");
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, false}));

        next(2);
        // Reaching Meter Type enables the fourth item; the items stay enabled through the Back
        // steps and the Close below.
        EXPECT_EQ(state_manager().state(), State::meter_type_state);
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, true}));
        next(3);
        EXPECT_EQ(screen(4).back_button()->text(), "Meter Type");
        EXPECT_EQ(screen(4).next_button()->text(), "Calibration Info");
        next(4);
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Calibration Info"});
        EXPECT_EQ(screen(5).back_button()->text(), "Order Code Buildup");
        // Calibration Info is the last screen, so it has no Next button; the turbine passes every
        // guard on the way, so no permission failure is recorded.
        EXPECT_FALSE(screen(5).next_button());
        EXPECT_FALSE(state_manager().permission_failure());

        back(5);
        EXPECT_EQ(state_manager().state(), State::order_code_buildup_state);
        back(4);
        back(3);
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Application Input"});
        // Close: no screen, and the state with it.
        close_button(2);
        EXPECT_TRUE(shown_screens().empty());
        EXPECT_EQ(state_manager().state(), State::no_window_state);
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, true}));
    });
    then_exit();
    // run() executes the queued steps; screens.made then holds 1 to 5 for the Next steps and 4, 3,
    // 2 for the Back steps, while the Close adds no entry.
    EXPECT_EQ(run(), 0);
    // Every screen shown again reused its window: one window per screen, a new view per visit.
    EXPECT_EQ(screens.made, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2}));
}

TEST_F(StateManagerTest, MeterTypeWithoutAFluidOpensApplicationInputWithInsufficientData)
{
    then([this] {
        // Opened from the menu, Application Input is shown over Customer Information rather than
        // replacing it.
        EXPECT_TRUE(menu(window_application_input));  // enables "Meter Type"
        choose_no_fluid();
        EXPECT_TRUE(menu(window_meter_type));
        // Opened from the menu, the screens stand over each other.
        EXPECT_EQ(shown_screens(), (std::vector<std::string>{"Application Input", "Customer Information"}));
        // With no fluid the Meter Type guard fails, the state stays application_input_state and an
        // Insufficient Data window lists the reason.
        EXPECT_TRUE(state_manager().permission_failure());
        platform::Window* notes = shown_window_titled("Insufficient Data");
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->x(), 15);
        EXPECT_NE(SizingSpecification::insufficient_data_list().full_text().find("Some fluid type must be selected."),
            std::string::npos);
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, false}));
        // OK closes the list's window and moves no screen.
        auto* window = dynamic_cast<NotificationsWindow*>(notes);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(click(window->ok_button()));
        EXPECT_EQ(shown_window_titled("Insufficient Data"), nullptr);
        // OK on the list's window closes it without changing the state.
        EXPECT_EQ(state_manager().state(), State::application_input_state);
    });
    then([this] {
        // With a fluid the next try opens "Meter Type".
        choose_vortex();
        EXPECT_TRUE(menu(window_meter_type));
        EXPECT_EQ(state_manager().state(), State::meter_type_state);
        EXPECT_FALSE(state_manager().permission_failure());
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

// Insufficient Data is about the sizing it came up for: New and Open, which replace the sizing,
// close it, and the keyboard is in the first box of Customer Information, not in the window gone.
TEST_F(StateManagerTest, NewAndOpenCloseInsufficientData)
{
    // Path of the test file in the working folder, answered to the file dialog that Open raises.
    const std::string opened = working.text() + KorvandeApplication::test_file_name;
    // Queues one step per command; command and opened are captured by value because the lambdas
    // run later, inside run().
    for (const int command : {file_new, file_open}) {
        then([this, command, opened] {
            SCOPED_TRACE(command == file_new ? "New" : "Open");
            EXPECT_TRUE(menu(window_application_input));
            choose_no_fluid();
            EXPECT_TRUE(menu(window_meter_type));
            platform::Window* notes = shown_window_titled("Insufficient Data");
            ASSERT_NE(notes, nullptr);
            // Before New or Open the keyboard focus sits inside the Insufficient Data window.
            platform::Window* keyboard = platform::window_system().focus();
            ASSERT_NE(keyboard, nullptr);
            EXPECT_EQ(&keyboard->top_level(), notes);

            // Only Open asks for a file, so the answer is queued for it alone, before the menu
            // command.
            if (command == file_open)
                backend().answer_file_dialog(opened);
            menu_discarding(command);
            // After the command the list's window is gone, the list has no interfaces and no
            // entries, only Customer Information is shown, and focus is in its name box.
            EXPECT_EQ(shown_window_titled("Insufficient Data"), nullptr);
            EXPECT_EQ(SizingSpecification::insufficient_data_list().interface_count(), 0u);
            EXPECT_TRUE(SizingSpecification::insufficient_data_list().is_empty());
            EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
            // The reference dynamic_cast throws std::bad_cast unless screen 1 was built by
            // TestScreens.
            EXPECT_EQ(platform::window_system().focus(), &dynamic_cast<TestScreenWindow&>(screen(1)).name_box());
        });
    }
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(StateManagerTest, GuardsFallBackToTheLastScreenTheSizingAllows)
{
    then([this] {
        // "Service Conditions Only" (the template's) has no order code.
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_meter_type));
        // The template sizing has no order code, so Order Code Buildup is refused and the state
        // stays meter_type_state.
        EXPECT_TRUE(menu(window_order_code_buildup));
        EXPECT_EQ(state_manager().state(), State::meter_type_state);
        EXPECT_TRUE(state_manager().permission_failure());

        // An in-line vortex has an order code but no calibration: Next on its order code screen
        // opens that screen again.
        choose_vortex();
        EXPECT_TRUE(menu(window_order_code_buildup));
        EXPECT_EQ(state_manager().state(), State::order_code_buildup_state);
        // The vortex has no calibration, so Next on screen 4 reopens Order Code Buildup; the four
        // screens opened from the menu stay stacked.
        next(4);
        EXPECT_EQ(state_manager().state(), State::order_code_buildup_state);
        EXPECT_TRUE(state_manager().permission_failure());
        EXPECT_EQ(shown_screens(),
            (std::vector<std::string>{
                "Order Code Buildup", "Meter Type", "Application Input", "Customer Information"}));
    });
    then([this] {
        // Back from "Order Code Buildup" checks the fluid again.
        choose_no_fluid();
        // Back re-checks the fluid: with none chosen it falls back past Meter Type to Application
        // Input and shows Insufficient Data.
        back(4);
        EXPECT_EQ(state_manager().state(), State::application_input_state);
        EXPECT_TRUE(state_manager().permission_failure());
        EXPECT_NE(shown_window_titled("Insufficient Data"), nullptr);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(StateManagerTest, ScreensOpenOverEachOtherAndStateFollowsTheLastOne)
{
    then([this] {
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_EQ(shown_screens(), (std::vector<std::string>{"Application Input", "Customer Information"}));
        // Closing screen 2 leaves screen 1 shown but sets no_window_state; the state does not
        // follow the remaining screen.
        close_button(2);
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        EXPECT_EQ(state_manager().state(), State::no_window_state);
        // Next acts on the state: it closes "Customer Information" and opens nothing.
        next(1);
        EXPECT_TRUE(shown_screens().empty());
        EXPECT_EQ(state_manager().state(), State::no_window_state);
    });
    then([this] {
        // The screen on display chosen again is only brought forward: no new window, no new view bound.
        ZavoDataWindow* before = &screen(1);
        EXPECT_TRUE(menu(window_customer_information));
        // Choosing the shown screen twice keeps the same window, and the sizing still has one
        // interface, so no second view was bound.
        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(&screen(1), before);
        EXPECT_EQ(application().current_sizing_specification().interface_count(), 1u);
        EXPECT_TRUE(screen(1).has_focus() || screen(1).contains(*platform::window_system().focus()));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(StateManagerTest, AScreenClosedFromItsFrameIsBuiltAgainAndTheStateStays)
{
    then([this] {
        EXPECT_TRUE(menu(window_application_input));
        ZavoDataWindow* first = &screen(2);
        // Holds a second reference to the kept window so first stays valid after the close,
        // letting exists() be called on it.
        const auto kept = state_manager().saved_window(2);
        EXPECT_TRUE(close(screen(2)));
        EXPECT_FALSE(first->exists());
        EXPECT_EQ(state_manager().state(), State::application_input_state);
        // Closed from its frame, the window is dropped by the manager while the state stays
        // application_input_state; the next menu choice builds a new window.
        EXPECT_FALSE(state_manager().has_saved_window(2));
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_NE(&screen(2), first);
        EXPECT_TRUE(screen(2).is_shown());
        EXPECT_EQ(screen(2).next_button()->text(), "Meter Type");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(StateManagerTest, NewWhileCalibrationInfoIsOpenShowsCustomerInformationAndResetsTheWindowMenu)
{
    then([this] {
        choose_turbine();
        next(1);
        next(2);
        next(3);
        next(4);
        EXPECT_EQ(state_manager().state(), State::calibration_info_state);
        // Queues a No answer for the message box raised during New.
        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_new));
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        EXPECT_EQ(state_manager().state(), State::customer_information_state);
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, false, false}));
        // Exit destroys every kept screen window.
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    // After run() the Exit in the step above has destroyed every kept window, so all five indexes
    // report none.
    for (int index = 1; index <= 5; ++index)
        EXPECT_FALSE(state_manager().has_saved_window(index)) << index;
}

TEST_F(StateManagerTest, OpenFromCustomerInformationGraysTheWindowMenuAgain)
{
    then([this] {
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, false}));
        // Cancelled: nothing was opened, and the menu stays.
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, true, false}));
        backend().answer_file_dialog(working.text() + KorvandeApplication::test_file_name);
        EXPECT_TRUE(menu(file_open));
        // The second Open loads the test file and grays the third item again, leaving the first
        // two enabled.
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, false, false}));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST(StateManagerCaptions, BackAndNextCaptionsNameTheNeighbouringScreens)
{
    struct Case {
        int state;
        const char* prior;
        const char* next;
    };
    // States 2 to 6 are the five screens in order; each caption names the neighbouring screen,
    // e.g. state 4 gives Application Input and Order Code Buildup. States 0, 1 and 7, and the open
    // ends of states 2 and 6, fall back to the generic captions.
    const Case cases[] = {
        {0, "Prior Window", "Next Window"},
        {1, "Prior Window", "Next Window"},
        {2, "Prior Window", "Application Input"},
        {3, "Customer Information", "Meter Type"},
        {4, "Application Input", "Order Code Buildup"},
        {5, "Meter Type", "Calibration Info"},
        {6, "Order Code Buildup", "Next Window"},
        {7, "Prior Window", "Next Window"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KorvandeStateManager::prior_caption(c.state), c.prior) << c.state;
        EXPECT_EQ(KorvandeStateManager::next_caption(c.state), c.next) << c.state;
    }
}

TEST(StateManagerCaptions, SuccessorAndPredecessorOfEachState)
{
    // Read as next_state(s) == next[s - 1]: state 6 and state 1 both lead to 1 going forward, and
    // states 1 and 2 both lead to 1 going back, so state 1 maps to itself both ways.
    const int next[] = {1, 3, 4, 5, 6, 1};
    const int prior[] = {1, 1, 2, 3, 4, 5};
    for (int state = 1; state <= 6; ++state) {
        EXPECT_EQ(KorvandeStateManager::next_state(state), next[state - 1]) << state;
        EXPECT_EQ(KorvandeStateManager::prior_state(state), prior[state - 1]) << state;
    }
}

}  // namespace
}  // namespace korvande::test_support
