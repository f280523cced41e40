#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace platform::testing {
namespace {

namespace driver = headless::driver;

// A screen: a pop-up over a main window with a menu, holding boxes a, b, c, a read-only box,
// a hidden box, a disabled box, a label and a button, made in that order.
class FocusTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        main = std::make_unique<Main>(log);
        main->set_menu(&bar);
        bar.append_popup("&File").append_string("&Save...", 3);
        main->show();
        screen = std::make_unique<Screen>(main.get(), "Application Input", 0, 42, 800, 558);
        a = std::make_unique<NavigatingEdit>(*screen, 100, 15);
        b = std::make_unique<NavigatingEdit>(*screen, 100, 43);
        read_only = std::make_unique<NavigatingEdit>(*screen, 100, 71);
        read_only->set_read_only(true);
        read_only->set_style(read_only->style() & ~WS_TABSTOP);
        hidden = std::make_unique<NavigatingEdit>(*screen, 100, 99);
        hidden->hide();
        disabled = std::make_unique<NavigatingEdit>(*screen, 100, 127);
        disabled->disable();
        label = std::make_unique<StaticControl>(*screen, "Pipe ID", 10, 18, 105, 20);
        c = std::make_unique<NavigatingEdit>(*screen, 100, 155);
        next = std::make_unique<Button>(*screen, "Next", 300, 500, 200, 28);
        screen->show();
        Window::enable_commands();
        for (auto* box : {a.get(), b.get(), c.get()}) {
            leave.push_back(std::make_unique<FunctionCommand>([this, box](Window*) {
                log.add("leave " + name(box) + " '" + box->text() + "'");
                if (on_leave)
                    on_leave(*box);
            }));
            box->put_command(WM_KILLFOCUS, *leave.back());
        }
        click_command = std::make_unique<FunctionCommand>([this](Window*) {
            log.add("click");
            if (on_click)
                on_click();
        });
        next->put_command(WM_COMMAND, *click_command);
    }

public:
    std::string name(const Window* w) const
    {
        if (w == a.get())
            return "a";
        if (w == b.get())
            return "b";
        if (w == c.get())
            return "c";
        if (w == next.get())
            return "next";
        if (w == screen.get())
            return "screen";
        if (w == main.get())
            return "main";
        return w == nullptr ? "none" : "other";
    }
    std::string focus() const { return name(window_system().focus()); }

    struct Main : FrameWindow {
        explicit Main(EventLog& log)
            : FrameWindow("ZAVO Sizing Program", 112, 84, 800, 600)
            , log_(log)
        {
        }
        void on_menu_command(int id) override
        {
            log_.add("menu " + std::to_string(id));
            if (on_menu)
                on_menu();
        }
        bool on_close_request() override { return on_close ? on_close() : true; }
        EventLog& log_;
        std::function<void()> on_menu;
        std::function<bool()> on_close;
    };
    struct Screen : PopupWindow {
        using PopupWindow::PopupWindow;
        bool on_close_request() override { return on_close ? on_close() : true; }
        std::function<bool()> on_close;
    };

    EventLog log;
    Menu bar;
    std::unique_ptr<Main> main;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<NavigatingEdit> a, b, read_only, hidden, disabled, c;
    std::unique_ptr<StaticControl> label;
    std::unique_ptr<Button> next;
    std::vector<std::unique_ptr<FunctionCommand>> leave;
    std::unique_ptr<FunctionCommand> click_command;
    std::function<void(NavigatingEdit&)> on_leave;
    std::function<void()> on_click;
};

