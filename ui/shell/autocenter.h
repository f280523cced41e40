#pragma once

namespace korvande {

// Centring a window of one size in an outer one: (outer - inner) / 2, integer division (which
// truncates toward zero, so a screen smaller than the window gives a negative place).
class Autocenter {
public:
    static int centred_x(int outer_width, int inner_width) { return (outer_width - inner_width) / 2; }
    static int centred_y(int outer_height, int inner_height) { return (outer_height - inner_height) / 2; }
};

}  // namespace korvande
