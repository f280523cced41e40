/*
 * Tests message boxes, file dialogs and the print dialog against the headless backend, which logs
 * each request and answers from a queue filled beforehand with answer_message_box,
 * answer_file_dialog and answer_print_dialog, one answer taken per box or dialog shown, in order.
 * With no answer queued a file or print dialog is cancelled. The path rules are tested directly
 * too: resolve_typed_path, with_default_extension, and file_dialog_step and print_file_step, which
 * decide whether a typed name is taken, refused, entered as a folder or first needs a replace
 * question. The dialog tests then check that show loops through those steps and that the print
 * dialog proposes only the choice of a job that went through.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scoped_environment.h"
#include "support/temporary_directory.h"
#include "headless_fixture.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/platform_error.h"
#include "platform/print_dialog.h"

namespace platform::testing {
namespace {

using DialogsTest = HeadlessTest;

TEST_F(DialogsTest, MessageBoxesLogTheirKindOwnerTextsAndAnswer)
{
    FrameWindow main("ZAVO Sizing Program", 0, 0, 800, 600);
    main.show();
    struct Case {
        unsigned style;
        // 0 leaves the queue empty, and the box gives its first button: IDOK for an OK box, IDYES
        // for a yes/no box.
        int scripted;  // 0: none
        int expected;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, 0, IDOK},
        {MB_OK | MB_ICONEXCLAMATION, 0, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO},
        {MB_YESNO | MB_ICONQUESTION, 0, IDYES},
        {MB_OK | MB_ICONSTOP, IDOK, IDOK},
    };
    MessageBox box;
    for (const Case& c : cases) {
        if (c.scripted != 0)
            backend().answer_message_box(c.scripted);
        // show returns the answer, and result keeps it until the next show.
        EXPECT_EQ(box.show(&main, "Save changes?", "Save changes?", c.style), c.expected);
        EXPECT_EQ(box.result(), c.expected);
    }
    // Every box shown is logged, answered from the queue or not.
    ASSERT_EQ(backend().message_boxes().size(), 5u);
    const auto& first = backend().message_boxes()[0];
    EXPECT_EQ(first.style, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(first.owner, main.handle());
    // The log also keeps the owner's title and the language the box was shown in.
    EXPECT_EQ(first.owner_text, "ZAVO Sizing Program");
    EXPECT_EQ(first.language, LANG_ENGLISH);
    EXPECT_EQ(first.sublanguage, SUBLANG_ENGLISH_US);
    EXPECT_EQ(backend().message_boxes()[2].result, IDNO);
}

TEST_F(DialogsTest, ABoxWithAGoneOwnerShowsWithoutOneAndAForeignAnswerIsAnError)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    main.destroy();
    // A destroyed owner is logged as handle 0: the box shows with no owner.
    MessageBox().show_error(&main, "Error initializing shared message box.", "Initialization Error");
    ASSERT_FALSE(backend().message_boxes().empty());
    EXPECT_EQ(backend().message_boxes().back().owner, 0);
    EXPECT_EQ(backend().message_boxes().back().style, MB_OK | MB_ICONSTOP);
    // IDYES is not a button of an OK box, so the answer raises PlatformError, and the window
    // system is not left modal afterwards.
    backend().answer_message_box(IDYES);
    EXPECT_THROW(MessageBox().show_information(nullptr, "t", "t"), PlatformError);
    EXPECT_FALSE(window_system().is_modal());
    EXPECT_THROW(MessageBox().show(nullptr, "t", "t", 3 /* yes, no, cancel */), PlatformError);
}