TEST_F(FocusTest, TabOrderIsCreationOrderOfVisibleEnabledTabStops)
{
    struct Case {
        int key;
        bool shift;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {VK_TAB, false, "a", "b"},
        {VK_TAB, false, "b", "c"},  // read-only, hidden, disabled, label skipped
        {VK_TAB, false, "c", "next"},
        {VK_RETURN, false, "a", "b"},
        {VK_DOWN, false, "a", "b"},
        {VK_TAB, true, "c", "b"},
        {VK_UP, false, "c", "b"},
        {VK_TAB, true, "a", "next"},  // wraps back
        {VK_UP, false, "b", "a"},
    };
    for (const Case& k : cases) {
        Window* from = k.from == std::string("a") ? a.get() : k.from == std::string("b") ? b.get() : c.get();
        from->set_focus();
        ASSERT_EQ(focus(), k.from);
        driver::press(k.key, k.shift);
        EXPECT_EQ(focus(), k.to) << "key " << k.key << " shift " << k.shift << " from " << k.from;
    }
    EXPECT_EQ(next_tab_item(*screen, next.get(), false), a.get());  // wraps forward
    // Moving a control does not change the order.
    c->move(100, 0);
    EXPECT_EQ(next_tab_item(*screen, b.get(), false), c.get());
    read_only->set_read_only(false);
    read_only->set_style(read_only->style() | WS_TABSTOP);
    EXPECT_EQ(next_tab_item(*screen, b.get(), false), read_only.get());
}

TEST_F(FocusTest, TypedTextStaysAndStrayTabOrEnterCharactersAreDropped)
{
    EXPECT_TRUE(driver::click(*a));
    EXPECT_TRUE(driver::type("12.5\t"));
    EXPECT_EQ(a->text(), "12.5");
    EXPECT_EQ(focus(), "b");
    EXPECT_EQ(b->text(), "");
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a '12.5'"});
    driver::type("7\r");
    EXPECT_EQ(b->text(), "7");
    EXPECT_EQ(focus(), "c");
    // Reaching a box by keyboard selects its text, so typing replaces it.
    driver::shift_tab();
    driver::type("8");
    EXPECT_EQ(b->text(), "8");
}

TEST_F(FocusTest, FocusLossRunsBeforeMenuCommandClickAndClose)
{
    driver::type_into(*a, "150");
    driver::choose_menu(*main, 3);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"leave a '150'", "menu 3"}));
    EXPECT_EQ(focus(), "a");  // the command over, the box goes on

    driver::type_into(*b, "160");
    log.entries.clear();
    driver::click(*next);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"leave b '160'", "click"}));
    EXPECT_EQ(focus(), "next");

    log.entries.clear();
    struct Closing : PopupWindow {
        Closing(Window* owner, EventLog& log)
            : PopupWindow(owner, "Meter Type", 0, 42, 800, 558)
            , log_(log)
        {
        }
        bool on_close_request() override
        {
            log_.add("close");
            return true;
        }
        EventLog& log_;
    };
    Closing other(main.get(), log);
    NavigatingEdit box(other, 10, 10);
    FunctionCommand record([&](Window*) { log.add("leave box '" + box.text() + "'"); });
    box.put_command(WM_KILLFOCUS, record);
    other.show();
    driver::type_into(box, "170");
    driver::close(other);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"leave box '170'", "close"}));
    EXPECT_FALSE(other.exists());
}

