#pragma once
#include <vector>

class Fl_Window;
struct _XDisplay;  // Xlib's Display

namespace platform::fltk {

class FltkBackend;

// The frame a window manager draws around a decorated window: its borders and its title bar,
// in pixels on each side of the window's own area.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// A property of an X window as 32-bit items (windows, atoms, cardinals), as Xlib hands them out;
// empty when the window has none, or not of 32-bit items.
std::vector<long> window_property(_XDisplay* display, unsigned long window, const char* name);

// What the program asks of the window manager on FLTK's display, through the conventions that
// desktop window managers share (EWMH). Without a window manager each call does nothing: the
// windows then have no frame, and the newest one stands on top.
class WindowManager {
public:
    // True when a window manager that follows the conventions runs on the display.
    static bool running();

    // The frame the window manager will draw around a new decorated window of a fixed size, or
    // one that can be resized (a window manager may give that a handle to size it by), asked of it
    // before any window is shown; all 0 without a window manager or when it does not answer.
    static FrameExtents estimated_frame_extents(bool resizable = false);

    // Asks the window manager to raise the shown window and give it the keyboard, as the
    // application it belongs to (so that its rules against stolen focus apply).
    static void activate(Fl_Window& window);
    // True when the shown window has the X input focus.
    static bool has_keyboard(Fl_Window& window);

    // Keeps the shown window above every window that is not kept above (or no longer).
    static void keep_above(Fl_Window& window, bool above);
};

// Moves a dialog, before it is shown, to the middle of its owner (an owner not shown: FLTK's first
// window; none: the screen), then into the screen's work area with the window manager's frame
// around it. Every dialog of the program is placed so.
void place_over(const FltkBackend& backend, Fl_Window& dialog, const Fl_Window* owner);

}  // namespace platform::fltk
