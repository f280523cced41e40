// The print dialog on the screen: reached by the keyboard, printer names as the spooler gives
// them, a failed print told with the sizing kept, a file replaced only after a question and
// whole.
#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scoped_environment.h"
#include "platform/fltk/print_panel.h"
#include "platform/fltk/pull_down.h"
#include "platform/printing/spooler.h"
#include "platform/spooler_wait.h"
#include "platform/window_system.h"

namespace screen_test {
namespace {

class PrintDialogOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        const char* path = std::getenv("PATH");
        path_ = path != nullptr ? path : "";
        // The example sizing, read at start.
        std::filesystem::copy_file(data_directory() + "/air_insertion_turbine.siz", data_directory() + "/default.siz",
            std::filesystem::copy_options::overwrite_existing);
        backend().clear_print_file();
    }
    void TearDown() override
    {
        setenv("PATH", path_.c_str(), 1);
        ProgramOnScreen::TearDown();
    }

    // The modal window FLTK shows now when it has this title; null otherwise.
    static Fl_Window* modal_titled(const std::string& title)
    {
        Fl_Window* window = Fl::modal();
        return window != nullptr && window->shown() && window->label() != nullptr && window->label() == title ? window
                                                                                                              : nullptr;
    }

    // The labels of a window's widgets, one a line.
    static std::string labels_of(const Fl_Group& group)
    {
        std::string labels;
        for (int i = 0; i < group.children(); ++i) {
            const Fl_Widget* child = group.child(i);
            if (child->label() != nullptr)
                labels += std::string(child->label()) + "\n";
        }
        return labels;
    }

    // The label of the widget with the keyboard in the print dialog ("File:", "Print").
    static std::string focus_label()
    {
        const Fl_Widget* focus = Fl::focus();
        return focus != nullptr && focus->label() != nullptr ? focus->label() : "";
    }

    // Steps: Report > Print Report, and the print dialog with the keyboard.
    void open_print_dialog()
    {
        robot().act("Report > Print Report", [&] { alt_key(XK_r); });
        robot().act("", [&] { press_key(display(), XK_p); });
        wait_for_modal(platform::fltk::PrintPanel::title);
    }

    void wait_for_modal(const std::string& title)
    {
        robot().wait_until(title, [this, title] {
            Fl_Window* dialog = modal_titled(title);
            return dialog != nullptr
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
        });
    }

    // Steps: the path typed over the one proposed, and Enter.
    void print_to(const std::string& typed)
    {
        robot().act("the path typed: " + typed, [this, typed] {
            press_key_with_control(display(), XK_a);
            type_text(display(), typed);
        });
        robot().act("Enter", [this] { press_key(display(), XK_Return); });
    }

    // A program of the spooler's (lp, lpstat) replaced by a script, found first on the PATH.
    void stub_program(const std::string& name, const std::string& script)
    {
        const std::string bin = data_directory() + "/bin";
        std::filesystem::create_directories(bin);
        write_file(bin + "/" + name, script);
        std::filesystem::permissions(bin + "/" + name, std::filesystem::perms::owner_all);
        setenv("PATH", (bin + ":" + path_).c_str(), 1);
    }

    std::string path_;
};

