#include "ui/screens/viscosity_interface.h"

#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid.h"
#include "sizing/fluids/fluid_factory.h"
#include "ui/bridges/maximum_viscosity_bridge.h"
#include "ui/bridges/minimum_viscosity_bridge.h"
#include "ui/bridges/nominal_viscosity_bridge.h"

namespace korvande {

FluidInterface::FluidInterface(CustomerApplicationWindow& window, CustomerApplication& customer_application)
    : ChildInterface(window, customer_application),
      data_window_(&window),
      customer_application_(&customer_application) {
  register_with(customer_application.fluid_factory().fluid_type());
}

FluidInterface::~FluidInterface() = default;

Fluid* FluidInterface::fluid() const { return customer_application_->fluid(); }

void FluidInterface::on_notification() {
  if (!has_business_terminal()) return;
  disconnect_all_bridges();
  detach_all_bridges();
  make_bridges();
  refresh_all_bridges();
  connect_all_bridges();
}

void FluidInterface::close() {
  ChildInterface::close();
  unregister();
}

bool ViscosityInterface::viscosity_is_entered() const { return customer_application().viscosity_is_entered(); }

void ViscosityInterface::make_bridges() {
  Fluid* current = fluid();
  if (current == nullptr) return;
  Viscosity& viscosity = current->viscosity();
  TextBox& minimum = data_window().minimum_viscosity_text();
  Bridge::make<MinimumViscosityBridge>(*this, minimum, viscosity.minimum_value_dispatcher());
  Bridge::make<NominalViscosityBridge>(*this, data_window().nominal_viscosity_text(),
                                       viscosity.nominal_value_dispatcher());
  Bridge::make<MaximumViscosityBridge>(*this, data_window().maximum_viscosity_text(),
                                       viscosity.maximum_value_dispatcher());
}

void ViscosityInterface::refresh_all_bridges() {
  if (viscosity_is_entered()) FluidInterface::refresh_all_bridges();
}

void ViscosityInterface::after_minimum_refresh() {
  Fluid* current = fluid();
  if (current != nullptr && current->viscosity().all_set_to_minimum()) {
    data_window().minimum_flow_rate_text().set_focus();
  }
}

}  // namespace korvande
