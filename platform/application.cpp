/*
 * Shows a top-level window and runs the message loop. show_window turns a show command into the
 * minimize and maximize style bits before showing or hiding the window. Application::run clears
 * any earlier quit request, lets the subclass load libraries, then alternates pending work with
 * either the idle action or a blocking wait for input.
 */
#include "platform/application.h"

#include "platform/window.h"
#include "platform/window_system.h"

namespace platform {

void show_window(Window& window, int show_command)
{
    // Only the minimize and maximize bits are cleared, so every other bit of the current style,
    // visible and disabled among them, carries over.
    std::uint32_t state = window.style() & ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (show_command == SW_SHOWMINIMIZED)
        state |= WS_MINIMIZE;
    if (show_command == SW_SHOWMAXIMIZED)
        state |= WS_MAXIMIZE;
    window.set_style(state | (window.style() & (WS_VISIBLE | WS_DISABLED)));
    if (show_command == SW_HIDE) {
        window.hide();
    } else {
        window.show();
    }
}

void Application::run(Window& main_window, int show_command)
{
    WindowSystem& system = window_system();
    // Cleared both here and after the loop, so a quit left by an earlier run neither ends this
    // loop at once nor outlives it.
    system.clear_quit();
    load_libraries();
    system.set_main_window(&main_window);
    // A main window that no longer exists after load_libraries ends run before any window is
    // shown.
    if (!main_window.exists())
        return;
    show_window(main_window, show_command);
    Backend& backend = system.backend();
    for (;;) {
        system.process_pending();
        if (system.quit_posted())
            break;
        // While the idle action is enabled, the loop never blocks: it repeats process_pending and
        // idle_action until a quit is posted.
        if (idle_action_enabled_) {
            idle_action();
            continue;
        }
        if (!backend.wait_for_input())
            break;
    }
    system.clear_quit();
}

}  // namespace platform
