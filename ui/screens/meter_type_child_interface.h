#pragma once
#include "foundation/data/data_dispatcher.h"
#include "ui/bridges/child_interface.h"

namespace korvande {

// A child interface on a part of the meter type (a category, a calibration point). Another
// technology chosen while the screen is open destroys the meter type and that part with it: the
// interface then forgets its data object, so that closing it later touches nothing destroyed.
class MeterTypeChildInterface : public ChildInterface {
 public:
  void close() override;

 protected:
  // `lifeline` is a data item of the data object, destroyed with it.
  MeterTypeChildInterface(ControlGroup& control_group, BusinessTerminal& business_terminal, DataDispatcher& lifeline);

 private:
  // Registered with the lifeline; its dispatcher turns null when the lifeline is destroyed.
  class Watch : public Notifiable {
   public:
    void on_notification() override {}
  };

  Watch watch_;
};

}  // namespace korvande
