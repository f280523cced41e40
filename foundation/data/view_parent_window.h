#pragma once

#include "foundation/data/interface.h"

#include <memory>

namespace korvande {

class NotificationsList;

// The application's main window as data objects see it: the parent of the windows they open.
// The user interface implements it.
class ViewParentWindow {
public:
    virtual ~ViewParentWindow() = default;

    // A new, not yet displayed, window view (interface id 0) of `list` on this window: a
    // read-only text box showing the list's full text, and OK and Print buttons.
    virtual std::shared_ptr<TopInterface> make_notifications_interface(NotificationsList& list) = 0;
};

}  // namespace korvande
