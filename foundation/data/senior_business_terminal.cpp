#include "foundation/data/senior_business_terminal.h"

#include <memory>

namespace korvande {

void SeniorBusinessTerminal::remove_interface(int id, int event)
{
    remove_interface_with_id(id);
    switch (event) {
    case event_constants::back_event:
        on_back();
        break;
    case event_constants::next_event:
        on_next();
        break;
    case event_constants::close_event:
        on_ok();
        break;
    default:
        break;
    }
}

void SeniorBusinessTerminal::close_all_interfaces()
{
    // Each close removes its view, so the place is checked against the list as it is now.
    std::size_t place = interface_count();
    while (interface_count() > 0 && place > 0) {
        if (place > interface_count())
            place = interface_count();
        close_window_view_at(place - 1);
        --place;
    }
}

void SeniorBusinessTerminal::close_window_view_at(std::size_t index)
{
    // Held for the call: closing removes the view from the list.
    const std::shared_ptr<Interface> view = hold_interface_at(index);
    if (auto* window_view = dynamic_cast<TopInterface*>(view.get()))
        window_view->close_and_notify(event_constants::window_closed_event);
}

SeniorBusinessCommon& SeniorBusinessTerminal::shared_common()
{
    static SeniorBusinessCommon common;
    return common;
}

}  // namespace korvande
