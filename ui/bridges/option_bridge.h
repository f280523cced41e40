#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/option.h"
#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

// A drop-down list showing an option of the data object. The first refresh that finds the list
// empty fills it with the option's texts (a blank entry first when the option's default number
// is 0); the entry of the selected option is selected, or of the default number when nothing is
// selected. The heirs say which option, and store the chosen text.
class OptionBridge : public DropDownBoxBridge {
public:
    // A read-only copy of the option shown; null when the data object offers none.
    virtual std::unique_ptr<Option> data_option() const = 0;

    void refresh() override;
    // The option's selected text; empty when nothing is selected.
    std::optional<std::string> data_string() const override;

protected:
    using DropDownBoxBridge::DropDownBoxBridge;
};

}  // namespace korvande
