#pragma once

#include "foundation/text/space_delimited_number_list.h"

namespace korvande {

// A number list of integers (the order-code selections). A token is an optional sign and decimal
// digits within the 32-bit signed range; anything larger is a bad token, not a wrapped number.
class SpaceDelimitedIntegerList : public SpaceDelimitedNumberList<int> {
public:
    using SpaceDelimitedNumberList<int>::SpaceDelimitedNumberList;

protected:
    bool is_valid_number(std::string_view token) const override;
    int to_number(std::string_view token) const override;
    void append_number(std::string& text, int number) const override;
};

}  // namespace korvande
