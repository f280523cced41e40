#pragma once
#include <optional>
#include <string>

#include "ui/bridges/bridge.h"
#include "ui/controls/drop_down_with_read_only_option.h"

namespace korvande {

class Pipe;

// Binds the pipe's inside-diameter unit to the composite unit control: a drop-down while the
// user types the diameter ("Actual" size), a read-only text otherwise. Both parts are kept up to
// date whichever is shown, so switching them never shows a stale unit. A unit is stored only while
// the size is "Actual"; anything else is refused without a message.
class InsideDiameterUnitBridge : public TwoWayBridge {
public:
    // The interface's data object is the pipe.
    InsideDiameterUnitBridge(ui::Interface& interface, DropDownWithReadOnlyOption& control, DataDispatcher& dispatcher);

    unsigned command_message() const override { return platform::WM_COMMAND; }

    void refresh() override;
    // The abbreviation of the diameter's unit.
    std::optional<std::string> data_string() const override;
    // The shown part's text.
    std::string control_text() const override;
    bool drop_down_differs() const;
    bool text_box_differs() const;
    bool control_differs_from_data() const override { return drop_down_differs() || text_box_differs(); }

    // Only the drop-down part's own message is taken.
    void on_control_message(platform::Window* argument) override;
    bool is_connected() const override { return TwoWayBridge::is_connected() && control_ != nullptr; }
    bool is_valid() const override;
    void control_to_data() override;
    void detach() override;

private:
    Pipe* pipe() const;

    DropDownWithReadOnlyOption* control_;
};

}  // namespace korvande
