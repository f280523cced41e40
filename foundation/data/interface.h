#pragma once

#include <vector>

namespace korvande {

class InterfaceTerminal;

// A view of a data object: a window's view (TopInterface) or a control group's. The user
// interface implements the views; data objects reach them only through these operations.
//
// A view is not copied. When it is destroyed it leaves every view list that still holds it, so a
// data object never calls a destroyed view.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface();

    // 1 to 5 for the views of the five screens (the screen's state minus one), 0 for every other.
    virtual int interface_id() const = 0;

private:
    friend class InterfaceTerminal;
    // Every view list that holds this view.
    std::vector<InterfaceTerminal*> terminals_;
};

// The view of a whole window. Inherits Interface virtually, so that the user interface can share
// one view base between window and control-group views.
class TopInterface : public virtual Interface {
public:
    // Builds or reuses the window, binds its controls to the data and shows it.
    virtual void display() = 0;
    // Gives the window the focus; rebuilds it with display() when it no longer exists.
    virtual void redisplay() = 0;
    // Closes the window (bridges and child views first), then calls
    // SeniorBusinessTerminal::remove_interface(interface_id(), event) on the data object and
    // forgets the data object. That call can release the data object's hold on this view: a
    // view with more to do afterwards keeps itself alive for the call.
    virtual void close_and_notify(int event) = 0;
};

}  // namespace korvande
