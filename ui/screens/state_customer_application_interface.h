#pragma once
#include <memory>

#include "ui/bridges/state_manager_interface.h"
#include "ui/screens/customer_application_window.h"

namespace korvande {

class CustomerApplication;
class SizingSpecification;

// The view of the "Application Input" screen (id 2): its window, and one child interface per
// group of controls, each bound to its part of the working customer application. The groups of
// the other gas, the other liquid and the specific gravity come and go with the fluid type.
class StateCustomerApplicationInterface : public StateManagerInterface, public FluidRowNeeds {
public:
    static constexpr int screen_index = 2;

    StateCustomerApplicationInterface(platform::Window& parent_window, SizingSpecification& sizing_specification);

    CustomerApplicationWindow* window() const { return window_terminal_as<CustomerApplicationWindow>(); }

    // The working application (the one the user edits).
    static CustomerApplication& customer_application();

    // The fluid-dependent groups; the fluid-type transitions call them.
    void add_other_gas_interface();
    void remove_other_gas_interface();
    void add_other_liquid_interface();
    void remove_other_liquid_interface();
    void add_specific_gravity_interface();
    void remove_specific_gravity_interface();
    // The temperature boxes show the data again (the row is about to be shown).
    void refresh_temperature_interface();

    // The application's answers for the current fluid.
    bool fluid_is_other_gas() const;
    bool fluid_is_other_liquid() const;
    bool gas_is_ideal() const;
    bool specific_gravity_is_entered() const;
    bool temperature_is_entered() const;
    bool viscosity_is_entered() const;

    // The fluid factory's selection.
    bool gas_selected() const;
    bool other_liquid_selected() const;
    bool natural_gas_selected() const;

    // What the window asks to lay out its rows.
    bool fluid_name_needed() const override { return fluid_is_other_gas(); }
    bool liquid_name_needed() const override { return fluid_is_other_liquid(); }
    bool gas_name_needed() const override { return gas_is_ideal(); }
    bool specific_gravity_needed() const override { return specific_gravity_is_entered(); }
    bool temperature_needed() const override { return temperature_is_entered(); }
    bool viscosity_needed() const override { return viscosity_is_entered(); }

protected:
    std::shared_ptr<ui::InterfaceWindow> make_window() override;
    void make_child_interfaces() override;

private:
    // A group of class C bound to the current fluid when it is an F, then the specific gravity.
    template <class C, class F>
    void add_fluid_group();
    // Closes and removes the first child interface of class C in the window's list, if any.
    template <class C>
    void remove_first_child();
};

}  // namespace korvande
