/*
 * Checks that a window taken away while the program is handling something, by deleting its object
 * or by destroying it, stays gone, and that input, painting and focus go on with the windows that
 * are left. Scene builds a main window, a screen and three controls, and input_paths lists the
 * ways input reaches them. lifetime_cases crosses each path with where the taking-away happens,
 * which window goes and how, and InputSurvivesHandlerTest runs each case. HandlerScene and
 * handler_cases cover painting, sizing, owner drawing, closing, destroying, message boxes and
 * style writes the same way. The WindowLifetimeTest cases check what a window destructor does to
 * children, owned windows, focus and the run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

// No window that exists has lost its parent, and the focus is on a window that exists.
void expect_consistent_tree()
{
    // windows() can list windows that no longer exist, so those are skipped; top-level windows
    // need no parent.
    for (const Window* w : window_system().windows()) {
        if (!w->exists() || w->is_top_level())
            continue;
        // ASSERT rather than EXPECT, so the function returns before the next line dereferences a
        // null parent.
        ASSERT_NE(w->parent(), nullptr) << "control '" << w->text() << "' exists without a parent";
        EXPECT_TRUE(w->parent()->exists()) << "control '" << w->text() << "' exists in a destroyed window";
    }
    const Window* focus = window_system().focus();
    EXPECT_TRUE(focus == nullptr || focus->exists());
}

// A main window with a menu and a scroll bar, and a screen holding a text box (focused, with a
// focus-loss command), a button and a drop-down list. Any of them can be taken away by deleting
// its object or by destroying its window.
struct Scene {
    enum Which { main_window, screen_window, field_box, push_button, drop_down, none };
    enum class How { delete_object, destroy };

    Scene()
    {
        // The command with id 3 added below is the one the menu_command path chooses.
        main = std::make_unique<FrameWindow>("Main", 0, 0, 800, 600);
        main->set_menu(&bar);
        bar.append_popup("&File").append_string("&Save...", 3);
        main->show_scroll_bar(SB_VERT, true);
        main->set_scroll_range(SB_VERT, 0, 100);
        main->show();
        screen = std::make_unique<PopupWindow>(main.get(), "Screen", 0, 42, 800, 558);
        field = std::make_unique<Edit>(*screen, 100, 15, 100, 25);
        button = std::make_unique<Button>(*screen, "Next", 300, 500, 200, 28);
        list = std::make_unique<ComboBox>(*screen, 100, 50, 225, 240);
        // Index 1, "Steam", is the item the choose path picks.
        list->add_string("");
        list->add_string("Steam");
        screen->show();
        Window::enable_commands();
        field->put_command(WM_KILLFOCUS, focus_loss);
        // The field gets the focus last, after its focus-loss command is put, so any input that
        // moves the focus away runs focus_loss.
        field->set_focus();
    }

    // Returns the current object, so it is null for none and for any member already reset by
    // take_away.
    Window* window(Which which) const
    {
        switch (which) {
        case main_window:
            return main.get();
        case screen_window:
            return screen.get();
        case field_box:
            return field.get();
        case push_button:
            return button.get();
        case drop_down:
            return list.get();
        case none:
            break;
        }
        return nullptr;
    }

    void take_away(Which which, How how)
    {
        // Destroying leaves the object alive with no window; deleting resets the owning pointer
        // and leaves the destructor to take the window away.
        if (how == How::destroy) {
            if (Window* w = window(which))
                w->destroy();
            return;
        }
        switch (which) {
        case main_window:
            main.reset();
            break;
        case screen_window:
            screen.reset();
            break;
        case field_box:
            field.reset();
            break;
        case push_button:
            button.reset();
            break;
        case drop_down:
            list.reset();
            break;
        case none:
            break;
        }
    }

    Menu bar;
    std::unique_ptr<FrameWindow> main;
    std::unique_ptr<PopupWindow> screen;
    std::unique_ptr<Edit> field;
    std::unique_ptr<Button> button;
    std::unique_ptr<ComboBox> list;
    // Set by a test to run once on the field's next focus loss.
    std::function<void()> on_focus_loss;
    FunctionCommand focus_loss{[this](Window*) {
        // The action is cleared before it runs, so a focus loss that the action itself causes
        // finds nothing left to run.
        if (auto action = std::exchange(on_focus_loss, nullptr))
            action();
    }};
};

// Each way input comes in: the window it is aimed at, and the command that window runs first.
struct InputPath {
    const char* name;
    // The window whose command under target_message takes the victim away when the case is not a
    // focus-loss one.
    Scene::Which target;
    unsigned target_message;
    bool runs_focus_loss;  // the focused box loses the focus before the input is handled
    std::function<void(Scene&)> give;
};

const InputPath input_paths[] = {
    {"set_focus", Scene::push_button, WM_SETFOCUS, true, [](Scene& s) { window_system().set_focus(s.button.get()); }},
    {"click", Scene::push_button, WM_LBUTTONDOWN, true, [](Scene& s) { driver::click(*s.button); }},
    {"click_notification", Scene::push_button, WM_COMMAND, true, [](Scene& s) { driver::click(*s.button); }},
    {"choose", Scene::drop_down, WM_LBUTTONDOWN, true, [](Scene& s) { driver::choose(*s.list, 1); }},
    {"menu_command", Scene::main_window, WM_COMMAND, true, [](Scene& s) { driver::choose_menu(*s.main, 3); }},
    {"close_request", Scene::screen_window, WM_CLOSE, true, [](Scene& s) { driver::close(*s.screen); }},
    {"scroll_request", Scene::main_window, WM_VSCROLL, false,
        [](Scene& s) { driver::scroll(*s.main, SB_VERT, SB_LINEDOWN); }},
    {"key", Scene::field_box, WM_KEYDOWN, false, [](Scene&) { driver::type("7"); }},
};

struct LifetimeCase {
    const InputPath* path;
    bool in_focus_loss;  // the focus loss takes the window away, else the target's own command
    Scene::Which victim;
    Scene::How how;
    std::string name() const
    {
        // Indexed by Scene::Which in enum order; none is never a victim, so five names cover every
        // case.
        const char* victims[] = {"Main", "Screen", "Field", "Button", "List"};
        return std::string(path->name) + (in_focus_loss ? "_FocusLoss" : "_Command")
            + (how == Scene::How::destroy ? "Destroys" : "Deletes") + victims[victim];
    }
};

void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name(); }

// Follows Scene's construction: the three controls sit on the screen, the screen on the main
// window, and the main window has nothing above it.
Scene::Which parent_of(Scene::Which which)
{
    switch (which) {
    case Scene::field_box:
    case Scene::push_button:
    case Scene::drop_down:
        return Scene::screen_window;
    case Scene::screen_window:
        return Scene::main_window;
    default:
        return Scene::none;
    }
}

// Input path x handler x (the target, its parent, the focused box) x (delete, destroy).
std::vector<LifetimeCase> lifetime_cases()
{
    // For example, set_focus (target the button) gives 2 handler places × 3 victims (button,
    // screen, field) × 2 ways = 12 cases, and key (target the field, no focus loss) gives 1 × 2 ×
    // 2 = 4; all eight paths give 76.
    std::vector<LifetimeCase> cases;
    for (const InputPath& path : input_paths) {
        for (bool in_focus_loss : {true, false}) {
            if (in_focus_loss && !path.runs_focus_loss)
                continue;
            std::vector<Scene::Which> victims{path.target};
            if (parent_of(path.target) != Scene::none)
                victims.push_back(parent_of(path.target));
            // The field is the focused box; when it is also the target it is listed only once.
            if (path.target != Scene::field_box)
                victims.push_back(Scene::field_box);
            for (Scene::Which victim : victims) {
                for (Scene::How how : {Scene::How::delete_object, Scene::How::destroy}) {
                    cases.push_back({&path, in_focus_loss, victim, how});
                }
            }
        }
    }
    return cases;
}

class InputSurvivesHandlerTest : public HeadlessTest, public ::testing::WithParamInterface<LifetimeCase> { };

TEST_P(InputSurvivesHandlerTest, WindowsTakenAwayByAHandlerStayGone)
{
    const LifetimeCase& c = GetParam();
    Scene scene;
    // Taken before the input, since a deleted victim leaves scene.window(c.victim) null
    // afterwards.
    const int victim_handle = scene.window(c.victim)->handle();
    bool taken = false;
    const auto take = [&] {
        taken = true;
        scene.take_away(c.victim, c.how);
    };
    FunctionCommand target_command([&](Window*) {
        // The command can run again after a destroy leaves the object in place; this guard means
        // the victim is taken away only once.
        if (!taken)
            take();
    });
    if (c.in_focus_loss) {
        scene.on_focus_loss = take;
    } else {
        scene.window(c.path->target)->put_command(c.path->target_message, target_command);
    }

    c.path->give(scene);

    EXPECT_TRUE(taken);
    // Checked by handle, because the object may no longer exist.
    EXPECT_FALSE(window_system().is_window(victim_handle));
    expect_consistent_tree();
    // Input and painting go on with what is left.
    driver::tab();
    driver::run_until_idle();
    // The main window may have been the victim, either reset or destroyed.
    if (scene.main && scene.main->exists())
        driver::click(*scene.main);
    expect_consistent_tree();
}

INSTANTIATE_TEST_SUITE_P(Paths, InputSurvivesHandlerTest, ::testing::ValuesIn(lifetime_cases()),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return info.param.name(); });

using WindowLifetimeTest = HeadlessTest;

TEST_F(WindowLifetimeTest, DeletingAWindowObjectDestroysItsControlsAndOwnedWindows)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    main.show();
    auto screen = std::make_unique<PopupWindow>(&main, "Screen", 0, 42, 800, 558);
    Edit field(*screen, 100, 15, 100, 25);
    Button next(*screen, "Next", 300, 500, 200, 28);
    PopupWindow notes(screen.get(), "Notes", 485, 40, 300, 500);
    Button ok(notes, "OK", 10, 10, 103, 28);
    screen->show();
    notes.show();
    Window::enable_commands();
    std::vector<std::string> events;
    FunctionCommand leave([&](Window*) { events.push_back("leave '" + field.text() + "'"); });
    FunctionCommand gone([&](Window*) { events.push_back("destroyed"); });
    field.put_command(WM_KILLFOCUS, leave);
    for (Window* w : std::vector<Window*>{&field, &next, &notes, &ok})
        w->put_command(WM_DESTROY, gone);
    // Typing into the field gives it the focus, so deleting the screen below takes the focused
    // window away.
    driver::type_into(field, "12.5");

    screen.reset();

    // The field, the button, the owned Notes popup and its OK button all lose their windows,
    // though their objects still live.
    for (Window* w : std::vector<Window*>{&field, &next, &notes, &ok}) {
        EXPECT_FALSE(w->exists());
        EXPECT_FALSE(w->is_shown());
        EXPECT_FALSE(window_system().is_window(w->handle()));
    }
    // A destructor runs no handler, not even for the windows that go with it.
    EXPECT_TRUE(events.empty());
    // With the screen gone, the focus falls back to the main window.
    EXPECT_EQ(window_system().focus(), &main);
    EXPECT_FALSE(driver::click(next));
    EXPECT_FALSE(driver::click(ok));
    // The typed "9" reaches no destroyed box, so the field keeps its text.
    driver::type("9");
    EXPECT_EQ(field.text(), "12.5");
    expect_consistent_tree();
    EXPECT_EQ(window_system().z_order(), std::vector<Window*>{&main});
}

// The focus goes to the deleted control's parent, not to its sibling.
TEST_F(WindowLifetimeTest, DeletingTheFocusedControlMovesTheFocusToItsWindow)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    PopupWindow screen(&main, "Screen", 0, 42, 800, 558);
    auto field = std::make_unique<Edit>(screen, 100, 15, 100, 25);
    Edit other(screen, 100, 45, 100, 25);
    main.show();
    screen.show();
    Window::enable_commands();
    int left = 0;
    FunctionCommand leave([&](Window*) { ++left; });
    field->put_command(WM_KILLFOCUS, leave);
    driver::type_into(*field, "3");
    field.reset();
    EXPECT_EQ(left, 0);  // no handler runs from a destructor
    EXPECT_EQ(window_system().focus(), &screen);
    EXPECT_EQ(screen.children(), std::vector<Window*>{&other});
    EXPECT_TRUE(driver::type_into(other, "4"));
}

TEST_F(WindowLifetimeTest, DeletingTheMainWindowObjectEndsTheRun)
{
    auto main = std::make_unique<FrameWindow>("Main", 0, 0, 800, 600);
    PopupWindow screen(main.get(), "Screen", 0, 42, 800, 558);
    Edit field(screen, 100, 15, 100, 25);
    // Only a window set as the main window makes its deletion post the quit checked below.
    window_system().set_main_window(main.get());
    main->show();
    screen.show();
    main.reset();
    EXPECT_TRUE(window_system().quit_posted());
    EXPECT_FALSE(screen.exists());
    EXPECT_FALSE(field.exists());
    // The screen's owner was the deleted main window; the owner link is cleared rather than left
    // dangling.
    EXPECT_EQ(screen.owner(), nullptr);
    EXPECT_EQ(window_system().focus(), nullptr);
}

// Other places that run a handler and go on with the window afterwards: painting, sizing,
// drawing the items of an owner-drawn list, the close handler, destroying, a box whose owner
// goes while it shows, a style write that shows a window.
struct HandlerScene {
    // Lets a case run a handler from owner drawing and from a close request; the close request
    // returns true in every case.
    struct Screen : PopupWindow {
        using PopupWindow::PopupWindow;
        std::function<void()> on_draw;
        std::function<void()> on_close;
        void on_draw_item(DrawItem&) override
        {
            if (on_draw)
                on_draw();
        }
        bool on_close_request() override
        {
            if (on_close)
                on_close();
            return true;
        }
    };

    explicit HandlerScene(bool grid_is_victim)
        : grid_is_victim(grid_is_victim)
    {
        main.show();
        screen = std::make_unique<Screen>(&main, "Screen", 0, 42, 800, 558);
        // Owner-drawn, so drawing its two items goes through the screen's on_draw_item.
        grid = std::make_unique<ListBox>(
            *screen, 10, 10, 300, 100, ListBox::default_style | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN);
        grid->add_string("12.5");
        grid->add_string("150");
        screen->show();
        Window::enable_commands();
    }
    Window& victim() const { return grid_is_victim ? static_cast<Window&>(*grid) : *screen; }
    // std::exchange makes take run once; a handler that fires again after the first take returns
    // at once.
    void take()
    {
        if (std::exchange(taken, true))
            return;
        if (grid_is_victim) {
            grid.reset();
        } else {
            screen.reset();
        }
    }

    bool grid_is_victim;
    bool taken = false;
    // main and field are declared before screen and grid, so at the scene's end grid goes first,
    // then screen, then the main window.
    FrameWindow main{"Main", 0, 0, 800, 600};
    Edit field{main, 10, 10, 100, 25};
    std::unique_ptr<Screen> screen;
    std::unique_ptr<ListBox> grid;
    FunctionCommand take_command{[this](Window*) { take(); }};
};

struct HandlerCase {
    const char* name;
    bool grid_is_victim;
    std::function<void(HandlerScene&, headless::HeadlessBackend&)> run;
};

// grid_is_victim is true only where the grid's own handler takes the grid; every other case
// deletes the screen.
const HandlerCase handler_cases[] = {
    {"Paint", false,
        [](HandlerScene& s, auto&) {
            s.screen->put_command(WM_PAINT, s.take_command);
            driver::run_until_idle();
        }},
    {"PaintOfAControl", true,
        [](HandlerScene& s, auto&) {
            s.grid->put_command(WM_PAINT, s.take_command);
            driver::run_until_idle();
        }},
    {"Size", false,
        [](HandlerScene& s, auto&) {
            s.screen->put_command(WM_SIZE, s.take_command);
            driver::resize(*s.screen, 700, 500);
        }},
    {"OwnerDraw", true,
        [](HandlerScene& s, auto&) {
            s.screen->on_draw = [&s] { s.take(); };
            driver::run_until_idle();
        }},
    {"CloseHandler", false,
        [](HandlerScene& s, auto&) {
            s.screen->on_close = [&s] { s.take(); };
            driver::close(*s.screen);
        }},
    {"DestroyOfAControlDeletesItsWindow", false,
        [](HandlerScene& s, auto&) {
            // The grid's destroy handler deletes the screen while the screen is still being
            // destroyed.
            s.grid->put_command(WM_DESTROY, s.take_command);
            s.screen->destroy();
        }},
    {"DestroyOfTheWindowDeletesIt", false,
        [](HandlerScene& s, auto&) {
            s.screen->put_command(WM_DESTROY, s.take_command);
            s.screen->destroy();
        }},
    {"OwnerOfAShowingBox", false,
        [](HandlerScene& s, headless::HeadlessBackend& backend) {
            // The answer runs while the box is showing, and deletes the screen that owns it before
            // the box returns.
            backend.answer_message_box([&s](const MessageBoxRequest&) {
                s.take();
                return IDOK;
            });
            MessageBox().show_warning(s.screen.get(), "Please enter the numeric value again.", "Field Validation");
        }},
    {"StyleWriteThatShows", false,
        [](HandlerScene& s, auto&) {
            // The field on the main window gets the focus while the screen is hidden; the case
            // expects the write that makes the screen visible to move the focus off the field, so
            // the field's focus-loss command deletes the screen during the write.
            s.screen->hide();
            s.field.put_command(WM_KILLFOCUS, s.take_command);
            s.field.set_focus();
            s.screen->set_style(s.screen->style() | WS_VISIBLE | WS_DISABLED);
        }},
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class HandlerDeletesItsWindowTest : public HeadlessTest, public ::testing::WithParamInterface<HandlerCase> { };

TEST_P(HandlerDeletesItsWindowTest, TheWindowStaysGone)
{
    HandlerScene scene(GetParam().grid_is_victim);
    // Taken before the case runs, since the case deletes the object.
    const int victim = scene.victim().handle();
    GetParam().run(scene, backend());
    EXPECT_TRUE(scene.taken);
    EXPECT_FALSE(window_system().is_window(victim));
    expect_consistent_tree();
    // Runs any pending work left over from the deleted window; the fixture's TearDown then fails
    // the test if a queued step never ran.
    driver::run_until_idle();
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerDeletesItsWindowTest, ::testing::ValuesIn(handler_cases),
    [](const ::testing::TestParamInfo<HandlerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform::testing
