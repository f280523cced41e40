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

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "platform/file_dialog.h"
#include "platform/fltk/fltk_backend.h"
#include "platform/fltk/fltk_text.h"
#include "platform/text_encoding.h"
#include "platform/win32_constants.h"

namespace platform::fltk {

void place_over(const FltkBackend& backend, Fl_Window& dialog, const Fl_Window* owner)
{
    // An owner not on the screen (the report preview before it is shown) gives way to the window
    // the dialog will be transient for.
    if (owner == nullptr || owner->visible() == 0)
        owner = Fl::first_window();
    int x = (Fl::w() - dialog.w()) / 2;
    int y = (Fl::h() - dialog.h()) / 2;
    if (owner != nullptr) {
        x = owner->x() + (owner->w() - dialog.w()) / 2;
        y = owner->y() + (owner->h() - dialog.h()) / 2;
    }
    int area_x = 0;
    int area_y = 0;
    int area_w = 0;
    int area_h = 0;
    Fl::screen_work_area(area_x, area_y, area_w, area_h, x + dialog.w() / 2, y + dialog.h() / 2);
    const FrameExtents& frame = backend.frame_extents();
    x = std::max(area_x + frame.left, std::min(x, area_x + area_w - frame.right - dialog.w()));
    y = std::max(area_y + frame.top, std::min(y, area_y + area_h - frame.bottom - dialog.h()));
    dialog.position(x, y);
}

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

namespace fs = std::filesystem;

bool is_folder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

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
        // A start folder that is not there (or none) gives way to the working directory.
        std::error_code error;
        const std::string working = fs::current_path(error).string();
        const std::string& start = request_.initial_directory;
        show_folder(resolve_typed_path(working, !start.empty() && is_folder(start) ? start : working));
        // The proposed name is selected, so that typing replaces it.
        name_.value(request_.initial_file_name.c_str());
        name_.position(name_.size(), 0);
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
        Fl::focus(&name_);
        dialog_.show();
        while (!done_ && dialog_.shown()) {
            Fl::wait();
            // A line chosen in the list is acted on once the list has finished with the event:
            // entering a folder reloads the list's lines.
            if (std::optional<std::string> line = std::exchange(chosen_line_, std::nullopt)) {
                if (line->ends_with('/')) {
                    show_folder(resolve_typed_path(folder_path_, *line));
                } else {
                    take(*line);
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

    void take(const std::string& typed)
    {
        if (typed.empty())
            return;
        std::string path = resolve_typed_path(folder_path_, typed);
        if (is_folder(path)) {
            show_folder(path);
            name_.value("");
            return;
        }
        if (path.ends_with('/')) {
            tell(file_name_for_display(typed) + "\nThe folder does not exist.");
            return;
        }
        if (saving()) {
            path = with_default_extension(path, request_.default_extension);
            if (exists(path) && !replace_confirmed(path))
                return;
        } else if (!exists(path)) {
            const std::string with_extension = with_default_extension(path, request_.default_extension);
            if (!exists(with_extension)) {
                tell(file_name_for_display(typed) + "\nFile not found.\nCheck the file name and try again.");
                return;
            }
            path = with_extension;
        }
        answer_ = path;
        done_ = true;
    }

    bool replace_confirmed(const std::string& path) const
    {
        return backend_.show_box(replace_question(path, request_.title), &dialog_) == IDYES;
    }

    void tell(const std::string& text) const
    {
        MessageBoxRequest box;
        box.text = text;
        box.title = request_.title;
        box.style = MB_OK | MB_ICONEXCLAMATION;
        backend_.show_box(box, &dialog_);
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
    Fl_Input name_;
    Fl_File_Browser browser_;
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
