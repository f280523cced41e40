#include "ui/bridges/top_interface.h"

#include "foundation/errors/korvande_error.h"
#include "platform/window_system.h"
#include "ui/bridges/child_interface.h"

namespace korvande::ui {

TopInterface::TopInterface(platform::Window& parent_window, SeniorBusinessTerminal& business_terminal)
    : Interface(&business_terminal)
    , parent_window_(&parent_window)
{
}

TopInterface::~TopInterface()
{
    // A window that outlives its interface must not report to it any more.
    if (window_terminal_ && window_terminal_->owner() == this)
        window_terminal_->clear_owner();
}

bool TopInterface::window_exists() const { return window_terminal_ && window_terminal_->window_exists(); }

void TopInterface::set_saved_window(std::shared_ptr<InterfaceWindow> window)
{
    saved_window_ = window && window->window_exists() ? std::move(window) : nullptr;
}

bool TopInterface::saved_window_exists() const { return saved_window_ && saved_window_->window_exists(); }

void TopInterface::display()
{
    if (saved_window_exists()) {
        window_terminal_ = saved_window_;
        window_terminal_->set_owner(*this);
    } else {
        window_terminal_ = make_window();
        if (!window_terminal_)
            throw KorvandeError("TopInterface::display: make_window made no window");
    }
    saved_window_ = nullptr;
    make_bridges();
    refresh_all_bridges();
    make_child_interfaces();
    window_terminal_->display();
    connect_all_bridges();
}

void TopInterface::redisplay()
{
    if (window_terminal_ && !window_terminal_->window_exists()) {
        // The window was destroyed under this interface: what it held is closed, then all is built
        // again on a new window.
        const std::shared_ptr<InterfaceWindow> lost = window_terminal_;
        disconnect_all_bridges();
        close_child_interfaces();
        if (lost->owner() == this)
            lost->clear_owner();
        window_terminal_ = nullptr;
    }
    if (window_terminal_) {
        window_terminal_->platform_window().set_focus();
        return;
    }
    detach_all_bridges();
    display();
}

void TopInterface::close_child_interfaces()
{
    if (!window_terminal_)
        return;
    InterfaceWindow& window = *window_terminal_;
    // Last first; each is held while it closes, then leaves the window's list (which owns it).
    while (window.interface_count() > 0) {
        korvande::Interface& listed = window.interface_at(window.interface_count() - 1);
        if (auto* child = dynamic_cast<ChildInterface*>(&listed))
            child->close();
        window.prune_interface(listed);
    }
}

void TopInterface::close()
{
    if (window_terminal_ && window_terminal_->window_exists()) {
        // The value being typed in the window is stored before its bridges go.
        platform::window_system().commit_focus(&window_terminal_->platform_window());
    }
    disconnect_all_bridges();
    close_child_interfaces();
    if (window_terminal_) {
        window_terminal_->platform_window().hide();
        window_terminal_->clear_owner();
    }
    window_terminal_ = nullptr;
    detach_all_bridges();
}

void TopInterface::close_and_notify(int event)
{
    close();
    BusinessTerminal* terminal = business_terminal();
    set_business_terminal(nullptr);
    auto* senior = dynamic_cast<SeniorBusinessTerminal*>(terminal);
    if (senior == nullptr)
        throw KorvandeError("TopInterface::close_and_notify: the data object shows no windows");
    // This interface may be released by the call: nothing of it is used afterwards.
    senior->remove_interface(interface_id(), event);
}

}  // namespace korvande::ui
