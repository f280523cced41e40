#pragma once

#include <string_view>

#include "foundation/data/data_dispatcher.h"
#include "foundation/data/option.h"

namespace korvande {

// An option that is also a data item. The *_and_notify selectors run the
// plain operation and then notify, on every call, also when the plain
// operation changed nothing. The plain selectors and reset_to_default notify
// nobody.
class PublicOption : public Option, public DataDispatcher {
public:
    void select_and_notify(int n);
    void select_by_text_and_notify(std::string_view s);
    void copy_selection_and_notify(const Option& other);

protected:
    PublicOption() = default;
    PublicOption(const PublicOption&) = default;
    PublicOption& operator=(const PublicOption&) = default;
};

}  // namespace korvande
