/*
 * Test helpers over Xlib that read and drive the X display the program runs on. They cover an RGB
 * Image that can be cropped and saved as PNG, a whole-screen grab, window geometry, titles, frame
 * extents, focus and stacking queries, and synthetic pointer and keyboard input through the XTest
 * extension. The input helpers flush their requests before returning, and click also waits until
 * the button is up again. grab_screen, press_symbol and set_num_lock sync, so the server has
 * handled everything sent before them.
 */
#include "x_screen.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/fltk/window_manager.h"

namespace screen_test {

Image Image::crop(int x, int y, int width, int height) const
{
    Image out(width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // Source pixels outside this image are skipped, and those output pixels stay as a new
            // Image holds them. For example, crop(-2, 0, 4, 1) of a 10-wide image copies source
            // columns 0 and 1 into output columns 2 and 3.
            if (x + i >= 0 && x + i < width_ && y + j >= 0 && y + j < height_)
                out.set(i, j, at(x + i, y + j));
        }
    }
    return out;
}

void Image::save_png(const std::string& path) const
{
    // The unique_ptr closes the file on every path out, including the throw after a libpng error.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here; the structs are freed and the error becomes an
    // exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed for " + path);
    }
    png_init_io(png, file.get());
    // 8 bits per channel RGB with no alpha, matching the three bytes per pixel written below.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // One row buffer of width * 3 bytes is reused for every row; a width of 100 gives 300 bytes.
    std::vector<png_byte> row(static_cast<std::size_t>(width_) * 3);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Pixel p = at(x, y);
            row[static_cast<std::size_t>(x) * 3] = p.red;
            row[static_cast<std::size_t>(x) * 3 + 1] = p.green;
            row[static_cast<std::size_t>(x) * 3 + 2] = p.blue;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Image grab_screen(Display* display)
{
    // XSync first, so every request already sent on this connection, drawing and synthetic input
    // among them, has been handled before the screen is read.
    XSync(display, False);
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    // The whole root window, which is the full screen, read in ZPixmap format.
    XImage* x_image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (x_image == nullptr)
        throw std::runtime_error("the screen cannot be read");
    Image image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long v = XGetPixel(x_image, x, y);
            // Each channel is masked, shifted down by 16, 8 or 0 bits and kept to its low 8 bits.
            // With masks 0xFF0000, 0xFF00 and 0xFF, the value 0xD4D0C8 gives red 212, green 208
            // and blue 200.
            image.set(x, y,
                {static_cast<std::uint8_t>((v & x_image->red_mask) >> 16),
                    static_cast<std::uint8_t>((v & x_image->green_mask) >> 8),
                    static_cast<std::uint8_t>(v & x_image->blue_mask)});
        }
    }
    XDestroyImage(x_image);
    return image;
}

