#pragma once
#include <memory>

#include "foundation/data/interface.h"
#include "foundation/data/senior_business_terminal.h"
#include "platform/window.h"
#include "ui/bridges/interface.h"
#include "ui/bridges/interface_window.h"

namespace korvande::ui {

// The view of a whole pop-up window. It builds its bridges and child interfaces at every display
// and removes them at every close, while the window is built once and then hidden and reused:
// after close() the window is handed to the next interface of the same screen through
// set_saved_window. Window objects are shared (std::shared_ptr): the interface holds its window
// while it shows it, the state manager keeps it between visits.
class TopInterface : public korvande::TopInterface, public Interface {
public:
    TopInterface(platform::Window& parent_window, SeniorBusinessTerminal& business_terminal);
    ~TopInterface() override;

    platform::Window& parent_window() const { return *parent_window_; }

    // The window now shown; null when closed or never displayed.
    const std::shared_ptr<InterfaceWindow>& window_terminal() const { return window_terminal_; }
    template <class W>
    W* window_terminal_as() const
    {
        return dynamic_cast<W*>(window_terminal_.get());
    }
    bool window_exists() const;

    // A window of an earlier interface of the same screen, for display to reuse; a window whose
    // platform window is gone is not taken.
    void set_saved_window(std::shared_ptr<InterfaceWindow> window);
    bool saved_window_exists() const;

    // Reuses the saved window or builds one (make_window), builds and refreshes the bridges, builds
    // the child interfaces, shows the window, then connects the bridges.
    void display() override;
    // Focus to the window while it exists; otherwise closes what was left of the lost window and
    // displays anew.
    void redisplay() override;
    // Runs the focused control's focus loss first, then disconnects the bridges, closes the child
    // interfaces (last first), hides the window, releases it and detaches the bridges.
    virtual void close();
    // close(), then tells the data object (remove_interface with the event), which may show another
    // screen before this returns; the data object is forgotten before it is told, so this
    // interface may be released by that call.
    void close_and_notify(int event) override;
    void close_child_interfaces();

protected:
    // Builds a new window with this interface as its owner.
    virtual std::shared_ptr<InterfaceWindow> make_window() = 0;
    // The heir makes its child interfaces and appends each to the window's view list.
    virtual void make_child_interfaces() { }

private:
    platform::Window* parent_window_;
    std::shared_ptr<InterfaceWindow> window_terminal_;
    std::shared_ptr<InterfaceWindow> saved_window_;
};

}  // namespace korvande::ui
