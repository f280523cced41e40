#pragma once
#include <memory>
#include <utility>

#include "foundation/data/business_terminal.h"
#include "ui/bridges/interface.h"
#include "ui/controls/control_group.h"

namespace korvande {

// The view of a group of controls inside a window, made and closed with its top interface. It
// stands in its data object's view list (not owned there) while it is open; the window's view
// list owns it.
class ChildInterface : public ui::Interface {
 public:
  // Constructs a C from the arguments (its constructor calls ChildInterface's), then builds its
  // bridges, refreshes them when it is ready, registers it with its data object and connects
  // the bridges. Append the result to the window's view list (add_interface).
  template <class C, class... Args>
  static std::shared_ptr<C> make(Args&&... args) {
    auto child = std::make_shared<C>(std::forward<Args>(args)...);
    child->start();
    return child;
  }

  ControlGroup* control_group() const { return control_group_; }

  // Disconnects and detaches the bridges, leaves the data object's view list, forgets both.
  virtual void close();

 protected:
  ChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal);

 private:
  void start();

  ControlGroup* control_group_;
};

}  // namespace korvande
