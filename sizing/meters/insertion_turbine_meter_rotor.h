#pragma once

#include "foundation/data/data_dispatcher.h"
#include "foundation/measures/quantity.h"
#include "sizing/meters/meter_model.h"

#include <string>

namespace korvande {

class InsertionTurbineMeterType;

// One rotor of the insertion turbine's grid: its designation ("G1" to "G6", "L1"; also its code in
// the "Rotor" category), description and part-number stem, and the velocities it measures in the
// current pipe, each as ft/s of pipe cross section. A rotor is valid unless its flows cannot be
// computed, and counts as undersized, so the grid shows every valid rotor.
class InsertionTurbineMeterRotor final : public MeterModel {
public:
    // Velocities in ft/s.
    InsertionTurbineMeterRotor(InsertionTurbineMeterType& meter_type, std::string rotor_designation,
        double maximum_velocity, double linear_velocity, double minimum_velocity, std::string model_number_prefix,
        std::string description);

    const std::string& rotor_designation() const { return rotor_designation_; }
    const std::string& description() const { return description_; }
    const std::string& model_number_prefix() const { return model_number_prefix_; }
    const Quantity& maximum_velocity() const { return maximum_velocity_; }
    const Quantity& linear_velocity() const { return linear_velocity_; }
    const Quantity& minimum_velocity() const { return minimum_velocity_; }
    DataDispatcher& model_number_dispatcher() { return model_number_dispatcher_; }

    // Flows in the user's flow unit, through the meter type's velocity constants.
    Quantity minimum_flow() const;
    Quantity linear_flow() const;
    Quantity maximum_flow() const;

    // 1 the designation, 2..4 the minimum, linear and maximum flow, 5 "negligible"; another
    // column is a program error.
    std::string cell_text(int column) const override;
    bool is_undersized() const override { return true; }

    bool is_gas_rotor() const { return rotor_designation_.starts_with('G'); }
    // The stem, "-U", then "-DEV" for a gas rotor or "-CSJ": "150-040-U-DEV".
    std::string model_number() const;

private:
    InsertionTurbineMeterType& turbine() const;

    std::string rotor_designation_;
    std::string description_;
    std::string model_number_prefix_;
    Quantity maximum_velocity_;
    Quantity linear_velocity_;
    Quantity minimum_velocity_;
    DataDispatcher model_number_dispatcher_;
};

}  // namespace korvande
