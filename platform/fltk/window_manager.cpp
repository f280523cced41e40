#include "platform/fltk/window_manager.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/fltk/fltk_backend.h"

namespace platform::fltk {

namespace {

Atom atom(const char* name) { return XInternAtom(fl_display, name, False); }

bool supports(const char* hint)
{
    const Atom wanted = atom(hint);
    for (long a : window_property(fl_display, RootWindow(fl_display, fl_screen), "_NET_SUPPORTED")) {
        if (static_cast<Atom>(a) == wanted)
            return true;
    }
    return false;
}

// A request to the window manager about one window, sent as the conventions say: to the root
// window, for the window manager that redirects its children.
void send_request(::Window window, const char* request, long l0, long l1, long l2)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(request);
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False, SubstructureNotifyMask | SubstructureRedirectMask,
        &event);
    XFlush(fl_display);
}

constexpr long source_application = 1;

}  // namespace

std::vector<long> window_property(Display* display, ::Window window, const char* name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
            &format, &count, &left, &data)
            == Success
        && data != nullptr && format == 32) {
        // Xlib hands 32-bit items out as longs.
        const auto* items = reinterpret_cast<const long*>(data);
        out.assign(items, items + count);
    }
    if (data != nullptr)
        XFree(data);
    return out;
}

bool WindowManager::running()
{
    if (fl_display == nullptr)
        return false;
    const char* check = "_NET_SUPPORTING_WM_CHECK";
    const std::vector<long> root = window_property(fl_display, RootWindow(fl_display, fl_screen), check);
    if (root.size() != 1)
        return false;
    // The window named there names itself, unless a window manager that left has left it behind.
    const std::vector<long> own = window_property(fl_display, static_cast<::Window>(root[0]), check);
    return own.size() == 1 && own[0] == root[0];
}

FrameExtents WindowManager::estimated_frame_extents(bool resizable)
{
    if (!running() || !supports("_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    Display* display = fl_display;
    const ::Window probe = XCreateSimpleWindow(display, RootWindow(display, fl_screen), 0, 0, 100, 100, 0, 0, 0);
    // A window of a fixed size has its largest size equal to its least.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = resizable ? PMinSize : PMinSize | PMaxSize;
    hints->min_width = hints->max_width = resizable ? 10 : 100;
    hints->min_height = hints->max_height = resizable ? 10 : 100;
    XSetWMNormalHints(display, probe, hints);
    XFree(hints);
    send_request(probe, "_NET_REQUEST_FRAME_EXTENTS", 0, 0, 0);
    FrameExtents out;
    // The window manager answers at once; two seconds are plenty for one that takes its time.
    for (int attempt = 0; attempt < 80; ++attempt) {
        const std::vector<long> v = window_property(display, probe, "_NET_FRAME_EXTENTS");
        if (v.size() == 4) {
            out = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    XDestroyWindow(display, probe);
    XFlush(display);
    return out;
}

void WindowManager::activate(Fl_Window& window)
{
    if (!window.shown() || !running())
        return;
    // The time of the user's last input, so that the request counts as an answer to it.
    send_request(fl_xid(&window), "_NET_ACTIVE_WINDOW", source_application, static_cast<long>(fl_event_time), 0);
}

bool WindowManager::has_keyboard(Fl_Window& window)
{
    if (!window.shown())
        return false;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    return focus == fl_xid(&window);
}

void WindowManager::keep_above(Fl_Window& window, bool above)
{
    if (!window.shown() || !running())
        return;
    constexpr long remove = 0;
    constexpr long add = 1;
    send_request(
        fl_xid(&window), "_NET_WM_STATE", above ? add : remove, static_cast<long>(atom("_NET_WM_STATE_ABOVE")), 0);
}

void place_over(const FltkBackend& backend, Fl_Window& dialog, const Fl_Window* owner)
{
    // An owner not on the screen (the report preview before it is shown) gives way to the window
    // the dialog will be transient for.
    if (owner == nullptr || owner->visible() == 0)
        owner = Fl::first_window();
    int x = (Fl::w() - dialog.w()) / 2;
    int y = (Fl::h() - dialog.h()) / 2;
    if (owner != nullptr) {
        x = owner->x() + (owner->w() - dialog.w()) / 2;
        y = owner->y() + (owner->h() - dialog.h()) / 2;
    }
    int area_x = 0;
    int area_y = 0;
    int area_w = 0;
    int area_h = 0;
    Fl::screen_work_area(area_x, area_y, area_w, area_h, x + dialog.w() / 2, y + dialog.h() / 2);
    const FrameExtents& frame = backend.frame_extents();
    x = std::max(area_x + frame.left, std::min(x, area_x + area_w - frame.right - dialog.w()));
    y = std::max(area_y + frame.top, std::min(y, area_y + area_h - frame.bottom - dialog.h()));
    dialog.position(x, y);
}

}  // namespace platform::fltk
