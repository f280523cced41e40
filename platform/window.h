#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/command.h"
#include "platform/device_context.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/win32_constants.h"

namespace platform {

class WindowSystem;

enum class WindowKind { frame, popup, control };

// Whether a message's default processing goes on after a handler has run.
enum class Default { process, suppress };

// A request of an owner-drawn list to its parent: draw one item.
struct DrawItem {
    Window& control;
    int control_id;
    int item;
    Rect rect;
    DeviceContext& dc;
};

// One window of the tree: a frame window, an owned pop-up, or a child control. The object may
// outlive its platform window: after destroy() (or the frame's close box) exists() is false and
// the object answers its last state, while changes are ignored. Deleting an object whose window
// still exists destroys the window with its controls and owned pop-ups, without running any
// handler (no focus loss, no WM_DESTROY).
//
// Controls are kept in their parent's child list in creation order, which is the tab order.
// The window tree refers to windows without owning them; a window leaves the tree when its
// object is deleted.
//
// Any handler or command may delete or destroy any window, the one it runs for included: code
// that goes on with a window after running one checks first with a WindowWatch.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    int handle() const { return handle_; }
    WindowKind kind() const { return kind_; }
    bool is_top_level() const { return kind_ != WindowKind::control; }
    const std::string& class_name() const { return class_name_; }
    int control_id() const { return control_id_; }
    bool exists() const { return exists_; }
    void destroy();

    // Tree. parent(): a control's parent window, a pop-up's owner, null for a frame window.
    Window* parent() const { return parent_; }
    Window& top_level();
    const std::vector<Window*>& children() const { return children_; }
    bool contains(const Window& other) const;  // other is this window or lies inside it
    // other is this window, lies inside it, or belongs to a pop-up this window owns (at any depth).
    bool holds(const Window& other) const;

    virtual std::string text() const { return text_; }
    virtual void set_text(std::string_view text);
    int text_length() const { return static_cast<int>(text().size()); }

    // Position and outer size: in the parent's client coordinates for a control, on the screen
    // for a frame or pop-up.
    int x() const { return rect_.left; }
    int y() const { return rect_.top; }
    int width() const { return rect_.width(); }
    int height() const { return rect_.height(); }
    Rect rect() const { return rect_; }
    void move(int x, int y);
    void resize(int width, int height);
    void move_and_resize(int x, int y, int width, int height);
    virtual Size client_size() const;
    int client_width() const { return client_size().width; }
    int client_height() const { return client_size().height; }

    std::uint32_t style() const { return style_; }
    bool has_style(std::uint32_t bits) const { return (style_ & bits) == bits; }
    // Writes the whole style word; WS_VISIBLE and WS_DISABLED act as show/hide, enable/disable.
    void set_style(std::uint32_t style);
    std::uint32_t extended_style() const { return extended_style_; }

    bool is_visible() const { return (style_ & WS_VISIBLE) != 0; }
    bool is_shown() const;  // visible, and so is every parent up to the top-level window
    void show();
    void hide();
    bool is_enabled() const { return (style_ & WS_DISABLED) == 0; }
    void enable();
    void disable();
    // Can take the keyboard focus and input now: exists, shown, enabled up to the top level.
    bool accepts_input() const;

    bool has_focus() const;
    void set_focus();

    // Commands by message number, and the one program-wide switch that lets them run.
    void put_command(unsigned message, Command& command);
    void remove_command(unsigned message);
    void forget_commands();
    bool has_command(unsigned message) const { return commands_.has(message); }
    Command* command(unsigned message) const { return commands_.find(message); }
    static void enable_commands();
    static void disable_commands();
    static bool commands_enabled();
    // Runs the command registered for the message when the switch is on; true when it ran.
    bool run_command(unsigned message, Window* argument);

    virtual void set_font(const Font& font, bool redraw = true);
    const Font& font() const { return font_ ? *font_ : Font::system_font(); }
    bool has_font() const { return font_ != nullptr; }

    // Painting: the window is painted the next time the system is idle.
    void invalidate(bool erase = true);
    bool needs_paint() const { return needs_paint_; }
    // A device context on the client area, outside a paint.
    std::unique_ptr<DeviceContext> get_dc();

    int background_brush() const { return background_brush_; }
    void set_background_brush(int brush) { background_brush_ = brush; }
    int icon_id() const { return icon_id_; }
    void set_icon_id(int id) { icon_id_ = id; }
    bool is_topmost() const { return (extended_style_ & WS_EX_TOPMOST) != 0; }
    void set_topmost(bool topmost);
    // The smallest outer size a top-level window with a sizing border lets the user give it; 0
    // by 0 (the start): any size.
    Size minimum_size() const { return minimum_size_; }
    // Raises the minimum size to hold the size given (the larger of the two in each direction).
    void require_minimum_size(Size size);

protected:
    Window(WindowKind kind, Window* parent, std::string class_name, std::string_view text, std::uint32_t style,
        Rect rect, int control_id);

