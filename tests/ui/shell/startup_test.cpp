/*
 * Tests the program's start, its restarts after a failing handler and its end, each under the
 * headless backend. Each test prepares the data files and options that ShellTest's SetUp made,
 * queues user steps with then or then_never, calls run() once, and checks the exit status, the
 * shared error log, the message boxes and the starter's restart count. The queued steps run inside
 * the message loop, so checks placed in a step see the live program, and checks after run() see
 * what is left once it has ended. ModeTest repeats one start for several CONFIG.TXT MODE values.
 */
#include <stdexcept>

#include "documents/korvande_file.h"
#include "platform/win32_constants.h"
#include "ui/shell/main_window_report.h"
#include "ui/shell/retried_korvande_application.h"
#include "ui/shell/shell_fixture.h"

namespace korvande::test_support {
namespace {

using namespace menu_option_constants;
using platform::headless::driver::choose_menu;

class StartupTest : public ShellTest {
protected:
    // File > Exit as the last input.
    void then_exit()
    {
        // The EXPECT checks that choose_menu reports the File > Exit command as taken; the loop
        // then ends because the main window is destroyed.
        then([this] { EXPECT_TRUE(menu(file_exit)); });
    }
    // Joins the contexts of the restart entries alone, each followed by ';', in log order. For
    // example, two restarts give "Exception: first;Exception: second;". The result is empty when
    // no restart was logged.
    std::string restart_contexts() const
    {
        std::string contexts;
        for (const ErrorLogEntry& entry : ErrorLogEntry::shared_error_log().entries()) {
            // Entries about configuration or data files are left out, so only restarts are
            // counted.
            if (entry.description() != RetriedKorvandeApplication::restart_description)
                continue;
            for (const auto& context : entry.context_list())
                contexts += context->display_text() + ";";
        }
        return contexts;
    }
};

TEST_F(StartupTest, StartsWithTheDataFilesOpensCustomerInformationAndExitsCleanly)
{
    then([this] {
        EXPECT_TRUE(main_window().is_shown());
        // working.text() is joined straight to the file name, so it carries its own trailing
        // separator; the fallback cases below rely on the same form.
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + working.text() + "UNTITLED.SIZ");
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        EXPECT_EQ(state_manager().state(), KorvandeStateManager::customer_information_state);
        // The template applied: its fluid, not modified.
        EXPECT_EQ(SizingSpecification::customer_application().fluid_factory().selected_fluid_name(), "Air");
        EXPECT_FALSE(sizing_file().is_modified());
        EXPECT_EQ(application().data_path(), working.text());
        EXPECT_EQ(application().exe_path(), working.text());
        EXPECT_EQ(PackageInfo::package()->package_name(), "In-House Package");
    });
    then_exit();
    // Status 0 comes from the normal end through File > Exit. After that the main window object is
    // still reachable but no longer exists as a window.
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main_window().exists());
    // A single making of the screen set during the whole run, since nothing restarted.
    EXPECT_EQ(screens.made, std::vector<int>{1});
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
    EXPECT_TRUE(backend().message_boxes().empty());
    EXPECT_EQ(starter().restart_count(), 0);
    EXPECT_FALSE(platform::window_system().is_modal());
}

// No Exit is queued: the loop stops because the queued input is used up, and still returns 0.
TEST_F(StartupTest, TheLoopEndsWhenTheInputEndsAndTheIdleActionRunsOnce)
{
    then([] {});
    then([] {});
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(screens.made, std::vector<int>{1});
    // The idle action has already run and is off by the end, so it does not repeat on later idle
    // moments.
    EXPECT_FALSE(application().idle_action_enabled());
}