TEST_F(DialogsTest, SaveDialogAddsTheDefaultExtensionAndRemembersTheDirectory)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    SaveFileDialog dialog;
    dialog.set_title("Save Report");
    dialog.add_filter("KORVANDE Report (*.RTF)", "*.rtf");
    dialog.add_filter("All files", "*.*");
    dialog.set_default_extension("rtf");
    dialog.set_initial_directory("/data/korvande/");
    korvande::test_support::TemporaryDirectory reports;
    const std::string folder = reports.text();

    // No extension typed, so the default rtf is added.
    backend().answer_file_dialog(folder + "site7");
    ASSERT_TRUE(dialog.show(&main));
    EXPECT_EQ(dialog.file_name(), folder + "site7.rtf");
    EXPECT_EQ(dialog.file_title(), "site7.rtf");
    // file_name_offset is the length of the folder part, where file_title begins.
    EXPECT_EQ(dialog.file_name_offset(), static_cast<int>(folder.size()));
    ASSERT_EQ(backend().file_dialogs().size(), 1u);
    const auto& request = backend().file_dialogs()[0].request;
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::save);
    EXPECT_EQ(request.owner, &main);
    EXPECT_EQ(request.initial_directory, "/data/korvande/");
    EXPECT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.default_extension, "rtf");
    EXPECT_EQ(request.title, "Save Report");

    // The second show opens in the folder of the file chosen last, with its name, instead of the
    // directory set at the start.
    backend().answer_file_dialog(folder + "x.siz");  // an extension of its own is kept
    ASSERT_TRUE(dialog.show(&main));
    EXPECT_EQ(dialog.file_name(), folder + "x.siz");
    ASSERT_EQ(backend().file_dialogs().size(), 2u);
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_directory, folder);
    EXPECT_EQ(backend().file_dialogs()[1].request.initial_file_name, "site7.rtf");

    // Nothing queued: the dialog is cancelled and selected turns false.
    EXPECT_FALSE(dialog.show(&main));  // unscripted: cancelled
    EXPECT_FALSE(dialog.selected());
}

TEST_F(DialogsTest, FileDialogsWithoutATitleOfTheirOwnAreTitledOpenAndSaveAs)
{
    OpenFileDialog open;
    SaveFileDialog save;
    EXPECT_FALSE(open.show(nullptr));
    EXPECT_FALSE(save.show(nullptr));
    ASSERT_EQ(backend().file_dialogs().size(), 2u);
    EXPECT_EQ(backend().file_dialogs()[0].request.title, "Open");
    EXPECT_EQ(backend().file_dialogs()[1].request.title, "Save As");
}

// Without a start folder (or with one that is not there) a dialog shows the working directory.
TEST_F(DialogsTest, ANameAloneGoesIntoTheWorkingDirectoryWithoutAStartFolder)
{
    korvande::test_support::TemporaryDirectory folder;
    folder.write("default.siz", "");
    // Changes the working directory for the scope, so relative names land in the temporary folder.
    korvande::test_support::ScopedWorkingDirectory working(folder.path());
    OpenFileDialog dialog;
    backend().answer_file_dialog("default.siz");
    const bool chosen = dialog.show(nullptr);
    // The dialog falls back to the working directory for a start folder that does not exist; with
    // no default extension the typed default is looked up as is, is refused, and the dialog,
    // having no more answers, is cancelled.
    dialog.set_initial_directory(folder.text() + "gone/");
    backend().answer_file_dialog("default");
    const bool chosen_again = dialog.show(nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.file_name(), folder.text() + "default.siz");
    EXPECT_EQ(dialog.file_title(), "default.siz");
    EXPECT_EQ(dialog.file_name_offset(), static_cast<int>(folder.text().size()));
    EXPECT_FALSE(chosen_again);  // no default extension: "default" is not there
    // A folder that does not exist is refused with a box naming it as typed.
    backend().answer_file_dialog("/only/a/directory/");
    EXPECT_FALSE(dialog.show(nullptr));
    ASSERT_FALSE(backend().message_boxes().empty());
    EXPECT_EQ(backend().message_boxes().back().text, "/only/a/directory/\nThe folder does not exist.");
}

