#include "program_fixture.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/records/customer.h"
#include "support/temporary_directory.h"
#include "sizing/application/sizing.h"

namespace screen_test {
namespace {

using korvande::test_support::TemporaryDirectory;

class FileDialogOnScreen : public ProgramOnScreen {
protected:
    // The modal window FLTK shows now; null when none.
    static Fl_Window* modal_window()
    {
        Fl_Window* window = Fl::modal();
        return window != nullptr && window->shown() ? window : nullptr;
    }

    // The widget of the modal window that has the keyboard: its label, "list" for the list.
    static std::string focused_widget()
    {
        const Fl_Widget* widget = Fl::focus();
        if (widget == nullptr || modal_window() == nullptr || widget->window() != modal_window())
            return "";
        if (dynamic_cast<const Fl_File_Browser*>(widget) != nullptr)
            return "list";
        return widget->label() != nullptr ? widget->label() : "?";
    }

    // The name in the box when the box has the keyboard with its whole text selected; "-" when not.
    static std::string selected_name()
    {
        const auto* name = dynamic_cast<const Fl_Input*>(Fl::focus());
        if (name == nullptr || focused_widget() != "File &name:")
            return "-";
        const bool whole
            = std::min(name->position(), name->mark()) == 0 && std::max(name->position(), name->mark()) == name->size();
        return whole ? std::string(name->value()) : "-";
    }

    // A key pressed with Alt held, wherever the pointer is.
    void press_with_alt(KeySym key) { press_key_with_alt(display(), key); }

    static bool is_file_dialog(const Fl_Window* window)
    {
        for (int i = 0; window != nullptr && i < window->children(); ++i) {
            if (dynamic_cast<const Fl_File_Browser*>(window->child(i)) != nullptr)
                return true;
        }
        return false;
    }

    // Steps: a message box titled so over the dialog, with the keyboard once the window manager
    // has given it.
    void wait_for_box(const std::string& title)
    {
        robot().wait_until("the box " + title, [this, title] {
            Fl_Window* box = modal_window();
            return box != nullptr && !is_file_dialog(box) && window_title(display(), fl_xid(box)) == title
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(box)));
        });
    }

    // Steps: the file dialog back with the keyboard, its name box holding `name`, all selected.
    void wait_for_name_selected(const std::string& name)
    {
        robot().wait_until("the name " + name + " selected", [this, name] {
            Fl_Window* dialog = modal_window();
            return is_file_dialog(dialog) && selected_name() == name
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
        });
    }

    // Steps: the dialog titled so, with the keyboard once the window manager has mapped it; its
    // name box proposes `proposed`; the dialog stands centred over the window it is transient for
    // and inside the screen. Then the box is emptied and `typed` typed into it, and Enter pressed.
    void type_into_dialog(const std::string& title, const std::string& proposed, const std::string& typed)
    {
        robot().wait_until(title, [this, title] {
            Fl_Window* dialog = modal_window();
            return dialog != nullptr && window_title(display(), fl_xid(dialog)) == title
                && (!VirtualScreen::has_window_manager() || has_input_focus(display(), fl_xid(dialog)));
        });
        robot().act(title + ": the proposal, the place", [this, title, proposed] {
            Fl_Window* dialog = modal_window();
            ASSERT_NE(dialog, nullptr);
            const auto* name = dynamic_cast<Fl_Input*>(Fl::focus());
            ASSERT_NE(name, nullptr) << title << ": the keyboard is not in the name box";
            EXPECT_EQ(std::string(name->value()), proposed) << title;
            const WindowGeometry inside = window_geometry(display(), fl_xid(dialog));
            const ::Window owner_window = transient_for(display(), fl_xid(dialog));
            ASSERT_NE(owner_window, 0u) << title;
            const WindowGeometry owner = window_geometry(display(), owner_window);
            EXPECT_NEAR(inside.x + inside.width / 2, owner.x + owner.width / 2, 2) << title;
            EXPECT_NEAR(inside.y + inside.height / 2, owner.y + owner.height / 2, 2) << title;
            const WindowGeometry frame = frame_geometry(display(), fl_xid(dialog));
            EXPECT_GE(frame.x, 0);
            EXPECT_GE(frame.y, 0);
            EXPECT_LE(frame.x + frame.width, Fl::w());
            EXPECT_LE(frame.y + frame.height, Fl::h());
            screenshot("file_dialog", *main_window());
            press_key(display(), XK_End);
            press_key(display(), XK_Home, true);
            press_key(display(), XK_BackSpace);
        });
        robot().act(title + ": the path typed", [this, typed] {
            // Typed in two parts, as a user pauses after a folder's "/".
            const std::size_t slash = typed.find('/', 1);
            type_text(display(), typed.substr(0, slash));
            if (slash != std::string::npos)
                type_text(display(), typed.substr(slash));
        });
        robot().act(title + ": Enter", [this] { press_key(display(), XK_Return); });
    }
};

