#include "platform/fltk/fltk_backend.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/fltk/file_chooser.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/message_text.h"
#include "platform/fltk/native_window.h"
#include "platform/fltk/print_panel.h"
#include "platform/printing/cairo_print_surface.h"
#include "platform/printing/spooler.h"
#include "platform/fltk/pull_down.h"
#include "platform/frame_window.h"
#include "platform/platform_error.h"
#include "platform/spooler_wait.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace platform::fltk {

namespace {

void* timer_data(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

void timeout_expired(void* data)
{
    if (auto* backend = dynamic_cast<FltkBackend*>(&window_system().backend()))
        backend->timer_expired(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// The bytes that woke FLTK's wait are read, all of them, so that they end only that wait.
void drain_wake_pipe(int fd, void*)
{
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) { }
}

// An X error is told and the program goes on, as FLTK takes them when it opens its display.
int warn_of_x_error(Display* display, XErrorEvent* error)
{
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Fl::warning("X error: %s (request %d, resource 0x%lx)", text, error->request_code, error->resourceid);
    return 0;
}

int x_connection_lost(Display*)
{
    Fl::fatal("X I/O error");
    return 0;
}

}  // namespace

bool open_display()
{
    if (fl_display != nullptr)
        return true;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return false;
    Display* display = XOpenDisplay(name);
    if (display == nullptr)
        return false;
    // What FLTK sets up before it opens a display itself: the input method follows the user's
    // locale, and X errors are told, not fatal.
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    XSetErrorHandler(warn_of_x_error);
    XSetIOErrorHandler(x_connection_lost);
    fl_open_display(display);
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
    guard_pull_down_keys();
    frame_ = WindowManager::estimated_frame_extents();
    const FrameExtents sizing_frame = WindowManager::estimated_frame_extents(true);
    if (sizing_frame != FrameExtents{})
        sizing_handle_ = std::max(0, sizing_frame.bottom - frame_.bottom);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw PlatformError("no pipe to wake the event loop with");
    wake_read_ = wake[0];
    wake_write_ = wake[1];
    Fl::add_fd(wake_read_, FL_READ, drain_wake_pipe);
}

FltkBackend::~FltkBackend()
{
    Fl::remove_fd(wake_read_);
    ::close(wake_read_);
    ::close(wake_write_);
    for (const int id : timers_)
        Fl::remove_timeout(timeout_expired, timer_data(id));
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

void FltkBackend::put_clipboard_text(Clipboard which, std::string_view text)
{
    // Lines end in a line feed on the desktop.
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines += '\n';
        } else {
            lines += text[i];
        }
    }
    const std::string utf8 = to_utf8(lines);
    Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), which == Clipboard::clipboard ? 1 : 0);
}

namespace {

bool selection_has_owner(Clipboard which)
{
    fl_open_display();
    const Atom selection = which == Clipboard::clipboard ? XInternAtom(fl_display, "CLIPBOARD", False) : XA_PRIMARY;
    return XGetSelectionOwner(fl_display, selection) != None;
}

}  // namespace

void FltkBackend::request_clipboard_text(Window& target, Clipboard which)
{
    NativeWindow* n = native(target.top_level());
    if (n == nullptr || !selection_has_owner(which)) {
        window_system().paste(target, "");
        return;
    }
    n->request_paste(target, which == Clipboard::clipboard);
}

bool FltkBackend::clipboard_has_text(Clipboard which) { return selection_has_owner(which); }

void FltkBackend::start_timer(int id, std::chrono::milliseconds delay)
{
    timers_.insert(id);
    Fl::add_timeout(std::chrono::duration<double>(delay).count(), timeout_expired, timer_data(id));
}

void FltkBackend::stop_timer(int id)
{
    timers_.erase(id);
    Fl::remove_timeout(timeout_expired, timer_data(id));
}

void FltkBackend::timer_expired(int id)
{
    if (timers_.erase(id) == 0)
        return;
    guarded([id] { window_system().timer_expired(id); });
    // The action may have ended what a loop waits for (a wait box's work, a message posted).
    wake_wait();
}

void FltkBackend::wake_wait()
{
    const char byte = 0;
    if (::write(wake_write_, &byte, 1) < 0) {
        // The pipe is full: a wake-up is waiting already.
    }
}

