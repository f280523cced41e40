#pragma once

#include <string>

namespace korvande {

// The base number formatter: a fixed number of decimals, a field width, blank fill, right
// justification, a leading "-" on negative numbers only and an optional thousands separator
// between the integer digits. Every formatter of the program has that configuration, so only the
// width, the decimals and the separator vary.
//
// Texts never depend on the process locale, and no value leads to undefined behaviour: a value
// that is not finite gives the empty text, and finite values of any size get their exact integer
// digits.
class FormatDouble {
public:
    // Decimals are kept within 0 .. max_decimals, so that 10^(decimals + 1) stays a finite double.
    static constexpr int max_decimals = 300;

    FormatDouble(int width, int decimals, char separator);
    virtual ~FormatDouble() = default;

    FormatDouble(const FormatDouble&) = default;
    FormatDouble& operator=(const FormatDouble&) = default;

    // The base text of v in the current decimals.
    virtual std::string value_to_text(double v) const;

    int width() const { return width_; }
    int decimals() const { return decimals_; }
    void set_decimals(int n) { decimals_ = clamped_decimals(n); }

    // NUL means no separator.
    char separator() const { return separator_; }
    void enable_thousands_separator() { separator_ = ','; }
    void disable_thousands_separator() { separator_ = '\0'; }

    char fill_character() const { return fill_character_; }
    char decimal() const { return decimal_; }

protected:
    std::string base_text(double v) const;

    void set_width(int width) { width_ = width; }
    // For heirs that choose the decimals while formatting (see PluvFormatDouble).
    void store_decimals(int n) const { decimals_ = clamped_decimals(n); }

    static int clamped_decimals(int n);

private:
    int width_;
    // Mutable: a formatter that chooses its decimals from significant digits records the decimals
    // of the value it formatted last, and formatting is otherwise a query.
    mutable int decimals_;
    char separator_;
    char fill_character_ = ' ';
    char decimal_ = '.';
};

// The double nearest to 10^k; 0 or infinity beyond the range of doubles.
double power_of_ten(int k);

}  // namespace korvande
