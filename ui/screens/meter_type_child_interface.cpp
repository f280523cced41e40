/*
 * Registers an idle watcher with a lifeline dispatcher, so close can tell whether the data object
 * has been destroyed.
 */
#include "ui/screens/meter_type_child_interface.h"

namespace korvande {

MeterTypeChildInterface::MeterTypeChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal,
                                                 DataDispatcher& lifeline)
    : ChildInterface(control_group, business_terminal) {
  watch_.register_with(lifeline);
}

void MeterTypeChildInterface::close() {
  // A null dispatcher means the lifeline, and so the data object, is gone, and the terminal is
  // dropped before the base closes.
  if (watch_.dispatcher() == nullptr) set_business_terminal(nullptr);
  watch_.unregister();
  ChildInterface::close();
}

}  // namespace korvande