// Save As takes an absolute path typed into its box; the report's RTF then goes, under the name
// typed alone, into the folder the dialog opened in: the sizing's.
TEST_F(FileDialogOnScreen, SaveAsTakesATypedPathAndANameAloneGoesIntoTheDialogsFolder)
{
    TemporaryDirectory elsewhere;
    const std::string sizing = elsewhere.text() + "x.siz";
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Save As", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_a); });
    type_into_dialog("Save As", "UNTITLED.SIZ", sizing);
    robot().wait_until("the sizing saved where typed",
        [&] { return std::filesystem::exists(sizing) && main_window()->text().ends_with(": " + sizing); });
    robot().act("Report > Save as .RTF", [&] { alt_key(XK_r); });
    robot().act("", [&] { press_key(display(), XK_s); });
    type_into_dialog("Save As", "x.rtf", "water1.rtf");
    robot().wait_until("the box that tells of the save", [&] {
        Fl_Window* box = modal_window();
        return box != nullptr && window_title(display(), fl_xid(box)) == "Saved to RTF File";
    });
    robot().act("OK", [&] {
        EXPECT_TRUE(std::filesystem::exists(elsewhere.path() / "water1.rtf"));
        EXPECT_FALSE(std::filesystem::exists(data_directory() + "/korvande.rtf"));
        press_key(display(), XK_Return);
    });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// Open takes an absolute path typed into its empty box.
TEST_F(FileDialogOnScreen, OpenTakesATypedAbsolutePath)
{
    TemporaryDirectory elsewhere;
    const std::string file = elsewhere.text() + "far.siz";
    write_file(file, test_file_with("CUSTNAME,", "Far Away Works"));
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    type_into_dialog("Open", "", file);
    robot().wait_until("the file opened",
        [&] { return korvande::SizingSpecification::customer().customer_name().text() == "Far Away Works"; });
    robot().act(
        "the caption", [&] { EXPECT_TRUE(main_window()->text().ends_with(": " + file)) << main_window()->text(); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// A folder chosen in the list with the keyboard is entered; a name typed then is taken from it.
TEST_F(FileDialogOnScreen, AFolderChosenInTheListIsEnteredAndANameTypedIsTakenFromIt)
{
    std::filesystem::create_directory(data_directory() + "/sub");
    write_file(data_directory() + "/sub/near.siz", test_file_with("CUSTNAME,", "Near By Works"));
    const auto folder_shown = [] {
        Fl_Window* dialog = modal_window();
        for (int i = 0; dialog != nullptr && i < dialog->children(); ++i) {
            if (const auto* folder = dynamic_cast<const Fl_Output*>(dialog->child(i)))
                return std::string(folder->value());
        }
        return std::string();
    };
    const std::string data = std::filesystem::path(data_directory() + "/").lexically_normal().string();
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    robot().wait_until("the open dialog in the data folder", [&] { return folder_shown() == data; });
    // The list shows "../" and then the folders before the files.
    robot().act("Tab to the list, Down to the folder, Enter", [&] {
        press_key(display(), XK_Tab);
        press_key(display(), XK_Down);
        press_key(display(), XK_Down);
        press_key(display(), XK_Return);
    });
    robot().wait_until("the folder entered", [&] { return folder_shown() == data + "sub/"; });
    robot().act("back to the name box, a name, Enter", [&] {
        press_key(display(), XK_Tab, true);
        type_text(display(), "near.siz");
        press_key(display(), XK_Return);
    });
    robot().wait_until("the file opened",
        [&] { return korvande::SizingSpecification::customer().customer_name().text() == "Near By Works"; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// After "File not found" the name box has the keyboard with the name selected; Tab goes round
// every control of the dialog; Alt+N comes back to the name; the first Down in the list selects
// its first line.
TEST_F(FileDialogOnScreen, AfterARefusalTheNameIsSelectedAndTheKeyboardReachesEveryControl)
{
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Open", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_o); });
    wait_for_name_selected("");
    robot().act("a name that is not there, Enter", [&] {
        type_text(display(), "missing");
        press_key(display(), XK_Return);
    });
    wait_for_box("Open");
    robot().act("the box's text, OK", [&] {
        screenshot("file_not_found", *main_window());
        press_key(display(), XK_Return);
    });
    wait_for_name_selected("missing");
    for (const char* next : {"list", "Files of &type:", "OK", "Cancel", "File &name:"}) {
        robot().act(std::string("Tab to ") + next, [&] { press_key(display(), XK_Tab); });
        robot().wait_until(std::string("the keyboard in ") + next, [&, next] { return focused_widget() == next; });
    }
    robot().act("back to the list, Alt+N", [&] {
        press_key(display(), XK_Tab);
        press_with_alt(XK_n);
    });
    wait_for_name_selected("missing");
    robot().act("Tab to the list, Down", [&] {
        press_key(display(), XK_Tab);
        press_key(display(), XK_Down);
    });
    robot().wait_until("the first line selected", [&] {
        const auto* list = dynamic_cast<const Fl_File_Browser*>(Fl::focus());
        return focused_widget() == "list" && list->value() == 1;
    });
    robot().act("Escape", [&] { press_key(display(), XK_Escape); });
    robot().wait_until("the dialog gone", [&] { return modal_window() == nullptr; });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

// Save As over a file asks first: No keeps the file and the dialog, with the name selected; Yes
// replaces it. Keys alone do it: N, or Tab to No and Return; Return alone is Yes.
TEST_F(FileDialogOnScreen, SaveAsOverAFileAsksFirstAndKeysAloneDoIt)
{
    const std::string data = std::filesystem::path(data_directory() + "/").lexically_normal().string();
    const std::string target = data + "over.siz";
    write_file(target, "old");
    robot().wait_until("the main window on the screen", [&] { return on_screen(main_window()); });
    robot().act("File > Save As", [&] { alt_key(XK_f); });
    robot().act("", [&] { press_key(display(), XK_a); });
    type_into_dialog("Save As", "UNTITLED.SIZ", "over");
    wait_for_box("Confirm Save As");
    robot().act("No", [&] { press_key(display(), XK_n); });
    wait_for_name_selected("over");
    robot().act("the file kept; Enter again", [&] {
        EXPECT_EQ(read_file(target), "old");
        press_key(display(), XK_Return);
    });
    wait_for_box("Confirm Save As");
    robot().act("Tab to No", [&] { press_key(display(), XK_Tab); });
    robot().act("Return", [&] { press_key(display(), XK_Return); });
    wait_for_name_selected("over");
    robot().act("the file kept after Tab, Return; Enter again", [&] {
        EXPECT_EQ(read_file(target), "old");
        press_key(display(), XK_Return);
    });
    wait_for_box("Confirm Save As");
    robot().act("Yes", [&] { press_key(display(), XK_Return); });
    robot().wait_until("the sizing saved over the file",
        [&] { return read_file(target) != "old" && main_window()->text().ends_with(": " + target); });
    exit_discarding();
    EXPECT_EQ(run_program(), 0);
}

}  // namespace
}  // namespace screen_test