// F10 and Alt with a title's letter pull the main window's menu down from a screen's box. The
// box keeps the keyboard while the menu is down; a command chosen there runs after the box's
// focus loss, and the box has the keyboard again afterwards; a dismissed menu runs nothing.
TEST_F(FocusTest, F10AndAltWithATitlesLetterPullTheMainMenuDownFromAnyWindow)
{
    window_system().set_main_window(main.get());  // as the application's run makes it
    bar.append_popup("&Window").append_string("&Meter Type", 5);
    bar.append_popup("&Report").append_string("&Print Report", 7);
    bar.disable_item(2);
    struct Case {
        const char* name;
        std::function<bool()> keys;
        int answer;  // the command chosen in the menu, -1 to dismiss it
        bool taken;
        std::vector<int> pulled_down;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases{
        {"F10", [] { return driver::press(VK_F10); }, 3, true, {0}, {"leave a '150'", "menu 3"}},
        {"Alt+F dismissed", [] { return driver::press_with_alt('F'); }, -1, true, {0}, {}},
        {"Alt+W", [] { return driver::press_with_alt('W'); }, 5, true, {1}, {"leave a '150'", "menu 5"}},
        {"Alt+W, a command of another menu", [] { return driver::press_with_alt('W'); }, 3, true, {1},
            {"leave a '150'", "menu 3"}},
        {"Alt+R: a grayed menu", [] { return driver::press_with_alt('R'); }, -1, false, {}, {}},
        {"Alt+Q: no menu's letter", [] { return driver::press_with_alt('Q'); }, -1, false, {}, {}},
        {"Shift+F10: a key of the box", [] { return driver::press(VK_F10, true); }, -1, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver::type_into(*a, "150");
        log.entries.clear();
        if (!c.pulled_down.empty())
            backend().answer_pull_down(c.answer);
        const auto pulled = static_cast<std::ptrdiff_t>(backend().pulled_down().size());
        EXPECT_EQ(c.keys(), c.taken);
        EXPECT_EQ(
            std::vector<int>(backend().pulled_down().begin() + pulled, backend().pulled_down().end()), c.pulled_down);
        EXPECT_EQ(log.entries, c.log);
        EXPECT_EQ(focus(), "a");
        EXPECT_EQ(a->text(), "150");
    }
    // While a box shows, no menu comes down.
    const std::size_t pulled = backend().pulled_down().size();
    backend().answer_message_box([](const MessageBoxRequest&) {
        EXPECT_FALSE(driver::press(VK_F10));
        EXPECT_FALSE(driver::press_with_alt('F'));
        return IDOK;
    });
    MessageBox().show_information(main.get(), "Saved.", "Saved to RTF File");
    EXPECT_EQ(backend().pulled_down().size(), pulled);
}

TEST_F(FocusTest, ABoxInsideFocusLossRunsItOnceAndTheFocusGoesOn)
{
    on_leave = [](NavigatingEdit& box) {
        if (box.text() == "x")
            MessageBox().show_warning(&box.top_level(), "Please enter the numeric value again.", "Field Validation");
    };
    driver::type_into(*a, "x");
    driver::tab();
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a 'x'"});
    ASSERT_EQ(backend().message_boxes().size(), 1u);
    EXPECT_EQ(backend().message_boxes()[0].owner, screen->handle());
    EXPECT_EQ(focus(), "b");
    EXPECT_EQ(a->text(), "x");  // the refused text stays as typed

    // Each later departure from the unchanged box repeats the check and the box.
    a->set_focus();
    b->set_focus();
    EXPECT_EQ(backend().message_boxes().size(), 2u);
}

TEST_F(FocusTest, AFocusRequestInsideFocusLossReplacesTheMove)
{
    on_leave = [this](NavigatingEdit& box) {
        if (&box == a.get())
            c->set_focus();
    };
    a->set_focus();
    driver::tab();
    EXPECT_EQ(focus(), "c");
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a ''"});
}

// A focus loss that hides the control a key was moving to: the key goes on past it in its
// direction; a click chose that control alone, so the focus stays with the window.
TEST_F(FocusTest, AKeysMoveGoesOnPastAControlItsFocusLossHides)
{
    struct Case {
        const char* name;
        NavigatingEdit* from;
        std::function<void()> move;
        const char* focus_after;
    } cases[] = {
        {"Tab", a.get(), [] { driver::tab(); }, "c"},
        {"Enter", a.get(), [] { driver::enter(); }, "c"},
        {"Shift+Tab", c.get(), [] { driver::shift_tab(); }, "a"},
        {"a click", a.get(), [this] { driver::click(*b); }, "screen"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        on_leave = nullptr;
        b->show();
        test.from->set_focus();
        on_leave = [this](NavigatingEdit&) { b->hide(); };
        test.move();
        EXPECT_FALSE(b->is_visible());
        EXPECT_EQ(focus(), test.focus_after);
    }
}

// A focus-loss command can ask what takes the focus away and where it goes: a field whose
// leaving fills other boxes then lets a click choose the place.
TEST_F(FocusTest, TheFocusLossKnowsWhetherAKeyAClickOrTheProgramMovesTheFocus)
{
    std::vector<std::string> seen;
    on_leave = [&](NavigatingEdit&) {
        const FocusCause cause = window_system().focus_move_cause();
        const char* by = cause == FocusCause::keyboard ? "key" : cause == FocusCause::click ? "click" : "program";
        seen.push_back(std::string(by) + " to " + name(window_system().focus_destination()));
    };
    a->set_focus();
    driver::tab();  // a to b
    driver::click(*c);  // b to c
    driver::click(*next);  // c to the button
    a->set_focus();  // the program
    driver::press(VK_RETURN);  // a to b
    driver::choose_menu(*main, 3);  // b to the screen, for the menu command
    EXPECT_EQ(
        seen, (std::vector<std::string>{"key to b", "click to c", "click to next", "key to b", "program to screen"}));
    EXPECT_EQ(window_system().focus_move_cause(), FocusCause::program);
    EXPECT_EQ(window_system().focus_destination(), nullptr);
}

// A click into a box that the previous box's focus loss rewrote falls on a text that is gone: the
// box keeps the selection it took with the focus, so what is typed replaces the new text.
TEST_F(FocusTest, AClickIntoABoxRewrittenByTheFocusLossKeepsItsTextSelected)
{
    on_leave = [this](NavigatingEdit& box) {
        if (&box == a.get() && b->text().empty())
            b->set_text(box.text());
    };
    driver::type_into(*a, "80");
    driver::click(*b);
    driver::type("120");
    EXPECT_EQ(b->text(), "120");

    // A box left as it was takes the caret where the click falls.
    driver::click(*a, {2, 12});
    driver::type("1");
    EXPECT_EQ(a->text(), "180");
}

// The value typed in one window is stored before another window's close box is handled: closing
// the main window may ask whether to save the sizing, which must hold it.
TEST_F(FocusTest, AnyWindowsCloseBoxStoresTheValueTypedInAnotherWindowFirst)
{
    main->on_close = [this] {
        log.add("close main");
        return false;
    };
    driver::type_into(*a, "150");
    EXPECT_TRUE(driver::close(*main));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"leave a '150'", "close main"}));
    EXPECT_EQ(focus(), "a");  // the close refused, the box goes on
}