WindowGeometry window_geometry(Display* display, ::Window window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    ::Window child;
    // The origin is translated into root coordinates, so the position is where the window's own
    // area sits on the screen whatever parents it has; the size leaves out any window manager
    // frame.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string window_title(Display* display, ::Window window)
{
    char* name = nullptr;
    // No name set, or a failing call, gives an empty title; otherwise the Xlib string is copied
    // and then freed.
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return "";
    std::string title = name;
    XFree(name);
    return title;
}

FrameExtents frame_extents(Display* display, ::Window top_level)
{
    const std::vector<long> v = platform::fltk::window_property(display, top_level, "_NET_FRAME_EXTENTS");
    // _NET_FRAME_EXTENTS holds left, right, top and bottom. If the property is absent or has any
    // other count of values, FrameExtents{} is returned.
    if (v.size() != 4)
        return {};
    return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

WindowGeometry frame_geometry(Display* display, ::Window top_level)
{
    const WindowGeometry inside = window_geometry(display, top_level);
    const FrameExtents frame = frame_extents(display, top_level);
    // Grows the inside geometry by the frame on each side: inside at (100, 80), 800 by 600, with
    // extents 4, 4, 24 and 4 gives (96, 56), 808 by 628.
    return {inside.x - frame.left, inside.y - frame.top, inside.width + frame.left + frame.right,
        inside.height + frame.top + frame.bottom};
}

::Window transient_for(Display* display, ::Window top_level)
{
    ::Window owner = 0;
    // Returns 0 when the window has no WM_TRANSIENT_FOR hint.
    return XGetTransientForHint(display, top_level, &owner) != 0 ? owner : 0;
}

namespace {

// The window and its ancestors up to (not including) the root, innermost first.
std::vector<::Window> ancestry(Display* display, ::Window window)
{
    std::vector<::Window> out;
    const ::Window root = DefaultRootWindow(display);
    // Stops at the root, at window 0, or when XQueryTree fails, so the root itself never enters
    // the list. The last element is the root's child that holds the window: either the window
    // itself or a window manager's frame around it.
    while (window != 0 && window != root) {
        out.push_back(window);
        ::Window root_return = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root_return, &parent, &children, &count) == 0)
            break;
        // Only the parent is needed; the list of children is freed on each step.
        if (children != nullptr)
            XFree(children);
        window = parent;
    }
    return out;
}

}  // namespace

bool has_input_focus(Display* display, ::Window top_level)
{
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // Focus on PointerRoot or on no window means no top-level window holds the keyboard.
    if (focus == PointerRoot || focus == 0)
        return false;
    // Focus may rest on a child of the top-level window, so any ancestor equal to it counts.
    for (::Window w : ancestry(display, focus)) {
        if (w == top_level)
            return true;
    }
    return false;
}

bool stands_above(Display* display, ::Window upper, ::Window lower)
{
    // The root's children from the bottom up: the windows themselves, or the window manager's
    // frames around them.
    const std::vector<::Window> upper_line = ancestry(display, upper);
    const std::vector<::Window> lower_line = ancestry(display, lower);
    // Window 0 or the root itself has an empty ancestry and is never above anything.
    if (upper_line.empty() || lower_line.empty())
        return false;
    ::Window root_return = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree lists the root's children in stacking order, bottom first, so a larger index is
    // higher up. If the call fails, count stays 0 and the result is false.
    XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count);
    int upper_at = -1;
    int lower_at = -1;
    for (unsigned i = 0; i < count; ++i) {
        // Each window is matched through its outermost ancestor below the root, so under a
        // reparenting window manager the frames are what get compared.
        if (children[i] == upper_line.back())
            upper_at = static_cast<int>(i);
        if (children[i] == lower_line.back())
            lower_at = static_cast<int>(i);
    }
    if (children != nullptr)
        XFree(children);
    return upper_at >= 0 && lower_at >= 0 && upper_at > lower_at;
}

void move_pointer(Display* display, int x, int y)
{
    // CurrentTime makes the server apply the motion without delay, on the display's default
    // screen.
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    XFlush(display);
}

void click(Display* display, int x, int y, unsigned button)
{
    move_pointer(display, x, y);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
    // A window manager holds the pointer at the press (it focuses and raises the window first)
    // and lets the click go on to the window afterwards: the release is handled, and the button
    // up again, only once the window has the press. Input that follows the click comes after it.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        ::Window root = 0;
        ::Window child = 0;
        int root_x = 0;
        int root_y = 0;
        int win_x = 0;
        int win_y = 0;
        unsigned mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &win_x, &win_y, &mask);
        // Button1Mask shifted by button - 1 is that button's state bit, for example Button3Mask
        // for button 3. Waiting stops once the bit is clear, or after 2000 tries of about 1 ms
        // each.
        if ((mask & (Button1Mask << (button - 1))) == 0)
            break;
        usleep(1000);
    }
}

