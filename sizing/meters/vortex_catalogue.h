#pragma once

#include <array>
#include <string_view>

namespace korvande {

// Catalogue data of the two vortex meters: the in-line flow bodies, the limits of both meters,
// the velocities and Reynolds-number window they measure in, and the texts of their grids.
// Engine units: degF, psia, inches, ft/s.
namespace VortexCatalogue {

// ---- In-line vortex ----

// One flow body: its nominal size in inches (5 characters, blank-padded: the grid lines the
// metric label up behind it), its metric nominal size and its bore.
struct InLineVortexSize {
    std::string_view inches_label;
    std::string_view dn_label;
    double inside_diameter;
};

inline constexpr std::array<InLineVortexSize, 10> in_line_vortex_sizes{{
    {"1/2  ", "DN15", 0.546},
    {"1    ", "DN25", 0.957},
    {"1 1/2", "DN40", 1.5},
    {"2    ", "DN50", 1.939},
    {"3    ", "DN80", 2.9},
    {"4    ", "DN100", 3.826},
    {"6    ", "DN150", 5.761},
    {"8    ", "DN200", 7.625},
    {"10   ", "DN250", 10.02},
    {"12   ", "DN300", 12.0},
}};

inline constexpr double in_line_minimum_temperature = -40.0;
inline constexpr double in_line_maximum_temperature = 750.0;
inline constexpr double in_line_maximum_pressure = 1400.0;

// Highest bore velocity, ft/s.
inline constexpr double in_line_liquid_maximum_velocity = 32.0;
inline constexpr double in_line_gas_maximum_velocity = 260.0;

// The bore's Reynolds-number window narrows the flow range of each size.
inline constexpr double in_line_minimum_reynolds = 20000.0;
inline constexpr double in_line_maximum_reynolds = 7000000.0;

// Pressure drop: psi per (lb/ft3 x (ft/s)^2).
inline constexpr double in_line_pressure_drop_coefficient = 0.000267;

inline constexpr std::array<std::string_view, 4> in_line_column_headings{
    "SIZE", "MIN FLOW", "MAX FLOW", "MAX DELTA P*"};
inline constexpr std::string_view in_line_size_unit_text = "inches";
inline constexpr std::string_view in_line_footnote_start = "Max Delta P is at maximum flow rate: ";
// Two blanks after "qualify." are the product's text.
inline constexpr std::string_view in_line_no_models_start
    = "No models qualify.  The smallest model, 1/2 inch, has a maximum flow rate of ";
// Its first sentence, alone when the smallest model's maximum is not known.
inline constexpr std::string_view in_line_no_models_text
    = in_line_no_models_start.substr(0, in_line_no_models_start.find("  "));

// ---- Insertion vortex ----

inline constexpr double insertion_minimum_temperature = -40.0;
inline constexpr double insertion_maximum_temperature = 500.0;
inline constexpr double insertion_maximum_pressure = 2175.0;
inline constexpr double insertion_minimum_pipe_inside_diameter = 2.6;

// Highest pipe velocity the probe measures, ft/s: fixed for a liquid; for a gas a multiple of
// the vortex minimum velocity, capped.
inline constexpr double insertion_liquid_maximum_velocity = 32.0;
inline constexpr double insertion_gas_velocity_span = 35.75;
inline constexpr double insertion_gas_maximum_velocity_cap = 300.0;

inline constexpr double insertion_minimum_reynolds = 20000.0;

// "MIN_FLOW" and "MAX_FLOW" with underscores are the product's headings.
inline constexpr std::array<std::string_view, 3> insertion_column_headings{"MIN_FLOW", "MAX_FLOW", "MAX DELTA P"};
inline constexpr std::string_view insertion_pressure_drop_text = "negligible";

}  // namespace VortexCatalogue

}  // namespace korvande
