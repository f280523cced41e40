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
#include "ui/shell/notifications_window.h"
#include "ui/shell/preview_report_window.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/code_buildup_window.h"
#include "ui/screens/customer_maintenance_window.h"
#include "ui/screens/meter_type_window.h"
#include "ui/screens/screens_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
namespace driver = platform::headless::driver;

class ScreenKeyboardTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        options.make_report = report_preview_of;
    }
    CustomerMaintenanceWindow& customer_screen() { return screen<CustomerMaintenanceWindow>(1); }
    CustomerApplicationWindow& application_screen() { return screen<CustomerApplicationWindow>(2); }
    static platform::Window* first_box(ZavoDataWindow& window)
    {
        return platform::next_tab_item(window, &window.close_button(), false);
    }
    std::string title() { return main_window().text(); }
    // The test sizing with a vortex meter far out of range: its Meter Type screen brings notes up.
    std::string vortex_out_of_range() const
    {
        return with_lines_replaced(source_data_file(KorvandeApplication::test_file_name),
            {{"METER ", "METER   ,In-Line Vortex"}, {"FMIN ", "FMIN    ,0.001"}, {"PMAX ", "PMAX    ,99999"}});
    }
    // The notes window that has the keyboard on its OK, titled so; null when none has.
    NotificationsWindow* notes_on_ok(const std::string& notes_title) const
    {
        auto* notes = focus() != nullptr ? dynamic_cast<NotificationsWindow*>(&focus()->top_level()) : nullptr;
        return notes != nullptr && notes->text() == notes_title && focus() == &notes->ok_button() ? notes : nullptr;
    }
};

