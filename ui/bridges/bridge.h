#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/data/business_terminal.h"
#include "foundation/data/data_dispatcher.h"
#include "platform/command.h"
#include "ui/bridges/interface.h"
#include "ui/controls/pluv_control.h"

namespace korvande {

// Binds one control to one data item for one interface: it listens to the item and rewrites
// the control when the item announces a change. Owned by its interface's bridge array; the
// control and the data item outlive it (detach before either goes).
//
// A notice or a control message can lead to this very bridge being removed (a screen closed, a
// group of controls rebuilt) before its handler returns: the bridge holds itself alive for the
// handler, and after detach its links are null, so the rest of the handler does nothing.
class Bridge : public Notifiable, public std::enable_shared_from_this<Bridge> {
public:
    // Constructs a B from (interface, args...), which registers it with its data item, then
    // appends it to the interface's bridges. Returns the bridge, owned by the interface.
    template <class B, class... Args>
    static B& make(ui::Interface& interface, Args&&... args)
    {
        auto bridge = std::make_shared<B>(interface, std::forward<Args>(args)...);
        B& made = *bridge;
        interface.add_bridge(std::move(bridge));
        return made;
    }

    ui::Interface* interface() const { return interface_; }
    PluvControl* window_control() const { return window_control_; }

    // Data to control.
    virtual void refresh() = 0;
    // The text the control should show; none when the data has no text.
    virtual std::optional<std::string> data_string() const = 0;
    virtual std::string control_text() const = 0;
    // Without a data string: the control is not empty. Otherwise: the texts differ (exactly).
    virtual bool control_differs_from_data() const;
    virtual void after_refresh() { }

    // What the bridge reads and writes: by default the interface's data object.
    virtual BusinessTerminal* data_object() const;
    // Interface, control, data object and data item all there.
    virtual bool is_connected() const;
    // One-way bridges never hear from their control: both do nothing here.
    virtual void connect() { }
    virtual void disconnect() { }
    // Leaves the data item and forgets the interface and the control.
    virtual void detach();

    void on_notification() override;

    // The window of the control: the owner of the boxes a bridge shows.
    platform::Window* control_parent() const;

protected:
    Bridge(ui::Interface& interface, PluvControl& window_control, DataDispatcher& dispatcher);

    // Writes the data string (or the empty text) into the control when the control shows
    // something else; true when it wrote.
    bool write_data_string();
    // The interface as the kind T of owner a bridge calls back; a program error at construction
    // when the interface is not one. Null after detach.
    template <class T>
    T* owner_as() const
    {
        return dynamic_cast<T*>(interface_);
    }
    template <class T>
    void require_owner(const char* bridge_class) const
    {
        if (owner_as<T>() == nullptr)
            throw_missing_owner(bridge_class);
    }

private:
    [[noreturn]] static void throw_missing_owner(const char* bridge_class);

    ui::Interface* interface_;
    PluvControl* window_control_;
};

// A bridge that also carries the user's input into the data: it is the command its control runs
// on one message (the focus loss for text boxes and the check box, WM_COMMAND for drop-downs and
// buttons). A control carries at most one two-way bridge.
class TwoWayBridge : public Bridge, public platform::Command {
public:
    virtual unsigned command_message() const = 0;

    // Registers the bridge on its control for command_message and turns the program-wide command
    // dispatch on. Another two-way bridge already registered there is a program error.
    void connect() override;
    // The control forgets every command registered on it, whoever registered it.
    void disconnect() override;

    void execute(platform::Window* argument) override;
    virtual void on_control_message(platform::Window* argument);
    // Connected and the control's text differs from the data: control_to_data when valid, else
    // on_invalid (which does nothing by default: a silent refusal).
    virtual void transfer_to_data();
    virtual bool is_valid() const { return true; }
    virtual void on_invalid() { }
    virtual void control_to_data() = 0;
    virtual void after_transfer_to_data() { }

protected:
    using Bridge::Bridge;

    // After the box that refused the control's text, inside the focus loss. When the user moves
    // the focus (a key, a click), it comes back to the control with its text selected, so that the
    // user corrects it; a click elsewhere is not delivered, the box having taken the mouse. When
    // the program moves it (a menu command, a window shown or closed), the control shows the data
    // again: no window shows a value the sizing does not hold.
    void after_refusal();
    // The control shows the data again (without after_refresh).
    virtual void show_data_again() { write_data_string(); }
};

}  // namespace korvande
