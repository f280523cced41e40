#pragma once

#include "foundation/data/data_dispatcher.h"
#include "foundation/text/formatted_double.h"

#include <string>
#include <string_view>

namespace korvande {

// A number that notifies its listeners after every store and formats itself (five significant
// digits, "," between thousands, unless its owner changes the settings).
class BusinessDouble : public DataDispatcher, public FormattedDouble {
public:
    // Stores and notifies, also when the value stays the same. Parsing stores through here too.
    void set_value(double v) override;
    // Reads the text as FormattedDouble does (whose store notifies), then notifies once more:
    // every listener hears twice per call, whatever the text held.
    void set_from_text(std::string_view s) override;

    // The value in this object's format.
    std::string formatted_text() const { return as_text(); }
};

}  // namespace korvande
