#include "documents/korvande_file.h"
#include "platform/win32_constants.h"
#include "ui/shell/main_window_report.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;

class FileCommandsTest : public ShellTest {
protected:
    std::string title(const std::string& directory, const std::string& name, bool modified = false)
    {
        return "ZAVO Sizing Program: " + directory + name + (modified ? " (modified)" : "");
    }
    void then_exit_discarding()
    {
        then([this] {
            backend().answer_message_box(platform::IDNO);
            EXPECT_TRUE(menu(file_exit));
        });
    }
    std::string air_file() const { return working.text() + KorvandeApplication::test_file_name; }
    // The user types the customer's name into the "Application Input" screen, which is open, and
    // does not leave the box: that screen is the window the user works in.
    void type_name_into_application_input(std::string_view name)
    {
        auto& screen = dynamic_cast<TestScreenWindow&>(state_manager().saved_window(2)->platform_window());
        EXPECT_TRUE(platform::headless::driver::type_into(screen.name_box(), name));
    }
};

TEST_F(FileCommandsTest, OpenEditSaveWritesTheEditIntoTheOpenedFile)
{
    then([this] {
        EXPECT_TRUE(menu(window_application_input));
        backend().answer_file_dialog(air_file());
        EXPECT_TRUE(menu(file_open));
        // The open closed the screens and showed "Customer Information" before the dialog.
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        EXPECT_EQ(main_window().text(), title(working.text(), "air_insertion_turbine.siz"));
        EXPECT_EQ(customer().customer_name().text(), "Northfield Compressor Works");

        customer().customer_name().set_text("Southfield Works");
        EXPECT_EQ(main_window().text(), title(working.text(), "air_insertion_turbine.siz", true));
        EXPECT_TRUE(menu(file_save));
        EXPECT_EQ(main_window().text(), title(working.text(), "air_insertion_turbine.siz"));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    // Only the open dialog was shown; it started in the data directory with the sizing-file filters.
    ASSERT_EQ(backend().file_dialogs().size(), 1u);
    const auto& request = backend().file_dialogs()[0].request;
    EXPECT_EQ(request.kind, platform::FileDialogRequest::Kind::open);
    EXPECT_EQ(request.initial_directory, working.text());
    EXPECT_EQ(request.default_extension, "siz");
    EXPECT_EQ(
        request.filters, (std::vector<platform::FileFilter>{{"KORVANDE file (*.SIZ)", "*.siz"}, {"All files", "*.*"}}));
    EXPECT_EQ(request.owner, &main_window());
    const std::string saved = read_bytes(std::filesystem::path(air_file()));
    EXPECT_NE(saved.find("CUSTNAME,Southfield Works\r\n"), std::string::npos);
    EXPECT_NE(saved.find("TAG     ,FT-2204\r\n"), std::string::npos);
    EXPECT_TRUE(backend().message_boxes().empty());
}

TEST_F(FileCommandsTest, NewAsksToSaveAModifiedSizingAndYesSavesItFirst)
{
    then([this] {
        backend().answer_file_dialog(air_file());
        menu(file_open);
        customer().customer_name().set_text("Yes Corp");
        backend().answer_message_box(platform::IDYES);
        EXPECT_TRUE(menu(file_new));
        EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ"));
        EXPECT_EQ(customer().customer_name().text(), "");
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(box_texts(), std::vector<std::string>{"Save changes?"});
    EXPECT_EQ(backend().message_boxes()[0].title, "Save changes?");
    EXPECT_EQ(backend().message_boxes()[0].style, platform::MB_YESNO | platform::MB_ICONQUESTION);
    EXPECT_NE(read_bytes(std::filesystem::path(air_file())).find("CUSTNAME,Yes Corp"), std::string::npos);
}

TEST_F(FileCommandsTest, NewWithNoDiscardsTheChangesAndYesWithACancelledSaveAsKeepsThem)
{
    then([this] {
        customer().customer_name().set_text("Kept Corp");
        backend().answer_message_box(platform::IDYES);
        // The untitled sizing goes through Save As, which the user cancels: nothing changes.
        EXPECT_TRUE(menu(file_new));
        EXPECT_EQ(customer().customer_name().text(), "Kept Corp");
        EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ", true));

        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_new));
        EXPECT_EQ(customer().customer_name().text(), "");
        EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ"));
        // Nothing to save now: no question.
        EXPECT_TRUE(menu(file_new));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"Save changes?", "Save changes?"}));
    ASSERT_EQ(backend().file_dialogs().size(), 1u);
    EXPECT_EQ(backend().file_dialogs()[0].request.kind, platform::FileDialogRequest::Kind::save);
}

TEST_F(FileCommandsTest, SaveAsIntoAnotherDirectoryTakesThatPathForLaterSaves)
{
    TemporaryDirectory elsewhere;
    then([this, &elsewhere] {
        customer().customer_name().set_text("Moved Corp");
        backend().answer_file_dialog(elsewhere.text() + "moved.siz");
        // Save on an untitled sizing is Save As.
        EXPECT_TRUE(menu(file_save));
        EXPECT_EQ(main_window().text(), title(elsewhere.text(), "moved.siz"));
        EXPECT_EQ(sizing_file().file_path(), elsewhere.text());

        customer().customer_name().set_text("Moved Again");
        EXPECT_TRUE(menu(file_save));
        EXPECT_EQ(main_window().text(), title(elsewhere.text(), "moved.siz"));
        // A cancelled Save As changes nothing.
        EXPECT_TRUE(menu(file_save_as));
        EXPECT_EQ(main_window().text(), title(elsewhere.text(), "moved.siz"));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(backend().file_dialogs().size(), 2u);
    // The save dialog is made once, starting where the file was when it was made.
    EXPECT_EQ(backend().file_dialogs()[0].request.initial_directory, working.text());
    EXPECT_EQ(backend().file_dialogs()[1].request.kind, platform::FileDialogRequest::Kind::save);
    EXPECT_NE(read_bytes(elsewhere.path() / "moved.siz").find("CUSTNAME,Moved Again"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(working.path() / "UNTITLED.SIZ"));
}

// Each dialog opens in the folder of the sizing's file, else in the folder chosen last, else in the
// data folder; Save As proposes the sizing's own name, Open none.
TEST_F(FileCommandsTest, TheDialogsOpenInTheSizingsFolderAndProposeItsOwnName)
{
    TemporaryDirectory elsewhere;
    struct Proposal {
        platform::FileDialogRequest::Kind kind;
        std::string directory;
        std::string name;
    };
    using Kind = platform::FileDialogRequest::Kind;
    const std::vector<Proposal> expected = {
        {Kind::save, working.text(), "UNTITLED.SIZ"},  // untitled at start
        {Kind::save, elsewhere.text(), "water.siz"},  // after the first Save As
        {Kind::open, elsewhere.text(), ""},
        {Kind::save, elsewhere.text(), "UNTITLED.SIZ"},  // after New: the folder chosen last
        {Kind::open, elsewhere.text(), ""}, {Kind::save, working.text(), "air_insertion_turbine.siz"},  // after an Open
    };
    then([this, &elsewhere] {
        backend().answer_file_dialog(elsewhere.text() + "water.siz");
        EXPECT_TRUE(menu(file_save_as));
        EXPECT_TRUE(menu(file_save_as));  // cancelled
        EXPECT_TRUE(menu(file_open));  // cancelled
        EXPECT_TRUE(menu(file_new));
        EXPECT_TRUE(menu(file_save_as));  // cancelled
        backend().answer_file_dialog(air_file());
        EXPECT_TRUE(menu(file_open));
        EXPECT_TRUE(menu(file_save_as));  // cancelled
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(backend().file_dialogs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const platform::FileDialogRequest& request = backend().file_dialogs()[i].request;
        EXPECT_EQ(request.kind, expected[i].kind) << i;
        EXPECT_EQ(request.initial_directory, expected[i].directory) << i;
        EXPECT_EQ(request.initial_file_name, expected[i].name) << i;
    }
    EXPECT_TRUE(std::filesystem::exists(elsewhere.path() / "water.siz"));
}

// What a dialog answers with a name alone is a file in the folder it opened in.
TEST_F(FileCommandsTest, ANameWithoutAFolderIsSavedInTheDialogsFolder)
{
    TemporaryDirectory elsewhere;
    then([this, &elsewhere] {
        backend().answer_file_dialog(elsewhere.text() + "water.siz");
        EXPECT_TRUE(menu(file_save_as));
        backend().answer_file_dialog("water1");
        EXPECT_TRUE(menu(file_save_as));
        EXPECT_EQ(main_window().text(), title(elsewhere.text(), "water1.siz"));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(std::filesystem::exists(elsewhere.path() / "water1.siz"));
}

TEST_F(FileCommandsTest, OpeningAFileThatCannotBeReadChangesNothingAndRestartsNothing)
{
    const std::string broken = working.text() + "broken.siz";
    then([this, broken] {
        customer().customer_name().set_text("Typed Corp");
        backend().answer_message_box(platform::IDNO);
        // A file that exists but fails at its first read.
        std::filesystem::create_symlink("/proc/self/mem", broken);
        backend().answer_file_dialog(broken);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
        EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ", true));
        EXPECT_EQ(sizing_file().file_path(), working.text());
        // A cancelled open changes nothing either.
        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(starter().restart_count(), 0);
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Exception -- probably in trying to open a file"});
    // The box named the file and the system's reason.
    const auto texts = box_texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].rfind(broken + " could not be read: ", 0), 0u) << texts[1];
}

// A picture renamed as a sizing file, opened over a sizing of the user's: a box names it, and
// nothing changes, not the sizing, the title, the screens or the Window menu; nothing goes to the
// error log; and the next Save goes to the sizing's own file, never to the picture.
TEST_F(FileCommandsTest, OpeningWhatIsNotASizingFileIsRefusedAndChangesNothing)
{
    const std::string picture = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24) + "\xff,\xd8\r\n";
    write_data_file("picture.siz", picture);
    then([this] {
        backend().answer_file_dialog(air_file());
        EXPECT_TRUE(menu(file_open));
        EXPECT_TRUE(menu(window_application_input));
        type_name_into_application_input("Typed Corp");
        const std::vector<std::string> screens = shown_screens();
        const std::vector<bool> items = window_menu();
        const std::string caption = title(working.text(), KorvandeApplication::test_file_name, true);
        const int mode = application().main_window_report().current_display_mode();

        backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(working.text() + "picture.siz");
        EXPECT_TRUE(menu(file_open));
        ASSERT_FALSE(box_texts().empty());
        ASSERT_EQ(box_texts().back(), "picture.siz is not a sizing file.");
        EXPECT_EQ(backend().message_boxes().back().title, "File Error");
        EXPECT_EQ(backend().message_boxes().back().style, platform::MB_OK | platform::MB_ICONERROR);
        // The open dialog gave the keyboard back to the screen typed in: the box stands over it.
        EXPECT_EQ(backend().message_boxes().back().owner_text, "Application Input");
        EXPECT_EQ(shown_screens(), screens);
        EXPECT_EQ(window_menu(), items);
        EXPECT_EQ(main_window().text(), caption);
        EXPECT_EQ(application().main_window_report().current_display_mode(), mode);
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
        EXPECT_TRUE(error_descriptions().empty());

        EXPECT_TRUE(menu(file_save));
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(read_bytes(working.path() / "picture.siz"), picture);
    EXPECT_NE(read_bytes(std::filesystem::path(air_file())).find("CUSTNAME,Typed Corp\r\n"), std::string::npos);
}

// Each failure of a file command is told in an error box over the window the user works in (the
// screen being typed in, active again after a file dialog), naming the file and the system's
// reason, besides its error-log entry; the sizing stays as it was.
TEST_F(FileCommandsTest, FailuresAreToldInABoxOverTheActiveWindow)
{
    namespace fs = std::filesystem;
    const std::string locked = working.text() + "locked.siz";
    const std::string missing_folder = working.text() + "no such folder/a.siz";
    const std::string missing_file = working.text() + "nowhere.siz";
    write_data_file("locked.siz", "CUSTNAME,Locked Corp\r\n");
    fs::permissions(locked, fs::perms(0444));
    then([&] {
        backend().answer_file_dialog(locked);
        EXPECT_TRUE(menu(file_open));
        EXPECT_TRUE(menu(window_application_input));
        type_name_into_application_input("Typed Corp");
        const std::vector<std::string> screens = shown_screens();
        // Save onto the read-only file it came from; Save As into a folder that is not there and
        // Open of a file that is not there, which the dialogs refuse.
        EXPECT_TRUE(menu(file_save));
        backend().answer_file_dialog(missing_folder);
        EXPECT_TRUE(menu(file_save_as));
        backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(missing_file);
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(customer().customer_name().text(), "Typed Corp");
        EXPECT_EQ(main_window().text(), title(working.text(), "locked.siz", true));
        EXPECT_EQ(shown_screens(), screens);
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    const std::vector<std::pair<std::string, std::string>> told{
        {locked + " could not be saved: The file is read-only.", "Application Input"},
    };
    std::vector<std::pair<std::string, std::string>> errors;
    std::vector<std::string> refused;
    for (const auto& box : backend().message_boxes()) {
        if (box.title == "Open" || box.title == "Save As")
            refused.push_back(box.text);
        if (box.title != "File Error")
            continue;
        errors.emplace_back(box.text, box.owner_text);
        EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONERROR);
    }
    EXPECT_EQ(errors, told);
    EXPECT_EQ(refused,
        (std::vector<std::string>{missing_folder + "\nThe folder does not exist.",
            missing_file + "\nFile not found.\nCheck the file name and try again."}));
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Error writing the sizing file"});
    EXPECT_EQ(read_bytes(fs::path(locked)), "CUSTNAME,Locked Corp\r\n");
}

// "Save changes?", Yes, and then no save: the Save As cancelled, or the save failed. New and Open
// stop before anything changes: the screens on display, the Window menu and the sizing stay.
TEST_F(FileCommandsTest, YesWithoutASaveLeavesTheScreensAndTheWindowMenuAsTheyWere)
{
    then([this] {
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_TRUE(menu(window_meter_type));
        customer().customer_name().set_text("Kept Corp");
        const std::vector<std::string> screens = shown_screens();
        const std::vector<bool> items = window_menu();
        const int state = state_manager().state();
        ASSERT_NE(state, KorvandeStateManager::customer_information_state);

        for (const int command : {file_new, file_open}) {
            SCOPED_TRACE(command);
            // Save As cancelled.
            backend().answer_message_box(platform::IDYES);
            EXPECT_TRUE(menu(command));
            // Save As into a folder that is not there: the failure is told.
            backend().answer_message_box(platform::IDYES);
            backend().answer_file_dialog(working.text() + "no such folder/kept.siz");
            EXPECT_TRUE(menu(command));
            EXPECT_EQ(shown_screens(), screens);
            EXPECT_EQ(window_menu(), items);
            EXPECT_EQ(state_manager().state(), state);
            EXPECT_EQ(customer().customer_name().text(), "Kept Corp");
            EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ", true));
        }
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    // Only Save As dialogs were shown: Open never reached its own.
    for (const auto& dialog : backend().file_dialogs())
        EXPECT_EQ(dialog.request.kind, platform::FileDialogRequest::Kind::save);
}

TEST_F(FileCommandsTest, ExitWithUnsavedChangesAsksAndAYesWithoutASaveKeepsTheProgram)
{
    then([this] {
        customer().customer_name().set_text("Unsaved Corp");
        backend().answer_message_box(platform::IDYES);
        EXPECT_TRUE(menu(file_exit));
        EXPECT_TRUE(main_window().exists());
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main_window().exists());
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"Save changes?", "Save changes?"}));
}

TEST_F(FileCommandsTest, TheCloseBoxWithUnsavedChangesAsksTheSameQuestion)
{
    const std::string saved = fallback.text() + "closed.siz";
    then([this, saved] {
        customer().customer_name().set_text("Closing Corp");
        backend().answer_message_box(platform::IDYES);
        EXPECT_TRUE(platform::headless::driver::close(main_window()));
        EXPECT_TRUE(main_window().exists());

        backend().answer_message_box(platform::IDYES);
        backend().answer_file_dialog(saved);
        EXPECT_TRUE(platform::headless::driver::close(main_window()));
    });
    then_never("the program must have ended");
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main_window().exists());
    EXPECT_NE(read_bytes(std::filesystem::path(saved)).find("CUSTNAME,Closing Corp"), std::string::npos);
}

TEST_F(FileCommandsTest, AValueBeingTypedIsStoredBeforeAMenuCommandAndBeforeAFrameClose)
{
    const std::string saved = fallback.text() + "typed.siz";
    then([this, saved] {
        auto& screen = dynamic_cast<TestScreenWindow&>(state_manager().saved_window(1)->platform_window());
        EXPECT_TRUE(platform::headless::driver::type_into(screen.name_box(), "Typed Corp"));
        // Not left yet: the save takes the value all the same.
        backend().answer_file_dialog(saved);
        EXPECT_TRUE(menu(file_save));
        EXPECT_TRUE(platform::headless::driver::type_into(screen.name_box(), "Closed Corp"));
        EXPECT_TRUE(platform::headless::driver::close(screen));
        EXPECT_EQ(customer().customer_name().text(), "Closed Corp");
    });
    then_exit_discarding();
    EXPECT_EQ(run(), 0);
    EXPECT_NE(read_bytes(std::filesystem::path(saved)).find("CUSTNAME,Typed Corp\r\n"), std::string::npos);
}

TEST_F(FileCommandsTest, WithoutATemplateNewGivesAnEmptySizingAndAnOpenedFileMixesWithNothing)
{
    then([this] {
        // The template goes away while the program runs.
        remove_data_file("default.siz");
        customer().customer_name().set_text("Old Corp");
        SizingSpecification::sales_rep().name().set_text("Old Rep");
        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_new));
        EXPECT_EQ(customer().customer_name().text(), "");
        EXPECT_TRUE(sizing_file().entries().empty());
        EXPECT_EQ(main_window().text(), title(working.text(), "UNTITLED.SIZ"));
        EXPECT_EQ(error_descriptions(), std::vector<std::string>{"No DEFAULT.SIZ file found."});

        // A file without the customer's name: nothing typed before stays.
        customer().customer_name().set_text("Typed Corp");
        write_data_file("rep.siz", "REP     ,New Rep\r\n");
        backend().answer_message_box(platform::IDNO);
        backend().answer_file_dialog(working.text() + "rep.siz");
        EXPECT_TRUE(menu(file_open));
        EXPECT_EQ(customer().customer_name().text(), "");
        EXPECT_EQ(SizingSpecification::sales_rep().name().text(), "New Rep");
    });
    then([this] { EXPECT_TRUE(menu(file_exit)); });
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace korvande::test_support
