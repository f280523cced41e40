#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/win32_constants.h"
#include "ui/shell/preview_report_window.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace driver = platform::headless::driver;

// Where the keyboard goes as the program opens and closes windows: the user types on without a
// click.
class KeyboardFocusTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        options.make_report = report_preview_of;
        write_data_file("other.siz", "CUSTNAME,Other Works\r\n");
    }

    static platform::Window* focus() { return platform::window_system().focus(); }
    TestScreenWindow& screen(int index)
    {
        return dynamic_cast<TestScreenWindow&>(state_manager().saved_window(index)->platform_window());
    }
    PreviewReportWindow& preview() { return *dynamic_cast<ReportPreview&>(*application().report()).preview_window(); }
};

// After New or Open the sizing starts on "Customer Information" with the keyboard in its first box,
// wherever the user was, and what is typed goes there.
TEST_F(KeyboardFocusTest, NewAndOpenPutTheKeyboardInTheFirstBoxOfCustomerInformation)
{
    struct Case {
        const char* name;
        int screen_before;  // the screen the user was on
        bool box_focused;  // its box held the focus, else the screen itself
        int command;
    } cases[] = {
        {"Open from Application Input", 2, true, file_open},
        {"New from Application Input", 2, false, file_new},
        {"Open from Customer Information's own window", 1, false, file_open},
        {"New from Customer Information's box", 1, true, file_new},
    };
    then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(menu(c.screen_before == 1 ? window_customer_information : window_application_input));
            if (c.box_focused) {
                EXPECT_TRUE(driver::type_into(screen(c.screen_before).name_box(), "Typed"));
            } else {
                EXPECT_TRUE(driver::click(screen(c.screen_before), {600, 300}));
            }
            if (c.command == file_open)
                backend().answer_file_dialog(working.text() + "other.siz");
            // A name typed is stored as the command starts, and the sizing is then modified.
            if (c.box_focused || SizingModifiedFlag::is_raised())
                backend().answer_message_box(platform::IDNO);
            EXPECT_TRUE(menu(c.command));
            EXPECT_EQ(front_screen(), "Customer Information");
            EXPECT_EQ(focus(), &screen(1).name_box());
            EXPECT_TRUE(driver::type("Keyed"));
            EXPECT_TRUE(driver::tab());
            EXPECT_EQ(customer().customer_name().text(), "Keyed");
        }
    });
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
}

// A screen shown by Next, Back or the Window menu has the keyboard in its box: what is typed
// next goes there.
TEST_F(KeyboardFocusTest, AScreenShownByNextBackOrTheWindowMenuTakesWhatIsTypedNext)
{
    struct Case {
        const char* name;
        int from;  // the screen on display before
        std::function<void()> show;
        int shown;
    } cases[] = {
        {"Next", 1, [this] { state_manager().show_next_window(); }, 2},
        {"Back", 2, [this] { state_manager().show_prior_window(); }, 1},
        {"Window menu", 1, [this] { EXPECT_TRUE(menu(window_application_input)); }, 2},
        {"Window menu, the screen on display", 2, [this] { EXPECT_TRUE(menu(window_application_input)); }, 2},
    };
    then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(menu(c.from == 1 ? window_customer_information : window_application_input));
            // The keyboard away from the box: on the screen's window itself.
            EXPECT_TRUE(driver::click(screen(c.from), {600, 300}));
            c.show();
            EXPECT_EQ(focus(), &screen(c.shown).name_box());
            EXPECT_TRUE(driver::type(std::string("7") + c.name));
            EXPECT_TRUE(driver::tab());
            EXPECT_EQ(customer().customer_name().text(), std::string("7") + c.name);
        }
    });
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
}

