#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/bridges/text_bridge.h"

namespace korvande {

// A text box holding a 32-bit real that is read and written through two routines of the data
// side (the specific gravity). The box shows "0.0" for zero and the value as "%g" writes it
// otherwise (the empty text for a value that is not finite). A text that is not a number, or one
// the data side's test refuses, is answered with the numeric-value box and stays as typed.
class ActiveRealTextBridge : public TextBridge {
public:
    using RealQuery = std::function<float()>;
    using SetRealCommand = std::function<void(float)>;
    // Whether the data side takes the value; every finite value when there is no test.
    using RealTest = std::function<bool(float)>;

    ActiveRealTextBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher, RealQuery real_query,
        SetRealCommand set_real_command, RealTest accepts_real = nullptr);

    // The text of a real as the box shows it.
    static std::string real_text(float x);
    // The value of a typed text: blanks around it and NUL characters are dropped; the rest must be
    // one decimal number in C syntax that a 32-bit real holds (no thousands separator, no "inf",
    // "nan" or hexadecimal form). The empty text is 0. None for any other text.
    static std::optional<float> read_real_text(const std::string& text);

    std::optional<std::string> data_string() const override;
    // The text is a number (or empty, which is 0) and the data side's test accepts it.
    bool is_valid() const override;
    void on_invalid() override { refuse_numeric_value(); }
    // set_real_command with the value (0 for a text that is no number), then after_transfer_to_data.
    void control_to_data() override;
    // Also forgets the routines.
    void detach() override;

private:
    RealQuery real_query_;
    SetRealCommand set_real_command_;
    RealTest accepts_real_;
};

}  // namespace korvande
