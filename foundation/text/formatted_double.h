#pragma once

#include "foundation/text/pluv_format_double.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvande {

// A double that reads the text a user typed and formats itself with its own formatter settings.
//
// Reading drops white space at both ends and every blank anywhere, and "," where it separates
// thousands ("1,234.5" and "1 234.5" read 1234.5), then takes the rest as a decimal number; the
// empty text means 0. Any other "," makes the text no number ("2,5", "1,50", ",5", "1,,000").
// Texts never depend on the process locale. A text that is not a number, or whose value is not
// finite, reads as 0.
//
// Every store of the value goes through set_value, which a notifying heir redefines.
class FormattedDouble : public PluvFormatDouble {
public:
    FormattedDouble() = default;

    double value() const { return value_; }
    virtual void set_value(double v) { value_ = v; }

    // set_bare_string(s), then update_value(). The text is not checked: test it with
    // is_valid_text first where the user typed it. A notifying heir redefines it too.
    virtual void set_from_text(std::string_view s);
    // Keeps the bare form of s (see above) for update_value.
    void set_bare_string(std::string_view s);
    // Stores 0 for an empty bare text, else the number it reads (0 when it reads none).
    void update_value();

    // Whether the bare form of s is empty or a number; the object is not changed.
    bool is_valid_text(std::string_view s) const;
    // The value of a text by the default settings: 0 for the empty text, none for a text that is
    // not a number.
    static std::optional<double> read_text(std::string_view s);
    // False before any bare text was given; true for the empty one; else whether it is a number.
    bool bare_string_is_valid() const;
    const std::optional<std::string>& secret_bare_string() const { return secret_bare_string_; }

    // The value in this object's format: its standard text form.
    std::string as_text() const { return value_to_text(value_); }

private:
    std::string bare_form(std::string_view s) const;

    double value_ = 0.0;
    std::optional<std::string> secret_bare_string_;
};

}  // namespace korvande
