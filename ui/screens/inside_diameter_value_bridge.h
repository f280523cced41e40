#pragma once
#include <optional>
#include <string>

#include "ui/bridges/text_bridge.h"

namespace korvande {

class Pipe;

// Binds the pipe's inside diameter to its text box. A diameter is stored only while the nominal
// size is "Actual", and only as a plain number (nothing but blanks after it) or as the empty text,
// which stores 0; anything else is refused without a message and stays in the box.
class InsideDiameterValueBridge : public TextBridge {
public:
    // The interface's data object is the pipe.
    InsideDiameterValueBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher)
        : TextBridge(interface, text_box, dispatcher)
    {
    }

    // The number a diameter text holds: the empty text is 0; none for a text that is not one plain
    // finite number.
    static std::optional<double> read_diameter_text(const std::string& text);

    std::optional<std::string> data_string() const override;
    bool is_valid() const override;
    void control_to_data() override;

private:
    Pipe* pipe() const;
};

}  // namespace korvande
