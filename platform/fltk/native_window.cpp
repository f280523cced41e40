#include "platform/fltk/native_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/combo_box.h"
#include "platform/fltk/control_painter.h"
#include "platform/fltk/fltk_backend.h"
#include "platform/fltk/fltk_text.h"
#include "platform/fltk/pull_down.h"
#include "platform/fltk/window_manager.h"
#include "platform/frame_window.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/text_selection.h"
#include "platform/window_system.h"

namespace platform::fltk {

namespace {

Colour background_of(const Window& w)
{
    if (w.background_brush() == COLOR_MENU + 1)
        return {212, 208, 200};
    return {255, 255, 255};
}

// The virtual key of an FLTK key; 0 for keys the program has no code for.
int virtual_key_of(int key)
{
    switch (key) {
    case FL_Tab:
        return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter:
        return VK_RETURN;
    case FL_BackSpace:
        return VK_BACK;
    case FL_Escape:
        return VK_ESCAPE;
    case FL_Left:
        return VK_LEFT;
    case FL_Right:
        return VK_RIGHT;
    case FL_Up:
        return VK_UP;
    case FL_Down:
        return VK_DOWN;
    case FL_Home:
        return VK_HOME;
    case FL_End:
        return VK_END;
    case FL_Page_Up:
        return VK_PRIOR;
    case FL_Page_Down:
        return VK_NEXT;
    case FL_Delete:
        return VK_DELETE;
    case FL_Insert:
        return VK_INSERT;
    case FL_F + 4:
        return VK_F4;
    case FL_F + 10:
        return VK_F10;
    default:
        break;
    }
    // The keypad's keys with Num Lock on (off, FLTK gives them as the arrows, Home, End...).
    if (key >= FL_KP + '0' && key <= FL_KP + '9')
        return VK_NUMPAD0 + (key - FL_KP - '0');
    switch (key) {
    case FL_KP + '.':
    case FL_KP + ',':
        return VK_DECIMAL;
    case FL_KP + '+':
        return VK_ADD;
    case FL_KP + '-':
        return VK_SUBTRACT;
    case FL_KP + '*':
        return VK_MULTIPLY;
    case FL_KP + '/':
        return VK_DIVIDE;
    default:
        break;
    }
    if (key >= 32 && key < 127)
        return key_for_character(static_cast<char>(key)).virtual_key;
    return 0;
}

// Keys that move a caret or a mark, which Ctrl moves further (Ctrl+Home: to the text's start).
bool moves_caret(int virtual_key)
{
    switch (virtual_key) {
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

// What the key typed, as the program's text: the navigation keys' own character, else the
// characters of the key's text (several when an input method hands over a composed text); a
// control character types nothing.
std::string characters_of(int virtual_key)
{
    if (const char c = character_for_key(virtual_key); c != 0)
        return std::string(1, c);
    std::string typed = from_utf8(std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    std::erase_if(typed, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
    return typed;
}

// A menu text for FLTK: "/", "\" and a leading "_" are escaped; "&" marks the mnemonic in both.
std::string menu_label(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' || c == '\\' || (c == '_' && i == 0))
            out += '\\';
        out += c;
    }
    return to_utf8(out);
}

}  // namespace

Rect native_rect(const Window& window)
{
    const Rect client = top_level_client_rect(window);
    return {window.x() + client.left, window.y() + client.top, window.x() + client.right, window.y() + client.bottom};
}

NativeWindow::NativeWindow(FltkBackend& backend, Window& window)
    : Fl_Double_Window(native_rect(window).left, native_rect(window).top, std::max(1, native_rect(window).width()),
        std::max(1, native_rect(window).height()))
    , backend_(backend)
    , handle_(window.handle())
{
    end();
    force_position(1);
    if (window.kind() == WindowKind::popup)
        set_non_modal();
    callback([](Fl_Widget* w, void*) { static_cast<NativeWindow*>(w)->close_box(); });
    mirror_text();
    mirror_size_limits();
}

NativeWindow::~NativeWindow() = default;

Window* NativeWindow::core() const { return window_system().find_window(handle_); }

Point NativeWindow::client_origin() const
{
    return {0, menu_bar_ != nullptr && menu_bar_->visible() ? FltkBackend::menu_height : 0};
}

void NativeWindow::mirror_text()
{
    if (Window* w = core()) {
        title_ = to_utf8(w->text());
        label(title_.c_str());
    }
}

void NativeWindow::mirror_geometry()
{
    Window* w = core();
    if (w == nullptr)
        return;
    const Rect r = native_rect(*w);
    mirroring_ = true;
    resize(r.left, r.top, std::max(1, r.width()), std::max(1, r.height()));
    mirroring_ = false;
    // Only after a size the program gives: new limits sent on the window manager's own resize
    // would have it configure the window again, and again.
    mirror_size_limits();
    redraw();
}

void NativeWindow::mirror_size_limits()
{
    const Window* window = core();
    if (window == nullptr || !window->has_style(WS_THICKFRAME))
        return;
    const Rect inside = top_level_client_rect(*window);
    const Size minimum = window->minimum_size();
    size_range(std::max(1, minimum.width - (window->width() - inside.width())),
        std::max(1, minimum.height - (window->height() - inside.height())));
}

void NativeWindow::mirror_visibility()
{
    Window* w = core();
    if (w == nullptr || !w->is_visible()) {
        hide();
        return;
    }
    // An owned window stands above its owner (the window manager keeps it there): FLTK makes a
    // new pop-up transient for its first window.
    if (w->kind() == WindowKind::popup && w->parent() != nullptr && !shown())
        backend_.put_first(w->parent());
    show();
    if (w->is_topmost())
        WindowManager::keep_above(*this, true);
}

void NativeWindow::resize(int x, int y, int w, int h)
{
    const bool moved = x != this->x() || y != this->y();
    const bool sized = w != this->w() || h != this->h();
    Fl_Double_Window::resize(x, y, w, h);
    layout_widgets();
    if (mirroring_ || (!moved && !sized))
        return;
    // The window manager moved or sized the window: the core follows, its frame around this
    // window's area.
    backend_.guarded([&] {
        Window* window = core();
        if (window == nullptr)
            return;
        const Rect inside = top_level_client_rect(*window);
        const int frame_width = window->width() - inside.width();
        const int frame_height = window->height() - inside.height();
        if (sized)
            window_system().resize_request(*window, w + frame_width, h + frame_height);
        if (moved && (window = core()) != nullptr)
            window->move(x - inside.left, y - inside.top);
    });
}

void NativeWindow::mirror_menu()
{
    // The open pull-down holds pointers to the items and their texts.
    if (pulling_down_ && pull_down_open()) {
        menu_outdated_ = true;
        return;
    }
    menu_outdated_ = false;
    auto* frame = dynamic_cast<FrameWindow*>(core());
    const Menu* menu = frame != nullptr ? frame->menu() : nullptr;
    if (menu == nullptr) {
        if (menu_bar_ != nullptr)
            menu_bar_->hide();
        layout_widgets();
        return;
    }
    if (menu_bar_ == nullptr) {
        begin();
        menu_bar_ = new Fl_Menu_Bar(0, 0, w(), FltkBackend::menu_height);
        end();
        menu_bar_->box(FL_FLAT_BOX);
        menu_bar_->color(fl_rgb_color(212, 208, 200));
    }
    menu_items_.clear();
    menu_labels_.clear();
    menu_titles_.clear();
    const auto add_item = [&](const std::string& text, int flags, void* id) {
        menu_labels_.push_back(menu_label(text));
        Fl_Menu_Item item{};
        item.text = menu_labels_.back().c_str();
        item.flags = flags;
        item.callback_ = id != nullptr ? &NativeWindow::menu_chosen : nullptr;
        item.user_data_ = id;
        menu_items_.push_back(item);
    };
    for (int i = 0; i < menu->count(); ++i) {
        const Menu* popup = menu->popup_menu(i);
        if (popup == nullptr)
            continue;
        menu_titles_.emplace_back(i, static_cast<int>(menu_items_.size()));
        add_item(menu->item_text(i), FL_SUBMENU | (menu->is_item_enabled(i) ? 0 : FL_MENU_INACTIVE), nullptr);
        for (int j = 0; j < popup->count(); ++j) {
            if (popup->is_separator(j)) {
                if (!menu_items_.empty() && menu_items_.back().text != nullptr)
                    menu_items_.back().flags |= FL_MENU_DIVIDER;
                continue;
            }
            const auto id = reinterpret_cast<void*>(static_cast<std::intptr_t>(popup->item_id(j)));
            add_item(popup->item_text(j), popup->is_item_enabled(j) ? 0 : FL_MENU_INACTIVE, id);
        }
        menu_items_.push_back(Fl_Menu_Item{});
    }
    menu_items_.push_back(Fl_Menu_Item{});
    menu_bar_->menu(menu_items_.data());
    menu_bar_->show();
    layout_widgets();
    redraw();
}

void NativeWindow::menu_chosen(Fl_Widget* widget, void* id)
{
    auto* self = static_cast<NativeWindow*>(widget->window());
    self->backend_.guarded([&] {
        if (auto* frame = dynamic_cast<FrameWindow*>(self->core())) {
            window_system().choose_menu_item(*frame, static_cast<int>(reinterpret_cast<std::intptr_t>(id)));
        }
    });
}

void NativeWindow::mirror_scroll()
{
    auto* frame = dynamic_cast<FrameWindow*>(core());
    if (frame == nullptr)
        return;
    const auto mirror = [&](Fl_Scrollbar*& bar, int which) {
        const ScrollBar& state = frame->scroll_bar(which);
        if (!state.visible) {
            if (bar != nullptr)
                bar->hide();
            return;
        }
        if (bar == nullptr) {
            begin();
            bar = new Fl_Scrollbar(0, 0, 1, 1);
            end();
            bar->type(which == SB_VERT ? FL_VERTICAL : FL_HORIZONTAL);
            bar->callback(&NativeWindow::scrolled, reinterpret_cast<void*>(static_cast<std::intptr_t>(which)));
            bar->clear_visible_focus();
        }
        const Size client = frame->client_size();
        const int window = std::max(1, which == SB_VERT ? client.height : client.width);
        bar->value(state.position, window, state.minimum, state.maximum - state.minimum + window);
        bar->linesize(state.line);
        bar->show();
    };
    mirror(vertical_, SB_VERT);
    mirror(horizontal_, SB_HORZ);
    layout_widgets();
    redraw();
}

void NativeWindow::scrolled(Fl_Widget* widget, void* which)
{
    auto* bar = static_cast<Fl_Scrollbar*>(widget);
    auto* self = static_cast<NativeWindow*>(widget->window());
    self->backend_.guarded([&] {
        if (Window* w = self->core()) {
            window_system().scroll_request(
                *w, static_cast<int>(reinterpret_cast<std::intptr_t>(which)), SB_THUMBPOSITION, bar->value());
        }
    });
}

void NativeWindow::mirror_control_scroll_bars()
{
    Window* window = core();
    std::map<int, Fl_Scrollbar*> kept;
    if (window != nullptr) {
        const Point origin = client_origin();
        for (const Window* control : window->children()) {
            const std::optional<ControlScrollBar> bar = control_scroll_bar(*control);
            if (!bar)
                continue;
            const int handle = control->handle();
            Fl_Scrollbar* widget = nullptr;
            if (const auto it = control_bars_.find(handle); it != control_bars_.end()) {
                widget = it->second;
                control_bars_.erase(it);
            } else {
                begin();
                widget = new Fl_Scrollbar(0, 0, 1, 1);
                end();
                widget->type(FL_VERTICAL);
                widget->callback(
                    &NativeWindow::control_scrolled, reinterpret_cast<void*>(static_cast<std::intptr_t>(handle)));
                widget->clear_visible_focus();
            }
            kept[handle] = widget;
            const ScrollBar& state = bar->state;
            widget->resize(origin.x + bar->rect.left, origin.y + bar->rect.top, bar->rect.width(), bar->rect.height());
            widget->value(state.position, state.page, state.minimum, state.maximum - state.minimum + state.page);
            widget->linesize(state.line);
            if (control->is_enabled()) {
                widget->activate();
            } else {
                widget->deactivate();
            }
            widget->show();
            widget->redraw();
        }
    }
    // The bars of controls that show none any more. A bar may be the one whose callback runs now.
    for (auto& [handle, widget] : control_bars_) {
        widget->hide();
        remove(widget);
        Fl::delete_widget(widget);
    }
    control_bars_ = std::move(kept);
}

void NativeWindow::control_scrolled(Fl_Widget* widget, void* control)
{
    auto* bar = static_cast<Fl_Scrollbar*>(widget);
    auto* self = static_cast<NativeWindow*>(widget->window());
    self->backend_.guarded([&] {
        if (Window* w = window_system().find_window(static_cast<int>(reinterpret_cast<std::intptr_t>(control))))
            window_system().scroll_request(*w, SB_VERT, SB_THUMBPOSITION, bar->value());
    });
}

void NativeWindow::layout_widgets()
{
    const Point origin = client_origin();
    if (menu_bar_ != nullptr)
        menu_bar_->resize(0, 0, w(), FltkBackend::menu_height);
    Window* window = core();
    if (window == nullptr)
        return;
    const Size client = window->client_size();
    if (vertical_ != nullptr) {
        vertical_->resize(origin.x + client.width, origin.y, FltkBackend::scroll_bar_size, client.height);
    }
    if (horizontal_ != nullptr) {
        horizontal_->resize(origin.x, origin.y + client.height, client.width, FltkBackend::scroll_bar_size);
    }
}

void NativeWindow::draw()
{
    const Window* window = core();
    const Colour background = window != nullptr ? background_of(*window) : Colour{212, 208, 200};
    fl_color(background.red, background.green, background.blue);
    fl_rectf(0, 0, w(), h());
    if (window != nullptr) {
        const Point origin = client_origin();
        const Size client = window->client_size();
        fl_push_clip(origin.x, origin.y, client.width, client.height);
        if (const ScreenSurface* painted = backend_.painted(*window))
            painted->replay(origin.x, origin.y, background);
        paint_controls(*window, origin, backend_);
        fl_pop_clip();
    }
    draw_children();
}

int NativeWindow::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        if (handle_widgets(event) != 0)
            return 1;  // the menu bar, a scroll bar
        Fl::focus(this);
        mouse_press();
        return 1;
    case FL_RELEASE:
    case FL_DRAG:
        // FLTK forgets the widget pressed before it delivers the release.
        if (pressed_ != 0 && (event == FL_RELEASE || Fl::pushed() == this)) {
            mouse_drag(event == FL_RELEASE);
            return 1;
        }
        Fl_Double_Window::handle(event);
        return 1;
    case FL_PASTE:
        paste_arrived();
        return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
    case FL_KEYUP:
        return 1;
    case FL_KEYBOARD:
        // Alt with a menu title's letter pulls the main window's menu down, from any window.
        if (Fl::event_state(FL_ALT) != 0 && Fl::event_state(FL_CTRL | FL_META) == 0)
            return alt_key_press();
        // Other Alt and Ctrl combinations are not the program's keys, but for Ctrl with a key that
        // moves the caret or gives an edit command (Ctrl+C...), and Ctrl+Tab, which moves the
        // focus out of a text that takes tabs.
        if (Fl::event_state(FL_ALT | FL_META) != 0
            || (Fl::event_state(FL_CTRL) != 0 && !moves_caret(virtual_key_of(Fl::event_key()))
                && virtual_key_of(Fl::event_key()) != VK_TAB
                && edit_command(virtual_key_of(Fl::event_key()), Fl::event_state(FL_SHIFT) != 0, true)
                    == EditCommand::none))
            return 0;
        key_press();
        return 1;
    case FL_MOUSEWHEEL:
        wheel();
        return 1;
    case FL_SHORTCUT:
        // The menu bar's titles are pulled down through the core (alt_key_press, F10), from
        // whichever window has the keyboard; the menu bar takes no shortcut of its own.
        return 0;
    default:
        return Fl_Double_Window::handle(event);
    }
}

int NativeWindow::handle_widgets(int event)
{
    // The pull-down returns when it closes; by then a menu command may have destroyed the window.
    Fl_Widget_Tracker alive(this);
    const bool outer = pulling_down_;
    pulling_down_ = true;
    const int used = Fl_Double_Window::handle(event);
    if (!alive.exists())
        return used;
    pulling_down_ = outer;
    if (menu_outdated_)
        mirror_menu();
    return used;
}

void NativeWindow::mouse_press()
{
    pressed_ = 0;
    const int button = Fl::event_button();
    backend_.guarded([&] {
        Window* window = core();
        if (window == nullptr)
            return;
        const Point origin = client_origin();
        const Point where{Fl::event_x() - origin.x, Fl::event_y() - origin.y};
        const bool shift = Fl::event_state(FL_SHIFT) != 0;
        const bool double_click = Fl::event_clicks() > 0;
        Window* control = control_at(*window, where);
        if (button != FL_LEFT_MOUSE) {
            // On a control, the middle button pastes the primary selection and the right one asks
            // for its menu.
            const Point inside = control != nullptr ? Point{where.x - control->x(), where.y - control->y()} : Point{};
            if (control != nullptr && button == FL_MIDDLE_MOUSE)
                window_system().middle_click(*control, inside);
            if (control != nullptr && button == FL_RIGHT_MOUSE)
                window_system().context_menu(*control, inside);
            return;
        }
        if (control == nullptr) {
            window_system().click(*window, where, shift, double_click);
            return;
        }
        if (auto* box = dynamic_cast<ComboBox*>(control); box != nullptr && box->dropped()) {
            const int entry = box->entry_at(where);
            if (entry >= 0) {
                window_system().choose_list_item(*box, entry);
                return;
            }
        }
        pressed_ = control->handle();
        window_system().click(*control, {where.x - control->x(), where.y - control->y()}, shift, double_click);
    });
}

void NativeWindow::mouse_drag(bool released)
{
    const int pressed = pressed_;
    if (released)
        pressed_ = 0;
    backend_.guarded([&] {
        Window* control = window_system().find_window(pressed);
        if (control == nullptr || &control->top_level() != core())
            return;
        const Point origin = client_origin();
        const Point where{Fl::event_x() - origin.x - control->x(), Fl::event_y() - origin.y - control->y()};
        if (released) {
            window_system().release(*control, where);
        } else {
            window_system().drag(*control, where);
        }
    });
}

void NativeWindow::request_paste(const Window& target, bool clipboard)
{
    paste_target_ = target.handle();
    Fl::paste(*this, clipboard ? 1 : 0);
}

void NativeWindow::paste_arrived()
{
    const int target = paste_target_;
    paste_target_ = 0;
    const std::string text
        = from_utf8(std::string_view(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    backend_.guarded([&] {
        if (Window* w = window_system().find_window(target))
            window_system().paste(*w, text);
    });
}

void NativeWindow::key_press()
{
    int key = virtual_key_of(Fl::event_key());
    // With Ctrl a key types nothing.
    const bool control = Fl::event_state(FL_CTRL) != 0;
    const std::string typed = control ? std::string() : characters_of(key);
    // A key the program has no code for (é, €, a dead key's result) still types its text.
    if (key == 0 && !typed.empty())
        key = key_for_character(typed[0]).virtual_key;
    if (key == 0)
        return;
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    backend_.guarded([&] {
        window_system().key(key, shift, typed.empty() ? '\0' : typed[0], control);
        for (std::size_t i = 1; i < typed.size(); ++i)
            window_system().key(key_for_character(typed[i]).virtual_key, shift, typed[i]);
    });
}

int NativeWindow::alt_key_press()
{
    const int key = virtual_key_of(Fl::event_key());
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    bool taken = false;
    backend_.guarded([&] { taken = window_system().key(key, shift, '\0', false, true); });
    return taken ? 1 : 0;
}

int NativeWindow::pull_down(int position)
{
    const auto title = std::find_if(
        menu_titles_.begin(), menu_titles_.end(), [&](const auto& entry) { return entry.first == position; });
    if (menu_bar_ == nullptr || !menu_bar_->visible() || !shown() || title == menu_titles_.end())
        return -1;
    // As the menu bar pulls a title down for its shortcut: the bar stays the menu the arrows move
    // along, and the item chosen is not run here but handed to the core.
    Fl_Widget_Tracker alive(this);
    const bool outer = pulling_down_;
    pulling_down_ = true;
    const Fl_Menu_Item* items = menu_items_.data();
    const Fl_Menu_Item* chosen = items->pulldown(
        menu_bar_->x(), menu_bar_->y(), menu_bar_->w(), menu_bar_->h(), items + title->second, menu_bar_, nullptr, 1);
    const int id = chosen != nullptr && chosen->callback_ != nullptr
        ? static_cast<int>(reinterpret_cast<std::intptr_t>(chosen->user_data_))
        : -1;
    if (!alive.exists())
        return -1;
    pulling_down_ = outer;
    if (menu_outdated_)
        mirror_menu();
    return id;
}

void NativeWindow::wheel()
{
    backend_.guarded([&] {
        Window* window = core();
        const int notches = Fl::event_dy();
        if (window == nullptr || notches == 0)
            return;
        // An open list holds the mouse: it takes the wheel wherever the mouse is. Else the control
        // under the mouse takes it, else the frame scrolls.
        const Point origin = client_origin();
        Window* target = open_list(*window);
        if (target == nullptr)
            target = control_at(*window, {Fl::event_x() - origin.x, Fl::event_y() - origin.y});
        if (target != nullptr) {
            window_system().wheel(*target, notches);
            return;
        }
        auto* frame = dynamic_cast<FrameWindow*>(window);
        if (frame == nullptr || !frame->scroll_bar(SB_VERT).visible)
            return;
        window_system().scroll_request(*frame, SB_VERT, notches > 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    });
}

void NativeWindow::close_box()
{
    // Escape closes FLTK windows by default; here it is a key like the others.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
        return;
    backend_.guarded([&] {
        if (Window* w = core())
            window_system().close_request(*w);
    });
}

}  // namespace platform::fltk
