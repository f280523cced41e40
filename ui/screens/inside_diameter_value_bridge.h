#pragma once
#include <optional>
#include <string>

#include "ui/bridges/text_bridge.h"

namespace korvande {

class Pipe;

// Binds the pipe's inside diameter to its text box. A diameter is stored only while the nominal
// size is "Actual", read as every measure box reads its number ("," between thousands and blanks
// dropped, so the box takes its own display form "1,600.0"); the empty text stores 0. Another
// text typed then is refused with the numeric-value box, stays in the box and gets the focus back.
// While the size is a table size the box is read-only and nothing is stored.
class InsideDiameterValueBridge : public TextBridge {
public:
    // The interface's data object is the pipe.
    InsideDiameterValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TextBridge(interface, text_box, dispatcher)
    {
    }

    std::optional<std::string> data_string() const override;
    bool is_valid() const override;
    void on_invalid() override;
    void control_to_data() override;

private:
    Pipe* pipe() const;
    bool is_actual_size() const;
};

}  // namespace korvande
