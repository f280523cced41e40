#pragma once

#include <string>
#include <string_view>

#include "foundation/data/data_dispatcher.h"

namespace korvande {

// An 8-bit text that notifies its listeners after every change.
class BusinessString : public DataDispatcher {
public:
    const std::string& text() const { return text_; }
    bool is_empty() const { return text_.empty(); }

    // Both notify on every call, also when the text stays the same.
    void set_text(std::string_view s);
    void clear();

private:
    std::string text_;
};

}  // namespace korvande