// Reached by Next, Back or the Window menu, a screen has the keyboard in its first box the first
// time, and afterwards in the box that last had it there; what is typed goes into that box.
TEST_F(ScreenKeyboardTest, AScreenShownHasTheKeyboardInItsFirstBoxThenInTheLastOneUsed)
{
    then([&] {
        EXPECT_EQ(focus(), &customer_screen().customer_name_text());
        EXPECT_TRUE(driver::type_into(customer_screen().city_text(), "Typed City"));
        EXPECT_TRUE(driver::click(*customer_screen().next_button()));
        EXPECT_EQ(front_screen(), "Application Input");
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

// Order Code Buildup shown the first time has the keyboard in its first category's list, not on
// Check (made before the rows).
TEST_F(ScreenKeyboardTest, OrderCodeBuildupFirstShownHasTheKeyboardInItsFirstList)
{
    then([&] {
        open_file(air_file());
        for (int item = window_customer_information; item <= window_order_code_buildup; ++item)
            EXPECT_TRUE(menu(item));
        CodeBuildupWindow& order = screen<CodeBuildupWindow>(4);
        EXPECT_EQ(focus(), &order.control_group(1).drop_down().control_window());
        EXPECT_EQ(order.control_group(1).label().text(), "Model");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// A letter typed on the meter type list chooses a meter type whose notes open: their window has
// the keyboard on OK, Escape closes it, and the list has the keyboard again.
TEST_F(ScreenKeyboardTest, MeterTypeNotesOpenedFromTheListTakeTheKeyboardAndGiveItBack)
{
    then([&] {
        open_file(air_file());
        for (int item = window_customer_information; item <= window_meter_type; ++item)
            EXPECT_TRUE(menu(item));
        MeterTypeWindow& meter = screen<MeterTypeWindow>(3);
        platform::Window& list = meter.meter_type_box().control_window();
        ASSERT_TRUE(driver::click(list));
        ASSERT_TRUE(driver::press(platform::VK_ESCAPE));  // the list closed again
        EXPECT_TRUE(driver::type("I"));
        ASSERT_FALSE(MeterType::meter_type_notes().is_empty()) << meter.meter_type_box().text();
        auto* notes = dynamic_cast<NotificationsWindow*>(&focus()->top_level());
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->text(), "Meter Type Notes");
        EXPECT_EQ(focus(), &notes->ok_button());
        EXPECT_TRUE(driver::press(platform::VK_ESCAPE));
        EXPECT_EQ(MeterType::meter_type_notes().interface_count(), 0u);
        EXPECT_EQ(focus(), &list);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Meter Type shown for a meter type far out of range brings its notes up over it, by the Window
// menu or by Application Input's Next: the notes have the keyboard on OK, and Escape gives it to
// the screen's box.
TEST_F(ScreenKeyboardTest, MeterTypeNotesShownWithTheScreenHaveTheKeyboard)
{
    write_data_file("vortex.siz", vortex_out_of_range());
    then([&] {
        for (const bool by_next : {false, true}) {
            SCOPED_TRACE(by_next ? "Next" : "Window > Meter Type");
            open_file(working.text() + "vortex.siz");
            EXPECT_TRUE(menu(window_application_input));
            if (by_next) {
                application_screen().next_button()->set_focus();
                EXPECT_TRUE(driver::press(platform::VK_SPACE));
            } else {
                EXPECT_TRUE(menu(window_meter_type));
            }
            EXPECT_EQ(front_screen(), "Meter Type");
            ASSERT_NE(notes_on_ok("Meter Type Notes"), nullptr);
            EXPECT_TRUE(driver::press(platform::VK_ESCAPE));
            EXPECT_EQ(MeterType::meter_type_notes().interface_count(), 0u);
            EXPECT_EQ(focus(), first_box(screen<MeterTypeWindow>(3)));
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Insufficient Data, which Application Input's Next brings up for a sizing without a fluid, gives
// the keyboard back to that Next button, not to the box used last on the screen.
TEST_F(ScreenKeyboardTest, InsufficientDataGivesTheKeyboardBackToTheButtonPressed)
{
    then([&] {
        open_file(air_file());
        EXPECT_TRUE(menu(window_application_input));
        SizingSpecification::customer_application().fluid_factory().fluid_type().select_by_text_and_notify("");
        application_screen().nominal_pressure_text().set_focus();
        WideNextButton& next = *application_screen().next_button();
        next.set_focus();
        EXPECT_TRUE(driver::press(platform::VK_SPACE));
        ASSERT_NE(notes_on_ok("Insufficient Data"), nullptr);
        EXPECT_TRUE(driver::press(platform::VK_RETURN));
        EXPECT_EQ(focus(), &next);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// New or Open chosen from any screen, with the screens after it open beneath, closes them before
// the sizing is replaced: no notes come up for a screen about to go (nor stay from the sizing
// before), only "Customer Information" stays, its first box has the keyboard and the Window menu
// offers what is shown.
TEST_F(ScreenKeyboardTest, NewOrOpenFromAnyScreenLeavesOnlyCustomerInformationWithTheKeyboard)
{
    struct Case {
        const char* name;
        int command;
        int front_item;  // the screen chosen last before the command
    };
    const std::vector<Case> cases{
        {"New from Customer Information", file_new, window_customer_information},
        {"New from Application Input", file_new, window_application_input},
        {"New from Meter Type, its notes up", file_new, window_meter_type},
        {"Open from Customer Information", file_open, window_customer_information},
        {"Open from Meter Type, its notes up", file_open, window_meter_type},
    };
    write_data_file("vortex.siz", vortex_out_of_range());
    then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            open_file(working.text() + "vortex.siz");
            for (int item : {window_application_input, window_meter_type, c.front_item}) {
                EXPECT_TRUE(menu(item));
                if (notes_on_ok("Meter Type Notes") != nullptr && item != c.front_item) {
                    EXPECT_TRUE(driver::press(platform::VK_ESCAPE));
                }
            }
            EXPECT_EQ(MeterType::meter_type_notes().interface_count(), c.front_item == window_meter_type ? 1u : 0u);
            if (c.command == file_open)
                backend().answer_file_dialog(working.text() + "vortex.siz");
            menu_discarding(c.command);
            EXPECT_EQ(MeterType::meter_type_notes().interface_count(), 0u);
            EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
            EXPECT_EQ(focus(), &customer_screen().customer_name_text());
            EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, false, false}));
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Notes whose screen went while they stood give the keyboard, when closed, to the screen then on
// top, in the box that had it there.
TEST_F(ScreenKeyboardTest, NotesWhoseScreenWentGiveTheKeyboardToTheScreenOnTop)
{
    write_data_file("vortex.siz", vortex_out_of_range());
    then([&] {
        open_file(working.text() + "vortex.siz");
        EXPECT_TRUE(menu(window_application_input));
        TextBox& pressure = application_screen().nominal_pressure_text();
        pressure.set_focus();
        EXPECT_TRUE(menu(window_meter_type));
        NotificationsWindow* notes = notes_on_ok("Meter Type Notes");
        ASSERT_NE(notes, nullptr);
        // The screen closed under them, by a click on its Close button.
        EXPECT_TRUE(driver::click(screen<MeterTypeWindow>(3).close_button()));
        EXPECT_EQ(front_screen(), "Application Input");
        EXPECT_TRUE(driver::click(notes->ok_button()));
        EXPECT_EQ(MeterType::meter_type_notes().interface_count(), 0u);
        EXPECT_EQ(focus(), &pressure);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// The preview closed by its Close button, from the keyboard, gives the keyboard back to the box
// of the screen it was opened from; a screen closed by its Close button, to the screen beneath,
// in the box that had it.
TEST_F(ScreenKeyboardTest, ThePreviewOrAScreenClosedGivesTheKeyboardBack)
{
    then([&] {
        open_file(air_file());
        for (int item : {window_application_input, window_meter_type, window_order_code_buildup})
            EXPECT_TRUE(menu(item));
        CodeBuildupWindow& order = screen<CodeBuildupWindow>(4);
        platform::Window& list = order.control_group(1).drop_down().control_window();
        ASSERT_EQ(focus(), &list);
        EXPECT_TRUE(menu(report_preview));
        PreviewReportWindow* window = preview().preview_window();
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(driver::press_with_control(platform::VK_TAB));
        ASSERT_EQ(focus(), &window->close_button());
        EXPECT_TRUE(driver::press(platform::VK_SPACE));
        EXPECT_EQ(preview().preview_window(), nullptr);
        EXPECT_EQ(focus(), &list);

        order.close_button().set_focus();
        EXPECT_TRUE(driver::press(platform::VK_SPACE));
        EXPECT_EQ(front_screen(), "Meter Type");
        EXPECT_EQ(focus(), first_box(screen<MeterTypeWindow>(3)));
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// Order Code Buildup shown for another meter type has the keyboard in its first list, not in the
// row of the same place; after New every screen starts at its first box.
TEST_F(ScreenKeyboardTest, AnotherMeterTypeOrANewSizingStartsTheScreensAtTheirFirstBox)
{
    then([&] {
        open_file(air_file());
        for (int item = window_customer_information; item <= window_order_code_buildup; ++item)
            EXPECT_TRUE(menu(item));
        CodeBuildupWindow& order = screen<CodeBuildupWindow>(4);
        platform::Window& first_list = order.control_group(1).drop_down().control_window();
        order.control_group(11).drop_down().control_window().set_focus();
        application_screen().nominal_pressure_text().set_focus();
        MeterTypeWindow& meter = screen<MeterTypeWindow>(3);

        EXPECT_TRUE(menu(window_meter_type));
        auto& types = dynamic_cast<platform::ComboBox&>(meter.meter_type_box().control_window());
        EXPECT_TRUE(driver::choose(types, "In-Line Vortex"));
        MeterType::meter_type_notes().close_window();
        EXPECT_TRUE(menu(window_order_code_buildup));
        EXPECT_EQ(order.control_group(11).label().text(), "Sensor Wires (Internal)");
        EXPECT_EQ(focus(), &first_list);

        meter.tag_box().set_focus();
        ASSERT_NE(first_box(meter), &meter.tag_box());
        menu_discarding(file_new);
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_EQ(focus(), first_box(application_screen()));
        EXPECT_TRUE(menu(window_meter_type));
        if (MeterType::meter_type_notes().interface_count() > 0) {
            EXPECT_TRUE(driver::press(platform::VK_ESCAPE));  // the notes on the template's inputs
        }
        EXPECT_EQ(focus(), first_box(meter));
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// F10 and Alt+F open File from a screen, the preview and the main window; Save chosen there
// stores the value being typed first and saves it, and the keyboard stays where it was.
TEST_F(ScreenKeyboardTest, FileSaveFromTheKeyboardInAScreenThePreviewAndTheMainWindow)
{
    struct Case {
        const char* name;
        bool f10;
    };
    then([&] {
        open_file(air_file());
        EXPECT_TRUE(menu(window_application_input));
        TextBox& pressure = application_screen().nominal_pressure_text();
        int typed = 50;
        const auto save_by_keyboard = [&](bool f10) {
            backend().answer_pull_down(file_save);
            const std::size_t pulled_before = backend().pulled_down().size();
            EXPECT_TRUE(f10 ? driver::press(platform::VK_F10) : driver::press_with_alt('F'));
            ASSERT_EQ(backend().pulled_down().size(), pulled_before + 1) << "no menu was pulled down";
            EXPECT_EQ(backend().pulled_down().back(), 0);
            EXPECT_FALSE(sizing_file().is_modified());
        };
        for (const bool f10 : {false, true}) {
            SCOPED_TRACE(f10 ? "F10" : "Alt+F");
            // A screen: the value typed, not yet stored, is saved.
            EXPECT_TRUE(driver::type_into(pressure, std::to_string(++typed)));
            save_by_keyboard(f10);
            EXPECT_EQ(SizingSpecification::customer_application().pressure().nominal_value(), typed);
            EXPECT_EQ(focus(), &pressure);
            // The preview.
            EXPECT_TRUE(driver::type_into(pressure, std::to_string(++typed)));
            EXPECT_TRUE(menu(report_preview));
            PreviewReportWindow* preview_window = preview().preview_window();
            ASSERT_NE(preview_window, nullptr);
            ASSERT_EQ(focus(), &preview_window->edit_box());
            save_by_keyboard(f10);
            EXPECT_EQ(focus(), &preview_window->edit_box());
            preview().close_preview();
            // The main window.
            EXPECT_TRUE(driver::type_into(pressure, std::to_string(++typed)));
            main_window().set_focus();
            save_by_keyboard(f10);
            EXPECT_EQ(SizingSpecification::customer_application().pressure().nominal_value(), typed);
            EXPECT_EQ(focus(), &main_window());
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
}

// File > Save, Save As and the Yes of "Save changes?" first store the text typed in a box. When
// the box refuses that text, the save and the command that asked for it stop there: nothing is
// written, the sizing stays modified, and the box keeps the keyboard with the refused text
// selected.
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
            EXPECT_EQ(front_screen(), "Application Input");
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
