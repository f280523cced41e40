#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/option.h"
#include "ui/bridges/drop_down_box_bridge.h"

namespace korvande {

// A drop-down list whose option is read and whose choice is stored through two routines of the
// data side (the meter type). A chosen text that is not one of the option's texts is refused
// without a message.
class ActiveDropDownBridge : public DropDownBoxBridge {
public:
    // A read-only copy of the option shown.
    using OptionQuery = std::function<std::unique_ptr<Option>()>;
    using SetStringProcedure = std::function<void(std::string_view)>;

    ActiveDropDownBridge(ui::Interface& interface, DropDownBox& drop_down_box, DataDispatcher& dispatcher,
        OptionQuery read_only_option, SetStringProcedure set_string_procedure);

    // Fills the empty list from the option; selects the option's selected entry when the texts
    // differ (no default).
    void refresh() override;
    // The option's selected text; empty when nothing is selected.
    std::optional<std::string> data_string() const override;
    // The chosen text is one of the option's texts.
    bool is_valid() const override;
    // set_string_procedure with the chosen text, then after_transfer_to_data.
    void control_to_data() override;
    // Also forgets the routines.
    void detach() override;

private:
    std::unique_ptr<Option> option() const;

    OptionQuery read_only_option_;
    SetStringProcedure set_string_procedure_;
};

}  // namespace korvande
