#pragma once

#include "foundation/data/business_terminal.h"
#include "sizing/fluids/fluid_type.h"

#include <memory>
#include <string>

namespace korvande {

class CustomerApplication;
class Fluid;

// Holds the fluid-type choice of a customer application and makes the matching fluid whenever the
// choice changes; the application then drops its previous fluid.
class FluidFactory : public BusinessTerminal {
public:
    explicit FluidFactory(CustomerApplication& application);
    FluidFactory(const FluidFactory&) = delete;
    FluidFactory& operator=(const FluidFactory&) = delete;

    FluidType& fluid_type() { return fluid_type_; }
    const FluidType& fluid_type() const { return fluid_type_; }

    // Makes the fluid of the selected type and installs it in the application. A number outside
    // the list gives the placeholder fluid and an internal-error report.
    void manufacture();
    // The default type ("Air"); a new fluid only when the selection changes or the application
    // has none yet.
    void reset();
    // The other factory's selection, notified; a new fluid only when the number changes.
    void copy_selection(const FluidFactory& other);
    bool same_fluid_selection(const FluidFactory& other) const { return fluid_type_.same_selection(other.fluid_type_); }
    // Empty when no type is selected.
    std::string selected_fluid_name() const { return fluid_type_.selected_option_text(); }

    bool is_air_selected() const { return selected(fluid_type_constants::air); }
    bool is_natural_gas_selected() const { return selected(fluid_type_constants::natural_gas); }
    bool is_other_gas_selected() const { return selected(fluid_type_constants::other_gas); }
    bool is_other_liquid_selected() const { return selected(fluid_type_constants::other_liquid); }

private:
    bool selected(int n) const { return fluid_type_.selected_option_number() == n; }
    std::unique_ptr<Fluid> make_fluid(int option) const;

    CustomerApplication& customer_application_;
    FluidType fluid_type_;
};

}  // namespace korvande
