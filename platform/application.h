#pragma once
#include "platform/win32_constants.h"

namespace platform {

class Window;

// The message loop: input, paints and the idle action, until the main window is destroyed
// (which posts the quit request) or the backend reports that no more input will come.
// An exception from any handler leaves run() to its caller; the loop keeps no state that
// needs mending, so a new application object may run() again on the same main window.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    // load_libraries, then show the main window with the given show command, then loop.
    void run(Window& main_window, int show_command = SW_SHOWNORMAL);

    // While enabled, the loop runs the idle action whenever no input is waiting.
    bool idle_action_enabled() const { return idle_action_enabled_; }
    void set_idle_action_enabled(bool enabled) { idle_action_enabled_ = enabled; }

protected:
    virtual void idle_action() { }
    // Before the main window is shown: where the program loads what its controls need.
    virtual void load_libraries() { }

private:
    bool idle_action_enabled_ = false;
};

// Shows a top-level window as a session's show command asks (SW_HIDE, SW_SHOWNORMAL,
// SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOW).
void show_window(Window& window, int show_command);

}  // namespace platform