TEST_F(FocusTest, AClickWhoseFocusLossOpenedABoxIsNotDelivered)
{
    on_leave = [](NavigatingEdit& box) { MessageBox().show_warning(&box.top_level(), "bad", "Field Validation"); };
    driver::type_into(*a, "x");
    driver::click(*next);
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a 'x'"});
    EXPECT_EQ(focus(), "next");
    on_leave = nullptr;
    driver::click(*next);
    EXPECT_EQ(log.entries.back(), "click");
}

void warn(Window* owner)
{
    MessageBox().show_warning(owner, "Please enter the numeric value again.", "Field Validation");
}

// Where the focus goes when a box closes: to the window that was receiving it when the box
// opened (a control, or a window itself), else to that control's window, else to the box's
// owner. A menu command or a refused close gives the focus back to the control it took it from.
// The check of the box that had the focus never runs again for it.
struct BoxCase {
    const char* name;
    std::function<void(FocusTest&)> act;
    const char* focus_after;
    std::vector<std::string> log;
    std::size_t boxes;
};

const BoxCase box_cases[] = {
    {"CheckOnTabGoesOnToTheNextBox",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) { warn(t.screen.get()); };
            driver::tab();
        },
        "b", {"leave a ''"}, 1},
    {"CheckOnClickGoesOnToTheButton",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) { warn(t.screen.get()); };
            driver::click(*t.next);
        },
        "next", {"leave a ''"}, 1},
    {"CheckBeforeAMenuCommandGoesBackToTheBox",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) { warn(t.screen.get()); };
            driver::choose_menu(*t.main, 3);
        },
        "a", {"leave a ''", "menu 3"}, 1},
    {"MenuCommandBoxGoesBackToTheBoxNotToItsOwner",
        [](FocusTest& t) {
            t.main->on_menu = [&t] {
                warn(t.main.get());
                t.log.add("after the box: " + t.focus());
            };
            driver::choose_menu(*t.main, 3);
        },
        "a", {"leave a ''", "menu 3", "after the box: screen"}, 1},
    {"CheckAndMenuCommandBoxesGoBackToTheBox",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) { warn(t.screen.get()); };
            t.main->on_menu = [&t] { warn(t.main.get()); };
            driver::choose_menu(*t.main, 3);
        },
        "a", {"leave a ''", "menu 3"}, 2},
    {"MenuCommandThatMovesTheFocusKeepsItsPlace",
        [](FocusTest& t) {
            t.main->on_menu = [&t] {
                warn(t.main.get());
                t.c->set_focus();
            };
            driver::choose_menu(*t.main, 3);
        },
        "c", {"leave a ''", "menu 3"}, 1},
    {"MenuCommandBoxOverAWindowWithoutAControlGoesBackToThatWindow",
        [](FocusTest& t) {
            t.screen->set_focus();
            t.log.entries.clear();
            t.main->on_menu = [&t] { warn(t.main.get()); };
            driver::choose_menu(*t.main, 3);
        },
        "screen", {"menu 3"}, 1},
    {"ABoxWhoseControlWentGoesToTheControlsWindow",
        [](FocusTest& t) {
            dynamic_cast<headless::HeadlessBackend&>(window_system().backend())
                .answer_message_box([&t](const MessageBoxRequest&) {
                    t.a.reset();
                    return IDOK;
                });
            warn(t.main.get());
        },
        "screen", {}, 1},
    {"RefusedCloseBoxGoesBackToTheBox",
        [](FocusTest& t) {
            t.screen->on_close = [&t] {
                warn(t.main.get());
                return false;
            };
            driver::close(*t.screen);
        },
        "a", {"leave a ''"}, 1},
    {"CloseBoxOfAWindowThatGoesLeavesTheFocusToItsOwner",
        [](FocusTest& t) {
            t.screen->on_close = [&t] {
                warn(t.main.get());
                return true;
            };
            driver::close(*t.screen);
        },
        "main", {"leave a ''"}, 1},
    {"ButtonCommandBoxStaysOnTheButton",
        [](FocusTest& t) {
            t.on_click = [&t] { warn(t.main.get()); };
            driver::click(*t.next);
        },
        "next", {"leave a ''", "click"}, 1},
    {"KeyCommandBoxStaysOnTheBoxWithoutItsCheck",
        [](FocusTest& t) {
            FunctionCommand on_key([&t](Window*) { warn(t.main.get()); });
            t.a->put_command(WM_KEYDOWN, on_key);
            driver::type("5");
            t.a->remove_command(WM_KEYDOWN);
        },
        "a", {}, 1},
    {"CheckThatMovesTheFocusAfterItsBoxWins",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) {
                warn(t.screen.get());
                t.c->set_focus();
            };
            driver::tab();
        },
        "c", {"leave a ''"}, 1},
    {"CheckThatMovesTheFocusBeforeItsBoxWins",
        [](FocusTest& t) {
            t.on_leave = [&t](NavigatingEdit&) {
                t.c->set_focus();
                warn(t.screen.get());
            };
            driver::click(*t.next);
        },
        "c", {"leave a ''"}, 1},
    {"NoFocusGoesToTheOwner",
        [](FocusTest& t) {
            window_system().set_focus(nullptr);
            t.log.entries.clear();
            warn(t.main.get());
        },
        "main", {}, 1},
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class FocusAfterBoxTest : public FocusTest, public ::testing::WithParamInterface<BoxCase> { };

