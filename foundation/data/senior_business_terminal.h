#pragma once

#include "foundation/data/business_terminal.h"
#include "foundation/data/senior_business_common.h"

#include <cstddef>

namespace korvande {

// How a data object's window was closed.
namespace event_constants {
inline constexpr int back_event = 1;
// By the window frame or by the program itself: no follow-up.
inline constexpr int window_closed_event = 6;
inline constexpr int next_event = 9;
// By the Close or the OK button.
inline constexpr int close_event = 10;
}  // namespace event_constants

// A data object whose views are whole windows and which reacts to the way each was closed.
class SeniorBusinessTerminal : public BusinessTerminal {
public:
    // Called by a window view once its window is closed: removes the first view with that id,
    // then runs on_back, on_next or on_ok for events 1, 9 and 10; any other event runs nothing.
    void remove_interface(int id, int event);
    // Closes every window view with event 6, from the last bound to the first. Views that are not
    // windows stay.
    void close_all_interfaces();

    // The one shared object, made on first use.
    static SeniorBusinessCommon& shared_common();

protected:
    // Closes the view at `index` (counted from 0) with event 6 when it is a window's view.
    void close_window_view_at(std::size_t index);

    virtual void on_back() { }
    virtual void on_next() { }
    virtual void on_ok() { }
};

}  // namespace korvande
