/*
 * Base machinery shared by every bridge. The constructor registers with the data item, each notice
 * leads to refresh, and detach unregisters and nulls the interface and control so later handlers
 * find nothing connected. TwoWayBridge adds the control side: connect installs the bridge as the
 * control's command, execute forwards each message, and transfer_to_data checks for a difference,
 * then validity, before storing. after_refusal chooses between sending the focus back to the
 * control and restoring the data's text.
 */
#include "ui/bridges/bridge.h"

#include <string>

#include "foundation/errors/korvande_error.h"
#include "platform/edit.h"
#include "platform/window_system.h"

namespace korvande {

Bridge::Bridge(ui::Interface& interface, PluvControl& window_control, DataDispatcher& dispatcher)
    : interface_(&interface)
    , window_control_(&window_control)
{
    register_with(dispatcher);
}

void Bridge::on_notification()
{
    // The lock gives a shared owner, so the bridge survives refresh even if refresh removes it
    // from its interface; the lock is empty when no shared_ptr owns the bridge, and refresh still
    // runs then.
    const std::shared_ptr<Bridge> keep_alive = weak_from_this().lock();
    refresh();
}

bool Bridge::write_data_string()
{
    if (window_control_ == nullptr || !control_differs_from_data())
        return false;
    window_control_->set_text(data_string().value_or(std::string()));
    return true;
}

void Bridge::throw_missing_owner(const char* bridge_class)
{
    throw KorvandeError(std::string(bridge_class) + ": the interface does not take this bridge's calls");
}

bool Bridge::control_differs_from_data() const
{
    const std::optional<std::string> data = data_string();
    const std::string control = control_text();
    // Example: with no data string, an empty control does not differ and "abc" does; with data
    // "5", a control showing "5.0" differs.
    return data ? control != *data : !control.empty();
}

BusinessTerminal* Bridge::data_object() const { return interface_ ? interface_->business_terminal() : nullptr; }

bool Bridge::is_connected() const
{
    return interface_ != nullptr && window_control_ != nullptr && data_object() != nullptr && dispatcher() != nullptr;
}

void Bridge::detach()
{
    unregister();
    interface_ = nullptr;
    window_control_ = nullptr;
}

platform::Window* Bridge::control_parent() const
{
    return window_control_ ? window_control_->control_parent() : nullptr;
}

void TwoWayBridge::connect()
{
    PluvControl* control = window_control();
    if (control == nullptr)
        return;
    const platform::Command* present = control->command(command_message());
    // Connecting the same bridge again is allowed; only a different two-way bridge on that message
    // is an error.
    if (present != nullptr && present != this && dynamic_cast<const TwoWayBridge*>(present) != nullptr) {
        throw KorvandeError("TwoWayBridge::connect: the control carries another two-way bridge");
    }
    control->put_command(command_message(), *this);
    platform::Window::enable_commands();
}

void TwoWayBridge::disconnect()
{
    if (PluvControl* control = window_control())
        control->forget_commands();
}

void TwoWayBridge::execute(platform::Window* argument)
{
    const std::shared_ptr<Bridge> keep_alive = weak_from_this().lock();
    on_control_message(argument);
}

void TwoWayBridge::on_control_message(platform::Window*) { transfer_to_data(); }

void TwoWayBridge::after_refusal()
{
    PluvControl* control = window_control();
    if (control == nullptr)
        return;
    platform::window_system().report_refusal(control->control_window());
    if (platform::window_system().focus_move_cause() == platform::FocusCause::program) {
        show_data_again();
        return;
    }
    platform::Window& window = control->control_window();
    window.set_focus();
    // A control that has the focus already takes no new focus, which would select its text.
    if (auto* edit = dynamic_cast<platform::Edit*>(&window); edit != nullptr && window.has_focus())
        edit->select_all();
}

void TwoWayBridge::transfer_to_data()
{
    // Comparing first means an unchanged text is never tested or refused.
    if (!is_connected() || !control_differs_from_data())
        return;
    if (is_valid()) {
        control_to_data();
    } else {
        on_invalid();
    }
}

}  // namespace korvande
