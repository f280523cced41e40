/*
 * Feeds simulated keyboard and mouse input through the window system, each call returning whether
 * the input was taken. Compound gestures (typing, double-click, drag, typing into a control) are
 * built from single calls, and WindowWatch lets them stop once a handler has destroyed the target
 * midway.
 */
#include "platform/headless/driver.h"

#include <string_view>

#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/frame_window.h"
#include "platform/keyboard.h"
#include "platform/window_system.h"

namespace platform::headless::driver {

bool press(int virtual_key, bool shift)
{
    // character_for_key supplies the character that goes with the key; the Ctrl and Alt variants
    // below pass 0 so that nothing is typed.
    return window_system().key(virtual_key, shift, character_for_key(virtual_key));
}
bool press_with_control(int virtual_key, bool shift) { return window_system().key(virtual_key, shift, 0, true); }
bool press_with_alt(int virtual_key) { return window_system().key(virtual_key, false, 0, false, true); }
bool tab() { return press(VK_TAB); }
bool shift_tab() { return press(VK_TAB, true); }
bool enter() { return press(VK_RETURN); }
bool up() { return press(VK_UP); }
bool down() { return press(VK_DOWN); }

bool type(std::string_view text)
{
    for (char c : text) {
        // key_for_character gives the key and Shift state; a newline is sent as a carriage return,
        // the character Enter produces.
        const KeyStroke k = key_for_character(c);
        const char character = c == '\n' ? '\r' : c;
        // Typing stops at the first refused key, and the characters already typed stay.
        if (!window_system().key(k.virtual_key, k.shift, character))
            return false;
    }
    return true;
}

bool type_into(Window& control, std::string_view text)
{
    // The click runs handlers, which may take the control away.
    const WindowWatch watch(&control);
    // The focus check matters because type sends to the focused window: if the click did not focus
    // the control, the text would land elsewhere.
    if (!click(control) || watch.window() == nullptr || !control.has_focus())
        return false;
    // Only an Edit has its text selected first; any other control receives the text without a
    // selection.
    if (auto* edit = dynamic_cast<Edit*>(&control))
        edit->select_all();
    return type(text);
}

// For example, a 100 by 40 client area is clicked at (50, 20).
bool click(Window& window) { return click(window, {window.client_width() / 2, window.client_height() / 2}); }

bool click(Window& window, Point where) { return window_system().click(window, where); }

bool shift_click(Window& window, Point where) { return window_system().click(window, where, true); }

bool double_click(Window& window, Point where)
{
    WindowSystem& system = window_system();
    const WindowWatch watch(&window);
    if (!system.click(window, where) || watch.window() == nullptr)
        return false;
    // The first release's result is ignored; the second press carries the double-click flag, and
    // the result depends on it and its release.
    system.release(window, where);
    return watch.window() != nullptr && system.click(window, where, false, true) && system.release(window, where);
}

bool drag(Window& window, Point from, std::initializer_list<Point> to)
{
    WindowSystem& system = window_system();
    const WindowWatch watch(&window);
    if (!system.click(window, from))
        return false;
    Point last = from;
    for (const Point p : to) {
        // Once the window is gone the press already counted, so the drag reports true and skips
        // the remaining moves and the release.
        if (watch.window() == nullptr)
            return true;
        system.drag(window, p);
        last = p;
    }
    // The release happens at the last point reached, which is from itself when the list is empty.
    if (watch.window() != nullptr)
        system.release(window, last);
    return true;
}

bool choose(ComboBox& box, int index) { return window_system().choose_list_item(box, index); }

bool choose(ComboBox& box, std::string_view entry)
{
    // Only an exact text match is chosen; no match returns false without opening the list.
    const int index = box.find_string_exact(entry);
    return index >= 0 && choose(box, index);
}

bool choose_menu(FrameWindow& frame, int id) { return window_system().choose_menu_item(frame, id); }

bool close(Window& window) { return window_system().close_request(window); }

bool resize(Window& window, int width, int height) { return window_system().resize_request(window, width, height); }

bool scroll(Window& window, int bar, int code, int position)
{
    return window_system().scroll_request(window, bar, code, position);
}

bool wheel(Window& window, int notches) { return window_system().wheel(window, notches); }

bool middle_click(Window& window, Point where) { return window_system().middle_click(window, where); }

bool right_click(Window& window, Point where) { return window_system().context_menu(window, where); }

void run_until_idle() { window_system().process_pending(); }

}  // namespace platform::headless::driver
