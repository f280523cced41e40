#pragma once
#include <initializer_list>
#include <string_view>

#include "platform/geometry.h"

namespace platform {
class Window;
class ComboBox;
class FrameWindow;
}  // namespace platform

namespace platform::headless {

// Input as a user gives it, delivered through the core's input calls. Each call returns false
// when the input was refused (a modal box shows, or the target cannot take input).
namespace driver {

// Keys go to the focused window: the key, then its character (Tab, Enter, Backspace and the
// printable characters have one).
bool press(int virtual_key, bool shift = false);
// A key with Ctrl held (no character), and with Shift too.
bool press_with_control(int virtual_key, bool shift = false);
// A key with Alt held (no character): Alt and a menu title's letter pull that menu down.
bool press_with_alt(int virtual_key);
bool tab();
bool shift_tab();
bool enter();
bool up();
bool down();
// Types the text into the focused window, one key and character at a time.
bool type(std::string_view text);
// Clicks into the control, selects all its text and types over it.
bool type_into(Window& control, std::string_view text);

// A click at a point of the window's client area (the centre unless given).
bool click(Window& window);
bool click(Window& window, Point where);
// The left button pressed at a point (with Shift held), or pressed twice there (a double-click).
bool shift_click(Window& window, Point where);
bool double_click(Window& window, Point where);
// The left button pressed at from, moved with it held to each point in turn, and let go at the
// last; false when the press was refused.
bool drag(Window& window, Point from, std::initializer_list<Point> to);
// Opens the drop-down list and picks an entry, by index or by text.
bool choose(ComboBox& box, int index);
bool choose(ComboBox& box, std::string_view entry);
// An item of the frame's menu bar (it must exist and be enabled).
bool choose_menu(FrameWindow& frame, int id);
// The close box of a top-level window.
bool close(Window& window);
bool resize(Window& window, int width, int height);
bool scroll(Window& window, int bar, int code, int position = 0);
// The mouse wheel over the window, by notches (towards the user when positive).
bool wheel(Window& window, int notches);

// The middle button (X's primary selection paste) and the right button (a context menu) pressed
// at a point of the window's client area.
bool middle_click(Window& window, Point where);
bool right_click(Window& window, Point where);

// Paints whatever needs painting, as the loop does when the queue is empty.
void run_until_idle();

}  // namespace driver

}  // namespace platform::headless
