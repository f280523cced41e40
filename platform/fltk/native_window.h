#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>

#include "platform/geometry.h"

class Fl_Menu_Bar;
class Fl_Scrollbar;

namespace platform {
class Window;
}

namespace platform::fltk {

class FltkBackend;

// Where a top-level window's own area stands on the screen: inside the frame and caption that
// the system metrics measure (the window manager's), around the menu bar and the client area.
Rect native_rect(const Window& window);

// The FLTK window of one top-level window of the core: the core's window less the frame and
// caption that the window manager draws around it (native_rect), the core's caption as its title, the frame's menu bar
// and scroll bars as FLTK widgets. Its client area shows what the core painted on the window and the window's controls,
// drawn from the core's state; the mouse and the keyboard go to the core's input calls. The window knows its core
// window by handle only, so it never touches a deleted one.
class NativeWindow : public Fl_Double_Window {
public:
    NativeWindow(FltkBackend& backend, Window& window);
    ~NativeWindow() override;

    int core_handle() const { return handle_; }
    // Where the client area starts in this window: below the menu bar.
    Point client_origin() const;

    // The core's state, mirrored.
    void mirror_geometry();
    void mirror_text();
    // While the menu bar's pull-down is open it uses the items it was shown with: a change of
    // the core's menu is mirrored once it has closed.
    void mirror_menu();
    void mirror_scroll();
    void mirror_visibility();
    // A window with a sizing border takes any size the window manager or the user gives it, down
    // to the core's minimum size. FLTK fixes the size of any window without a resizable widget
    // at each size the program gives it: the limits follow each one.
    void mirror_size_limits();
    // The scroll bars of the window's controls (a rich edit's, an open drop-down list's).
    void mirror_control_scroll_bars();

    // Asks for the clipboard's text for a control (or the window) of this window: it comes as
    // FL_PASTE, now or later, and goes to the core as a paste.
    void request_paste(const Window& target, bool clipboard);

    // The menu bar's pop-up at the core's position pulled down, as its title's shortcut pulls it
    // down; the arrows move to the other titles. The chosen command's id, or -1.
    int pull_down(int position);

    int handle(int event) override;
    void draw() override;
    void resize(int x, int y, int w, int h) override;

private:
    Window* core() const;
    void layout_widgets();
    // A button pressed: the left one clicks, the middle one pastes the primary selection, the
    // right one opens a control's menu.
    void mouse_press();
    // The button moved while held, or let go, after a press on a control.
    void mouse_drag(bool released);
    void paste_arrived();
    void key_press();
    // A key with Alt held: the core's when it opens a menu (1), else not (0).
    int alt_key_press();
    void close_box();
    // The window's widgets take the event; the menu bar may run its pull-down inside the call.
    int handle_widgets(int event);
    static void menu_chosen(Fl_Widget* widget, void* id);
    static void scrolled(Fl_Widget* widget, void* bar);
    static void control_scrolled(Fl_Widget* widget, void* control);
    void wheel();

    FltkBackend& backend_;
    int handle_;
    std::string title_;
    Fl_Menu_Bar* menu_bar_ = nullptr;
    Fl_Scrollbar* vertical_ = nullptr;
    Fl_Scrollbar* horizontal_ = nullptr;
    std::map<int, Fl_Scrollbar*> control_bars_;  // by the control's handle
    std::vector<Fl_Menu_Item> menu_items_;
    std::deque<std::string> menu_labels_;
    // The core's position of each pop-up, with the index of its title among menu_items_.
    std::vector<std::pair<int, int>> menu_titles_;
    bool mirroring_ = false;
    int pressed_ = 0;  // the control the left button was pressed on, by handle
    int paste_target_ = 0;
    bool pulling_down_ = false;
    bool menu_outdated_ = false;
};

}  // namespace platform::fltk
