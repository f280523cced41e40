#pragma once
#include "foundation/data/data_dispatcher.h"
#include "ui/bridges/child_interface.h"
#include "ui/bridges/triple_value_bridge.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class CustomerApplication;
class Fluid;

// A group bound to the current fluid of the customer application. Every choice of fluid type
// puts a new fluid into the application, so the group listens to the fluid-type option and
// builds its bridges again on the fluid that is current then.
class FluidInterface : public ChildInterface, public Notifiable {
 public:
  FluidInterface(CustomerApplicationWindow& window, CustomerApplication& customer_application);
  ~FluidInterface() override;

  CustomerApplication& customer_application() const { return *customer_application_; }
  CustomerApplicationWindow& data_window() const { return *data_window_; }
  // The application's current fluid; null when it has none.
  Fluid* fluid() const;

  void on_notification() override;
  void close() override;

 private:
  CustomerApplicationWindow* data_window_;
  CustomerApplication* customer_application_;
};

// The viscosity row, always in centipoise; refreshed only while the fluid takes the user's
// viscosities. A first minimum that fills the row moves the focus to the flow rate.
class ViscosityInterface : public FluidInterface, public TripleRowOwner {
 public:
  using FluidInterface::FluidInterface;

  bool viscosity_is_entered() const;
  void refresh_all_bridges() override;
  void after_minimum_refresh() override;

 protected:
  void make_bridges() override;
};

}  // namespace korvande
