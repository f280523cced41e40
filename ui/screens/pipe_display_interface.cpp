/*
 * Shows the pipe's inside diameter and cross-section area as read-only texts on the meter-type
 * screen. Each display bridge finds the pipe again through its interface's data object, so a
 * missing or non-pipe object yields no text.
 */
#include "ui/screens/pipe_display_interface.h"

#include "foundation/measures/length.h"
#include "foundation/measures/length_squared.h"
#include "sizing/application/pipe.h"
#include "ui/screens/meter_type_window.h"

namespace korvande {

PipeDisplayInterface::PipeDisplayInterface(MeterTypeWindow& window, Pipe& pipe)
    : ChildInterface(window, pipe)
    , window_(&window)
{
}

void PipeDisplayInterface::make_bridges()
{
    auto* pipe = dynamic_cast<Pipe*>(business_terminal());
    if (pipe == nullptr)
        return;
    // Each box listens to its own pipe dispatcher: the diameter box to the diameter value, and the
    // area box to the cross-section.
    Bridge::make<InsideDiameterValueDisplayBridge>(
        *this, window_->pipe_id_box(), pipe->inside_diameter_value_dispatcher());
    Bridge::make<AreaDisplayBridge>(*this, window_->area_box(), pipe->cross_section_dispatcher());
}

BusinessTerminal* PipeDisplayBridge::data_object() const { return pipe(); }

Pipe* PipeDisplayBridge::pipe() const
{
    // Both a missing interface and a data object that is not a pipe give null.
    return interface() != nullptr ? dynamic_cast<Pipe*>(interface()->business_terminal()) : nullptr;
}

std::optional<std::string> InsideDiameterValueDisplayBridge::data_string() const
{
    const Pipe* p = pipe();
    if (p == nullptr)
        return std::nullopt;
    return p->inside_diameter()->full_display_text();
}

std::optional<std::string> AreaDisplayBridge::data_string() const
{
    const Pipe* p = pipe();
    if (p == nullptr)
        return std::nullopt;
    // The area is read through the cross-section each time, not kept in this bridge.
    return p->cross_section().area()->full_display_text();
}

}  // namespace korvande
