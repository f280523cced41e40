#pragma once
// GoogleTest before Xlib, whose macros (None, Bool, Status) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// What the X server shows, read back from it, and synthetic input through its XTEST extension:
// the tests look at the screen and act on it as a user would.
namespace screen_test {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height)
        : width_(width)
        , height_(height)
        , pixels_(static_cast<std::size_t>(width * height))
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    void set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y * width_ + x)] = p; }
    Image crop(int x, int y, int width, int height) const;
    // Writes the image as PNG; throws when the file cannot be written.
    void save_png(const std::string& path) const;
    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// The whole screen as the server shows it.
Image grab_screen(Display* display);

struct WindowGeometry {
    int x = 0;  // on the screen
    int y = 0;
    int width = 0;
    int height = 0;
};
// A window's own area (a top-level window's without the window manager's frame).
WindowGeometry window_geometry(Display* display, ::Window window);
std::string window_title(Display* display, ::Window window);

// The window manager's frame around a top-level window: its borders and title bar, 0 on each
// side without a window manager.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
FrameExtents frame_extents(Display* display, ::Window top_level);
// A top-level window's place and size with the window manager's frame, as the user sees it.
WindowGeometry frame_geometry(Display* display, ::Window top_level);
// The window a top-level window is transient for (a dialog's owner); 0 when none.
::Window transient_for(Display* display, ::Window top_level);
// True when the keyboard goes to the top-level window (the X input focus is it or inside it).
bool has_input_focus(Display* display, ::Window top_level);
// True when the first top-level window, with its frame, stands above the second one.
bool stands_above(Display* display, ::Window upper, ::Window lower);

// Synthetic input, as the server would get it from a mouse and a keyboard.
void move_pointer(Display* display, int x, int y);
// A click of the left button, or of another (2: the middle one, 3: the right one).
void click(Display* display, int x, int y, unsigned button = 1);
void press_key(Display* display, KeySym key, bool shift = false);
void press_key_with_control(Display* display, KeySym key, bool shift = false);
void press_key_with_alt(Display* display, KeySym key);
// A client message of 32-bit items about a window, sent to a target window with an event mask:
// to the window itself for its own protocols, to the root for the window manager.
void send_client_message(Display* display, ::Window target, ::Window about, const char* type,
    std::initializer_list<long> items, long event_mask);
// The wheel turned at a point by notches, towards the user when positive.
void turn_wheel(Display* display, int x, int y, int notches);
// The left button pressed at a point, and released. A drag moves the pointer in between, in
// steps of their own: FLTK sends the last of the motions queued with a release after it.
void press_button(Display* display, int x, int y);
void release_button(Display* display);
void type_text(Display* display, const std::string& text);
// A key that types the symbol (é, €, a keypad key): when the keyboard map has none, a spare key
// is given the symbol, as a keyboard layout that has it would.
void press_symbol(Display* display, KeySym symbol);
// Locks or releases Num Lock, which decides whether the keypad types digits.
void set_num_lock(Display* display, bool on);

}  // namespace screen_test
