#include "platform/fltk/file_chooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/filename.H>

#include <cctype>
#include <initializer_list>
#include <utility>

#include "platform/file_dialog.h"
#include "platform/fltk/fltk_backend.h"
#include "platform/fltk/fltk_text.h"
#include "platform/win32_constants.h"

namespace platform::fltk {

std::string any_case(const std::string& pattern)
{
    if (pattern == "*.*")
        return "*";
    std::string out;
    for (const char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u) != 0 && u < 128) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

std::string as_folder(std::string path)
{
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

// A menu label shown as it is: the menu reads "/" as a submenu, "&" as a shortcut mark and a
// leading "_" as a divider.
std::string menu_label(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '/' || c == '\\' || c == '_')
            out += '\\';
        if (c == '&')
            out += '&';
        out += c;
    }
    return out;
}

// The file-name box: Alt and the letter its label underlines move the keyboard to it, with its
// text selected, as Tab does.
class NameBox : public Fl_Input {
public:
    NameBox(int x, int y, int w, int h, const char* label)
        : Fl_Input(x, y, w, h, label)
    {
        set_flag(SHORTCUT_LABEL);
    }

    // Gives the box the keyboard with its whole text selected, so that typing replaces it.
    void take_keyboard_selected()
    {
        Fl::focus(this);
        position(size(), 0);
        // The selection shows even when it was there before the box lost the keyboard.
        redraw();
    }

    int handle(int event) override
    {
        // Alt is needed: the letter alone is typed into the box or searched for in the list.
        if (event == FL_SHORTCUT) {
            if (!Fl_Widget::test_shortcut(label(), true))
                return 0;
            take_keyboard_selected();
            return 1;
        }
        return Fl_Input::handle(event);
    }
};

// The list of the folder's entries. Down with no line selected selects the first line; FLTK's
// list would start from the top line shown and select the one after it.
class FolderList : public Fl_File_Browser {
public:
    using Fl_File_Browser::Fl_File_Browser;

    int handle(int event) override
    {
        if (event == FL_KEYBOARD && Fl::event_key() == FL_Down && value() == 0 && size() > 0) {
            value(1);
            topline(1);
            do_callback();
            return 1;
        }
        return Fl_File_Browser::handle(event);
    }
};

class FileChooser {
public:
    static constexpr int width = 560;
    static constexpr int height = 440;

    FileChooser(const FltkBackend& backend, const FileDialogRequest& request)
        : backend_(backend)
        , request_(request)
        , title_(to_utf8(request.title))
        , dialog_(width, height, title_.c_str())
        , name_(100, 340, width - 110, 26, "File &name:")
        , browser_(10, 44, width - 20, 286)
        , type_(100, 372, width - 110, 26, "Files of &type:")
        , ok_(width - 200, height - 36, 90, 28, "OK")
        , cancel_(width - 100, height - 36, 90, 28, "Cancel")
        , folder_(100, 10, width - 110, 26, "Folder:")
    {
        dialog_.end();
        dialog_.resizable(browser_);
        dialog_.callback(on_close, this);
        // Enter in the file-name box reaches the OK button; in the list it is the list's own.
        name_.when(FL_WHEN_NEVER);
        browser_.type(FL_HOLD_BROWSER);
        browser_.filetype(Fl_File_Browser::FILES);
        browser_.when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED | FL_WHEN_ENTER_KEY);
        browser_.callback(on_browser, this);
        for (const FileFilter& filter : request_.filters)
            type_.add(menu_label(to_utf8(filter.description)).c_str());
        if (request_.filters.empty())
            type_.deactivate();
        type_.value(0);
        type_.callback(on_type, this);
        ok_.callback(on_ok, this);
        cancel_.callback(on_cancel, this);
        for (Fl_Widget* widget : std::initializer_list<Fl_Widget*>{&name_, &browser_, &type_, &ok_, &cancel_})
            widget->set_visible_focus();
        folder_.clear_visible_focus();
        apply_filter();
        show_folder(starting_folder(request_));
        name_.value(request_.initial_file_name.c_str());
    }

    std::optional<std::string> run(const Fl_Window* owner)
    {
        place_over(backend_, dialog_, owner);
        // The program's own windows keep FLTK from moving the keyboard between widgets; the
        // dialog's widgets take it by Tab and by click, as a dialog's do, while it is shown.
        struct KeyboardBetweenWidgets {
            int kept = Fl::visible_focus();
            KeyboardBetweenWidgets() { Fl::visible_focus(1); }
            ~KeyboardBetweenWidgets() { Fl::visible_focus(kept); }
        } keyboard;
        dialog_.set_modal();
        // The proposed name is selected, so that typing replaces it.
        name_.take_keyboard_selected();
        dialog_.show();
        while (!done_ && dialog_.shown()) {
            Fl::wait();
            // A line chosen in the list is acted on once the list has finished with the event:
            // entering a folder reloads the list's lines.
            if (std::optional<std::string> line = std::exchange(chosen_line_, std::nullopt)) {
                // A line is a name in the folder shown: "~" there is a folder or file of that name.
                const std::string name = line->starts_with('~') ? "./" + *line : *line;
                if (line->ends_with('/')) {
                    show_folder(resolve_typed_path(folder_path_, name));
                } else {
                    take(name);
                }
            }
        }
        dialog_.hide();
        return answer_;
    }

