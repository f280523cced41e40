/*
 * Binds the three pipe-size boxes of the customer-application window to the pipe. It then opens or
 * closes diameter entry to match the nominal size.
 */
#include "ui/screens/pipe_interface.h"

#include "sizing/application/pipe.h"
#include "ui/screens/inside_diameter_unit_bridge.h"
#include "ui/screens/inside_diameter_value_bridge.h"

namespace korvande {

PipeInterface::PipeInterface(CustomerApplicationWindow& window, Pipe& pipe)
    : ChildInterface(window, pipe)
    , window_(&window)
    , pipe_(&pipe)
{
}

void PipeInterface::make_bridges()
{
    // Box 1 holds the nominal size, box 2 the diameter value and box 3 its unit, and each bridge
    // listens to its own pipe dispatcher.
    Bridge::make<NominalSizeOptionBridge>(*this, window_->pipe_size_box_1(), pipe_->nominal_size_dispatcher());
    Bridge::make<InsideDiameterValueBridge>(
        *this, window_->pipe_size_box_2(), pipe_->inside_diameter_value_dispatcher());
    Bridge::make<InsideDiameterUnitBridge>(*this, window_->pipe_size_box_3(), pipe_->inside_diameter_unit_dispatcher());
    // This runs after the bridges exist, so the boxes start in the state that the current size
    // calls for.
    if (pipe_->is_actual_size()) {
        enable_inside_diameter_entry();
    } else {
        disable_inside_diameter_entry();
    }
}

void PipeInterface::enable_inside_diameter_entry()
{
    window_->pipe_size_box_2().set_read_write();
    window_->pipe_size_box_3().show_selectable();
    // Only opening the entry enables commands again; closing it leaves command handling as it is.
    platform::Window::enable_commands();
}

void PipeInterface::disable_inside_diameter_entry()
{
    window_->pipe_size_box_2().set_read_only();
    // While the diameter is read-only, the unit shows as plain text.
    window_->pipe_size_box_3().show_read_only();
}

}  // namespace korvande