// A name typed into a file dialog is a path as typed, relative to the folder shown; "~" is the
// home folder.
TEST(TypedPaths, AreTakenAsTypedFromTheFolderShownAndNormalised)
{
    // Sets HOME for the scope, so "~" resolves to it.
    korvande::test_support::ScopedEnvironment home("HOME", "/home/engineer/");
    struct Case {
        const char* folder;
        const char* typed;
        const char* path;
    };
    // Absolute names are kept, relative ones join the folder whether or not it ends in a slash,
    // "." and ".." fold away lexically and stop at the root, a typed trailing slash is kept, and
    // "~" counts only as a whole first component, alone giving the home folder with a slash.
    const Case cases[] = {
        {"/data/korvande/", "/home", "/home"},
        {"/data/korvande/", "/home/", "/home/"},
        {"/data/korvande/", "/tmp/runs/x.siz", "/tmp/runs/x.siz"},
        {"/data/korvande/", "water1.rtf", "/data/korvande/water1.rtf"},
        {"/data/korvande", "water1.rtf", "/data/korvande/water1.rtf"},
        {"/data/korvande/", "../sizings/steam.siz", "/data/sizings/steam.siz"},
        {"/data/korvande/", "a/../b/./c.siz", "/data/korvande/b/c.siz"},
        {"/data/korvande/", "sub/..", "/data/korvande/"},
        {"/data/korvande/", "~/x.siz", "/home/engineer/x.siz"},
        {"/data/korvande/", "~/../x.siz", "/home/x.siz"},
        {"/data/korvande/", "~", "/home/engineer/"},
        {"/data/korvande/", "~x.siz", "/data/korvande/~x.siz"},
        {"/data/korvande/", "a/~/x.siz", "/data/korvande/a/~/x.siz"},
        {"/data/korvande/", "/~/x.siz", "/~/x.siz"},
        {"/", "../../x.siz", "/x.siz"},
        {"/data/Z\xC3\xBCrich/", "x.siz", "/data/Z\xC3\xBCrich/x.siz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve_typed_path(c.folder, c.typed), c.path) << c.folder << " + " << c.typed;
}

// Without $HOME, "~" is the home folder the password file gives.
TEST(TypedPaths, TakeTheHomeFolderFromThePasswordFileWithoutHome)
{
    // An empty HOME counts as none, so the home folder comes from the current user's password
    // entry.
    korvande::test_support::ScopedEnvironment home("HOME", "");
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(resolve_typed_path("/data/", "~/x.ps"),
        (std::filesystem::path(user->pw_dir) / "x.ps").lexically_normal().string());
}

TEST(TypedPaths, GetTheDefaultExtensionOnlyWhenTheirNameHasNone)
{
    // An extension is added only when the last component has none, in any case; a dot in a
    // folder's name does not count, and an empty extension or a path ending in a slash leaves the
    // name as it is.
    EXPECT_EQ(with_default_extension("/data/site7", "rtf"), "/data/site7.rtf");
    EXPECT_EQ(with_default_extension("/data/site7.RTF", "rtf"), "/data/site7.RTF");
    EXPECT_EQ(with_default_extension("/data.d/site7", "rtf"), "/data.d/site7.rtf");
    EXPECT_EQ(with_default_extension("/data/site7", ""), "/data/site7");
    EXPECT_EQ(with_default_extension("/data/", "rtf"), "/data/");
}

// A name typed alone is taken from the folder the dialog opened in.
TEST_F(DialogsTest, ANameAloneIsTakenFromTheFolderTheDialogOpenedIn)
{
    korvande::test_support::TemporaryDirectory reports;
    SaveFileDialog dialog;
    dialog.set_default_extension("rtf");
    dialog.set_initial_directory(reports.text());
    dialog.set_initial_file_name("water.rtf");
    // The typed name replaces the initial one and takes the default extension; the initial name is
    // still passed on in the request.
    backend().answer_file_dialog("water1");
    ASSERT_TRUE(dialog.show(nullptr));
    EXPECT_EQ(dialog.file_name(), reports.text() + "water1.rtf");
    ASSERT_EQ(backend().file_dialogs().size(), 1u);
    EXPECT_EQ(backend().file_dialogs()[0].request.initial_file_name, "water.rtf");
}

// What a name typed into a dialog showing a folder leads to, for Open, Save and a print file.
// Save As and the print dialog part only where the print dialog has no folder to show: a folder
// typed, or a file in a folder that is not there, is taken, and the print fails with the reason.
TEST(FileDialogSteps, FollowTheNameTypedAndTheFilesThere)
{
    // Three files at top level, one in sub, and two symbolic links whose targets do not exist.
    korvande::test_support::TemporaryDirectory folder;
    folder.write("site7.siz", "");
    folder.write("notes.txt", "");
    folder.write("old.ps", "");
    folder.write("sub/inner.siz", "");
    const std::string d = folder.text();
    // A dangling link is refused by Open, its target being missing, but Save and print ask to
    // replace it, since the link itself is there.
    std::filesystem::create_symlink(d + "gone.siz", d + "dangling.siz");
    std::filesystem::create_symlink(d + "gone.ps", d + "dangling.ps");
    // HOME is sub, so "~" leads there.
    korvande::test_support::ScopedEnvironment home("HOME", d + "sub");
    // Leaves the folder and comes back in by its own name, to exercise "..".
    const std::string up = "../" + folder.path().filename().string() + "/";
    using Kind = FileDialogStep::Kind;
    enum class Use { open, save, print };
    constexpr auto open = Use::open;
    constexpr auto save = Use::save;
    constexpr auto print = Use::print;
    const std::string not_found = "\nFile not found.\nCheck the file name and try again.";
    const std::string no_folder = "\nThe folder does not exist.";
    const std::string replace = " already exists.\nDo you want to replace it?";
    struct Case {
        Use dialog;
        std::string typed;
        Kind kind;
        std::string path;
        std::string text;  // the box's, when it shows one
    };
    // Open takes an existing file, adding the default extension when that names an existing file,
    // refuses a missing one and enters a folder; Save always adds the extension, refuses a name
    // whose folder is missing or is a file, and asks before replacing; print adds its own
    // extension to a plain name, takes folders and names in missing folders, drops a folder's
    // trailing slash and asks only before replacing a file. A refusal names the file as typed, a
    // replace question the file's name with its extension.
    const Case cases[] = {
        {open, "", Kind::stay, "", ""},
        {open, "site7.siz", Kind::take, d + "site7.siz", ""},
        {open, "site7", Kind::take, d + "site7.siz", ""},
        {open, d + "site7", Kind::take, d + "site7.siz", ""},
        {open, up + "sub/inner", Kind::take, d + "sub/inner.siz", ""},
        {open, "~/inner", Kind::take, d + "sub/inner.siz", ""},
        {open, "notes.txt", Kind::take, d + "notes.txt", ""},
        {open, "missing", Kind::refuse, d + "missing", "missing" + not_found},
        {open, d + "missing.siz", Kind::refuse, d + "missing.siz", d + "missing.siz" + not_found},
        {open, "dangling.siz", Kind::refuse, d + "dangling.siz", "dangling.siz" + not_found},
        {open, "sub", Kind::enter_folder, d + "sub", ""},
        {open, up + "sub/", Kind::enter_folder, d + "sub/", ""},
        {open, "~", Kind::enter_folder, d + "sub/", ""},
        {open, "nofolder/", Kind::refuse, d + "nofolder/", "nofolder/" + no_folder},
        {save, "", Kind::stay, "", ""},
        {save, "new", Kind::take, d + "new.siz", ""},
        {save, "~/new", Kind::take, d + "sub/new.siz", ""},
        {save, "nofolder/x", Kind::refuse, d + "nofolder/x.siz", "nofolder/x" + no_folder},
        {save, "notes.txt/x", Kind::refuse, d + "notes.txt/x.siz", "notes.txt/x" + no_folder},
        {save, "nofolder/", Kind::refuse, d + "nofolder/", "nofolder/" + no_folder},
        {save, "site7", Kind::ask_replace, d + "site7.siz", "site7.siz" + replace},
        {save, d + "notes.txt", Kind::ask_replace, d + "notes.txt", "notes.txt" + replace},
        {save, "dangling", Kind::ask_replace, d + "dangling.siz", "dangling.siz" + replace},
        {save, "sub", Kind::enter_folder, d + "sub", ""},
        {save, "sub/", Kind::enter_folder, d + "sub/", ""},
        {print, "", Kind::stay, "", ""},
        {print, "new", Kind::take, d + "new.ps", ""},
        {print, "~/x.ps", Kind::take, d + "sub/x.ps", ""},
        {print, "nofolder/x.ps", Kind::take, d + "nofolder/x.ps", ""},
        {print, "nofolder/", Kind::take, d + "nofolder/", ""},
        {print, "sub", Kind::take, d + "sub", ""},
        {print, "sub/", Kind::take, d + "sub", ""},
        {print, "~", Kind::take, d + "sub", ""},
        {print, "old", Kind::ask_replace, d + "old.ps", "old.ps" + replace},
        {print, "dangling.ps", Kind::ask_replace, d + "dangling.ps", "dangling.ps" + replace},
    };
    for (const Case& c : cases) {
        FileDialogRequest request;
        // A print case is built as a save request only for the titles checked below;
        // print_file_step gets the folder, title and extension directly.
        request.kind = c.dialog == open ? FileDialogRequest::Kind::open : FileDialogRequest::Kind::save;
        request.title = c.dialog == open ? "Open" : c.dialog == save ? "Save As" : PrintDialog::title;
        request.default_extension = "siz";
        const FileDialogStep step = c.dialog == print
            ? print_file_step(d, c.typed, PrintDialog::title, PrintDialog::default_extension)
            : file_dialog_step(request, d, c.typed);
        EXPECT_EQ(step.kind, c.kind) << c.typed;
        EXPECT_EQ(step.path, c.path) << c.typed;
        EXPECT_EQ(step.box.text, c.text) << c.typed;
        // Refusals show an OK box with an exclamation under the dialog's title; replace questions
        // a yes/no box titled "Confirm " and the title.
        if (c.kind == Kind::refuse) {
            EXPECT_EQ(step.box.title, request.title);
            EXPECT_EQ(step.box.style, MB_OK | MB_ICONEXCLAMATION);
        }
        if (c.kind == Kind::ask_replace) {
            EXPECT_EQ(step.box.title, "Confirm " + request.title);
            EXPECT_EQ(step.box.style, MB_YESNO | MB_ICONEXCLAMATION);
        }
    }
}

// A dialog stays through a refusal, a folder entered and No to the replace question; the names
// typed next are taken from the folder it shows then. Its boxes stand over the dialog's owner.
TEST_F(DialogsTest, ADialogStaysUntilANameIsTakenAndAsksBeforeAFileIsReplaced)
{
    korvande::test_support::TemporaryDirectory folder;
    const std::string old = folder.write("sub/old.siz", "kept");
    FrameWindow main("Main", 0, 0, 800, 600);
    main.show();
    SaveFileDialog save;
    save.set_default_extension("siz");
    save.set_initial_directory(folder.text());
    // The queue: "sub" enters the folder, "old" there asks to replace, No brings the dialog back,
    // "old" asks again, and Yes takes it.
    backend().answer_file_dialog("sub");
    backend().answer_file_dialog("old");
    backend().answer_message_box(IDNO);
    backend().answer_file_dialog("old");
    backend().answer_message_box(IDYES);
    ASSERT_TRUE(save.show(&main));
    // The file in sub, so the name typed after entering the folder was taken from it.
    EXPECT_EQ(save.file_name(), old);
    ASSERT_EQ(backend().message_boxes().size(), 2u);
    for (const auto& box : backend().message_boxes()) {
        EXPECT_EQ(box.text, "old.siz already exists.\nDo you want to replace it?");
        EXPECT_EQ(box.title, "Confirm Save As");
        EXPECT_EQ(box.owner, main.handle());
    }

    OpenFileDialog open;
    open.set_default_extension("siz");
    open.set_initial_directory(folder.text());
    // One answer only: "gone" is refused, and the dialog shown again finds the queue empty and is
    // cancelled, as the last logged dialog having no answer shows.
    backend().answer_file_dialog("gone");
    ASSERT_FALSE(open.show(&main));  // refused, then cancelled
    ASSERT_FALSE(backend().message_boxes().empty());
    ASSERT_FALSE(backend().file_dialogs().empty());
    EXPECT_EQ(backend().message_boxes().back().text, "gone\nFile not found.\nCheck the file name and try again.");
    EXPECT_EQ(backend().message_boxes().back().title, "Open");
    EXPECT_FALSE(backend().file_dialogs().back().answer.has_value());
}

// The replace question other code asks, as Save As asks it.
TEST_F(DialogsTest, TheReplaceQuestionIsAskedOverItsOwnerAndYesReplaces)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    main.show();
    backend().answer_message_box(IDNO);
    // The box names the file alone, under "Confirm " and the title given.
    EXPECT_FALSE(confirm_replace(&main, "/data/r\xC3\xA9sum\xC3\xA9.ps", "Print"));
    // Without a title the question is Save As's; without an owner it is logged with handle 0.
    EXPECT_TRUE(confirm_replace(nullptr, "/data/x.siz"));
    ASSERT_EQ(backend().message_boxes().size(), 2u);
    const auto& first = backend().message_boxes()[0];
    EXPECT_EQ(first.text, "r\xE9sum\xE9.ps already exists.\nDo you want to replace it?");
    EXPECT_EQ(first.title, "Confirm Print");
    EXPECT_EQ(first.style, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(first.owner, main.handle());
    EXPECT_EQ(backend().message_boxes()[1].title, "Confirm Save As");
    EXPECT_EQ(backend().message_boxes()[1].owner, 0);
}

TEST_F(DialogsTest, PrintDialogHandsOutARecordingPrinter)
{
    FrameWindow main("Main", 0, 0, 800, 600);
    PrintDialog dialog;
    // Nothing queued, so show returns false.
    EXPECT_FALSE(dialog.show(&main));
    backend().answer_print_dialog(true);
    ASSERT_TRUE(dialog.show(&main));
    PrinterDc& dc = *dialog.dc();
    EXPECT_EQ(dc.device_caps(LOGPIXELSY), 600);
    EXPECT_EQ(dc.device_caps(HORZRES), 4800);
    dc.start_document("KORVANDE Screen Print");
    dc.start_page();
    dc.text_out(35, 17, "Customer:");
    dc.end_page();
    dc.start_page();
    // A page started and never ended still counts: the job logs two pages.
    dc.end_document();
    ASSERT_EQ(backend().print_jobs().size(), 1u);
    const auto& job = backend().print_jobs()[0];
    EXPECT_EQ(job.name, "KORVANDE Screen Print");
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].text(), "Customer:");
    // Both shows are logged, the cancelled one included.
    EXPECT_EQ(backend().print_dialogs().size(), 2u);
    // After end_document the printer takes no more pages.
    EXPECT_THROW(dc.start_page(), PlatformError);
}

