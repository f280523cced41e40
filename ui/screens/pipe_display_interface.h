#pragma once
#include <optional>
#include <string>

#include "ui/bridges/child_interface.h"
#include "ui/bridges/display_only_text_bridge.h"

namespace korvande {

class MeterTypeWindow;
class Pipe;

// The pipe's inside diameter and cross-section area on the "Meter Type" screen.
class PipeDisplayInterface : public ChildInterface {
public:
    PipeDisplayInterface(MeterTypeWindow& window, Pipe& pipe);

protected:
    void make_bridges() override;

private:
    MeterTypeWindow* window_;
};

// A display of one measure of the pipe that is its interface's data object: value, a blank and
// the unit's name.
class PipeDisplayBridge : public DisplayOnlyTextBridge {
public:
    // Null when the interface's data object is not a pipe.
    BusinessTerminal* data_object() const override;

protected:
    using DisplayOnlyTextBridge::DisplayOnlyTextBridge;
    Pipe* pipe() const;
};

// The inside diameter, in the pipe's unit.
class InsideDiameterValueDisplayBridge : public PipeDisplayBridge {
public:
    InsideDiameterValueDisplayBridge(ui::Interface& interface, PluvControl& text_control, DataDispatcher& dispatcher)
        : PipeDisplayBridge(interface, text_control, dispatcher)
    {
    }
    std::optional<std::string> data_string() const override;
};

// The area of the cross-section circle, in the square of the pipe's unit.
class AreaDisplayBridge : public PipeDisplayBridge {
public:
    AreaDisplayBridge(ui::Interface& interface, PluvControl& text_control, DataDispatcher& dispatcher)
        : PipeDisplayBridge(interface, text_control, dispatcher)
    {
    }
    std::optional<std::string> data_string() const override;
};

}  // namespace korvande
