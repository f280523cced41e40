#include "platform/fltk/fltk_backend.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <FL/Fl_PostScript.H>
#include <FL/Fl_Printer.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/fltk/fltk_text.h"
#include "platform/fltk/native_window.h"
#include "platform/platform_error.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform::fltk {

bool display_available()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return false;
    Display* display = XOpenDisplay(name);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

FltkBackend& install_fltk_backend()
{
    auto backend = std::make_unique<FltkBackend>();
    FltkBackend& result = *backend;
    window_system().install(std::move(backend));
    return result;
}

FltkBackend::FltkBackend()
{
    fl_open_display();
    if (fl_display == nullptr)
        throw PlatformError("no X display");
    Fl::visual(FL_DOUBLE | FL_INDEX);
    // Only the program's controls take the keyboard, and they move the focus themselves.
    Fl::visible_focus(0);
    Fl::option(Fl::OPTION_VISIBLE_FOCUS, false);
    // FLTK's own file dialog, whatever libraries the machine has: a window of this display,
    // which FLTK makes transient for its owner before it maps it (GTK's dialog comes from
    // another connection and is made transient only once shown, after the window manager has
    // placed it, often behind the current screen).
    Fl::option(Fl::OPTION_FNFC_USES_GTK, false);
    frame_ = WindowManager::estimated_frame_extents();
}

FltkBackend::~FltkBackend()
{
    for (auto& [handle, native] : natives_) {
        native->hide();
        delete native;
    }
    natives_.clear();
}

int FltkBackend::system_metric(int index) const
{
    switch (index) {
    case SM_CXSCREEN:
        return Fl::w();
    case SM_CYSCREEN:
        return Fl::h();
    case SM_CYMENU:
        return menu_height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return scroll_bar_size;
    // The window manager's frame: its side borders, its bottom edge, and the rest of its top
    // edge as the caption.
    case SM_CXFRAME:
    case SM_CXBORDER:
        return frame_.left;
    case SM_CYFRAME:
    case SM_CYBORDER:
        return frame_.bottom;
    case SM_CYCAPTION:
        return std::max(0, frame_.top - frame_.bottom);
    default:
        return 0;
    }
}

void FltkBackend::put_first(Window* window) const
{
    if (window == nullptr || !window->exists())
        return;
    NativeWindow* n = native(window->top_level());
    if (n != nullptr && n->shown())
        Fl::first_window(n);
}

void FltkBackend::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        if (!pending_)
            pending_ = std::current_exception();
    }
}

void FltkBackend::rethrow_pending()
{
    if (!pending_)
        return;
    std::exception_ptr e = pending_;
    pending_ = nullptr;
    std::rethrow_exception(e);
}

NativeWindow* FltkBackend::native(const Window& top_level) const
{
    const auto it = natives_.find(top_level.handle());
    return it == natives_.end() ? nullptr : it->second;
}

const ScreenSurface* FltkBackend::painted(const Window& window) const
{
    const auto it = surfaces_.find(window.handle());
    return it == surfaces_.end() ? nullptr : it->second.get();
}

Surface& FltkBackend::window_surface(Window& window)
{
    auto& surface = surfaces_[window.handle()];
    if (!surface) {
        const int handle = window.handle();
        surface = std::make_unique<ScreenSurface>([this, handle] {
            if (const Window* w = window_system().window_object(handle))
                redraw(*w);
        });
    }
    return *surface;
}

void FltkBackend::redraw(const Window& window)
{
    const Window* w = &window;
    while (w->kind() == WindowKind::control && w->parent() != nullptr)
        w = w->parent();
    if (NativeWindow* n = native(*w))
        n->redraw();
}

void FltkBackend::mirror_control_scroll_bars(Window& window)
{
    if (window.is_top_level())
        return;
    if (NativeWindow* n = native(window.top_level()))
        n->mirror_control_scroll_bars();
}

void FltkBackend::make_native(Window& window)
{
    auto* n = new NativeWindow(*this, window);
    natives_[window.handle()] = n;
}

void FltkBackend::forget(Window& window)
{
    if (auto it = surfaces_.find(window.handle()); it != surfaces_.end()) {
        retired_.push_back(std::move(it->second));
        surfaces_.erase(it);
    }
    if (auto it = natives_.find(window.handle()); it != natives_.end()) {
        it->second->hide();
        Fl::delete_widget(it->second);
        natives_.erase(it);
    }
}