int FltkBackend::popup_menu(Window&, Point, const std::vector<PopupMenuItem>& items)
{
    std::vector<std::string> labels;
    labels.reserve(items.size());
    std::vector<Fl_Menu_Item> menu;
    std::vector<int> indices;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].label.empty()) {
            if (!menu.empty())
                menu.back().flags |= FL_MENU_DIVIDER;
            continue;
        }
        labels.push_back(to_utf8(items[i].label));
        Fl_Menu_Item item{};
        item.text = labels.back().c_str();
        item.flags = items[i].enabled ? 0 : FL_MENU_INACTIVE;
        menu.push_back(item);
        indices.push_back(static_cast<int>(i));
    }
    menu.push_back(Fl_Menu_Item{});
    // The menu opens where the button that asked for it was pressed.
    const Fl_Menu_Item* chosen = menu.front().popup(Fl::event_x(), Fl::event_y());
    if (chosen == nullptr)
        return -1;
    return indices[static_cast<std::size_t>(chosen - menu.data())];
}

int FltkBackend::pull_down_menu(FrameWindow& frame, int position)
{
    NativeWindow* n = native(frame);
    return n != nullptr ? n->pull_down(position) : -1;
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
        // focus given back after a message box, which took FLTK's focus with it). The window
        // manager makes that window the active one, with the keyboard.
        NativeWindow* top = native(window.top_level());
        if (top != nullptr && top->shown()) {
            if (!top->contains(Fl::focus()))
                Fl::focus(top);
            if (!WindowManager::has_keyboard(*top))
                WindowManager::activate(*top);
        }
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

// A button of a message box, as a desktop's: it takes the keyboard, also while the program's own
// windows keep FLTK's focus marks off, and shows it with a frame and a dotted mark; Return and
// Space press it; Tab, Shift+Tab and the arrows pass the keyboard along its row of buttons.
class BoxButton : public Fl_Button {
public:
    BoxButton(int x, int y, int w, int h, const char* label, const std::vector<BoxButton*>& row)
        : Fl_Button(x, y, w, h, label)
        , row_(row)
    {
    }

    int handle(int event) override
    {
        switch (event) {
        case FL_FOCUS:
        case FL_UNFOCUS:
            redraw();
            return 1;
        case FL_KEYBOARD:
            if (Fl::focus() == this && (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == 0 && key())
                return 1;
            break;
        default:
            break;
        }
        return Fl_Button::handle(event);
    }

protected:
    void draw() override
    {
        Fl_Button::draw();
        if (Fl::focus() != this)
            return;
        fl_color(FL_FOREGROUND_COLOR);
        fl_rect(x(), y(), w(), h());
        fl_line_style(FL_DOT);
        fl_rect(x() + 4, y() + 4, w() - 8, h() - 8);
        fl_line_style(FL_SOLID);
    }

private:
    bool key()
    {
        switch (Fl::event_key()) {
        case FL_Enter:
        case FL_KP_Enter:
        case ' ':
            do_callback();
            return true;
        case FL_Tab:
            pass_focus((Fl::event_state() & FL_SHIFT) != 0 ? -1 : 1);
            return true;
        case FL_Right:
        case FL_Down:
            pass_focus(1);
            return true;
        case FL_Left:
        case FL_Up:
            pass_focus(-1);
            return true;
        default:
            return false;
        }
    }

    // To the next button of the row, or the previous one, round from the last to the first.
    void pass_focus(int step)
    {
        const auto at = std::find(row_.begin(), row_.end(), this);
        if (at == row_.end())
            return;
        const auto count = static_cast<std::ptrdiff_t>(row_.size());
        const std::ptrdiff_t next = ((at - row_.begin()) + step + count) % count;
        BoxButton* to = row_[static_cast<std::size_t>(next)];
        Fl::focus(to);
        redraw();
        to->redraw();
    }

    const std::vector<BoxButton*>& row_;
};

// A message box: the text beside a sign of its kind, the buttons of its style below, the
// first one the default: it has the keyboard when the box opens.
class MessageDialog {
public:
    // Over the request's owner, or over one of the backend's own dialogs when over is given.
    MessageDialog(const FltkBackend& backend, const MessageBoxRequest& request, const Fl_Window* over)
        : backend_(backend)
        , request_(request)
        , over_(over)
    {
    }

    int run()
    {
        const std::string text = to_utf8(request_.text);
        const std::string title = to_utf8(request_.title);
        const Size size = size_for(text);
        Fl_Window dialog(size.width, size.height, title.c_str());
        Fl_Box sign(15, 20, 40, 40, sign_text());
        style_sign(sign);
        MessageText message(text_x, text_y, size.width - text_x - text_right, size.height - text_y - below_text, text);
        choices_ = choices_of(request_.style);
        const std::vector<std::unique_ptr<BoxButton>> buttons = make_buttons(size);
        dialog.end();
        // The close box answers as the box's way out, when it has one.
        dialog.callback(
            [](Fl_Widget*, void* self) {
                auto* me = static_cast<MessageDialog*>(self);
                if (me->closing_result_ != 0)
                    me->result_ = me->closing_result_;
            },
            this);
        closing_result_ = closing_result_of(request_.style);
        return show_and_wait(dialog);
    }

private:
    struct Choice {
        const char* text;
        int result;
        MessageDialog* dialog = nullptr;
    };

    static std::vector<Choice> choices_of(unsigned style)
    {
        switch (style & MB_TYPEMASK) {
        case MB_YESNO:
            return {{"&Yes", IDYES}, {"&No", IDNO}};
        case MB_OKCANCEL:
            return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
        default:
            return {{"OK", IDOK}};
        }
    }

    // What the close box answers; 0 for a question, which only its buttons answer.
    static int closing_result_of(unsigned style)
    {
        switch (style & MB_TYPEMASK) {
        case MB_YESNO:
            return 0;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return IDOK;
        }
    }

    // Where the text stands: right of the sign, above the buttons.
    static constexpr int text_x = 70;
    static constexpr int text_y = 15;
    static constexpr int text_right = 15;
    static constexpr int below_text = 55;

    // Wide enough for the text's lines (300 to 600), high enough for all of them; never larger
    // than the screen's work area, the window manager's frame included: there a text scrolls.
    Size size_for(const std::string& text) const
    {
        int area_x = 0;
        int area_y = 0;
        int area_w = 0;
        int area_h = 0;
        Fl::screen_work_area(area_x, area_y, area_w, area_h);
        const FrameExtents& frame = backend_.frame_extents();
        const int most_width = std::min(600, area_w - frame.left - frame.right);
        const int most_height = area_h - frame.top - frame.bottom;
        const std::vector<std::string> lines = MessageText::lines_for(text, most_width - text_x - text_right);
        const int height = std::max(50, MessageText::height_of(lines) + 10) + text_y + below_text;
        // A text higher than the box can be scrolls, beside its scroll bar.
        const int text_width
            = MessageText::width_of(lines) + (height > most_height ? MessageText::scroll_bar_width : 0);
        const int width = std::clamp(text_width + text_x + text_right, std::min(300, most_width), most_width);
        return {width, std::min(height, most_height)};
    }

    void style_sign(Fl_Box& sign) const
    {
        sign.box(FL_OVAL_BOX);
        sign.color(sign_colour());
        sign.labelcolor(FL_WHITE);
        sign.labelfont(FL_HELVETICA_BOLD);
        sign.labelsize(24);
    }

    // The buttons of the choices, right-aligned along the bottom, in the row the keyboard goes along.
    std::vector<std::unique_ptr<BoxButton>> make_buttons(Size size)
    {
        const int button_w = 90;
        int x = size.width - static_cast<int>(choices_.size()) * (button_w + 10) - 5;
        std::vector<std::unique_ptr<BoxButton>> buttons;
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            auto b = std::make_unique<BoxButton>(x, size.height - 45, button_w, 30, choices_[i].text, row_);
            row_.push_back(b.get());
            choices_[i].dialog = this;
            b->callback(
                [](Fl_Widget*, void* c) {
                    const auto* choice = static_cast<const Choice*>(c);
                    choice->dialog->result_ = choice->result;
                },
                &choices_[i]);
            buttons.push_back(std::move(b));
            x += button_w + 10;
        }
        return buttons;
    }

    // Centred over its owner, else on the screen; modal until a button or the close box answers.
    int show_and_wait(Fl_Window& dialog)
    {
        const Fl_Window* owner = over_;
        if (owner == nullptr && request_.owner != nullptr)
            owner = backend_.native(request_.owner->top_level());
        place_over(backend_, dialog, owner);
        dialog.set_modal();
        backend_.put_first(request_.owner);
        dialog.show();
        Fl::focus(row_.front());
        while (result_ == 0 && dialog.shown())
            Fl::wait();
        dialog.hide();
        return result_ != 0 ? result_ : closing_result_;
    }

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
    const Fl_Window* over_;
    std::vector<Choice> choices_;
    std::vector<BoxButton*> row_;
    int closing_result_ = IDOK;
    int result_ = 0;
};

}  // namespace

