#pragma once

#include "foundation/measures/quantity.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category_list.h"
#include "sizing/application/pipe_type.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

class InsertionTurbineMeterRotor;
class InsertionTurbineRotorCategory;
class RotorCalibration;

// "Insertion Turbine": a turbine rotor on a probe inserted into the existing pipe. The user picks
// the rotor: six gas-or-steam rotors, or one liquid rotor, each with the flow range it covers in
// this pipe. The only meter type with calibration information: it owns the rotor calibration.
class InsertionTurbineMeterType final : public MeterType, public RotorCodeSource {
public:
    // The category positions the calibration and the rules read.
    static constexpr int model_position = 1;
    static constexpr int connection_position = 2;
    static constexpr int rotor_position = 3;
    static constexpr int bidirectional_position = 4;
    static constexpr int electronics_position = 5;

    explicit InsertionTurbineMeterType(ZavoOrder* order);
    ~InsertionTurbineMeterType() override;

    // The frame's creation, then the rotor calibration.
    void make() override;

    int column_count() const override { return 5; }
    std::string column_unit_text(int column) const override;
    int category_count() const override { return 11; }
    int model_count() const override;
    bool has_calibration_info() const override { return true; }
    double minimum_temperature_limit() const override { return -200.0; }
    double maximum_temperature_limit() const override { return 752.0; }
    double maximum_pressure_limit() const override { return 5015.0; }
    double minimum_pipe_inside_diameter() const override { return 2.6; }
    double maximum_viscosity_limit() const override { return 5.0; }
    std::span<const OrderCodeRule> order_code_rules() const override;

    // Made with the meter type, never null after make().
    RotorCalibration* rotor_calibration() const override { return rotor_calibration_.get(); }

    // sqrt of the maximum density (lb/ft3), without units.
    const Quantity& density_factor() const { return density_factor_; }
    // Turn a rotor's minimum or linear velocity, and its maximum velocity, into a flow in the
    // user's unit.
    const Quantity& minimum_velocity_constant() const { return minimum_velocity_constant_; }
    const Quantity& maximum_velocity_constant() const { return maximum_velocity_constant_; }

    // Appends a rotor with the velocity pair for the pipe: the first for an inside diameter up to
    // 5.5 in, the third above 7.0 in, the second between.
    void add_rotor(const std::string& designation, double maximum_velocity, double small_pipe_linear_velocity,
        double small_pipe_minimum_velocity, double middle_pipe_linear_velocity, double middle_pipe_minimum_velocity,
        double large_pipe_linear_velocity, double large_pipe_minimum_velocity, const std::string& model_number_prefix,
        const std::string& description);

    // The "Rotor" category's selection number, the rotor its row shows (its default while it holds
    // no choice); 0 before the categories exist.
    int rotor_selection() const;
    // The designation the "Rotor" category selects ("G3"); empty without categories.
    std::string selected_rotor_designation() const;
    // The grid's rotor at that selection; null when the selection names no rotor of the current
    // grid (none calculated yet, or one of the other fluid class).
    const InsertionTurbineMeterRotor* selected_rotor() const;
    // 100 for "G6", 150 for every other rotor and when none is selected; from the selected
    // designation, with or without a grid.
    int rotor_code() const override;
    // The "Electronics" category's code; empty when none is selected or the categories do not exist.
    std::string electronics_code() const;
    // The category at position 3 when the categories exist; null otherwise.
    InsertionTurbineRotorCategory* rotor_category() const;
    // "in" or "mm" by the unit of the pipe's inside diameter, otherwise empty.
    std::string probe_insertion_unit_text() const;

protected:
    void prepare_constants() override;
    void build_models() override;
    void add_type_notes() override { }
    void create_categories() override;
    // The rotors of the fluid entered, as soon as it changes.
    void follow_ordered_fluid() override;

private:
    // The "Rotor" category, when it exists, takes the rotors of a gas or of a liquid.
    void offer_rotors(bool gas);

    Quantity density_factor_;
    Quantity minimum_velocity_constant_;
    Quantity maximum_velocity_constant_;
    std::unique_ptr<RotorCalibration> rotor_calibration_;
};

}  // namespace korvande
