/*
 * Ties a label's visibility to a flag from the data side. refresh calls the flag and activates or
 * deactivates the label only when its state differs. detach drops the control and the flag, so
 * later refreshes return early.
 */
#include "ui/bridges/label_hide_show_bridge.h"

#include <utility>

namespace korvande {

LabelHideShowBridge::LabelHideShowBridge(
    ui::Interface& interface, Label& label, DataDispatcher& dispatcher, FlagFunction flag_function)
    : Bridge(interface, label, dispatcher)
    , flag_function_(std::move(flag_function))
{
}

void LabelHideShowBridge::refresh()
{
    if (!flag_function_)
        return;
    const bool flag = flag_function_();
    Label* shown = label();
    // An unchanged state calls neither activate nor deactivate.
    if (shown == nullptr || flag == shown->is_active())
        return;
    if (flag) {
        shown->activate();
    } else {
        shown->deactivate();
    }
}

std::string LabelHideShowBridge::control_text() const { return label() ? label()->text() : std::string(); }

void LabelHideShowBridge::detach()
{
    Bridge::detach();
    flag_function_ = nullptr;
}

}  // namespace korvande