int FltkBackend::message_box(const MessageBoxRequest& request) { return show_box(request, nullptr); }

int FltkBackend::show_box(const MessageBoxRequest& request, const Fl_Window* over) const
{
    MessageDialog dialog(*this, request, over);
    return dialog.run();
}

std::optional<std::string> FltkBackend::file_dialog(const FileDialogRequest& request)
{
    // An owner not on the screen (the report preview before it is shown) gives way to its own
    // owner: the dialog stands over, and is transient for, a window the user sees.
    Window* owner = request.owner != nullptr ? &request.owner->top_level() : nullptr;
    while (owner != nullptr && (native(*owner) == nullptr || !native(*owner)->shown()))
        owner = owner->parent() != nullptr ? &owner->parent()->top_level() : nullptr;
    put_first(owner);
    // FLTK 1.3's own file chooser puts the folder shown in front of a path typed into its name
    // box; this dialog takes the path as typed.
    return choose_file(*this, request, owner != nullptr ? native(*owner) : nullptr);
}

std::optional<PrintSetup> FltkBackend::print_dialog(const PrintDialogRequest& request)
{
    if (print_file_) {
        PrintSetup setup = request.setup;
        setup.printer.clear();
        setup.file = *print_file_;
        setup.paper = PrintPaper::a4;
        return setup;
    }
    PrintPanel panel(printing::query_printers(), request);
    const NativeWindow* owner = request.owner != nullptr ? native(request.owner->top_level()) : nullptr;
    put_first(request.owner);
    return panel.run(*this, owner);
}

