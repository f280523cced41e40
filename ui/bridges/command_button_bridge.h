#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/bridges/bridge.h"

namespace korvande {

// The bridge of a push button: every click runs its transfer at once, without comparing texts or
// checking validity; only while it is connected (interface, button, data object and data item).
class CommandButtonBridge : public TwoWayBridge {
public:
    unsigned command_message() const override { return platform::WM_COMMAND; }
    void on_control_message(platform::Window* argument) override;
    std::string control_text() const override;

protected:
    CommandButtonBridge(ui::Interface& interface, PluvControl& command_button, DataDispatcher& dispatcher)
        : TwoWayBridge(interface, command_button, dispatcher)
    {
    }
};

// A button that runs a routine of the data side (the notification window's Print).
class ActiveSimpleCommandButtonBridge : public CommandButtonBridge {
public:
    ActiveSimpleCommandButtonBridge(ui::Interface& interface, PluvControl& command_button, DataDispatcher& dispatcher,
        std::function<void()> business_command);

    // Nothing to show: the button keeps its caption.
    void refresh() override { }
    std::optional<std::string> data_string() const override { return control_text(); }
    void control_to_data() override;
    void detach() override;

private:
    std::function<void()> business_command_;
};

}  // namespace korvande
