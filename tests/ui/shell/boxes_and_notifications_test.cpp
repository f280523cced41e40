/*
 * Tests how the program's message boxes, file dialogs, notification-list windows and rich-edit
 * printing behave, using a headless window backend. The UiTest fixture supplies `main`,
 * `backend()` and `focus()`. The backend records every box, file dialog, print dialog and print
 * job, so each test drives the interface and then inspects those records. Boxes find their owner
 * through the application given to PluvMessageBox::set_application. Notification lists open their
 * windows through the main window registered with SeniorBusinessTerminal, which NotificationsTest
 * registers before each test and clears after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/data/notifications_list.h"
#include "foundation/data/senior_business_terminal.h"
#include "foundation/data/view_parent_window.h"
#include "foundation/errors/error_log.h"
#include "support/scoped_environment.h"
#include "support/temporary_directory.h"
#include "platform/file_dialog.h"
#include "platform/print_dialog.h"
#include "platform/window_system.h"
#include "ui/controls/pluv_rich_edit.h"
#include "ui/controls/text_box.h"
#include "ui/shell/notifications_interface.h"
#include "ui/shell/notifications_window.h"
#include "ui/shell/pluv_file_dialogs.h"
#include "ui/shell/pluv_message_box.h"
#include "ui/ui_fixture.h"

namespace korvande::testing {
namespace {

using Box = platform::headless::HeadlessBackend::BoxRecord;

// The application as the boxes see it: a main window made on the first request.
class TestApplication : public MainWindowHolder {
public:
    // Builds the frame on the first call and returns the same one afterwards. Resetting `window`
    // makes the next call build a new frame, which the missing-main-window test relies on.
    platform::Window& main_window() override
    {
        if (!window)
            window = std::make_unique<platform::FrameWindow>("ZAVO Sizing Program", 112, 84, 800, 600);
        return *window;
    }
    std::unique_ptr<platform::FrameWindow> window;
};

TEST_F(UiTest, TheProgramsBoxesWithTheirTextsTitlesKindsAndOwners)
{
    // The screen owns the two boxes that are handed it explicitly. The information box gets no
    // owner argument, so it takes the application's main window instead.
    platform::PopupWindow screen(main.get(), "Calibration Info", 112, 126, 800, 558);
    screen.show();
    TestApplication application;
    // Without an application, a box shown with no owner argument has owner 0, as the next test
    // checks.
    PluvMessageBox::set_application(&application);

    PluvNumericValueMessage numeric;
    // The box is OK-only, so OK is the only result it can return.
    EXPECT_EQ(numeric.show(&screen), platform::IDOK);
    ZavoOrderNumberMessageBox order;
    order.show(&screen, "A valid work order number has the form 12345-1");
    PluvMessageBox information;
    information.show_information("Report saved to C:\\KORVANDE\\korvande.rtf", "Saved to RTF File");
    EXPECT_EQ(information.message_box_result(), platform::IDOK);

    const auto& boxes = backend().message_boxes();
    // The boxes are recorded in the order they were shown, so expected[i] matches boxes[i].
    ASSERT_EQ(boxes.size(), 3u);
    struct Expected {
        unsigned style;
        int owner;
        std::string text;
        std::string title;
    };
    const Expected expected[] = {
        {platform::MB_OK | platform::MB_ICONEXCLAMATION, screen.handle(), "Please enter the numeric value again.",
            "Field Validation"},
        {platform::MB_OK | platform::MB_ICONEXCLAMATION, screen.handle(),
            "A valid work order number has the form 12345-1", "Invalid input..."},
        {platform::MB_OK | platform::MB_ICONINFORMATION, application.window->handle(),
            "Report saved to C:\\KORVANDE\\korvande.rtf", "Saved to RTF File"},
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        // Masking keeps only the button-type and icon bits. Modality is checked separately through
        // windows_refused_input.
        EXPECT_EQ(box.style & (platform::MB_TYPEMASK | platform::MB_ICONMASK), expected[i].style) << i;
        EXPECT_EQ(box.owner, expected[i].owner) << i;
        EXPECT_EQ(box.text, expected[i].text) << i;
        EXPECT_EQ(box.title, expected[i].title) << i;
        EXPECT_EQ(box.language, 9) << i;
        EXPECT_EQ(box.sublanguage, 1) << i;
        EXPECT_TRUE(box.windows_refused_input) << i;  // application-modal
    }
}

TEST_F(UiTest, AMissingMainWindowIsAskedForAgainAtTheNextBox)
{
    PluvMessageBox box;
    box.show_information("Menu item number 99 was selected.", "Menu Item Selected");
    ASSERT_FALSE(backend().message_boxes().empty());
    EXPECT_EQ(backend().message_boxes().back().owner, 0);  // no application yet: no owner

    TestApplication application;
    PluvMessageBox::set_application(&application);
    // This call asks the application, which builds its frame now because none exists yet.
    platform::Window* parent = PluvMessageBox::shared_parent_window();  // made on this request
    EXPECT_EQ(parent, application.window.get());
    // Once the frame is destroyed, the shared parent is reported as null rather than the dead
    // window.
    application.window->destroy();
    EXPECT_EQ(PluvMessageBox::shared_parent_window(), nullptr);
    application.window.reset();  // a new main window: the boxes find it
    box.show_information("Menu item number 99 was selected.", "Menu Item Selected");
    // The box asked the application again and got the newly built frame.
    EXPECT_EQ(backend().message_boxes().back().owner, application.window->handle());
}

// selected_directory keeps the first `offset` characters of the path, where `offset` is where the
// file name starts. For example, "C:\KORVANDE\" is 12 characters, so offset 12 yields it, and
// offset 0 yields an empty directory.
TEST_F(UiTest, TheDirectoryOfAChosenFileIsEverythingBeforeItsName)
{
    struct Case {
        std::string path;
        int offset;
        std::string directory;
    };
    const Case cases[] = {
        {"C:\\KORVANDE\\plant.siz", 12, "C:\\KORVANDE\\"},
        {"C:\\plant.siz", 3, "C:\\"},
        {"plant.siz", 0, ""},
        {"/home/sales/sizings/plant.siz", 20, "/home/sales/sizings/"},
        {"/plant.siz", 1, "/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selected_directory(c.path, c.offset), c.directory) << c.path;

    korvande::test_support::TemporaryDirectory sizings;
    // An empty file is enough; it only has to exist for the dialog answer to name a real file.
    const std::string plant = sizings.write("plant.siz", "");
    PluvOpenFileDialog open;
    backend().answer_file_dialog(plant);
    ASSERT_TRUE(open.show(main.get()));
    // The directory includes its trailing separator, so it equals the temporary directory's text
    // form.
    EXPECT_EQ(open.selected_directory(), sizings.text());
    PluvSaveFileDialog save;
    save.set_initial_directory(sizings.text() + "reports/");
    // The folder must exist before the save dialog answers, so that the name typed into it lands
    // somewhere real.
    std::filesystem::create_directory(sizings.path() / "reports");
    backend().answer_file_dialog("korvande.rtf");  // a name alone: from the folder shown
    ASSERT_TRUE(save.show(main.get()));
    // The bare name was resolved against the initial directory, not against the working directory.
    EXPECT_EQ(save.selected_directory(), sizings.text() + "reports/");
}

// The main window as the notification lists see it.
class ListMainWindow : public platform::FrameWindow, public ViewParentWindow {
public:
    ListMainWindow()
        : FrameWindow("ZAVO Sizing Program", 112, 84, 800, 600)
    {
    }
    // Each list asks the main window for its view; the interface binds this window to that one
    // list.
    std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) override
    {
        return std::make_shared<NotificationsInterface>(*this, list);
    }
};

class NotificationsTest : public UiTest {
protected:
    // Order matters here. The error log is reset so entries from earlier tests don't count. The
    // main window is shown and registered before any list can display.
    void SetUp() override
    {
        UiTest::SetUp();
        ErrorLogEntry::shared_error_log().reset_for_testing();
        list_main = std::make_unique<ListMainWindow>();
        list_main->show();
        SeniorBusinessTerminal::shared_common().set_main_window(list_main.get());
        // A left-side list opens at x 15; the other list opens at x 485.
        insufficient.set_left_side();
        insufficient.add_message("Please enter a fluid.");
        notes.add_message("Flow ranges are for the nominal density.");
        notes.add_message("Pressure drops are for water.");
    }
    void TearDown() override
    {
        // Clearing the registration keeps the shared terminal from pointing at list_main, which is
        // destroyed along with the fixture.
        SeniorBusinessTerminal::shared_common().set_main_window(nullptr);
        UiTest::TearDown();
    }
    static NotificationsInterface* view(NotificationsList& list)
    {
        // Returns null when the list has no open view, and also when its first interface is not a
        // NotificationsInterface.
        return list.interface_count() > 0 ? dynamic_cast<NotificationsInterface*>(&list.interface_at(0)) : nullptr;
    }
    static NotificationsWindow* window(NotificationsList& list)
    {
        NotificationsInterface* v = view(list);
        return v ? v->window_terminal_as<NotificationsWindow>() : nullptr;
    }

    std::unique_ptr<ListMainWindow> list_main;
    NotificationsList insufficient{"Insufficient Data"};
    NotificationsList notes{"Meter Type Notes"};
};

TEST_F(NotificationsTest, AListOpensItsTopmostWindowBesideTheMainWindowWithItsText)
{
    insufficient.display();
    notes.display();
    struct Case {
        NotificationsList* list;
        int x;
    };
    for (const Case c : {Case{&insufficient, 15}, Case{&notes, 485}}) {
        NotificationsWindow* w = window(*c.list);
        ASSERT_NE(w, nullptr) << c.list->title();
        // Each window is 300 wide and 500 tall, with its top at y 40; only x depends on the side.
        EXPECT_EQ(w->rect(), (platform::Rect{c.x, 40, c.x + 300, 540})) << c.list->title();
        EXPECT_EQ(w->text(), c.list->title());
        EXPECT_TRUE(w->is_topmost());
        EXPECT_TRUE(w->is_visible());
        EXPECT_EQ(w->parent(), list_main.get());
        EXPECT_EQ(w->edit_box().text(), c.list->full_text());
        // The text box starts at 5,5 and is 17 narrower and 100 shorter than the 300 by 500
        // window.
        EXPECT_EQ(w->edit_box().rect(), (platform::Rect{5, 5, 5 + 283, 5 + 400}));
        EXPECT_EQ(w->edit_box().font().log_font().weight, 400);
        // The OK button is 103 wide and 28 tall, with its bottom 17 above the client bottom.
        EXPECT_EQ(w->ok_button().rect(), (platform::Rect{40, w->client_height() - 45, 143, w->client_height() - 17}));
        EXPECT_EQ(w->print_button().text(), "Print");
        // Print sits 15 to the right of OK: 40 + 103 + 15 = 158.
        EXPECT_EQ(w->print_button().x(), 158);
        EXPECT_EQ(view(*c.list)->interface_id(), 0);
    }
    // full_text is the title and a colon, then each numbered message, with a blank line after the
    // title and after every message.
    EXPECT_EQ(window(notes)->edit_box().text(),
        "Meter Type Notes:\r\n\r\n(1) Flow ranges are for the nominal density.\r\n\r\n"
        "(2) Pressure drops are for water.\r\n\r\n");
    // A notification window stays in front of the screens.
    platform::PopupWindow screen(list_main.get(), "Meter Type", 112, 126, 800, 558);
    screen.show();
    // The notifications window stays at the front of the z-order even though the screen was shown
    // after it.
    EXPECT_EQ(platform::window_system().z_order().front()->is_topmost(), true);

    // Resizing fits the text box and centres the buttons again.
    driver::resize(*window(notes), 400, 600);
    // Widening to 400 and heightening to 600 gives 400 - 17 = 383 and 600 - 100 = 500.
    EXPECT_EQ(window(notes)->edit_box().rect(), (platform::Rect{5, 5, 5 + 383, 5 + 500}));
    // The buttons move by half the growth in width: 40 + (400 - 300) / 2 = 90.
    EXPECT_EQ(window(notes)->ok_button().x(), 90);
}

TEST_F(NotificationsTest, ShowingAnOpenListBringsItsWindowForwardWithTheNewText)
{
    notes.display();
    NotificationsWindow* first = window(notes);
    // Focus is put on Print and then moved away, to show that the second display restores it.
    first->print_button().set_focus();
    list_main->set_focus();
    notes.add_message("The meter is oversized.");
    notes.display();
    // Displaying an open list reuses its window instead of adding a second interface.
    EXPECT_EQ(window(notes), first);
    EXPECT_EQ(notes.interface_count(), 1u);
    // The keyboard is where it was left in the window.
    EXPECT_EQ(focus(), &first->print_button());
    EXPECT_NE(first->edit_box().text().find("(3) The meter is oversized."), std::string::npos);
}

// A list shown from a screen's box: its window has the keyboard on OK; Tab moves among the text
// and the buttons, Return and Space press the focused button, Return in the text and Escape
// anywhere close the window as OK does, and the box that had the keyboard has it again.
TEST_F(NotificationsTest, TheWindowTakesTheKeyboardOnOkAndGivesItBackToTheScreensBox)
{
    platform::PopupWindow screen(list_main.get(), "Meter Type", 112, 126, 800, 558);
    TextBox box(screen, 225, 15, 225);
    TextBox other_box(screen, 225, 43, 225);
    screen.show();
    using Keys = std::function<void(NotificationsWindow&)>;
    const auto escape = [](NotificationsWindow&) { driver::press(platform::VK_ESCAPE); };
    struct Case {
        const char* name;
        Keys keys;
        bool closes;  // else the keyboard stays on Print
    };
    const std::vector<Case> cases{
        {"Return", [](NotificationsWindow&) { driver::enter(); }, true},
        {"Space", [](NotificationsWindow&) { driver::press(platform::VK_SPACE); }, true},
        {"Escape", escape, true},
        {"Tab to Print, Escape",
            [&](NotificationsWindow& w) {
                driver::tab();
                EXPECT_EQ(focus(), &w.print_button());
                escape(w);
            },
            true},
        {"Tab past Print to the text, Return",
            [&](NotificationsWindow& w) {
                driver::tab();
                driver::tab();
                EXPECT_EQ(focus(), &w.edit_box());
                driver::enter();
            },
            true},
        {"Shift+Tab to the text, Escape",
            [&](NotificationsWindow& w) {
                driver::shift_tab();
                EXPECT_EQ(focus(), &w.edit_box());
                escape(w);
            },
            true},
        {"Tab to Print, Return: the print dialog",
            [](NotificationsWindow&) {
                driver::tab();
                driver::enter();
            },
            false},
        {"Tab to Print, Space: the print dialog",
            [](NotificationsWindow&) {
                driver::tab();
                driver::press(platform::VK_SPACE);
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from `box`, so the box that should get the keyboard back is known.
        box.set_focus();
        notes.display();
        NotificationsWindow* w = window(notes);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(focus(), &w->ok_button());
        // The count is taken before the keys, so a case that opens the print dialog shows up as
        // exactly one more dialog.
        const std::size_t dialogs = backend().print_dialogs().size();
        c.keys(*w);
        if (!c.closes) {
            EXPECT_EQ(backend().print_dialogs().size(), dialogs + 1);
            EXPECT_EQ(window(notes), w);
            EXPECT_EQ(focus(), &w->print_button());
            // The print dialog leaves the window open, so Escape closes it before the common
            // checks below.
            escape(*w);
        }
        EXPECT_EQ(window(notes), nullptr);
        EXPECT_EQ(focus(), &box);
        // Typing checks that keystrokes actually reach the box again, not only that focus reports
        // it.
        EXPECT_TRUE(driver::type("7"));
        EXPECT_EQ(box.text(), "7");
    }

    // Shown again from another box while open, it gives the keyboard back to that box.
    notes.display();
    other_box.set_focus();
    // A second display while the window is open records other_box as the box that gets the
    // keyboard back.
    notes.display();
    EXPECT_EQ(focus(), &window(notes)->ok_button());
    driver::press(platform::VK_ESCAPE);
    EXPECT_EQ(focus(), &other_box);

    // A list that closes itself leaves the keyboard where it is.
    notes.display();
    box.set_focus();
    notes.clear_messages();
    // A close started by the list itself does not move the keyboard.
    notes.close_window();
    EXPECT_EQ(window(notes), nullptr);
    EXPECT_EQ(focus(), &box);
    // With the screen gone meanwhile, the keyboard goes to the main window.
    notes.add_message("Pressure drops are for water.");
    notes.display();
    // Hiding the screen removes the box that should get the keyboard back, so closing falls back
    // to the main window.
    screen.hide();
    driver::press(platform::VK_ESCAPE);
    EXPECT_EQ(focus(), list_main.get());
}

TEST_F(NotificationsTest, OkTheCloseBoxAndAnEmptyListDestroyTheWindow)
{
    // Way 0 clicks OK, way 1 uses the close box, and way 2 empties the list and closes it from the
    // list's side. Way 2 then adds a message so the next display has something to show.
    for (int way = 0; way < 3; ++way) {
        notes.display();
        NotificationsWindow* w = window(notes);
        ASSERT_NE(w, nullptr);
        // The handle is taken before closing, so the check below proves the window was destroyed,
        // not merely hidden.
        const int handle = w->handle();
        if (way == 0)
            driver::click(w->ok_button());
        if (way == 1)
            driver::close(*w);
        if (way == 2) {
            notes.clear_messages();
            notes.close_window();
            notes.add_message("Back again.");
        }
        EXPECT_EQ(notes.interface_count(), 0u) << way;
        EXPECT_FALSE(platform::window_system().is_window(handle)) << way;
    }
    notes.display();  // a new window each time
    EXPECT_TRUE(window(notes)->is_visible());
}

TEST_F(NotificationsTest, PrintPrintsTheTextAsExceptionsWhenTheDialogIsConfirmed)
{
    notes.display();
    NotificationsWindow* w = window(notes);
    // A declined dialog starts no job, but it is still recorded with the window as its owner.
    backend().answer_print_dialog(false);
    driver::click(w->print_button());
    EXPECT_TRUE(backend().print_jobs().empty());
    ASSERT_EQ(backend().print_dialogs().size(), 1u);
    EXPECT_EQ(backend().print_dialogs()[0].owner, w);

    backend().answer_print_dialog(true);
    driver::click(w->print_button());
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    const auto& job = backend().print_jobs()[0];
    EXPECT_EQ(job.name, "Exceptions");
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 1u);
    const std::string printed = job.pages[0].text();
    EXPECT_NE(printed.find("Meter Type Notes:"), std::string::npos);
    EXPECT_NE(printed.find("(2) Pressure drops are for water."), std::string::npos);
}

// Printed to a file in a folder that is not there, the notes are told as failed; a name alone
// typed next goes into the working directory, not into that folder. A page the printer fails is
// told the same way, and only a print that went through is proposed next.
TEST_F(NotificationsTest, AFailedPrintIsToldAndItsFolderIsNotKept)
{
    test_support::TemporaryDirectory folder;
    // Relative names typed into the print dialog resolve inside this temporary folder.
    test_support::ScopedWorkingDirectory working(folder.path());
    const std::string d = folder.text();
    notes.display();
    NotificationsWindow* w = window(notes);
    ASSERT_NE(w, nullptr);
    const auto print_to = [&](const std::string& typed) {
        // The typed file name is the second field of the setup answered for the dialog.
        backend().answer_print_dialog(platform::PrintSetup{"", typed, platform::PrintPaper::a4, 1});
        driver::click(w->print_button());
    };
    backend().set_print_failure("No such file or directory");
    print_to("nofolder/n.ps");
    backend().set_print_failure("");
    // Page 1 of the next job fails; setting 0 afterwards turns the failure off.
    backend().set_failing_printer_page(1);
    print_to("notes.ps");
    backend().set_failing_printer_page(0);
    print_to("notes.ps");
    backend().answer_print_dialog(false);
    driver::click(w->print_button());

    const auto& dialogs = backend().print_dialogs();
    // The first three dialogs propose korvande.ps because neither failed print was kept as the
    // next proposal. Only after the third, successful print does notes.ps get proposed.
    ASSERT_EQ(dialogs.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialogs[i].setup.file, d + "korvande.ps") << i;
    EXPECT_EQ(dialogs[3].setup.file, d + "notes.ps");
    std::vector<std::string> texts;
    for (const Box& box : backend().message_boxes())
        texts.push_back(box.text);
    EXPECT_EQ(texts,
        (std::vector<std::string>{d + "nofolder/n.ps could not be saved: No such file or directory.",
            d + "notes.ps could not be saved: The print job failed on page 1."}));
    EXPECT_EQ(ErrorLogEntry::shared_error_log().item(0).description(), "Error attempting to print");
    // Three jobs were started: the three prints confirmed in the dialog, excluding the fourth,
    // which was declined. Only the last one, which succeeded, is checked for having ended.
    ASSERT_EQ(backend().print_jobs().size(), 3u);
    EXPECT_TRUE(backend().print_jobs()[2].ended);
}

TEST_F(UiTest, PagesFollowOneAnotherUntilTheTextIsPrintedAndStopWhenNoneFits)
{
    platform::PopupWindow window(main.get(), "Insufficient Data", 15, 40, 300, 500);
    PluvRichEdit edit(window, 5, 5, 283, 400);
    std::string text;
    for (int i = 1; i <= 120; ++i)
        text += "(" + std::to_string(i) + ") Note.\r\n";
    edit.set_text(text);
    ErrorLogEntry::shared_error_log().reset_for_testing();

    // Half an inch of margin on each side of a 2 by 3 inch page at 100 dots per inch.
    backend().set_printer({200, 300, 100, 100, 51, 76});
    backend().answer_print_dialog(true);
    platform::PrintDialog dialog;
    ASSERT_TRUE(dialog.show(&window));
    edit.print_pages(*dialog.dc(), "Exceptions");
    ASSERT_FALSE(backend().print_jobs().empty());
    const auto& job = backend().print_jobs().back();
    // 120 lines cannot fit on a 3-inch page with these margins, so the text runs on over more than
    // one page.
    EXPECT_GT(job.pages.size(), 1u);
    std::string all;
    for (const auto& page : job.pages)
        all += page.text() + "\n";
    EXPECT_NE(all.find("(1) Note."), std::string::npos) << all.substr(0, 300);
    EXPECT_NE(all.find("(120) Note."), std::string::npos);
    EXPECT_TRUE(job.ended);
    // A print that completes normally writes nothing to the error log.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());

    // A page smaller than its margins takes no line: one page, the document ended, a report.
    backend().set_printer({100, 100, 100, 100, 25, 25});
    backend().answer_print_dialog(true);
    ASSERT_TRUE(dialog.show(&window));
    edit.print_pages(*dialog.dc(), "Exceptions");
    EXPECT_EQ(backend().print_jobs().back().pages.size(), 1u);
    EXPECT_TRUE(backend().print_jobs().back().ended);
    // The only log entry comes from print_pages; the log was reset before the first print in this
    // test.
    ASSERT_EQ(ErrorLogEntry::shared_error_log().count(), 1u);
    EXPECT_EQ(ErrorLogEntry::shared_error_log().item(0).routine_name(), "print_pages");

    // An empty text prints one empty page.
    edit.set_text("");
    backend().answer_print_dialog(true);
    ASSERT_TRUE(dialog.show(&window));
    edit.print_pages(*dialog.dc(), "Exceptions");
    EXPECT_EQ(backend().print_jobs().back().pages.size(), 1u);
}

}  // namespace
}  // namespace korvande::testing
