#pragma once

#include <string>

namespace korvande {

// The entry list of a drop-down control, as data objects fill it. The user
// interface's drop-down implements it.
class DropDownList {
public:
    virtual ~DropDownList() = default;
    // Appends one entry at the end of the list.
    virtual void add_string(const std::string& text) = 0;
};

}  // namespace korvande
