#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/bridges/bridge.h"
#include "ui/controls/label.h"

namespace korvande {

// Shows a label while a flag of the data side holds and hides it otherwise; its text is never
// compared or written.
class LabelHideShowBridge : public Bridge {
public:
    using FlagFunction = std::function<bool()>;

    LabelHideShowBridge(ui::Interface& interface, Label& label, DataDispatcher& dispatcher, FlagFunction flag_function);

    // Null after detach.
    Label* label() const { return static_cast<Label*>(window_control()); }

    // Activates or deactivates the label when its shown state differs from the flag.
    void refresh() override;
    // Both the label's own text.
    std::optional<std::string> data_string() const override { return control_text(); }
    std::string control_text() const override;
    // Also forgets the flag.
    void detach() override;

private:
    FlagFunction flag_function_;
};

}  // namespace korvande
