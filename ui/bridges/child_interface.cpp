/*
 * Runs a child view's life. start connects the bridges last, after they are built, refreshed and
 * listed with the data object, and close undoes these steps.
 */
#include "ui/bridges/child_interface.h"

namespace korvande {

ChildInterface::ChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal)
    : ui::Interface(&business_terminal)
    , control_group_(&control_group)
{
}

ChildInterface::ChildInterface(
    ControlGroup& control_group, BusinessTerminal& business_terminal, DataDispatcher& lifeline)
    : ChildInterface(control_group, business_terminal)
{
    has_lifeline_ = true;
    watch_.register_with(lifeline);
}

void ChildInterface::start()
{
    make_bridges();
    if (is_ready_to_refresh())
        refresh_all_bridges();
    business_terminal()->add_interface(*this);
    connect_all_bridges();
}

void ChildInterface::close()
{
    // With the lifeline gone, the data object is forgotten first, so prune_interface below is not
    // called on it.
    if (!data_object_exists())
        set_business_terminal(nullptr);
    watch_.unregister();
    // Disconnecting needs the controls, which detach nulls, so it must come first.
    disconnect_all_bridges();
    detach_all_bridges();
    if (BusinessTerminal* terminal = business_terminal())
        terminal->prune_interface(*this);
    control_group_ = nullptr;
    set_business_terminal(nullptr);
}

}  // namespace korvande