// One page of a document on the printer the dialog handed out; whether it went through.
bool print_one_page(PrintDialog& dialog)
{
    // job_done is called after end_document returns or raises PrintError, but not when start_page
    // or end_page returns false, which returns at once.
    PrinterDc& dc = *dialog.dc();
    dc.start_document("KORVANDE");
    if (!dc.start_page() || !dc.end_page())
        return false;
    try {
        dc.end_document();
    } catch (const PrintError&) {
        dialog.job_done();
        return false;
    }
    dialog.job_done();
    return true;
}

// The print dialog proposes a file in the folder and under the name it is given, takes a path
// typed as print_file_step says, and asks before a file that exists is replaced (No shows the
// dialog again with what was typed).
TEST_F(DialogsTest, PrintDialogProposesAndAsksBeforeReplacing)
{
    korvande::test_support::TemporaryDirectory temporary;
    const std::string folder = temporary.text();
    temporary.write("reports/a.ps", "");
    temporary.write("old.ps", "an earlier print");
    // HOME is reports, so "~/r.ps" is taken there.
    korvande::test_support::ScopedEnvironment home("HOME", folder + "reports");
    FrameWindow main("Main", 0, 0, 800, 600);

    // The first dialog of a run: the sizing's folder and name, the default printer, A4.
    PrintDialog first;
    first.set_initial_directory(folder);
    first.set_initial_file_name("air.ps");
    // old.ps exists: No shows the dialog again; the second name resolves to the same file, and Yes
    // takes it.
    backend().answer_print_dialog(PrintSetup{"", "old.ps", PrintPaper::letter, 1});
    backend().answer_message_box(IDNO);
    backend().answer_print_dialog(PrintSetup{"", "reports/../old.ps", PrintPaper::letter, 1});
    backend().answer_message_box(IDYES);
    ASSERT_TRUE(first.show(&main));
    ASSERT_EQ(backend().print_dialogs().size(), 2u);
    const PrintDialogRequest& proposed = backend().print_dialogs()[0];
    EXPECT_EQ(proposed.owner, &main);
    // The first proposal is the initial folder and name on A4 paper, the destination not yet
    // chosen.
    EXPECT_EQ(proposed.setup.file, folder + "air.ps");
    EXPECT_FALSE(proposed.destination_chosen);
    EXPECT_EQ(proposed.setup.paper, PrintPaper::a4);
    // After No, the dialog again with the path taken and the paper chosen.
    const PrintDialogRequest& again = backend().print_dialogs()[1];
    // Shown again, the dialog proposes the path taken and the paper answered, marked chosen.
    EXPECT_EQ(again.setup.file, folder + "old.ps");
    EXPECT_EQ(again.setup.paper, PrintPaper::letter);
    EXPECT_TRUE(again.destination_chosen);
    ASSERT_EQ(backend().message_boxes().size(), 2u);
    for (const auto& box : backend().message_boxes()) {
        EXPECT_EQ(box.text, "old.ps already exists.\nDo you want to replace it?");
        EXPECT_EQ(box.title, "Confirm Print");
        EXPECT_EQ(box.style, unsigned{MB_YESNO | MB_ICONEXCLAMATION});
    }
    // The setup kept is the answered one with its path resolved.
    EXPECT_EQ(first.setup(), (PrintSetup{"", folder + "old.ps", PrintPaper::letter, 1}));
    ASSERT_NE(first.dc(), nullptr);

    // A file that is not there, and a folder (the print into it fails and says so), are not
    // asked about; a name without an extension gets ".ps"; "~" is the home folder.
    const std::pair<std::string, std::string> typed_and_taken[] = {{"new.ps", folder + "new.ps"},
        {"reports", folder + "reports"}, {"reports/", folder + "reports"}, {"~/r.ps", folder + "reports/r.ps"},
        {"plain", folder + "plain.ps"}, {"nofolder/x.ps", folder + "nofolder/x.ps"}};
    for (const auto& [typed, taken] : typed_and_taken) {
        PrintDialog dialog;
        dialog.set_initial_directory(folder);
        dialog.set_initial_file_name("air.ps");
        backend().answer_print_dialog(PrintSetup{"", typed, PrintPaper::letter, 1});
        ASSERT_TRUE(dialog.show(&main)) << typed;
        EXPECT_EQ(dialog.setup().file, taken);
    }
    // None of the names above asked anything: still only the two earlier boxes.
    EXPECT_EQ(backend().message_boxes().size(), 2u);
}

