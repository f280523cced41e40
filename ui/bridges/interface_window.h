#pragma once
#include "foundation/data/interface_terminal.h"
#include "platform/window.h"

namespace korvande::ui {

class TopInterface;

// The window a top interface shows (the data windows implement it). Its view list holds the
// child interfaces of its control groups, owned by the list. The window object outlives its
// platform window: after a close from the frame, platform_window().exists() is false.
class InterfaceWindow : public InterfaceTerminal {
public:
    virtual platform::Window& platform_window() = 0;
    bool window_exists() { return platform_window().exists(); }

    // The interface now showing the window; none while it is hidden and free.
    virtual void set_owner(TopInterface& owner) = 0;
    virtual void clear_owner() = 0;
    virtual TopInterface* owner() const = 0;
    bool has_owner() const { return owner() != nullptr; }

    // Shows the window.
    virtual void display() = 0;
};

}  // namespace korvande::ui
