#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/bridges/text_bridge.h"

namespace korvande {

// A text box whose text is read and written through two routines of the data side (the liquid's
// name, the ideal gas's name). Every text is accepted.
class ActiveTextBridge : public TextBridge {
public:
    using StringQuery = std::function<std::optional<std::string>()>;
    using SetStringCommand = std::function<void(std::string_view)>;

    ActiveTextBridge(ui::Interface& interface, TextBox& text_box, DataDispatcher& dispatcher, StringQuery string_query,
        SetStringCommand set_string_command);

    // A copy of what string_query answers; none when it answers none.
    std::optional<std::string> data_string() const override;
    // set_string_command with the box's text, then after_transfer_to_data.
    void control_to_data() override;
    // Also forgets both routines.
    void detach() override;

private:
    StringQuery string_query_;
    SetStringCommand set_string_command_;
};

}  // namespace korvande