void FltkBackend::window_changed(Window& window, WindowChange change)
{
    if (change == WindowChange::created) {
        if (window.is_top_level())
            make_native(window);
        redraw(window);
        return;
    }
    if (change == WindowChange::destroyed) {
        if (!window.is_top_level())
            redraw(window);
        forget(window);
        mirror_control_scroll_bars(window);
        return;
    }
    if (change == WindowChange::focus && window_system().focus() == &window && Fl::modal() == nullptr) {
        // FLTK sends the keys to its focus widget: the window of the control that has the
        // program's focus takes it, also when no click gave it (Tab into another window, the
        // focus given back after a message box, which took FLTK's focus with it).
        NativeWindow* top = native(window.top_level());
        if (top != nullptr && top->shown() && !top->contains(Fl::focus()))
            Fl::focus(top);
    }
    mirror_control_scroll_bars(window);
    NativeWindow* n = window.is_top_level() ? native(window) : nullptr;
    if (n != nullptr) {
        switch (change) {
        case WindowChange::text:
            n->mirror_text();
            break;
        case WindowChange::geometry:
            n->mirror_geometry();
            break;
        case WindowChange::visibility:
            n->mirror_visibility();
            break;
        case WindowChange::menu:
            n->mirror_menu();
            break;
        case WindowChange::scroll:
            n->mirror_scroll();
            break;
        case WindowChange::z_order:
            if (window.is_visible() && n->shown())
                n->show();  // raises it
            break;
        default:
            break;
        }
    }
    redraw(window);
}

void FltkBackend::cursor_changed(int cursor_id)
{
    const Fl_Cursor cursor = cursor_id == IDC_WAIT ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT;
    for (auto& [handle, n] : natives_) {
        if (n->shown())
            n->cursor(cursor);
    }
    Fl::flush();
}

bool FltkBackend::wait_for_input()
{
    rethrow_pending();
    retired_.clear();
    // With no window on the screen no input can come any more.
    if (Fl::first_window() == nullptr)
        return false;
    Fl::wait();
    rethrow_pending();
    return true;
}

namespace {

// A message box: the text beside a sign of its kind, the buttons of its style below, the
// first one the default (Enter).
class MessageDialog {
public:
    MessageDialog(const FltkBackend& backend, const MessageBoxRequest& request)
        : backend_(backend)
        , request_(request)
    {
    }

    int run()
    {
        struct Choice {
            const char* text;
            int result;
            int* answer = nullptr;
        };
        std::vector<Choice> choices;
        switch (request_.style & MB_TYPEMASK) {
        case MB_YESNO:
            choices = {{"&Yes", IDYES}, {"&No", IDNO}};
            break;
        case MB_OKCANCEL:
            choices = {{"OK", IDOK}, {"Cancel", IDCANCEL}};
            break;
        default:
            choices = {{"OK", IDOK}};
            break;
        }
        const std::string text = to_utf8(request_.text);
        const std::string title = to_utf8(request_.title);
        fl_font(FL_HELVETICA, 14);
        int text_w = 360;
        int text_h = 0;
        fl_measure(text.c_str(), text_w, text_h, 0);
        const int width = std::max(300, std::min(600, text_w + 90));
        text_w = width - 90;
        text_h = 0;
        fl_measure(text.c_str(), text_w, text_h, 0);
        const int height = std::max(50, text_h + 10) + 70;
        Fl_Window dialog(width, height, title.c_str());
        Fl_Box sign(15, 20, 40, 40, sign_text());
        sign.box(FL_OVAL_BOX);
        sign.color(sign_colour());
        sign.labelcolor(FL_WHITE);
        sign.labelfont(FL_HELVETICA_BOLD);
        sign.labelsize(24);
        Fl_Box message(70, 15, width - 85, height - 70, text.c_str());
        message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
        const int button_w = 90;
        int x = width - static_cast<int>(choices.size()) * (button_w + 10) - 5;
        std::vector<std::unique_ptr<Fl_Button>> buttons;
        int result = 0;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            std::unique_ptr<Fl_Button> b;
            if (i == 0) {
                b = std::make_unique<Fl_Return_Button>(x, height - 45, button_w, 30, choices[i].text);
            } else {
                b = std::make_unique<Fl_Button>(x, height - 45, button_w, 30, choices[i].text);
            }
            choices[i].answer = &result;
            b->callback(
                [](Fl_Widget*, void* c) {
                    const auto* choice = static_cast<const Choice*>(c);
                    *choice->answer = choice->result;
                },
                &choices[i]);
            buttons.push_back(std::move(b));
            x += button_w + 10;
        }
        dialog.end();
        // The close box answers as the box's way out, when it has one.
        closing_result_ = (request_.style & MB_TYPEMASK) == MB_YESNO ? 0
            : (request_.style & MB_TYPEMASK) == MB_OKCANCEL          ? IDCANCEL
                                                                     : IDOK;
        dialog.callback(
            [](Fl_Widget*, void* self) {
                auto* me = static_cast<MessageDialog*>(self);
                if (me->closing_result_ != 0)
                    *me->result_ = me->closing_result_;
            },
            this);
        result_ = &result;
        // Centred over its owner, else on the screen.
        const NativeWindow* owner = request_.owner != nullptr ? backend_.native(request_.owner->top_level()) : nullptr;
        if (owner != nullptr) {
            dialog.position(owner->x() + (owner->w() - width) / 2, owner->y() + (owner->h() - height) / 2);
        } else {
            dialog.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
        }
        dialog.set_modal();
        backend_.put_first(request_.owner);
        dialog.show();
        while (result == 0 && dialog.shown())
            Fl::wait();
        dialog.hide();
        return result != 0 ? result : closing_result_;
    }

private:
    const char* sign_text() const
    {
        switch (request_.style & MB_ICONMASK) {
        case MB_ICONSTOP:
            return "X";
        case MB_ICONQUESTION:
            return "?";
        case MB_ICONEXCLAMATION:
            return "!";
        default:
            return "i";
        }
    }
    Fl_Color sign_colour() const
    {
        switch (request_.style & MB_ICONMASK) {
        case MB_ICONSTOP:
            return FL_RED;
        case MB_ICONEXCLAMATION:
            return fl_rgb_color(200, 140, 0);
        default:
            return FL_BLUE;
        }
    }

