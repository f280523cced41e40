#pragma once
#include <memory>
#include <utility>

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "ui/bridges/interface.h"
#include "ui/controls/control_group.h"

namespace korvande {

// The view of a group of controls inside a window, made and closed with its top interface. It
// stands in its data object's view list (not owned there) while it is open; the window's view
// list owns it.
class ChildInterface : public ui::Interface {
public:
    // Constructs a C from the arguments (its constructor calls ChildInterface's), then builds its
    // bridges, refreshes them when it is ready, registers it with its data object and connects
    // the bridges. Append the result to the window's view list (add_interface).
    template <class C, class... Args>
    static std::shared_ptr<C> make(Args&&... args)
    {
        auto child = std::make_shared<C>(std::forward<Args>(args)...);
        child->start();
        return child;
    }

    ControlGroup* control_group() const { return control_group_; }

    // Disconnects and detaches the bridges, leaves the data object's view list, forgets both.
    // A data object already destroyed (its lifeline gone) is not touched.
    virtual void close();

    // False once the lifeline given at construction is destroyed; true without a lifeline.
    bool data_object_exists() const { return !has_lifeline_ || watch_.dispatcher() != nullptr; }

protected:
    ChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal);
    // For a data object the application may destroy while the window is open: `lifeline` is one
    // of its data items, destroyed with it, so the interface knows to forget the data object.
    ChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal, DataDispatcher& lifeline);

private:
    // Registered with the lifeline; its dispatcher turns null when the lifeline is destroyed.
    class Watch : public Notifiable {
    public:
        void on_notification() override { }
    };

    void start();

    ControlGroup* control_group_;
    bool has_lifeline_ = false;
    Watch watch_;
};

}  // namespace korvande
