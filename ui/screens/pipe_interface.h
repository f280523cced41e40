#pragma once
#include "ui/bridges/child_interface.h"
#include "ui/bridges/nominal_size_option_bridge.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class Pipe;

// The pipe row: the nominal size, and the inside diameter with its unit, which the user types
// only for the size "Actual" (otherwise the box is read-only and the unit a plain text).
class PipeInterface : public ChildInterface, public InsideDiameterEntryOwner {
public:
    PipeInterface(CustomerApplicationWindow& window, Pipe& pipe);

    void enable_inside_diameter_entry() override;
    void disable_inside_diameter_entry() override;
    void focus_inside_diameter() override { window_->pipe_size_box_2().set_focus(); }

protected:
    // The three bridges, then the diameter entry opened or closed as the size says.
    void make_bridges() override;

private:
    CustomerApplicationWindow* window_;
    Pipe* pipe_;
};

}  // namespace korvande
