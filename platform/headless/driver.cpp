#include "platform/headless/driver.h"

#include <cctype>
#include <string_view>

#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/frame_window.h"
#include "platform/window_system.h"

namespace platform::headless::driver {

namespace {

struct KeyStroke {
  int virtual_key;
  bool shift;
};

// The key a US keyboard gives a character with. Printable characters never share a code with
// Tab, Enter or the arrow keys, which the controls treat as navigation.
KeyStroke key_for(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (c == '\t') return {VK_TAB, false};
  if (c == '\r' || c == '\n') return {VK_RETURN, false};
  if (c == '\b') return {VK_BACK, false};
  if (c == ' ') return {VK_SPACE, false};
  if (std::isdigit(u)) return {c, false};
  if (std::isalpha(u)) return {std::toupper(u), std::isupper(u) != 0};
  constexpr std::string_view shifted_digits = ")!@#$%^&*(";
  if (const auto at = shifted_digits.find(c); at != std::string_view::npos) return {'0' + static_cast<int>(at), true};
  struct Oem {
    char plain;
    char shifted;
    int key;
  };
  constexpr Oem oem[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189}, {'.', '>', 190},
                         {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221},
                         {'\'', '"', 222}};
  for (const Oem& o : oem) {
    if (c == o.plain) return {o.key, false};
    if (c == o.shifted) return {o.key, true};
  }
  return {0xE5, false};  // a character the keyboard layout composes
}

char character_for(int virtual_key) {
  switch (virtual_key) {
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

}  // namespace

bool press(int virtual_key, bool shift) { return window_system().key(virtual_key, shift, character_for(virtual_key)); }
bool tab() { return press(VK_TAB); }
bool shift_tab() { return press(VK_TAB, true); }
bool enter() { return press(VK_RETURN); }
bool up() { return press(VK_UP); }
bool down() { return press(VK_DOWN); }

bool type(std::string_view text) {
  for (char c : text) {
    const KeyStroke k = key_for(c);
    const char character = c == '\n' ? '\r' : c;
    if (!window_system().key(k.virtual_key, k.shift, character)) return false;
  }
  return true;
}

bool type_into(Window& control, std::string_view text) {
  // The click runs handlers, which may take the control away.
  const WindowWatch watch(&control);
  if (!click(control) || watch.window() == nullptr || !control.has_focus()) return false;
  if (auto* edit = dynamic_cast<Edit*>(&control)) edit->select_all();
  return type(text);
}

bool click(Window& window) { return click(window, {window.client_width() / 2, window.client_height() / 2}); }

bool click(Window& window, Point where) { return window_system().click(window, where); }

bool choose(ComboBox& box, int index) { return window_system().choose_list_item(box, index); }

bool choose(ComboBox& box, std::string_view entry) {
  const int index = box.find_string_exact(entry);
  return index >= 0 && choose(box, index);
}

bool choose_menu(FrameWindow& frame, int id) { return window_system().choose_menu_item(frame, id); }

bool close(Window& window) { return window_system().close_request(window); }

bool resize(Window& window, int width, int height) { return window_system().resize_request(window, width, height); }

bool scroll(Window& window, int bar, int code, int position) {
  return window_system().scroll_request(window, bar, code, position);
}

void run_until_idle() { window_system().process_pending(); }

}  // namespace platform::headless::driver