// A dialog or a box opened by a menu command gives the keyboard back to the window that was
// active, with the control that had the focus, not to the main window that owns it; a command
// that opens no box leaves the focus where it was.
TEST_F(KeyboardFocusTest, AfterADialogOrABoxTheActiveWindowAndItsControlHaveTheKeyboardAgain)
{
    then([&] {
        EXPECT_TRUE(menu(window_application_input));
        TextBox& box = screen(2).name_box();
        EXPECT_TRUE(driver::type_into(box, "Typed Corp"));
        const std::vector<std::pair<const char*, std::function<void()>>> commands{
            {"Save As, cancelled", [&] { EXPECT_TRUE(menu(file_save_as)); }},
            {"Save As into no folder, with its failure box",
                [&] {
                    backend().answer_file_dialog(working.text() + "no such folder/a.siz");
                    EXPECT_TRUE(menu(file_save_as));
                }},
            {"Open, cancelled after the question", [&] { menu_discarding(file_open); }},
            {"Print Screen, cancelled", [&] { EXPECT_TRUE(menu(file_print_screen)); }},
            {"Display > File Display", [&] { EXPECT_TRUE(menu(display_file)); }},
        };
        for (const auto& [name, command] : commands) {
            SCOPED_TRACE(name);
            const std::size_t boxes = backend().message_boxes().size();
            command();
            EXPECT_EQ(focus(), &box);
            EXPECT_EQ(front_screen(), "Application Input");
            // A failure is told over the window the user works in.
            for (std::size_t i = boxes; i < backend().message_boxes().size(); ++i) {
                if (backend().message_boxes()[i].title == "File Error") {
                    EXPECT_EQ(backend().message_boxes()[i].owner_text, "Application Input");
                }
            }
        }
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
        EXPECT_TRUE(driver::type("Typed on"));
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(customer().customer_name().text(), "Typed on");
    });
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
}

// The preview opens with its text focused, so that the page keys scroll it at once; chosen again
// while a screen stands over it, it comes to the front with the keyboard.
TEST_F(KeyboardFocusTest, ThePreviewTakesTheKeyboardWhenItOpensAndWhenChosenAgain)
{
    then([&] {
        EXPECT_TRUE(menu(report_preview));
        ZavoPrintPreviewControl& edit = preview().edit_box();
        EXPECT_EQ(focus(), &edit);
        // Page Down turns the first page, from the top where the view stands.
        const int page = edit.vertical_scroll_bar().page;
        EXPECT_TRUE(driver::press(platform::VK_NEXT));
        EXPECT_EQ(edit.line_from_char(edit.caret()), page);
        EXPECT_GT(edit.first_visible_line(), 0);

        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(platform::window_system().z_order().front(), &screen(1));
        EXPECT_TRUE(driver::type_into(screen(1).name_box(), "Typed Corp"));
        EXPECT_TRUE(menu(report_preview));
        EXPECT_EQ(platform::window_system().z_order().front(), &preview());
        EXPECT_EQ(focus(), &edit);
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
        const int line = edit.first_visible_line();
        EXPECT_TRUE(driver::press(platform::VK_NEXT));
        EXPECT_GT(edit.first_visible_line(), line);
    });
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
}

// The preview's buttons are reached from the keyboard: Tab types a tab in the text, Ctrl+Tab and
// Ctrl+Shift+Tab leave it for the next and the previous button, Tab goes round the buttons and
// back into the text, and Return or Space presses the focused button.
TEST_F(KeyboardFocusTest, CtrlTabLeavesThePreviewsTextForItsButtons)
{
    then([&] {
        EXPECT_TRUE(menu(report_preview));
        PreviewReportWindow& window = preview();
        ZavoPrintPreviewControl& edit = window.edit_box();
        EXPECT_EQ(focus(), &edit);
        EXPECT_TRUE(driver::press_with_control(platform::VK_TAB));
        EXPECT_EQ(focus(), &window.print_button());
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(focus(), &window.middle_button());
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(focus(), &window.close_button());
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(focus(), &edit);
        EXPECT_TRUE(driver::press_with_control(platform::VK_TAB, true));
        EXPECT_EQ(focus(), &window.close_button());
        EXPECT_TRUE(driver::shift_tab());
        EXPECT_EQ(focus(), &window.middle_button());
        EXPECT_TRUE(driver::shift_tab());
        EXPECT_TRUE(driver::shift_tab());
        EXPECT_EQ(focus(), &edit);
        const int length = edit.length();
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(focus(), &edit);
        EXPECT_EQ(edit.length(), length + 1) << "Tab types a tab in the text";
        EXPECT_TRUE(driver::press_with_control(platform::VK_TAB, true));
        EXPECT_TRUE(driver::press(platform::VK_SPACE));
        EXPECT_EQ(dynamic_cast<ReportPreview&>(*application().report()).preview_window(), nullptr)
            << "Space pressed Close";
    });
    then([this] { menu_discarding(file_exit); });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
