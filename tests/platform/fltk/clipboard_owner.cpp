/*
 * Acts as another program holding an X selection, on its own display connection and a 1-by-1
 * window. The constructor opens the connection and starts a thread that claims the selection and
 * polls for events. That thread tracks ownership and replies to requests: it sends the list of
 * offered targets at once and the text only after the delay. The destructor raises `stop_` and
 * joins the thread before freeing the window and connection, because the thread uses both until it
 * exits.
 */
#include "clipboard_owner.h"

#include <X11/Xatom.h>

#include <stdexcept>
#include <vector>

namespace screen_test {

ClipboardOwner::ClipboardOwner(const std::string& selection, std::string text, std::chrono::milliseconds delay)
    : text_(std::move(text))
    , delay_(delay)
{
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr)
        throw std::runtime_error("the clipboard owner cannot open the display");
    selection_ = XInternAtom(display_, selection.c_str(), False);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    thread_ = std::thread([this] { serve(); });
}

ClipboardOwner::~ClipboardOwner()
{
    stop_ = true;
    thread_.join();
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void ClipboardOwner::serve()
{
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    XFlush(display_);
    // Claiming the selection can fail without any error, so ownership is read back from the server
    // rather than assumed.
    owns_ = XGetSelectionOwner(display_, selection_) == window_;
    while (!stop_) {
        while (!stop_ && XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionClear)
                owns_ = false;
            if (event.type == SelectionRequest)
                answer(event.xselectionrequest);
        }
        // Polling with short sleeps, instead of blocking in `XNextEvent`, lets the thread see
        // `stop_` within a few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ClipboardOwner::answer(const XSelectionRequestEvent& request)
{
    const Atom targets = XInternAtom(display_, "TARGETS", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    // A requestor that names no property gets the reply in a property named after the target.
    const Atom property = request.property != None ? request.property : request.target;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display_;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.property = property;
    reply.time = request.time;
    if (request.target == targets) {
        const std::vector<Atom> offered{targets, utf8, XA_STRING};
        // Atoms go as 32-bit items, and the count is the number of atoms, not bytes.
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(offered.data()), static_cast<int>(offered.size()));
    } else if (request.target == utf8 || request.target == XA_STRING) {
        // Busy: the text comes after the delay, unless the test ends meanwhile.
        const auto until = std::chrono::steady_clock::now() + delay_;
        // The wait checks `stop_` every 5 ms, so the destructor is not held up for the whole
        // delay. If stopped early, the text is still written and counted.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(text_.data()), static_cast<int>(text_.size()));
        ++answered_;
    } else {
        // Refusing an unknown target means replying with no property.
        reply.property = None;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
}

}  // namespace screen_test