private:
    bool saving() const { return request_.kind == FileDialogRequest::Kind::save; }

    void show_folder(const std::string& folder)
    {
        folder_path_ = as_folder(folder);
        folder_.value(folder_path_.c_str());
        // A long path shows its end: the folder itself.
        folder_.position(folder_.size());
        browser_.load(folder_path_.c_str(), fl_casenumericsort);
        // Hidden files stay hidden; "../" leads up.
        for (int line = browser_.size(); line >= 1; --line) {
            const char* text = browser_.text(line);
            if (text != nullptr && text[0] == '.' && std::string_view(text) != "../")
                browser_.remove(line);
        }
        if (folder_path_ == "/" && browser_.size() >= 1 && std::string_view(browser_.text(1)) == "../")
            browser_.remove(1);
        browser_.topline(1);
    }

    void apply_filter()
    {
        const int chosen = type_.value();
        const bool any = chosen < 0 || static_cast<std::size_t>(chosen) >= request_.filters.size();
        pattern_ = any ? std::string("*") : any_case(request_.filters[static_cast<std::size_t>(chosen)].pattern);
        browser_.filter(pattern_.c_str());
    }

    // The name of the list's selected line, "" when none; a folder's ends with "/".
    std::string selected_line() const
    {
        const int line = browser_.value();
        const char* text = line > 0 ? browser_.text(line) : nullptr;
        return text != nullptr ? text : "";
    }

    // OK, Enter: a folder selected in the list is entered while the list has the keyboard or the
    // name box is empty; otherwise the name in the box is taken.
    void accept()
    {
        const std::string line = selected_line();
        if (line.ends_with('/') && (Fl::focus() == &browser_ || name_.size() == 0)) {
            chosen_line_ = line;
            return;
        }
        take(name_.value());
    }

    // The name typed or chosen, as file_dialog_step decides.
    void take(const std::string& typed)
    {
        FileDialogStep step = file_dialog_step(request_, folder_path_, typed);
        switch (step.kind) {
        case FileDialogStep::Kind::stay:
            return;
        case FileDialogStep::Kind::enter_folder:
            show_folder(step.path);
            name_.value("");
            return;
        case FileDialogStep::Kind::refuse:
            backend_.show_box(step.box, &dialog_);
            name_.take_keyboard_selected();
            return;
        case FileDialogStep::Kind::ask_replace:
            if (backend_.show_box(step.box, &dialog_) != IDYES) {
                name_.take_keyboard_selected();
                return;
            }
            break;
        case FileDialogStep::Kind::take:
            break;
        }
        answer_ = step.path;
        done_ = true;
    }

    void browser_event()
    {
        const std::string line = selected_line();
        if (line.empty())
            return;
        const bool folder = line.ends_with('/');
        const bool enter
            = Fl::event() == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
        const bool mouse = Fl::event() == FL_PUSH || Fl::event() == FL_RELEASE;
        const bool double_click = mouse && Fl::event_clicks() > 0;
        if (mouse)
            Fl::focus(&browser_);
        if (!folder)
            name_.value(line.c_str());
        if (!enter && !double_click)
            return;
        Fl::event_clicks(0);
        chosen_line_ = line;
    }

    static void on_close(Fl_Widget*, void* self) { static_cast<FileChooser*>(self)->done_ = true; }
    static void on_cancel(Fl_Widget*, void* self) { static_cast<FileChooser*>(self)->done_ = true; }
    static void on_ok(Fl_Widget*, void* self) { static_cast<FileChooser*>(self)->accept(); }
    static void on_browser(Fl_Widget*, void* self) { static_cast<FileChooser*>(self)->browser_event(); }
    static void on_type(Fl_Widget*, void* self)
    {
        auto* me = static_cast<FileChooser*>(self);
        me->apply_filter();
        me->show_folder(me->folder_path_);
    }

    const FltkBackend& backend_;
    const FileDialogRequest& request_;
    std::string title_;
    std::string pattern_;
    std::string folder_path_;
    Fl_Window dialog_;
    // In the order the Tab key visits them.
    NameBox name_;
    FolderList browser_;
    Fl_Choice type_;
    Fl_Return_Button ok_;
    Fl_Button cancel_;
    Fl_Output folder_;
    bool done_ = false;
    std::optional<std::string> chosen_line_;
    std::optional<std::string> answer_;
};

}  // namespace

std::optional<std::string> choose_file(
    const FltkBackend& backend, const FileDialogRequest& request, const Fl_Window* owner)
{
    FileChooser chooser(backend, request);
    return chooser.run(owner);
}

}  // namespace platform::fltk
