#pragma once

#include <string>
#include <string_view>

#include "foundation/data/data_dispatcher.h"

namespace korvande {

// A boolean that notifies its listeners after every store; written to files
// as "True" or "False".
class BusinessBoolean : public DataDispatcher {
public:
    static constexpr std::string_view true_text = "True";
    static constexpr std::string_view false_text = "False";

    bool value() const { return value_; }
    // "True" or "False".
    std::string text() const { return std::string(value_ ? true_text : false_text); }

    // Both notify on every call, also when the value stays the same.
    void set_value(bool b);
    // True exactly for the whole text "True", compared case-sensitively.
    void set_from_text(std::string_view s);

private:
    bool value_ = false;
};

}  // namespace korvande
