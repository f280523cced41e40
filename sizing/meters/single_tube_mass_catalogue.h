#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/order_code/order_code_rule.h"

namespace korvande {

// The single-tube mass meter for liquids: its catalogue of five sizes, the accuracy, linear range,
// maximum flow and pressure drop of each size in an application, its density window and the
// order-code rules between its categories.

// One size. Flows in pounds per minute, zero stability in pounds per hour; the Reynolds factor is
// the size's Reynolds number per unit of the application's qm / (rho nu); kl, a, b the laminar
// pressure drop kl qm^b nu^a and kt the turbulent one kt qm^1.75 nu^0.25 / rho^0.75, in bar.
struct SingleTubeMassModelRow {
    std::string_view inches_label;
    // The code of the size among the meter-size options of the order code.
    std::string_view meter_size_code;
    double maximum_flow_rate;
    double zero_error;
    double reynolds_factor;
    double pressure_drop_kl;
    double pressure_drop_a;
    double pressure_drop_b;
    double pressure_drop_kt;
};

struct SingleTubeMassLimits {
    double minimum_temperature;  // degF
    double maximum_temperature;  // degF
    double maximum_pressure;  // psia
    double minimum_density;  // lb/ft3
    double maximum_density;  // lb/ft3
};

std::span<const SingleTubeMassModelRow> single_tube_mass_models();
// The size's metric label ("DI 3"), as its meter-size option describes it ("1/8 inch, DI 3").
std::string_view single_tube_mass_metric_label(const SingleTubeMassModelRow& row);
const SingleTubeMassLimits& single_tube_mass_limits();

// What the sizing needs of the calculated application, in its fixed units.
struct SingleTubeMassApplication {
    // FlowRate::mass_or_standard_volume_flow, actual_volume_flow or length_flow.
    int flow_type = 0;
    // One application flow unit in pounds per second (mass, standard volume) or cubic feet per
    // second (actual volume); not used for a length.
    double unit_quantity = 0.0;
    double minimum_flow = 0.0;  // application unit
    double maximum_flow = 0.0;  // application unit
    double minimum_density = 0.0;  // lb/ft3
    double maximum_density = 0.0;  // lb/ft3
    double maximum_velocity = 0.0;  // ft/s
    double pipe_cross_section_area = 0.0;  // square inches
    double maximum_viscosity = 0.0;  // cP
    double specific_gravity = 0.0;
    bool results_are_metric = false;
};

struct SingleTubeMassConstants {
    double differential_pressure_conversion_factor = 0.0;  // grid pressure unit per bar
    double flow_rate_conversion_factor = 0.0;  // lb/min per application flow unit
    double qm_factor = 0.0;  // kg/h
    double density_factor = 0.0;  // kg/m3
    double viscosity_factor = 0.0;  // cP per unit of specific gravity
    double reynolds_constant_factor = 0.0;
    double customer_minimum_flow = 0.0;  // lb/h
    double dp_constant_factor = 0.0;
    double minimum_flow = 0.0;  // application unit, for the accuracy test
};

SingleTubeMassConstants single_tube_mass_constants(const SingleTubeMassApplication& application);

// One size in one application.
struct SingleTubeMassSizing {
    double max_flow_customer = 0.0;  // application unit
    double linear_flow_customer = 0.0;  // application unit
    double accuracy = 0.0;  // percent at the application's minimum flow
    double reynolds_break_point = 0.0;  // Reynolds number at the maximum flow
    double differential_pressure = 0.0;  // grid pressure unit
    // Every size is shown; only a size whose flows or pressure drop cannot be computed is not.
    bool is_valid = false;
};

SingleTubeMassSizing single_tube_mass_sizing(
    const SingleTubeMassModelRow& row, const SingleTubeMassConstants& constants);

// The notes of the density window (they do not block the grid).
std::vector<std::string> single_tube_mass_density_notes(double minimum_density, double maximum_density);

// The order-code rules between the categories, in the order they are tested.
std::span<const OrderCodeRule> single_tube_mass_order_code_rules();

}  // namespace korvande