// Open the example, print to a folder that is not there, or to a folder: a box names the file and
// the reason, and the sizing stays. "~/" leads to the home folder. Printing over a file asks first, and No leaves it
// untouched; a full disk leaves it whole. The dialog's fields are reached by Tab and Shift+Tab.
TEST_F(PrintDialogOnScreen, AFailedPrintIsToldAndAFileIsReplacedOnlyWholeAndAfterAQuestion)
{
    namespace fs = std::filesystem;
    const std::string folder = fs::path(data_directory()).lexically_normal().string();
    const std::string old_file = folder + "/old.ps";
    const std::string home_folder = folder + "/home";
    fs::create_directories(home_folder);
    korvande::test_support::ScopedEnvironment home("HOME", home_folder);
    std::string title;
    write_file(old_file, "an earlier print");
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("the title", [&] { title = main_window()->text(); });
    open_print_dialog();
    robot().act("the proposal and the fields in Tab order", [&] {
        const auto* file = dynamic_cast<Fl_Input*>(Fl::focus());
        ASSERT_NE(file, nullptr) << "the keyboard in the file's name";
        // The sizing read at start is the untitled one.
        EXPECT_EQ(std::string(file->value()), folder + "/UNTITLED.ps");
        EXPECT_NE(
            labels_of(*modal_titled("Print")).find(platform::fltk::PrintPanel::no_printer_note), std::string::npos);
    });
    // With a file chosen, Copies is off.
    for (const char* expected : {"Paper:", "Print", "Cancel", "Printer:", "File:"}) {
        robot().act("Tab", [&] { press_key(display(), XK_Tab); });
        robot().act(std::string("the keyboard in ") + expected, [expected] { EXPECT_EQ(focus_label(), expected); });
    }
    for (const char* expected : {"Printer:", "Cancel"}) {
        robot().act("Shift+Tab", [&] { press_key(display(), XK_Tab, true); });
        robot().act(std::string("the keyboard in ") + expected, [expected] { EXPECT_EQ(focus_label(), expected); });
    }
    robot().act("back to the file's name", [&] {
        press_key(display(), XK_Tab);
        press_key(display(), XK_Tab);
    });
    print_to("nofolder/x.ps");
    wait_for_modal("File Error");
    robot().act("the box names the file and the reason", [&] {
        EXPECT_NE(labels_of(*modal_titled("File Error"))
                      .find(folder + "/nofolder/x.ps could not be saved: No such file or directory."),
            std::string::npos)
            << labels_of(*modal_titled("File Error"));
        screenshot("print_failed", *main_window());
        press_key(display(), XK_Return);
    });
    robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    robot().act("the sizing kept", [&] {
        EXPECT_EQ(main_window()->text(), title);
        EXPECT_NE(shown_popup("Customer Information"), nullptr);
    });

    // A folder, typed with its final "/" or without, is no print file.
    fs::create_directories(folder + "/sub");
    for (const std::string typed : {"sub/", "sub"}) {
        open_print_dialog();
        print_to(typed);
        wait_for_modal("File Error");
        robot().act("told: " + typed, [&] {
            EXPECT_NE(labels_of(*modal_titled("File Error")).find(folder + "/sub could not be saved: Is a directory."),
                std::string::npos)
                << labels_of(*modal_titled("File Error"));
            press_key(display(), XK_Return);
        });
        robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    }

    // "~/" is the home folder.
    open_print_dialog();
    print_to("~/x.ps");
    robot().wait_until("the report printed in the home folder",
        [&] { return Fl::modal() == nullptr && read_file(home_folder + "/x.ps").starts_with("%!PS-Adobe-3.0"); });

    // Over a file that exists: the question; No shows the dialog again; Cancel leaves all.
    open_print_dialog();
    print_to("old.ps");
    wait_for_modal("Confirm Print");
    robot().act("No", [&] {
        EXPECT_NE(labels_of(*modal_titled("Confirm Print")).find("old.ps already exists."), std::string::npos);
        press_key(display(), XK_n);
    });
    wait_for_modal("Print");
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the dialog gone", [&] { return Fl::modal() == nullptr; });
    robot().act("the file untouched", [&] { EXPECT_EQ(read_file(old_file), "an earlier print"); });

    // Yes, on a disk that fills up at the document's first byte or later, or with no temporary
    // folder for the pages: told with the system's reason, and the old file whole with nothing
    // beside it.
    const struct {
        rlim_t room;  // 0: no limit
        std::string temporary_folder;
        std::string reason;
    } failures[] = {
        {1024, "/tmp", "File too large"},
        {20000, "/tmp", "File too large"},
        {0, folder + "/gone", "No such file or directory in the temporary folder " + folder + "/gone"},
    };
    // The steps run after the loop has set them up: what they hold lives outside it.
    std::unique_ptr<korvande::test_support::FileSizeLimit> full;
    std::unique_ptr<korvande::test_support::ScopedEnvironment> temporary;
    for (const auto& failure : failures) {
        open_print_dialog();
        print_to("old.ps");
        wait_for_modal("Confirm Print");
        robot().act("Yes, for " + failure.reason, [&] {
            temporary = std::make_unique<korvande::test_support::ScopedEnvironment>("TMPDIR", failure.temporary_folder);
            if (failure.room != 0)
                full = std::make_unique<korvande::test_support::FileSizeLimit>(failure.room);
            press_key(display(), XK_y);
        });
        wait_for_modal("File Error");
        robot().act("told", [&] {
            full.reset();
            temporary.reset();
            EXPECT_NE(
                labels_of(*modal_titled("File Error")).find(old_file + " could not be saved: " + failure.reason + "."),
                std::string::npos)
                << labels_of(*modal_titled("File Error"));
            press_key(display(), XK_Return);
        });
        robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
        robot().act("the old file whole", [&] {
            EXPECT_EQ(read_file(old_file), "an earlier print");
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".korvande-")) << entry.path();
            EXPECT_EQ(main_window()->text(), title);
        });
    }

    // Yes with room: the file replaced by the whole report.
    open_print_dialog();
    print_to("old.ps");
    wait_for_modal("Confirm Print");
    robot().act("Yes", [&] { press_key(display(), XK_y); });
    robot().wait_until("the report printed over the old file",
        [&] { return Fl::modal() == nullptr && read_file(old_file).starts_with("%!PS-Adobe-3.0"); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
    EXPECT_NE(read_file(old_file).find("%%EOF"), std::string::npos);
}

// Queues named with the characters a menu reads ("|", "&", "/", "_") are shown one entry each and
// chosen as they are; the job reaches lp with the name as given. The default printer comes first;
// the choice is kept for the next dialog. Return in Copies prints, the number changed or not.
TEST_F(PrintDialogOnScreen, PrinterNamesAreShownAndChosenAsTheyAre)
{
    stub_program(
        "lpstat", "#!/bin/sh\nprintf 'system default destination: Lab\\nOffice|Annex\\nLab\\nR&D\\nA_b/c\\n'\n");
    stub_program("lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + data_directory() + "/arguments'\ncat > /dev/null\n");
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    open_print_dialog();
    robot().act("the printers", [&] {
        const auto* printer = dynamic_cast<Fl_Choice*>(Fl::focus());
        ASSERT_NE(printer, nullptr) << "the keyboard in the printer's list";
        ASSERT_EQ(printer->size(), 6) << "four printers and the file, and the menu's end";
        EXPECT_EQ(printer->value(), 0);
        EXPECT_EQ(std::string(printer->text(0)), "Lab");
        EXPECT_EQ(std::string(printer->text(1)), "Office|Annex");
        EXPECT_EQ(std::string(printer->text(3)), "A_b/c");
        EXPECT_EQ(std::string(printer->text(4)), platform::fltk::PrintPanel::file_entry);
        screenshot("print_dialog_printers", *main_window());
        press_key(display(), XK_space);
    });
    robot().act("Office|Annex", [&] {
        press_key(display(), XK_Down);
        press_key(display(), XK_Return);
    });
    // Return in Copies prints, the number changed or not.
    const std::string arguments = data_directory() + "/arguments";
    std::string first_job;
    robot().act("Copies by Tab", [&] {
        press_key(display(), XK_Tab);
        press_key(display(), XK_Tab);
    });
    robot().act("Return, the number as it was", [&] {
        EXPECT_NE(dynamic_cast<Fl_Input*>(Fl::focus()), nullptr) << "the keyboard in Copies";
        press_key(display(), XK_Return);
    });
    robot().wait_until("the job at lp", [&] { return Fl::modal() == nullptr && std::filesystem::exists(arguments); });
    robot().act("the job's arguments", [&] {
        first_job = read_file(arguments);
        std::filesystem::remove(arguments);
    });
    open_print_dialog();
    robot().act("the printer kept, and Copies by Tab", [&] {
        const auto* printer = dynamic_cast<Fl_Choice*>(Fl::focus());
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(printer->value(), 1);
        press_key(display(), XK_Tab);
        press_key(display(), XK_Tab);
    });
    robot().act("two copies", [&] {
        EXPECT_NE(dynamic_cast<Fl_Input*>(Fl::focus()), nullptr) << "the keyboard in Copies";
        press_key_with_control(display(), XK_a);
        type_text(display(), "2");
        press_key(display(), XK_Return);
    });
    robot().wait_until("the job at lp", [&] { return Fl::modal() == nullptr && std::filesystem::exists(arguments); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(first_job, "-s\n-d\nOffice|Annex\n-n\n1\n-t\nKORVANDE\n-o\nmedia=A4\n");
    EXPECT_EQ(read_file(arguments), "-s\n-d\nOffice|Annex\n-n\n2\n-t\nKORVANDE\n-o\nmedia=A4\n");
}

// The dialog's lists answer the keys as the program's drop-down lists do: Down, Up, Alt+Down and
// F4 open the list with the entry chosen marked, where the arrows move and Return chooses without
// printing; a letter chooses the next entry that begins with it; Tab moves on to the next field.
TEST_F(PrintDialogOnScreen, TheListsAnswerTheKeysOfTheProgramsDropDownLists)
{
    stub_program(
        "lpstat", "#!/bin/sh\nprintf 'system default destination: Lab\\nLab\\nOffice\\nReception\\nArchive\\n'\n");
    stub_program("lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + data_directory() + "/arguments'\ncat > /dev/null\n");
    const std::string arguments = data_directory() + "/arguments";
    const auto chosen = [](const std::string& label) {
        const auto* list = dynamic_cast<Fl_Choice*>(Fl::focus());
        return list != nullptr && focus_label() == label ? list->value() : -1;
    };
    const auto still_asking = [&](const std::string& what) {
        EXPECT_NE(modal_titled(platform::fltk::PrintPanel::title), nullptr) << what;
        EXPECT_FALSE(std::filesystem::exists(arguments)) << what;
    };
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    open_print_dialog();
    robot().act("Lab first", [&] { EXPECT_EQ(chosen("Printer:"), 0); });

    // Lab, Office, Reception, Archive, then the file.
    const struct {
        std::string what;
        std::function<void(Display*)> opening;
        std::vector<KeySym> in_the_list;
        int chosen;
    } opened[] = {
        {"Down, Down, Return", [](Display* d) { press_key(d, XK_Down); }, {XK_Down, XK_Return}, 1},
        {"F4, Down, Down, Return", [](Display* d) { press_key(d, XK_F4); }, {XK_Down, XK_Down, XK_Return}, 3},
        {"Alt+Down, Up, Return", [](Display* d) { press_key_with_alt(d, XK_Down); }, {XK_Up, XK_Return}, 2},
        {"Up, Up, Return", [](Display* d) { press_key(d, XK_Up); }, {XK_Up, XK_Return}, 1},
        {"Down, Escape", [](Display* d) { press_key(d, XK_Down); }, {XK_Escape}, 1},
    };
    for (const auto& step : opened) {
        robot().act(step.what, [&] { step.opening(display()); });
        robot().wait_until(step.what + ": the list open", [] { return platform::fltk::pull_down_open(); });
        robot().act("", [&] {
            for (const KeySym key : step.in_the_list)
                press_key(display(), key);
        });
        robot().wait_until(step.what + ": the list closed", [] { return !platform::fltk::pull_down_open(); });
        robot().act(step.what + ": chosen", [&] {
            EXPECT_EQ(chosen("Printer:"), step.chosen) << step.what;
            still_asking(step.what);
        });
    }

    const struct {
        KeySym letter;
        int chosen;
    } typed[] = {{XK_a, 3}, {XK_a, 3}, {XK_l, 0}, {XK_r, 2}, {XK_p, 4}, {XK_o, 1}};
    for (const auto& step : typed) {
        const std::string what = std::string("the letter ") + XKeysymToString(step.letter);
        robot().act(what, [&] { press_key(display(), step.letter); });
        robot().act(what + ": chosen", [&] {
            EXPECT_EQ(chosen("Printer:"), step.chosen) << what;
            // The file takes a name only when it is chosen.
            const auto* file = dynamic_cast<const Fl_Input*>(modal_titled(platform::fltk::PrintPanel::title)->child(1));
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->active() != 0, step.chosen == 4) << what;
            still_asking(what);
        });
    }

    // Tab leaves for Paper, past the file's name, which a printer does not take; there Down, Down,
    // Return chooses Letter, and Return prints.
    robot().act("Tab", [&] { press_key(display(), XK_Tab); });
    robot().act("Paper, and Down", [&] {
        EXPECT_EQ(chosen("Paper:"), 0);
        press_key(display(), XK_Down);
    });
    robot().wait_until("the paper's list open", [] { return platform::fltk::pull_down_open(); });
    robot().act("Down, Return", [&] {
        press_key(display(), XK_Down);
        press_key(display(), XK_Return);
    });
    robot().wait_until("the paper's list closed", [] { return !platform::fltk::pull_down_open(); });
    robot().act("Letter, and Return", [&] {
        EXPECT_EQ(chosen("Paper:"), 1);
        still_asking("Letter chosen");
        press_key(display(), XK_Return);
    });
    robot().wait_until("the job at lp", [&] { return Fl::modal() == nullptr && std::filesystem::exists(arguments); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(read_file(arguments), "-s\n-d\nOffice\n-n\n1\n-t\nKORVANDE\n-o\nmedia=Letter\n");
}

// A spooler that does not answer within its time limit is told as such, not as one without
// printers; the file is offered.
TEST_F(PrintDialogOnScreen, ASpoolerThatDoesNotAnswerIsToldAsSuch)
{
    stub_program("lpstat", "#!/bin/sh\nexec sleep 600\n");
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    open_print_dialog();
    robot().act("the note", [&] {
        const std::string labels = labels_of(*modal_titled("Print"));
        EXPECT_NE(labels.find(platform::fltk::PrintPanel::no_answer_note), std::string::npos) << labels;
        EXPECT_EQ(labels.find(platform::fltk::PrintPanel::no_printer_note), std::string::npos) << labels;
        const auto* file = dynamic_cast<Fl_Input*>(Fl::focus());
        EXPECT_NE(file, nullptr) << "the keyboard in the file's name";
        press_key(display(), XK_Escape);
    });
    robot().wait_until("the dialog gone", [&] { return Fl::modal() == nullptr; });
    // The spooler answers now: the next dialog asks it again and offers its printer.
    robot().act("the spooler answering",
        [&] { stub_program("lpstat", "#!/bin/sh\nprintf 'system default destination: Lab\\nLab\\n'\n"); });
    open_print_dialog();
    robot().act("the printer offered", [&] {
        const auto* printer = dynamic_cast<Fl_Choice*>(Fl::focus());
        ASSERT_NE(printer, nullptr) << "the keyboard in the printer's list";
        EXPECT_EQ(std::string(printer->text(0)), "Lab");
        const std::string labels = labels_of(*modal_titled("Print"));
        EXPECT_EQ(labels.find(platform::fltk::PrintPanel::no_answer_note), std::string::npos) << labels;
        press_key(display(), XK_Escape);
    });
    robot().wait_until("the dialog gone", [&] { return Fl::modal() == nullptr; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// True once the process has gone (or only waits to be reaped).
bool process_ended(const std::string& pid)
{
    const std::string stat = read_file("/proc/" + pid + "/stat");
    const std::size_t name_end = stat.rfind(')');
    return stat.empty() || (name_end != std::string::npos && stat.substr(name_end + 2, 1) == "Z");
}

// While lp takes the job, the program answers: a box says the job is being sent, the windows
// repaint, and another program reads the clipboard. Escape in the box gives the job up, with lp and
// what it started ended and nothing told; a spooler that refuses the job is told in a box titled
// for printing.
TEST_F(PrintDialogOnScreen, TheProgramAnswersWhileLpTakesTheJobAndTheJobCanBeGivenUp)
{
    const std::string pid_file = data_directory() + "/lp.pid";
    stub_program("lpstat", "#!/bin/sh\nprintf 'system default destination: Lab\\nLab\\n'\n");
    // A queue on a server that does not answer: lp never reads the job nor ends.
    stub_program("lp", "#!/bin/sh\nsleep 600 &\necho $! > '" + pid_file + "'\nwait\n");
    // The menu bar's strip of the main window, as drawn before the print.
    const auto menu_strip = [&] {
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        return grab_screen(display()).crop(g.x, g.y, std::min(g.width, 400), platform::fltk::FltkBackend::menu_height);
    };
    Image strip_before;
    std::unique_ptr<Fl_Window> cover;
    std::unique_ptr<platform::printing::RunningProgram> xclip;
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("something on the clipboard", [&] {
        strip_before = menu_strip();
        platform::window_system().backend().put_clipboard_text(platform::Clipboard::clipboard, "Sizing 7");
    });
    open_print_dialog();
    robot().act("Return: the job to Lab", [&] { press_key(display(), XK_Return); });
    wait_for_modal(platform::sending_title);
    robot().wait_until("lp has started its program", [&] { return !read_file(pid_file).empty(); });
    robot().act("the box, and xclip reading the clipboard", [&] {
        const std::string labels = labels_of(*modal_titled(platform::sending_title));
        EXPECT_NE(labels.find("Sending the job to Lab..."), std::string::npos) << labels;
        EXPECT_NE(labels.find("Cancel"), std::string::npos) << labels;
        screenshot("print_sending", *main_window());
        xclip = std::make_unique<platform::printing::RunningProgram>(
            std::vector<std::string>{"xclip", "-selection", "clipboard", "-o"}, "",
            std::vector<std::string>{std::string("DISPLAY=") + std::getenv("DISPLAY")});
    });
    robot().wait_until("xclip has read the clipboard", [&] { return xclip->advance(); });
    robot().act("another window over the menu bar", [&] {
        EXPECT_TRUE(xclip->run().succeeded()) << xclip->run().reason;
        EXPECT_EQ(xclip->run().output, "Sizing 7");
        const WindowGeometry g = window_geometry(display(), x_window(*main_window()));
        cover = std::make_unique<Fl_Window>(g.x, g.y, 400, 60);
        cover->color(FL_RED);
        cover->set_override();
        cover->end();
        cover->show();
    });
    robot().wait_until("the menu bar covered", [&] {
        return cover->shown() && menu_strip().at(5, 5) == Pixel{255, 0, 0};
    });
    robot().act("the window gone", [&] { cover->hide(); });
    robot().wait_until("the menu bar drawn again", [&] {
        const Image strip = menu_strip();
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                if (!(strip.at(x, y) == strip_before.at(x, y)))
                    return false;
            }
        }
        return true;
    });
    robot().act("Escape: the job given up", [&] {
        EXPECT_NE(modal_titled(platform::sending_title), nullptr) << "the box stays while lp has the job";
        press_key(display(), XK_Escape);
    });
    robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    robot().wait_until("lp and its program ended", [&] { return process_ended(read_file(pid_file)); });
    // A spooler that refuses the job.
    robot().act("lp refusing", [&] {
        stub_program("lp", "#!/bin/sh\ncat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    });
    open_print_dialog();
    robot().act("Return", [&] { press_key(display(), XK_Return); });
    wait_for_modal("Print Error");
    robot().act("told", [&] {
        const std::string labels = labels_of(*modal_titled("Print Error"));
        EXPECT_NE(
            labels.find("Lab could not be printed to: lp: The printer or class does not exist."), std::string::npos)
            << labels;
        press_key(display(), XK_Return);
    });
    robot().wait_until("the box gone", [&] { return Fl::modal() == nullptr; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// An lp that takes a moment to end, taking the job or refusing it: as it ends the box goes, and
// a refusal is told, with no key pressed nor the mouse moved meanwhile.
TEST_F(PrintDialogOnScreen, TheBoxGoesAsLpEndsWithNoInput)
{
    struct Case {
        const char* what;
        const char* lp_end;
        const char* told;  // the Print Error box's text; null: none
    };
    const Case cases[] = {
        {"lp taking the job", "exit 0", nullptr},
        {"lp refusing the job", "echo 'lp: the queue is disabled' >&2\nexit 1",
            "Lab could not be printed to: lp: the queue is disabled"},
    };
    const std::string job = data_directory() + "/job";
    stub_program("lpstat", "#!/bin/sh\nprintf 'system default destination: Lab\\nLab\\n'\n");
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    bool box_seen = false;
    for (const Case& c : cases) {
        robot().act(c.what, [&] {
            box_seen = false;
            std::filesystem::remove(job);
            stub_program("lp", "#!/bin/sh\ncat > '" + job + "'\nsleep 1\n" + c.lp_end + "\n");
        });
        open_print_dialog();
        robot().act("Return: the job to Lab", [&] { press_key(display(), XK_Return); });
        // The box's own wait is all that runs: well before the box's time limit, it is gone.
        robot().wait_untouched(
            std::string(c.what) + ": the box gone as lp ends",
            [&] {
                box_seen = box_seen || modal_titled(platform::sending_title) != nullptr;
                return box_seen && modal_titled(platform::sending_title) == nullptr
                    && (c.told != nullptr ? modal_titled("Print Error") != nullptr : Fl::modal() == nullptr);
            },
            15);
        robot().act("the job at lp", [&] {
            EXPECT_FALSE(read_file(job).empty()) << c.what;
            if (c.told == nullptr)
                return;
            const std::string labels = labels_of(*modal_titled("Print Error"));
            EXPECT_NE(labels.find(c.told), std::string::npos) << labels;
            press_key(display(), XK_Return);
        });
        robot().wait_until("no box", [&] { return Fl::modal() == nullptr; });
    }
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
