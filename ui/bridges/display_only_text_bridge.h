#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/bridges/bridge.h"

namespace korvande {

// Shows a text in a read-only text box or a label; never hears from its control. The heir gives
// the text (data_string).
class DisplayOnlyTextBridge : public Bridge {
public:
    // Writes the data string (or the empty text) when the control shows something else.
    void refresh() override;
    std::string control_text() const override;

protected:
    DisplayOnlyTextBridge(ui::Interface& interface, PluvControl& text_control, DataDispatcher& dispatcher)
        : Bridge(interface, text_control, dispatcher)
    {
    }
};

// A display whose text comes from a query of the data side.
class ActiveDisplayOnlyTextBridge : public DisplayOnlyTextBridge {
public:
    using StringQuery = std::function<std::optional<std::string>()>;

    ActiveDisplayOnlyTextBridge(
        ui::Interface& interface, PluvControl& text_control, DataDispatcher& dispatcher, StringQuery string_query);

    std::optional<std::string> data_string() const override;
    bool is_connected() const override;
    void detach() override;

private:
    StringQuery string_query_;
};

}  // namespace korvande