void FltkBackend::wait_box(const WaitBoxRequest& request, const std::function<bool()>& over)
{
    constexpr int width = 380;
    constexpr int height = 120;
    const std::string title = to_utf8(request.title);
    const std::string text = to_utf8(request.text);
    Fl_Window dialog(width, height, title.c_str());
    Fl_Box message(20, 15, width - 40, height - 70, text.c_str());
    message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    Fl_Button cancel(width - 110, height - 45, 90, 30, "Cancel");
    dialog.end();
    bool open = true;
    const auto give_up = [](Fl_Widget*, void* flag) { *static_cast<bool*>(flag) = false; };
    cancel.callback(give_up, &open);
    dialog.callback(give_up, &open);
    const NativeWindow* owner = request.owner != nullptr ? native(request.owner->top_level()) : nullptr;
    place_over(*this, dialog, owner);
    dialog.set_modal();
    put_first(request.owner);
    // The button takes Space while the program's own windows keep FLTK's focus moves off.
    const int kept_visible_focus = Fl::visible_focus();
    Fl::visible_focus(1);
    dialog.show();
    cancel.take_focus();
    // over is asked after every turn of the wait; a timer's action ends its turn (wake_wait).
    while (open && !over() && !pending_ && dialog.shown())
        Fl::wait();
    dialog.hide();
    Fl::visible_focus(kept_visible_focus);
    rethrow_pending();
}

std::unique_ptr<Surface> FltkBackend::printer(const PrintSetup& setup)
{
    using printing::CairoPrintSurface;
    static_assert(print_paper == a4_paper, "a print to a file is on the sheet the RTF files ask for");
    const CairoPrintSurface::Paper paper = CairoPrintSurface::of(setup.paper);
    std::unique_ptr<printing::PrintOutput> output;
    if (setup.to_file()) {
        output = std::make_unique<printing::PrintFile>(setup.file);
    } else {
        // The program answers while lp takes the job, and the user may give it up.
        output = std::make_unique<printing::PrintQueue>(setup.printer, setup.copies, paper.name,
            [printer = setup.printer](printing::RunningProgram& lp) { return follow_spooler(lp, printer); });
    }
    return std::make_unique<CairoPrintSurface>(std::move(output), paper);
}

}  // namespace platform::fltk
