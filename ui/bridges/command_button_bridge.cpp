#include "ui/bridges/command_button_bridge.h"

#include <utility>

namespace korvande {

// Every click, with no comparison and no validity test; a bridge that is no longer connected
// runs nothing, even if its button still held it.
void CommandButtonBridge::on_control_message(platform::Window*)
{
    if (is_connected())
        control_to_data();
}

std::string CommandButtonBridge::control_text() const
{
    return window_control() ? window_control()->text() : std::string();
}

ActiveSimpleCommandButtonBridge::ActiveSimpleCommandButtonBridge(ui::Interface& interface, PluvControl& command_button,
    DataDispatcher& dispatcher, std::function<void()> business_command)
    : CommandButtonBridge(interface, command_button, dispatcher)
    , business_command_(std::move(business_command))
{
}

void ActiveSimpleCommandButtonBridge::control_to_data()
{
    if (business_command_)
        business_command_();
    after_transfer_to_data();
}

void ActiveSimpleCommandButtonBridge::detach()
{
    CommandButtonBridge::detach();
    business_command_ = nullptr;
}

}  // namespace korvande
