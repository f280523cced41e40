#pragma once
#include "ui/bridges/triple_value_bridge.h"
#include "ui/screens/customer_application_window.h"
#include "ui/screens/fluid_interface.h"

namespace korvande {

class CustomerApplication;

// The viscosity row, always in centipoise; refreshed only while the fluid takes the user's
// viscosities. A first minimum that fills the row moves the focus to the flow rate.
class ViscosityInterface : public FluidInterface, public TripleRowOwner {
public:
    ViscosityInterface(CustomerApplicationWindow& window, CustomerApplication& customer_application);

    CustomerApplicationWindow& data_window() const { return *data_window_; }

    bool viscosity_is_entered() const;
    void refresh_all_bridges() override;
    void after_minimum_refresh() override;

protected:
    void make_bridges() override;

private:
    CustomerApplicationWindow* data_window_;
};

}  // namespace korvande
