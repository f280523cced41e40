#pragma once
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace screen_test {

// Another program holding the desktop's clipboard (or the primary selection), maybe slow to
// answer: on a connection of its own it takes the selection ("CLIPBOARD" or "PRIMARY") and hands
// its text to each program that asks after the delay (the list of the forms it offers comes at
// once).
class ClipboardOwner {
public:
    ClipboardOwner(const std::string& selection, std::string text, std::chrono::milliseconds delay);
    ~ClipboardOwner();
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // It holds the selection (another program taking it ends that).
    bool owns() const { return owns_; }
    // The requests for the text answered so far.
    int answered() const { return answered_; }

private:
    void serve();
    void answer(const XSelectionRequestEvent& request);

    Atom selection_;
    std::string text_;
    std::chrono::milliseconds delay_;
    Display* display_ = nullptr;
    ::Window window_ = 0;
    std::atomic<bool> owns_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

}  // namespace screen_test
