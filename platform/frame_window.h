#pragma once
#include <string_view>

#include "platform/scroll_bar.h"
#include "platform/window.h"

namespace platform {

class Menu;

// A top-level window with caption, frame, an optional menu bar and scroll bars. Its client
// area is what remains inside the frame, caption, menu bar and visible scroll bars, as the
// system metrics measure them. When its scroll bars are shown, drawing in the client area is
// offset by their positions, so a paint draws the whole content and sees the scrolled part.
class FrameWindow : public Window {
public:
    FrameWindow(std::string_view title, int x, int y, int width, int height, std::uint32_t style = WS_OVERLAPPEDWINDOW);
    ~FrameWindow() override;

    // The menu is not owned: a menu built once lives for the whole run.
    void set_menu(Menu* menu);
    Menu* menu() const { return menu_; }

    void show_scroll_bar(int bar, bool show);
    void set_scroll_range(int bar, int minimum, int maximum);
    void set_scroll_position(int bar, int position);
    void set_scroll_steps(int bar, int line, int page);
    const ScrollBar& scroll_bar(int bar) const { return bar == SB_VERT ? vertical_ : horizontal_; }

    Size client_size() const override;

protected:
    // Moves the position by the bar's steps (or to the given thumb position) and repaints.
    void default_scroll(int bar, int code, int position) override;
    Point content_origin() const override;

private:
    friend class Menu;
    void menu_changed();
    ScrollBar& bar(int which) { return which == SB_VERT ? vertical_ : horizontal_; }

    Menu* menu_ = nullptr;
    ScrollBar horizontal_;
    ScrollBar vertical_;
};

// A pop-up window owned by another top-level window: it is destroyed with its owner and stands
// above it.
class PopupWindow : public Window {
public:
    static constexpr std::uint32_t default_style
        = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

    PopupWindow(Window* owner, std::string_view title, int x, int y, int width, int height,
        std::uint32_t style = default_style, std::string class_name = "POPUP");

    Window* owner() const { return parent(); }
    Size client_size() const override;
};

// The area inside a top-level window's frame and caption (menu and scroll bars aside), from the
// window's outer top-left corner.
Rect top_level_client_rect(const Window& window);
Size top_level_client_size(const Window& window);

}  // namespace platform
