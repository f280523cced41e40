#pragma once

#include "foundation/measures/quantity.h"
#include "sizing/meters/in_line_turbine_models.h"

namespace korvande {

// How the user's flow unit relates to a volume in the pipe.
enum class FlowUnitKind { mass_or_standard_volume, actual_volume, velocity };

// What the in-line turbine takes from the calculated application.
struct InLineTurbineApplication {
    bool fluid_is_gas = false;
    // The fluid type is "Water": its property term of the pressure drop is 1.
    bool fluid_is_water = false;
    double specific_gravity = 1.0;
    // The maximum of the viscosity triple, centipoise.
    double maximum_viscosity = 1.0;
    // The velocity triple's minimum and maximum, feet per second (numerator "pipe cross section").
    Quantity minimum_velocity;
    Quantity maximum_velocity;
    // The flow-rate triple's minimum and maximum, in the user's unit.
    Quantity minimum_flow;
    Quantity maximum_flow;
    // One user flow unit in pounds, cubic feet or feet of pipe per second.
    Quantity flow_unit;
    FlowUnitKind flow_unit_kind = FlowUnitKind::actual_volume;
    bool flow_unit_is_metric = false;
    bool results_are_metric = false;
    // The pipe's cross-section area, square inches.
    Quantity pipe_area;
};

// The in-line turbine's working constants for one application, and what they give for a model of
// the series that fits the fluid. A table flow times volume_adjustment_factor over
// time_conversion_factor is cubic feet per second; the two flow adjustments take a table flow on
// to the user's unit, at minimum conditions and at maximum conditions.
struct InLineTurbineConstants {
    bool fluid_is_gas = false;
    // The model's metric columns are in use (the user's flow unit is metric).
    bool metric_table = false;
    Quantity volume_adjustment_factor;
    Quantity time_conversion_factor;
    Quantity minimum_flow_adjustment;
    Quantity maximum_flow_adjustment;
    Quantity differential_pressure_conversion_factor;
    // The application's maximum flow in the model table's unit.
    Quantity application_maximum_flow;
    // The application's maximum volume flow from its maximum velocity: ft3/min for a gas, US gal/min
    // for a liquid; the same for every model.
    double application_maximum_volume_flow = 0.0;
    double dp_constant_one = 0.0;
    double dp_constant_two = 0.0;
    double dp_constant_three = 0.0;

    static InLineTurbineConstants prepare(const InLineTurbineApplication& application);

    // The model's flows in its table unit, from the columns in use.
    Quantity minimum_flow(const InLineTurbineModelRow& model) const;
    Quantity linear_flow(const InLineTurbineModelRow& model) const;
    Quantity maximum_flow(const InLineTurbineModelRow& model) const;
    // The same in the user's flow unit.
    double minimum_flow_in_flow_unit(const InLineTurbineModelRow& model) const;
    double linear_flow_in_flow_unit(const InLineTurbineModelRow& model) const;
    double maximum_flow_in_flow_unit(const InLineTurbineModelRow& model) const;
    // Pressure drop at the application's maximum flow, psi or bar; a negative result is 0. NaN when
    // it cannot be computed (no positive maximum volume flow to take the logarithm of).
    double maximum_delta_p(const InLineTurbineModelRow& model) const;
    // The application's maximum flow exceeds the model's.
    bool is_undersized(const InLineTurbineModelRow& model) const;
    // The model's flows are numbers and the application has a positive maximum volume flow, so
    // that every cell of its row has a value.
    bool is_computable(const InLineTurbineModelRow& model) const;

private:
    Quantity table_flow(double english_value, double metric_value) const;
};

}  // namespace korvande