void press_key(Display* display, KeySym key, bool shift)
{
    // When shift is set, Shift is held around the key: Shift down, key down and up, Shift up, then
    // the requests are flushed.
    const KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode code = XKeysymToKeycode(display, key);
    if (shift)
        XTestFakeKeyEvent(display, shift_code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(display, shift_code, False, CurrentTime);
    XFlush(display);
}

void press_key_with_control(Display* display, KeySym key, bool shift)
{
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    // Control goes down before, and up after, the whole key press from press_key, including its
    // Shift when shift is set.
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    press_key(display, key, shift);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

void press_key_with_alt(Display* display, KeySym key)
{
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    press_key(display, key);
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XFlush(display);
}

void send_client_message(Display* display, ::Window target, ::Window about, const char* type,
    std::initializer_list<long> items, long event_mask)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = XInternAtom(display, type, False);
    // Format 32 makes the data five longs. Items fill data.l from the first slot, and the
    // remaining slots stay zero from the value-initialised event.
    event.xclient.format = 32;
    int at = 0;
    for (const long item : items)
        event.xclient.data.l[at++] = item;
    // propagate is False, so only clients selecting event_mask on target get the event; for EWMH
    // requests sent to the root, that is the window manager through SubstructureRedirectMask.
    XSendEvent(display, target, False, event_mask, &event);
    XFlush(display);
}

void turn_wheel(Display* display, int x, int y, int notches)
{
    move_pointer(display, x, y);
    // Positive notches press button 5 and negative ones button 4, each notch being one press and
    // release; zero notches only move the pointer.
    const unsigned button = notches > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XFlush(display);
}

void press_button(Display* display, int x, int y)
{
    move_pointer(display, x, y);
    // The button stays down until release_button, so the pointer can be moved in between for a
    // drag.
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
}

void release_button(Display* display)
{
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void type_text(Display* display, const std::string& text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // XStringToKeysym takes keysym names: a letter or digit gives its keysym, but a character
        // whose name differs, such as '/', gives NoSymbol and falls back below.
        const KeySym key = XStringToKeysym(std::string(1, c).c_str());
        // Keysyms of the printable ASCII characters are their codes; the keyboard map tells whether
        // the character sits on the shifted level of its key.
        const KeySym sym = key != NoSymbol ? key : static_cast<KeySym>(u);
        const KeyCode code = XKeysymToKeycode(display, sym);
        // Shift is needed when level 0 of the character's key holds another keysym. For 'Z' the
        // key's level 0 is XK_z, not XK_Z, so Shift is held; for 'z' it is not.
        const bool shift = XkbKeycodeToKeysym(display, code, 0, 0) != sym;
        press_key(display, sym, shift);
    }
}

void press_symbol(Display* display, KeySym symbol)
{
    KeyCode code = XKeysymToKeycode(display, symbol);
    // When no key types the symbol, the highest keycode with NoSymbol on every level is taken as
    // spare and given the symbol on its first two levels.
    if (code == 0) {
        int first = 0;
        int last = 0;
        XDisplayKeycodes(display, &first, &last);
        int per_key = 0;
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_key);
        for (int k = last; k >= first && code == 0; --k) {
            bool spare = true;
            for (int i = 0; i < per_key; ++i)
                spare = spare && map[(k - first) * per_key + i] == NoSymbol;
            if (spare)
                code = static_cast<KeyCode>(k);
        }
        XFree(map);
        // With every key in use the symbol cannot be typed, so the step fails with an exception.
        if (code == 0)
            throw std::runtime_error("no spare key for a symbol");
        KeySym both_levels[2] = {symbol, symbol};
        // The new mapping stays on the server, so later presses of the same symbol find this key
        // through XKeysymToKeycode.
        XChangeKeyboardMapping(display, code, 2, both_levels, 1);
        // XSync makes the mapping change take effect before the fake key events are sent.
        XSync(display, False);
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void set_num_lock(Display* display, bool on)
{
    // Finds the modifier bit that Num Lock is bound to and locks it or clears it. The sync makes
    // the keypad presses that follow see the change.
    const unsigned mask = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(display, False);
}

}  // namespace screen_test