    // Message handlers; heirs redefine them. The key and mouse handlers decide whether the
    // control's default processing follows.
    virtual Default on_key_down(int virtual_key);
    virtual Default on_char(char character);
    virtual Default on_left_button_down(Point where);
    // A key about to go to the focused window inside this top-level window (or to this window
    // itself): a window that acts on it, as a dialog does on Escape, suppresses it, and the
    // focused window never sees it.
    virtual Default on_dialog_key(int) { return Default::process; }
    virtual void on_set_focus() { }
    virtual void on_kill_focus() { }
    // A top-level window hears that a control inside it took the keyboard focus, after the
    // control's own on_set_focus.
    virtual void on_control_focused(Window&) { }
    virtual void on_paint(DeviceContext& dc, const Rect& invalid);
    virtual void on_size(int size_type, int client_width, int client_height);
    // The close box: true lets the default destroy the window.
    virtual bool on_close_request() { return true; }
    virtual void on_destroy() { }
    virtual void on_menu_command(int id);
    virtual void on_draw_item(DrawItem& request);
    virtual Default on_scroll(int bar, int code, int position);

    // Default processing of the control kinds (the core's native behaviour).
    virtual void default_key_down(int virtual_key);
    virtual void default_char(char character);
    // The left button pressed at a point of the client area (WindowSystem::click; shift_down and
    // click_count tell Shift and a double-click), then moved while held and let go: these go to
    // the window the press went to, at points of its client area (outside it too).
    virtual void default_click(Point where);
    virtual void default_drag(Point) { }
    virtual void default_release(Point) { }
    // The clipboard's text arrived for the window (WM_PASTE).
    virtual void default_paste(std::string_view) { }
    // The middle button pressed at a point of the client area (X's primary selection paste), and
    // the right button (WM_CONTEXTMENU).
    virtual void default_middle_click(Point) { }
    virtual void default_context_menu(Point) { }
    virtual void default_scroll(int, int, int) { }
    // The mouse wheel turned by notches, towards the user when positive.
    virtual void default_wheel(int) { }
    virtual void default_focus_lost() { }
    // Where the client area's drawing starts (moved by scrolling).
    virtual Point content_origin() const { return {}; }

    // Takes the focus for a click; false when the click must go no further: the focus could not
    // be taken, or the previous control's focus loss opened a modal box (the box took the mouse,
    // as a native box does, so the click is not delivered).
    bool take_focus_for_click();
    void changed(WindowChange change);  // tells the backend
    void set_text_silently(std::string_view text) { text_ = text; }
    void apply_size_change(Rect old_rect);

private:
    friend class WindowSystem;
    friend class FrameWindow;
    friend class ListBox;  // asks its parent to draw its items
    // This window and, when they exist, its owned pop-ups and controls, each tree before its
    // owner or parent.
    void collect_tree(std::vector<int>& handles) const;
    static void take_off_screen(const std::vector<int>& tree);
    void set_flag_style(std::uint32_t bit, bool on);

    int handle_;
    WindowKind kind_;
    Window* parent_;
    std::string class_name_;
    std::string text_;
    std::uint32_t style_;
    std::uint32_t extended_style_ = 0;
    Rect rect_;
    int control_id_;
    bool exists_ = true;
    bool needs_paint_ = false;
    bool erase_ = false;
    const Font* font_ = nullptr;
    int background_brush_ = COLOR_WINDOW + 1;
    int icon_id_ = 0;
    Size minimum_size_;
    std::vector<Window*> children_;
    CommandTable commands_;
    // A top-level window's keyboard history (by handle, 0 for none): the top-level window that had
    // the keyboard when this one was last shown, and the last of its controls that had it.
    int keyboard_came_from_ = 0;
    int last_focused_control_ = 0;
};

// Follows a window across a call that runs handlers, which may delete any window. A handle is
// not given twice while a backend is installed, so a watch is never fooled by a new window made
// at the address of a deleted one.
class WindowWatch {
public:
    explicit WindowWatch(const Window* window)
        : handle_(window != nullptr ? window->handle() : 0)
    {
    }
    // The object, while it has not been deleted (its window may have been destroyed).
    Window* object() const;
    // The object, while its window exists.
    Window* window() const;

private:
    int handle_;
};

}  // namespace platform
