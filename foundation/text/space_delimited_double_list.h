#pragma once

#include "foundation/text/pluv_format_double.h"
#include "foundation/text/space_delimited_number_list.h"

namespace korvande {

// A number list of doubles (the calibration frequencies and velocities) that is its own formatter:
// by default it writes two fixed decimals without thousands separators, in braces
// ("{12.50 1000.00}"), and more where those would read back as another number ("{12.125}"): a list
// read from its text holds the numbers it was written from. A token is a decimal number and nothing else; a value that
// is not finite
// ("1e999") is a bad token.
class SpaceDelimitedDoubleList : public SpaceDelimitedNumberList<double>, public PluvFormatDouble {
public:
    explicit SpaceDelimitedDoubleList(int initial_capacity = 0);

protected:
    bool is_valid_number(std::string_view token) const override;
    double to_number(std::string_view token) const override;
    void append_number(std::string& text, double number) const override;
};

}  // namespace korvande
