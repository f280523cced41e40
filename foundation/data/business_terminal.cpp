/*
 * Binds at most one view for each interface id to a data object and shows that view, or removes a
 * view by its id.
 */
#include "foundation/data/business_terminal.h"

#include "foundation/errors/error_log.h"
#include "foundation/errors/korvande_error.h"

#include <utility>

namespace korvande {

void BusinessTerminal::add_interface_unique(std::shared_ptr<Interface> view)
{
    if (!view)
        throw KorvandeError("BusinessTerminal::add_interface_unique: no view");
    const std::size_t bound = find_interface_id(view->interface_id());
    // find_interface_id returns the list size when no view has the id, so that value signals a new
    // view.
    const bool is_new = bound == interface_count();
    std::shared_ptr<Interface> shown;
    if (is_new) {
        shown = view;
        add_interface(std::move(view));
    } else {
        // The duplicate is released here, while shown keeps the bound view alive through its
        // redisplay even if it is removed meanwhile.
        view.reset();
        shown = hold_interface_at(bound);
    }

    auto* window_view = dynamic_cast<TopInterface*>(shown.get());
    // An appended view that is not a window's view stays bound after it is logged.
    if (window_view == nullptr) {
        ErrorLogEntry("BUSINESS_TERMINAL", "add_interface_unique", "Not a TOP_INTERFACE").record();
        return;
    }
    if (is_new)
        window_view->display();
    else
        window_view->redisplay();
}

void BusinessTerminal::remove_interface_with_id(int id) { remove_interface_at(find_interface_id(id)); }

}  // namespace korvande