    const FltkBackend& backend_;
    const MessageBoxRequest& request_;
    int closing_result_ = IDOK;
    int* result_ = nullptr;
};

// A pattern that matches names as Win32's file dialogs do: in any case ("*.siz" matches
// "DEFAULT.SIZ" too), and "*.*" every name, with or without an extension.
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

// FLTK's filter list: "description\tpattern" lines. FLTK's dialog shows each pattern in
// parentheses after its description and reads the pattern back from between the first "(" and
// the last ")", so a description's own "(*.SIZ)" is left out.
std::string filter_text(const std::vector<FileFilter>& filters)
{
    std::string out;
    for (const FileFilter& f : filters) {
        if (!out.empty())
            out += '\n';
        std::string description = f.description.substr(0, f.description.find('('));
        while (!description.empty() && description.back() == ' ')
            description.pop_back();
        out += to_utf8(description) + '\t' + any_case(f.pattern);
    }
    return out;
}

}  // namespace

int FltkBackend::message_box(const MessageBoxRequest& request)
{
    MessageDialog dialog(*this, request);
    return dialog.run();
}

std::optional<std::string> FltkBackend::file_dialog(const FileDialogRequest& request)
{
    Fl_Native_File_Chooser chooser;
    const bool save = request.kind == FileDialogRequest::Kind::save;
    chooser.type(save ? Fl_Native_File_Chooser::BROWSE_SAVE_FILE : Fl_Native_File_Chooser::BROWSE_FILE);
    if (save)
        chooser.options(Fl_Native_File_Chooser::SAVEAS_CONFIRM);
    const std::string title = to_utf8(request.title);
    const std::string filters = filter_text(request.filters);
    chooser.title(title.c_str());
    chooser.filter(filters.c_str());
    if (!request.initial_directory.empty())
        chooser.directory(request.initial_directory.c_str());
    if (!request.initial_file_name.empty())
        chooser.preset_file(request.initial_file_name.c_str());
    put_first(request.owner);
    if (chooser.show() != 0 || chooser.filename() == nullptr)
        return std::nullopt;
    // The path is the file system's bytes, kept as they are so that the file can be opened.
    return std::string(chooser.filename());
}

namespace {

// The PostScript driver leaves its image interpolation unset, so a scaled logo came out smooth on
// one run and blocky on the next: printed images are always interpolated.
void smooth_images(Fl_Graphics_Driver* driver)
{
    if (driver != nullptr && driver->class_name() == Fl_PostScript_Graphics_Driver::class_id)
        static_cast<Fl_PostScript_Graphics_Driver*>(driver)->interpolate(1);
}

}  // namespace

std::unique_ptr<Surface> FltkBackend::print_dialog(const PrintDialogRequest& request)
{
    if (print_file_) {
        FILE* file = std::fopen(print_file_->c_str(), "w");
        if (file == nullptr)
            throw PlatformError("cannot write the print file " + *print_file_);
        auto device = std::make_unique<Fl_PostScript_File_Device>();
        if (device->start_job(file, 0, Fl_Paged_Device::A4, Fl_Paged_Device::PORTRAIT) != 0) {
            std::fclose(file);
            return nullptr;
        }
        smooth_images(static_cast<Fl_Surface_Device*>(device.get())->driver());
        return std::make_unique<PrinterSurface>(std::move(device));
    }
    auto printer = std::make_unique<Fl_Printer>();
    put_first(request.owner);
    if (printer->start_job(0) != 0) {
        Fl_Display_Device::display_device()->set_current();
        return nullptr;
    }
    smooth_images(static_cast<Fl_Surface_Device*>(printer.get())->driver());
    return std::make_unique<PrinterSurface>(std::move(printer));
}

}  // namespace platform::fltk
