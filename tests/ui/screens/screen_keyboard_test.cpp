// The keyboard on the screens: a screen shown takes typing at once, a refused value stops a save,
// and a text value is kept as the sizing file gives it back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/measures/triple_pressure.h"
#include "foundation/records/address.h"
#include "foundation/records/customer.h"
#include "sizing/application/customer_application.h"
#include "platform/control.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace driver = platform::headless::driver;

class ScreenKeyboardTest : public ScreensTest {
protected:
    CustomerMaintenanceWindow& customer_screen() { return screen<CustomerMaintenanceWindow>(1); }
    CustomerApplicationWindow& application_screen() { return screen<CustomerApplicationWindow>(2); }
    static platform::Window* first_box(ZavoDataWindow& window)
    {
        return platform::next_tab_item(window, &window.close_button(), false);
    }
    std::string title() { return main_window().text(); }
};

// Reached by Next, Back or the Window menu, a screen has the keyboard in its first box the first
// time, and afterwards in the box that last had it there; what is typed goes into that box.
TEST_F(ScreenKeyboardTest, AScreenShownHasTheKeyboardInItsFirstBoxThenInTheLastOneUsed)
{
    then([&] {
        EXPECT_EQ(focus(), &customer_screen().customer_name_text());
        EXPECT_TRUE(driver::type_into(customer_screen().city_text(), "Typed City"));
        EXPECT_TRUE(driver::click(*customer_screen().next_button()));
        EXPECT_EQ(shown_screens().front(), "Application Input");
        ASSERT_NE(first_box(application_screen()), nullptr);
        EXPECT_EQ(focus(), first_box(application_screen()));

        // Back: the box of "Customer Information" that had the keyboard has it again.
        EXPECT_TRUE(driver::click(*application_screen().back_button()));
        EXPECT_EQ(focus(), &customer_screen().city_text());
        EXPECT_EQ(customer().address().city(), "Typed City");
        EXPECT_TRUE(driver::type("7"));
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(customer().address().city(), "7");

        // The Window menu: each screen takes the keyboard where it was left.
        TextBox& pressure = application_screen().nominal_pressure_text();
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_EQ(focus(), first_box(application_screen()));
        pressure.set_focus();
        EXPECT_TRUE(menu(window_customer_information));
        EXPECT_EQ(focus(), &customer_screen().state_code_text());  // Tab moved on from the city
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_EQ(focus(), &pressure);
        EXPECT_TRUE(driver::type("7"));
        EXPECT_TRUE(driver::tab());
        EXPECT_EQ(SizingSpecification::customer_application().pressure().nominal_value(), 7.0);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A value refused as File > Save, Save As or the Yes of "Save changes?" stores what was typed
// stops the save and the command that asked: nothing is written, the sizing stays modified, and
// the box keeps the keyboard with the refused text selected.
TEST_F(ScreenKeyboardTest, ARefusedValueStopsTheSaveAndWhatWouldHaveFollowedIt)
{
    struct Case {
        const char* name;
        int command;
        bool asks_to_save;
    };
    const std::vector<Case> cases{
        {"Save", file_save, false},
        {"Save As", file_save_as, false},
        {"New, Yes to Save changes?", file_new, true},
        {"Open, Yes to Save changes?", file_open, true},
        {"Exit, Yes to Save changes?", file_exit, true},
    };
    const std::filesystem::path file = working.path() / KorvandeApplication::test_file_name;
    then([&] {
        open_file(air_file());
        const std::string bytes = read_bytes(file);
        EXPECT_TRUE(menu(window_application_input));
        enter_text(application_screen().nominal_pressure_text(), "50");
        ASSERT_TRUE(sizing_file().is_modified());
        const std::string modified_title = title();
        TextBoxRightJustify& box = application_screen().minimum_pressure_text();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t boxes = backend().message_boxes().size();
            EXPECT_TRUE(driver::type_into(box, "9x"));
            if (c.asks_to_save)
                backend().answer_message_box(platform::IDYES);
            EXPECT_TRUE(menu(c.command));
            EXPECT_EQ(backend().pending_answers(), 0);
            std::vector<std::string> shown;
            for (std::size_t i = boxes; i < backend().message_boxes().size(); ++i)
                shown.push_back(backend().message_boxes()[i].title);
            EXPECT_EQ(shown,
                c.asks_to_save ? (std::vector<std::string>{"Field Validation", "Save changes?"})
                               : std::vector<std::string>{"Field Validation"});
            EXPECT_EQ(read_bytes(file), bytes);
            EXPECT_TRUE(main_window().exists());
            EXPECT_EQ(title(), modified_title);
            EXPECT_EQ(shown_screens().front(), "Application Input");
            EXPECT_EQ(focus(), &box);
            EXPECT_EQ(box.text(), "9x");
            EXPECT_EQ(box.selected_text(), "9x");
        }
        // Corrected, the value is stored and saved.
        EXPECT_TRUE(driver::type("12"));
        EXPECT_TRUE(menu(file_save));
        EXPECT_FALSE(sizing_file().is_modified());
        EXPECT_NE(read_bytes(file), bytes);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A text value is kept as the sizing file's reader reads it, without the blanks and tabs around
// it, so that Save, Open and Save write the same bytes.
TEST_F(ScreenKeyboardTest, ATextValueIsKeptAsTheFileGivesItBackSoTheRoundTripIsExact)
{
    const std::string first = working.text() + "first.siz";
    const std::string second = working.text() + "second.siz";
    then([&] {
        struct Typed {
            TextBox& box;
            std::string text;
            std::string kept;
        };
        const std::vector<Typed> typed{
            {customer_screen().customer_name_text(), "Acme ", "Acme"},
            {customer_screen().contact_name_text(), "  Ann  Lee\t", "Ann  Lee"},
            {customer_screen().city_text(), "\t \t", ""},
            {customer_screen().sales_rep_name_text(), " Bo", "Bo"},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            t.box.set_focus();
            t.box.set_text(t.text);
            EXPECT_TRUE(driver::tab());
            EXPECT_EQ(t.box.text(), t.kept);
        }
        EXPECT_EQ(customer().customer_name().text(), "Acme");
        backend().answer_file_dialog(first);
        EXPECT_TRUE(menu(file_save_as));
        open_file(first);
        EXPECT_EQ(customer_screen().contact_name_text().text(), "Ann  Lee");
        backend().answer_file_dialog(second);
        EXPECT_TRUE(menu(file_save_as));
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(read_bytes(std::filesystem::path(second)), read_bytes(std::filesystem::path(first)));
    EXPECT_NE(read_bytes(std::filesystem::path(first)).find("CUSTNAME,Acme\r\n"), std::string::npos);
}

}  // namespace
}  // namespace korvande::test_support
