#pragma once

#include "foundation/measures/quantity.h"

namespace korvande {

// What the in-line magnetic meter takes from the calculated application.
struct InLineMagneticApplication {
    // The velocity triple's minimum and maximum, feet per second.
    Quantity minimum_velocity;
    Quantity maximum_velocity;
    // The flow-rate triple's maximum, in the user's unit.
    Quantity maximum_flow;
    // The calculated pipe's inside diameter, inches.
    Quantity pipe_inside_diameter;
};

// The in-line magnetic meter's working constants for one application, and what they give for a
// size of bore d (millimeters): flows scale with d squared from the application's own ratio of
// flow to velocity, and the velocity in the bore with one over d squared.
struct InLineMagneticConstants {
    // 1.65 ft/s: a size measures linearly down to it.
    Quantity constant_minimum_linear_flow;
    // 33 ft/s: a size's maximum flow.
    Quantity maximum_flow_range;
    // The pipe's inside diameter, millimeters.
    Quantity converted_diameter;
    // (maximum flow / maximum velocity) / converted_diameter squared. NaN when the maximum velocity
    // or the inside diameter is not positive: no size's flow can then be computed.
    Quantity flow_constant;
    // Minimum velocity times converted_diameter squared.
    Quantity velocity_constant;
    // The application's maximum flow, in the user's unit.
    Quantity application_maximum_flow;

    static InLineMagneticConstants prepare(const InLineMagneticApplication& application);

    // The bore, millimeters, as a quantity; and its square.
    static Quantity diameter_quantity(double inside_diameter);
    static Quantity diameter_squared(double inside_diameter);

    // Flows of a size in the user's unit, and its minimum velocity in feet per second.
    Quantity minimum_linear_flow(double inside_diameter) const;
    Quantity maximum_flow(double inside_diameter) const;
    Quantity minimum_velocity_in_bore(double inside_diameter) const;
    // Accuracy in percent at the application's minimum flow, of the "MCV 2500" and "MCV 2600"
    // converters; -1 when the minimum velocity is not positive.
    double first_converter_accuracy(double inside_diameter) const;
    double second_converter_accuracy(double inside_diameter) const;
    // The size's maximum flow is below the application's, or its bore below the pipe's.
    bool is_undersized(double inside_diameter) const;
    // Both flows of the size are numbers.
    bool is_computable(double inside_diameter) const;
};

}  // namespace korvande