TEST_P(FocusAfterBoxTest, FocusGoesBackWhereItWasReceived)
{
    a->set_focus();
    GetParam().act(*this);
    EXPECT_EQ(focus(), GetParam().focus_after);
    EXPECT_EQ(log.entries, GetParam().log);
    EXPECT_EQ(backend().message_boxes().size(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FocusAfterBoxTest, ::testing::ValuesIn(box_cases),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlEndsItsEdit)
{
    driver::type_into(*a, "3");
    a->hide();
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a '3'"});
    EXPECT_EQ(focus(), "screen");
    driver::type_into(*b, "4");
    b->disable();
    EXPECT_EQ(log.entries.back(), "leave b '4'");
    // Hiding the window takes the focus to its owner.
    screen->hide();
    EXPECT_EQ(focus(), "main");
    EXPECT_FALSE(driver::click(*c));
}

TEST_F(FocusTest, ShowingAWindowActivatesItAndTakesTheFocus)
{
    driver::type_into(*a, "5");
    PopupWindow notes(main.get(), "Meter Type Notes", 485, 40, 300, 500);
    notes.set_topmost(true);
    notes.show();
    EXPECT_EQ(log.entries, std::vector<std::string>{"leave a '5'"});
    EXPECT_EQ(window_system().focus(), &notes);
    EXPECT_EQ(window_system().z_order().front(), &notes);
}

// A window hidden or destroyed with the keyboard gives it back to the window that had it when it
// was shown, on the control that had it there; when that window is gone, to the front-most
// pop-up still shown (a topmost one aside) on its control; else to the owner.
TEST_F(FocusTest, AWindowClosedGivesTheKeyboardBackWhereItWasWhenItWasShown)
{
    Screen other(main.get(), "Meter Type", 0, 42, 800, 558);
    NavigatingEdit e(other, 100, 15);
    other.show();
    e.set_focus();
    b->set_focus();  // the screen comes to the front, the other one stays shown beneath
    Screen preview(main.get(), "Preview", 0, 0, 800, 600);
    NavigatingEdit text(preview, 10, 10);
    const auto open_preview = [&] {
        preview.show();
        text.set_focus();
    };

    // Opened by a menu command, which took the keyboard from the box to its window first.
    main->on_menu = open_preview;
    ASSERT_TRUE(driver::choose_menu(*main, 3));
    EXPECT_EQ(window_system().focus(), &text);
    preview.hide();
    EXPECT_EQ(focus(), "b");

    // The window it came from hidden meanwhile: the front-most pop-up on its control, past a
    // topmost one.
    PopupWindow notes(main.get(), "Meter Type Notes", 485, 40, 300, 500);
    notes.set_topmost(true);
    open_preview();
    notes.show();
    text.set_focus();
    screen->hide();
    preview.destroy();
    EXPECT_EQ(window_system().focus(), &e);

    // No pop-up left but the topmost one: the owner.
    other.hide();
    EXPECT_EQ(focus(), "main");
}

TEST_F(FocusTest, WhileABoxShowsEveryWindowRefusesInput)
{
    std::vector<bool> accepted;
    backend().answer_message_box([&](const MessageBoxRequest&) {
        accepted.push_back(driver::click(*next));
        accepted.push_back(driver::type("9"));
        accepted.push_back(driver::choose_menu(*main, 3));
        accepted.push_back(driver::close(*screen));
        return IDOK;
    });
    a->set_focus();
    MessageBox().show_information(main.get(), "text", "title");
    EXPECT_EQ(accepted, (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(backend().message_boxes().size(), 1u);
    EXPECT_TRUE(backend().message_boxes()[0].windows_refused_input);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(window_system().is_modal());
}

}  // namespace
}  // namespace platform::testing
