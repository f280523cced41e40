#include "ui/screens/meter_type_fluid_interface.h"

#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"

namespace korvande {

MeterTypeFluidInterface::MeterTypeFluidInterface(ControlGroup& data_window, CustomerApplication& customer_application)
    : ChildInterface(data_window, customer_application), customer_application_(&customer_application) {
  register_with(customer_application.fluid_factory().fluid_type());
}

MeterTypeFluidInterface::~MeterTypeFluidInterface() = default;

Fluid* MeterTypeFluidInterface::fluid() const { return customer_application_->fluid(); }

void MeterTypeFluidInterface::on_notification() {
  if (!has_business_terminal()) return;
  disconnect_all_bridges();
  detach_all_bridges();
  make_bridges();
  refresh_all_bridges();
  connect_all_bridges();
}

void MeterTypeFluidInterface::close() {
  ChildInterface::close();
  unregister();
}

}  // namespace korvande
