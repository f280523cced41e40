#include "platform/window_system.h"

#include <algorithm>

#include "platform/combo_box.h"
#include "platform/frame_window.h"
#include "platform/menu.h"
#include "platform/platform_error.h"
#include "platform/window.h"

namespace platform {

namespace {

// Resets a flag when a handler leaves by an exception, so the next input starts clean.
class FlagGuard {
 public:
  FlagGuard(bool& flag, bool value) : flag_(flag), value_(value) {}
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;
  ~FlagGuard() { flag_ = value_; }

 private:
  bool& flag_;
  bool value_;
};

}  // namespace

WindowSystem& WindowSystem::instance() {
  static WindowSystem system;
  return system;
}

void WindowSystem::install(std::unique_ptr<Backend> backend) {
  if (!windows_.empty()) throw PlatformError("install: windows of the previous backend still exist");
  backend_ = std::move(backend);
  z_order_.clear();
  next_handle_ = 1;
  focus_ = nullptr;
  pending_focus_ = nullptr;
  focus_changing_ = false;
  shift_down_ = false;
  modal_depth_ = 0;
  modal_count_ = 0;
  commands_enabled_ = false;
  cursor_ = IDC_ARROW;
  main_window_ = nullptr;
  quit_posted_ = false;
}

Backend& WindowSystem::backend() {
  if (!backend_) throw PlatformError("no window-system backend is installed");
  return *backend_;
}

int WindowSystem::system_metric(int index) const {
  if (!backend_) throw PlatformError("no window-system backend is installed");
  return backend_->system_metric(index);
}

int WindowSystem::set_cursor(int cursor_id) {
  const int previous = cursor_;
  cursor_ = cursor_id;
  if (backend_) backend_->cursor_changed(cursor_id);
  return previous;
}

int WindowSystem::register_window(Window& window) {
  windows_.push_back(&window);
  if (window.is_top_level()) z_order_.push_back(&window);
  return next_handle_++;
}

void WindowSystem::unregister_window(Window& window) {
  std::erase(windows_, &window);
  std::erase(z_order_, &window);
  if (focus_ == &window) focus_ = nullptr;
  if (pending_focus_ == &window) pending_focus_ = nullptr;
  if (main_window_ == &window) main_window_ = nullptr;
}

Window* WindowSystem::find_window(int handle) const {
  for (Window* w : windows_) {
    if (w->handle() == handle && w->exists()) return w;
  }
  return nullptr;
}

std::vector<Window*> WindowSystem::z_order() const {
  std::vector<Window*> result;
  for (Window* w : z_order_) {
    if (w->exists()) result.push_back(w);
  }
  return result;
}

void WindowSystem::bring_to_front(Window& top_level) {
  std::erase(z_order_, &top_level);
  auto at = z_order_.begin();
  if (!top_level.is_topmost()) {
    at = std::find_if(z_order_.begin(), z_order_.end(), [](Window* w) { return !w->is_topmost(); });
  }
  z_order_.insert(at, &top_level);
  if (backend_) backend_->window_changed(top_level, WindowChange::z_order);
}

bool WindowSystem::can_focus(const Window* window) const {
  return window != nullptr && window->accepts_input();
}

void WindowSystem::set_focus(Window* target) {
  if (target != nullptr && !can_focus(target)) return;
  if (focus_changing_) {
    // A request made while a focus loss runs replaces the move in progress.
    pending_focus_ = target;
    return;
  }
  if (target == focus_) return;
  Window* old = focus_;
  focus_ = nullptr;
  pending_focus_ = target;
  {
    focus_changing_ = true;
    FlagGuard guard(focus_changing_, false);
    if (old != nullptr && old->exists()) {
      old->run_command(WM_KILLFOCUS, nullptr);
      if (old->exists()) old->on_kill_focus();
      if (old->exists()) old->default_focus_lost();
    }
  }
  Window* next = pending_focus_;
  pending_focus_ = nullptr;
  if (!can_focus(next)) next = nullptr;
  focus_ = next;
  if (old != nullptr && backend_) backend_->window_changed(*old, WindowChange::focus);
  if (next == nullptr) return;
  bring_to_front(next->top_level());
  if (backend_) backend_->window_changed(*next, WindowChange::focus);
  next->run_command(WM_SETFOCUS, nullptr);
  if (next->exists() && focus_ == next) next->on_set_focus();
}

void WindowSystem::commit_focus(const Window* scope) {
  if (focus_ == nullptr || focus_->is_top_level()) return;
  if (scope != nullptr && !scope->contains(*focus_)) return;
  Window& top = focus_->top_level();
  if (can_focus(&top)) {
    set_focus(&top);
  } else {
    set_focus(nullptr);
  }
}

Window* WindowSystem::fallback_focus(Window& leaving) const {
  Window* candidate = leaving.is_top_level() ? leaving.parent() : &leaving.top_level();
  while (candidate != nullptr && !can_focus(candidate)) {
    candidate = candidate->is_top_level() ? candidate->parent() : &candidate->top_level();
  }
  return candidate;
}

void WindowSystem::window_hidden_or_disabled(Window& window) {
  if (focus_changing_) {
    if (pending_focus_ != nullptr && window.contains(*pending_focus_)) pending_focus_ = fallback_focus(window);
    return;
  }
  if (focus_ != nullptr && window.contains(*focus_)) set_focus(fallback_focus(window));
}

void WindowSystem::window_destroying(Window& window) {
  window_hidden_or_disabled(window);
  if (main_window_ == &window) post_quit();
}

void WindowSystem::run_modal(Window* owner, const std::function<void()>& request) {
  Window* before = focus_;
  const bool inside_focus_change = focus_changing_;
  ++modal_depth_;
  ++modal_count_;
  try {
    request();
  } catch (...) {
    --modal_depth_;
    throw;
  }
  --modal_depth_;
  // Inside a focus loss the move in progress goes on to the control that was receiving the
  // focus. Otherwise the focus stays where it was, and only when nothing held it does it go to
  // the box's owner.
  if (inside_focus_change || before != nullptr) return;
  if (owner != nullptr && focus_ == nullptr && can_focus(owner)) set_focus(owner);
}

void WindowSystem::process_pending() {
  if (!backend_) return;
  // A paint that invalidates again is painted again, a few times at most.
  for (int pass = 0; pass < 4; ++pass) {
    bool painted = false;
    const std::vector<Window*> snapshot = windows_;
    for (Window* w : snapshot) {
      if (std::find(windows_.begin(), windows_.end(), w) == windows_.end()) continue;
      if (!w->needs_paint_ || !w->exists() || !w->is_shown()) continue;
      w->needs_paint_ = false;
      const bool erase = w->erase_;
      w->erase_ = false;
      DeviceContext dc(backend_->window_surface(*w));
      const Size client = w->client_size();
      const Rect whole{0, 0, client.width, client.height};
      if (erase) dc.erase(whole);
      dc.set_viewport_origin(w->content_origin());
      w->run_command(WM_PAINT, nullptr);
      if (w->exists()) w->on_paint(dc, whole);
      painted = true;
    }
    if (!painted) break;
  }
}

bool WindowSystem::key(int virtual_key, bool shift, char character) {
  if (is_modal() || focus_ == nullptr) return false;
  Window* target = focus_;
  shift_down_ = shift;
  FlagGuard guard(shift_down_, false);
  // The key can destroy the window it went to; the character then goes nowhere.
  const int handle = target->handle();
  target->run_command(WM_KEYDOWN, nullptr);
  if (is_window(handle) && target->on_key_down(virtual_key) == Default::process && is_window(handle)) {
    target->default_key_down(virtual_key);
  }
  // The character goes to the window that had the key, even when the key moved the focus.
  if (character != 0 && is_window(handle)) {
    target->run_command(WM_CHAR, nullptr);
    if (is_window(handle) && target->on_char(character) == Default::process && is_window(handle)) {
      target->default_char(character);
    }
  }
  return true;
}

bool WindowSystem::click(Window& target, Point where) {
  if (is_modal() || !target.accepts_input()) return false;
  target.run_command(WM_LBUTTONDOWN, nullptr);
  if (target.exists() && target.on_left_button_down(where) == Default::process && target.exists()) {
    target.default_click(where);
  }
  return true;
}

bool WindowSystem::choose_menu_item(FrameWindow& frame, int id) {
  if (is_modal() || !frame.exists() || frame.menu() == nullptr) return false;
  if (!frame.menu()->is_command_enabled(id)) return false;
  return menu_command(frame, id);
}

bool WindowSystem::menu_command(Window& target, int id) {
  if (is_modal() || !target.exists()) return false;
  commit_focus(nullptr);
  if (!target.exists()) return true;
  target.run_command(WM_COMMAND, nullptr);
  if (target.exists()) target.on_menu_command(id);
  return true;
}

bool WindowSystem::close_request(Window& top_level) {
  if (is_modal() || !top_level.exists() || !top_level.is_top_level()) return false;
  commit_focus(&top_level);
  if (!top_level.exists()) return true;
  top_level.run_command(WM_CLOSE, nullptr);
  if (top_level.exists() && top_level.on_close_request() && top_level.exists()) top_level.destroy();
  return true;
}

bool WindowSystem::resize_request(Window& top_level, int width, int height) {
  if (is_modal() || !top_level.exists()) return false;
  top_level.resize(width, height);
  return true;
}

bool WindowSystem::scroll_request(Window& target, int bar, int code, int position) {
  if (is_modal() || !target.accepts_input()) return false;
  target.run_command(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, nullptr);
  if (target.exists() && target.on_scroll(bar, code, position) == Default::process && target.exists()) {
    target.default_scroll(bar, code, position);
  }
  return true;
}

bool WindowSystem::choose_list_item(ComboBox& box, int index) {
  if (is_modal() || !box.accepts_input() || index < 0 || index >= box.count()) return false;
  if (!box.has_focus()) {
    click(box, {box.width() / 2, 12});
  } else if (!box.dropped()) {
    box.show_dropdown(true);
  }
  // The click's focus loss may have opened a box, which took the mouse: nothing is chosen.
  if (!box.has_focus() || !box.dropped()) return false;
  box.choose(index);
  return true;
}

}  // namespace platform
