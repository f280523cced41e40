#pragma once

#include <string>
#include <string_view>

namespace korvande {

// A text meant to hold only the characters 0 to 9: one part of a phone number.
class StringOfDigits {
public:
    StringOfDigits() = default;
    explicit StringOfDigits(std::string_view s)
        : text_(s)
    {
    }

    const std::string& text() const { return text_; }
    bool is_empty() const { return text_.empty(); }

    // Replaces the whole text, without filtering.
    void set_text(std::string_view s) { text_.assign(s); }
    // Removes every character that is not 0 to 9, keeping the order of the rest.
    void keep_only_digits();
    // Puts "0" in front until the text is at least `width` long.
    void pad_left_with_zeros(std::size_t width);

    // The number the digits spell; 0 when the text is empty, holds a non-digit or does not fit an int.
    int value() const;

    friend bool operator==(const StringOfDigits&, const StringOfDigits&) = default;

private:
    std::string text_;
};

}  // namespace korvande