// The next dialog proposes the destination and paper of the last job that went through: a job
// that fails (at its end, or on a page) keeps nothing, and a relative name typed next goes into
// the working directory, not into the failed job's folder.
TEST_F(DialogsTest, PrintDialogKeepsAChoiceOnlyOnceItsJobWentThrough)
{
    korvande::test_support::TemporaryDirectory temporary;
    const std::string folder = temporary.text();
    korvande::test_support::ScopedWorkingDirectory working(temporary.path());
    FrameWindow main("Main", 0, 0, 800, 600);
    // Opens a fresh dialog, cancels it, and returns the request it logged, which holds what it
    // would propose.
    const auto next_proposal = [&] {
        PrintDialog next;
        backend().answer_print_dialog(false);
        EXPECT_FALSE(next.show(&main));
        // A missing log entry is reported as a failure and an empty request returned, so the
        // checks that follow fail instead of reading past the log.
        if (backend().print_dialogs().empty()) {
            ADD_FAILURE() << "no print dialog was asked for";
            return PrintDialogRequest{};
        }
        return backend().print_dialogs().back();
    };

    // Nothing went through yet: korvande.ps in the working directory, not chosen.
    PrintDialog failed;
    backend().answer_print_dialog(PrintSetup{"", "nofolder/n.ps", PrintPaper::letter, 1});
    // Makes the job fail at end_document with PrintError, carrying this reason.
    backend().set_print_failure("No such file or directory");
    ASSERT_TRUE(failed.show(&main));
    // No start folder, so the relative name lands in the working directory.
    EXPECT_EQ(failed.setup().file, folder + "nofolder/n.ps");
    EXPECT_FALSE(print_one_page(failed));
    backend().set_print_failure("");
    PrintDialogRequest proposal = next_proposal();
    // Nothing went through, so the default name in the working directory is proposed on A4, not
    // chosen.
    EXPECT_EQ(proposal.setup, (PrintSetup{"", folder + "korvande.ps", PrintPaper::a4, 1}));
    EXPECT_FALSE(proposal.destination_chosen);

    PrintDialog notes;
    backend().answer_print_dialog(PrintSetup{"", "notes.ps", PrintPaper::letter, 1});
    ASSERT_TRUE(notes.show(&main));
    EXPECT_EQ(notes.setup().file, folder + "notes.ps");
    EXPECT_TRUE(print_one_page(notes));
    proposal = next_proposal();
    // notes.ps went through, so its file and paper are proposed and marked chosen.
    EXPECT_EQ(proposal.setup, (PrintSetup{"", folder + "notes.ps", PrintPaper::letter, 1}));
    EXPECT_TRUE(proposal.destination_chosen);

    // A printer's job that loses its second page, and one that the spooler refuses: the file and
    // paper of the last job that went through stay proposed.
    for (const bool page_fails : {true, false}) {
        PrintDialog printer;
        backend().answer_print_dialog(PrintSetup{"Office|Annex", "", PrintPaper::a4, 2});
        // Page 2 fails: the second start_page returns false though the page number has moved to 2;
        // otherwise the spooler's failure makes end_document raise.
        backend().set_failing_printer_page(page_fails ? 2 : 0);
        backend().set_print_failure(page_fails ? "" : "lp: The printer or class does not exist.");
        ASSERT_TRUE(printer.show(&main));
        PrinterDc& dc = *printer.dc();
        dc.start_document("KORVANDE");
        EXPECT_TRUE(dc.start_page());
        if (page_fails) {
            EXPECT_FALSE(dc.start_page());
            EXPECT_EQ(dc.page_number(), 2);
            dc.end_document();
        } else {
            EXPECT_THROW(dc.end_document(), PrintError);
        }
        printer.job_done();
        // Neither failure replaces the proposal of the notes.ps job.
        EXPECT_EQ(next_proposal().setup, (PrintSetup{"", folder + "notes.ps", PrintPaper::letter, 1}));
    }
    backend().set_failing_printer_page(0);
    backend().set_print_failure("");

    // The printer's job through: the printer, its copies and paper, and the file proposed with it.
    PrintDialog printer;
    backend().answer_print_dialog(PrintSetup{"Office|Annex", "", PrintPaper::a4, 2});
    ASSERT_TRUE(printer.show(&main));
    EXPECT_TRUE(print_one_page(printer));
    // A printer job keeps its printer, paper and copies, while the file proposed stays the one of
    // the last file job.
    EXPECT_EQ(next_proposal().setup, (PrintSetup{"Office|Annex", folder + "notes.ps", PrintPaper::a4, 2}));

    // A kept file whose folder has gone since is proposed under its name in the working directory.
    temporary.write("later/r.ps", "");
    PrintDialog later;
    backend().answer_print_dialog(PrintSetup{"", "later/r.ps", PrintPaper::a4, 1});
    // later/r.ps was written just above, so the replace question is asked and Yes takes it.
    backend().answer_message_box(IDYES);
    ASSERT_TRUE(later.show(&main));
    EXPECT_TRUE(print_one_page(later));
    // With its folder gone, the kept name r.ps is proposed in the working directory.
    std::filesystem::remove_all(folder + "later");
    EXPECT_EQ(next_proposal().setup.file, folder + "r.ps");
}

}  // namespace
}  // namespace platform::testing