TEST_F(StartupTest, WithoutTheDefaultSizingFileTheProgramRunsOnTheFallbackDirectory)
{
    // Without default.siz the working directory no longer counts as a data directory, so the empty
    // fallback is used and gets a new CONFIG.TXT.
    remove_data_file("default.siz");
    then([this] {
        // The working directory lacks a supporting file, so the fallback is the data directory; it is
        // made a configuration, and it has no template.
        EXPECT_EQ(application().data_path(), fallback.text());
        EXPECT_TRUE(std::filesystem::exists(fallback.path() / "CONFIG.TXT"));
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + fallback.text() + "UNTITLED.SIZ");
        EXPECT_EQ(PackageInfo::package()->package_name(), "Unknown Package");
        EXPECT_EQ(application().main_window_report().current_display_mode(), MainWindowReport::error_log_mode);
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    // Both problems are logged, in this order: the configuration is made first, then the template
    // is looked for.
    EXPECT_EQ(error_descriptions(),
        (std::vector<std::string>{"Had to create a default CONFIG.TXT file", "No DEFAULT.SIZ file found."}));
}

TEST_F(StartupTest, WithoutTheConfigurationFileTheFallbackDirectoryServesWhenItHoldsTheFiles)
{
    remove_data_file("CONFIG.TXT");
    // The fallback's files use other letter cases than the working directory's. The logo path
    // below keeps the case found on disk.
    fallback.write("CONFIG.TXT", "PACKAGE: Standard\r\n");
    fallback.write("DEFAULT.SIZ", source_data_file("default.siz"));
    fallback.write("ZavoLogo.BMP", source_data_file("zavologo.bmp"));
    then([this] {
        EXPECT_EQ(application().data_path(), fallback.text());
        EXPECT_EQ(PackageInfo::package()->package_name(), "Standard Package");
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + fallback.text() + "UNTITLED.SIZ");
        EXPECT_EQ(application().logo_bitmap_path(), fallback.text() + "ZavoLogo.BMP");
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty());
}

// A start that cannot read its configuration, or cannot make its data directory, ends with one box
// that names the file and the system's reason, besides the error-log entry.
TEST_F(StartupTest, AConfigurationThatCannotBeReadOrADataDirectoryThatCannotBeMadeEndsWithOneBox)
{
    remove_data_file("CONFIG.TXT");
    // A directory named CONFIG.TXT makes the read fail with the system's "Is a directory" reason.
    std::filesystem::create_directory(fallback.path() / "CONFIG.TXT");
    // TearDown discards this step because it is the only one still pending when the run ends
    // early.
    then_never("the loop must not run");
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(backend().message_boxes().size(), 1u);
    EXPECT_EQ(backend().message_boxes()[0].text, fallback.text() + "CONFIG.TXT could not be read: Is a directory.");
    EXPECT_EQ(backend().message_boxes()[0].title, "File Error");
    EXPECT_EQ(backend().message_boxes()[0].style, platform::MB_OK | platform::MB_ICONERROR);
    // The box is owned by the main window, even though the message loop never ran.
    EXPECT_EQ(backend().message_boxes()[0].owner, main_window().handle());
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Exception -- probably in trying to open a file"});
    EXPECT_EQ(starter().restart_count(), 0);
    // No answers were queued, and none are left over to leak into a later box.
    EXPECT_EQ(backend().pending_answers(), 0);
}

TEST_F(StartupTest, ADataDirectoryThatCannotBeMadeEndsWithOneBox)
{
    remove_data_file("CONFIG.TXT");
    // A file stands where a folder of the data directory's path should be.
    fallback.write("blocked", "");
    options.default_data_directory = fallback.text() + "blocked/data";
    then_never("the loop must not run");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(
        box_texts(), std::vector<std::string>{fallback.text() + "blocked/data could not be made: Not a directory."});
    EXPECT_EQ(error_descriptions(), std::vector<std::string>{"Could not create the data directory"});
}

// What fails outside the application's own run (the making of the application object, the clock
// of the restarts, the last box itself) ends the program with status 1, never in std::terminate.
TEST_F(StartupTest, AFailureAroundTheApplicationEndsWithStatusOne)
{
    // The handler's throw leads to a restart, and the restart reads the clock, which throws too.
    // That second failure lies outside the application's run and ends the program with status 1.
    then([] { throw std::runtime_error("handler failed"); });
    then_never("the program must have ended");
    auto starter = std::make_unique<ZavoStarter>(
        options, []() -> std::chrono::steady_clock::time_point { throw std::runtime_error("no clock"); });
    EXPECT_EQ(starter->make(), 1);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Something in the software is incorrect at this point."});
    // The starter and the shared state are reset by hand, as TearDown would do, so the second half
    // starts like a fresh test.
    starter.reset();
    reset_shared_state();

    remove_data_file("CONFIG.TXT");
    std::filesystem::create_directory(fallback.path() / "CONFIG.TXT");
    // The answer queued for the configuration error box throws as that box is shown. The run still
    // returns 1, and the answer counts as used.
    backend().answer_message_box(
        [](const platform::MessageBoxRequest&) -> int { throw std::runtime_error("failed inside the box"); });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(backend().pending_answers(), 0);
}

// One CONFIG.TXT text, its display name, and whether it makes the start load the test file.
struct ModeCase {
    const char* name;
    const char* configuration;
    bool runs_test_script;
};

// The name is used for printing and, through PrintToStringParamName, as the instance's test name,
// such as Modes/ModeTest.LowerCase.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeTest : public StartupTest, public ::testing::WithParamInterface<ModeCase> { };

TEST_P(ModeTest, OnlyTheExactValueTestRunsTheTestScript)
{
    // Overwrites the CONFIG.TXT that SetUp wrote, keeping the PACKAGE line in every case.
    write_data_file("CONFIG.TXT", GetParam().configuration);
    then([this] {
        if (GetParam().runs_test_script) {
            EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + working.text() + "air_insertion_turbine.siz");
            EXPECT_EQ(shown_screens(), std::vector<std::string>{"Calibration Info"});
            EXPECT_EQ(state_manager().state(), KorvandeStateManager::calibration_info_state);
            // Calculated: the scratch copy holds the file's conditions in the engine's units.
            EXPECT_TRUE(application().current_sizing_specification().nothing_changed_since_calculation());
            EXPECT_EQ(SizingSpecification::customer().customer_name().text(), "Northfield Compressor Works");
        } else {
            EXPECT_EQ(shown_screens(), std::vector<std::string>{"Customer Information"});
        }
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    // The streamed message is evaluated only when the check fails, that is, when the log has an
    // entry, so front() is never reached on an empty log.
    EXPECT_TRUE(ErrorLogEntry::shared_error_log().is_empty()) << error_descriptions().front();
}

// Only the line "MODE: Test" spelled exactly that way runs the script. A missing value, an empty
// value, lower case or a longer word all leave the normal start.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
    ::testing::Values(ModeCase{"Test", "PACKAGE: In-House\r\nMODE: Test\r\n", true},
        ModeCase{"Absent", "PACKAGE: In-House\r\n", false}, ModeCase{"Empty", "PACKAGE: In-House\r\nMODE:\r\n", false},
        ModeCase{"LowerCase", "PACKAGE: In-House\r\nMODE: test\r\n", false},
        ModeCase{"Longer", "PACKAGE: In-House\r\nMODE: Tests\r\n", false}),
    ::testing::PrintToStringParamName());

TEST_F(StartupTest, TestModeFindsTheTestFileInAnyLetterCase)
{
    write_data_file("CONFIG.TXT", "PACKAGE: In-House\r\nMODE: Test\r\n");
    remove_data_file(KorvandeApplication::test_file_name);
    // The title shows the file's name as it is on disk, not the name the program looks for.
    write_data_file("AIR_Insertion_Turbine.SIZ", source_data_file(KorvandeApplication::test_file_name));
    then([this] {
        EXPECT_EQ(main_window().text(), "ZAVO Sizing Program: " + working.text() + "AIR_Insertion_Turbine.SIZ");
        EXPECT_EQ(shown_screens(), std::vector<std::string>{"Calibration Info"});
    });
    then_exit();
    EXPECT_EQ(run(), 0);
}

TEST_F(StartupTest, TestModeWithoutTheTestFileStopsTheScriptWithTheReadError)
{
    write_data_file("CONFIG.TXT", "PACKAGE: In-House\r\nMODE: Test\r\n");
    remove_data_file(KorvandeApplication::test_file_name);
    // The failed read stops the script before any screen opens. It is logged once and causes no
    // restart.
    then([this] { EXPECT_TRUE(shown_screens().empty()); });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(starter().restart_count(), 0);
    EXPECT_EQ(ErrorLogEntry::shared_error_log().count(), 1u);
}

TEST_F(StartupTest, AnExceptionInAHandlerRestartsWithTheDefaultsAndRecordsTheFailure)
{
    then([this] {
        customer().customer_name().set_text("Lost Corp");
        // With nothing marked modified, the restart asks nothing, which is why no message box
        // appears at the end.
        sizing_file().mark_unchanged();  // nothing to offer for saving
        throw std::runtime_error("handler failed");
    });
    then([this] {
        EXPECT_EQ(starter().restart_count(), 1);
        // The main window and its first application stay; the screen is gone with the application
        // that failed; the sizing is the template's again.
        EXPECT_TRUE(main_window().is_shown());
        EXPECT_EQ(main_window().application(), starter().first_application());
        EXPECT_NE(starter().current_application(), starter().first_application());
        EXPECT_TRUE(shown_screens().empty());
        EXPECT_EQ(state_manager().state(), KorvandeStateManager::no_window_state);
        // The Window menu has four items after the restart, and only the first two are enabled
        // while no screen is shown.
        EXPECT_EQ(window_menu(), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(customer().customer_name().text(), "");
        EXPECT_EQ(error_descriptions(), std::vector<std::string>{RetriedKorvandeApplication::restart_description});
        // The context text is "Exception: " followed by the exception's what() text.
        EXPECT_EQ(restart_contexts(), "Exception: handler failed;");
        EXPECT_EQ(application().main_window_report().current_display_mode(), MainWindowReport::error_log_mode);
        // Menu commands still reach the first application's state manager.
        EXPECT_TRUE(menu(window_application_input));
        EXPECT_EQ(state_manager().state(), KorvandeStateManager::application_input_state);
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    // The restarted application's idle moment opened no screen.
    EXPECT_EQ(screens.made, (std::vector<int>{1, 2}));
    EXPECT_TRUE(backend().message_boxes().empty());
}

TEST_F(StartupTest, TwoExceptionsInARowMakeTwoRestartsEachRecorded)
{
    then([] { throw std::runtime_error("first"); });
    // A std::logic_error also leads to a restart, just as a std::runtime_error does.
    then([] { throw std::logic_error("second"); });
    then([this] { EXPECT_EQ(starter().restart_count(), 2); });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(restart_contexts(), "Exception: first;Exception: second;");
}

TEST_F(StartupTest, AnExceptionInsideAModalBoxLeavesTheBoxAndRestarts)
{
    then([this] {
        customer().customer_name().set_text("Modal Corp");
        // The answers are used in queue order. This one throws inside the "Save changes?" box of
        // File > New, and IDNO then answers the restart's own save question.
        backend().answer_message_box(
            [](const platform::MessageBoxRequest&) -> int { throw std::runtime_error("failed inside the box"); });
        // The restart offers the still modified sizing for saving; No lets the template replace it.
        backend().answer_message_box(platform::IDNO);
        menu(file_new);  // "Save changes?" fails while it shows
    });
    then([this] {
        // The box is gone: the program takes input again.
        EXPECT_FALSE(platform::window_system().is_modal());
        EXPECT_TRUE(menu(display_normal));
    });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(starter().restart_count(), 1);
    EXPECT_EQ(restart_contexts(), "Exception: failed inside the box;");
    EXPECT_EQ(customer().customer_name().text(), "");
    EXPECT_EQ(backend().pending_answers(), 0);
}

TEST_F(StartupTest, TheRestartOffersAModifiedSizingForSavingAndYesSavesIt)
{
    const std::string saved = fallback.text() + "kept.siz";
    then([this, saved] {
        customer().customer_name().set_text("Kept Corp");
        backend().answer_message_box(platform::IDYES);
        // The save dialog returns this path, so the modified sizing is written there before the
        // template replaces it.
        backend().answer_file_dialog(saved);
        throw std::runtime_error("boom");
    });
    then([this] { EXPECT_EQ(customer().customer_name().text(), ""); });
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_NE(read_bytes(std::filesystem::path(saved)).find("CUSTNAME,Kept Corp"), std::string::npos);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Save changes?"});
}

TEST_F(StartupTest, TheRestartKeepsTheSizingWhenTheSaveTheUserAskedForIsCancelled)
{
    then([this] {
        customer().customer_name().set_text("Kept Corp");
        backend().answer_message_box(platform::IDYES);
        // A cancelled save dialog keeps the modified sizing in place of the template, while the
        // restart itself is still counted.
        backend().answer_file_dialog(std::nullopt);
        throw std::runtime_error("boom");
    });
    then([this] {
        EXPECT_EQ(customer().customer_name().text(), "Kept Corp");
        EXPECT_TRUE(sizing_file().is_modified());
    });
    // Exit asks again; No ends the program.
    then([this] {
        backend().answer_message_box(platform::IDNO);
        EXPECT_TRUE(menu(file_exit));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(starter().restart_count(), 1);
}

TEST_F(StartupTest, AFourthRestartWithinAMinuteEndsTheProgramWithOneBox)
{
    // The restarts come at 10, 20, 30 and 40 s, all within 30 s of one another. The fourth ends
    // the program with status 1, so only three restarts are counted.
    for (int i = 0; i < 4; ++i) {
        then([this] {
            now += std::chrono::seconds(10);
            throw std::runtime_error("again");
        });
    }
    then_never("the program must have ended");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(starter().restart_count(), 3);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Something in the software is incorrect at this point."});
}

TEST_F(StartupTest, RestartsSpreadOverMoreThanAMinuteGoOn)
{
    // The restarts come every 25 s, so any four of them in a row span 75 s, more than a minute,
    // and all five go on.
    for (int i = 0; i < 5; ++i) {
        then([this] {
            now += std::chrono::seconds(25);
            throw std::runtime_error("now and then");
        });
    }
    then_exit();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(starter().restart_count(), 5);
}

TEST_F(StartupTest, ExitAndTheCloseBoxEndTheLoopWithoutAQuestionWhenNothingChanged)
{
    // The close box ends the run like Exit does: with nothing modified, no question is shown and
    // the window is destroyed.
    then([this] { EXPECT_TRUE(platform::headless::driver::close(main_window())); });
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(main_window().exists());
    EXPECT_TRUE(backend().message_boxes().empty());
}

}  // namespace
}  // namespace korvande::test_support
