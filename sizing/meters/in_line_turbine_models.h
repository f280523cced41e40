#pragma once

#include <span>
#include <string_view>

namespace korvande {

// One in-line turbine model of the data sheet: its pressure-drop constant and its fixed flow
// range (minimum measurable, minimum linear, maximum) in the English and in the metric table unit.
// Gas series: cubic feet per minute and cubic meters per hour. Liquid series: US gallons per minute
// and liters per second.
struct InLineTurbineModelRow {
    std::string_view model_designation;
    double dp_factor;
    double min_english_flow;
    double linear_english_flow;
    double max_english_flow;
    double min_metric_flow;
    double linear_metric_flow;
    double max_metric_flow;
};

// The gas series, in grid order.
inline constexpr InLineTurbineModelRow in_line_turbine_gas_models[] = {
    {"TLG-01", 27.8572, 0.0015, 0.0015, 0.015, 0.0025, 0.0025, 0.025},
    {"TLG-02", 25.4967, 0.002, 0.0025, 0.025, 0.0034, 0.0042, 0.042},
    {"TLG-03", 22.9316, 0.0035, 0.005, 0.05, 0.0059, 0.0085, 0.085},
    {"TLG-04", 18.5381, 0.008, 0.012, 0.12, 0.0136, 0.02, 0.2},
    {"TLG-05", 16.9316, 0.015, 0.02, 0.2, 0.026, 0.034, 0.34},
    {"TLG-06", 9.8, 0.08, 0.1, 1.0, 0.14, 0.17, 1.7},
    {"TLG-07", 5.2218, 0.2, 0.25, 2.5, 0.34, 0.42, 4.25},
    {"TLG-08", 3.4238, 0.25, 0.5, 5.0, 0.42, 0.85, 8.5},
    {"TLG-09", 1.4641, 0.4, 0.75, 7.5, 0.68, 1.27, 12.7},
    {"TLG-10", -0.6, 0.5, 1.0, 10.0, 0.85, 1.7, 17.0},
    {"TLG-11", -1.1491, 0.6, 1.25, 12.5, 1.02, 2.12, 21.2},
    {"TLG-12", -1.9624, 1.0, 2.0, 20.0, 1.7, 3.4, 34.0},
    {"TLG-13", -6.8924, 1.5, 5.0, 50.0, 2.55, 8.5, 85.0},
    {"TLG-14", -7.2562, 2.5, 9.0, 90.0, 4.25, 15.3, 153.0},
    {"TLG-15", -8.0425, 4.0, 15.0, 150.0, 6.8, 25.5, 255.0},
    {"TLG-16", -13.0035, 5.0, 22.0, 225.0, 8.5, 37.4, 382.0},
    {"TLG-17", -14.5618, 9.0, 40.0, 400.0, 15.29, 68.0, 680.0},
};

// The liquid series, in grid order.
inline constexpr InLineTurbineModelRow in_line_turbine_liquid_models[] = {
    {"TLS-03", -0.3565, 0.2, 0.3, 3.0, 0.01, 0.02, 0.19},
    {"TLS-04", -0.6785, 0.4, 0.75, 7.5, 0.03, 0.05, 0.47},
    {"TLS-06", -0.9125, 1.0, 2.0, 15.0, 0.06, 0.13, 0.95},
    {"TLS-07", -1.6664, 1.5, 3.0, 30.0, 0.09, 0.19, 1.9},
    {"TLS-10", -1.9476, 2.5, 5.0, 50.0, 0.16, 0.32, 3.2},
    {"TLS-15", -3.0468, 5.0, 15.0, 180.0, 0.32, 0.9, 11.4},
    {"TLS-20", -3.7037, 18.0, 40.0, 400.0, 1.1, 2.5, 25.2},
};

// The series that fits a fluid: the gas one for every gas, steam included.
inline std::span<const InLineTurbineModelRow> in_line_turbine_models(bool fluid_is_gas)
{
    if (fluid_is_gas)
        return in_line_turbine_gas_models;
    return in_line_turbine_liquid_models;
}

}  // namespace korvande
