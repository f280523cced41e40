#pragma once

#include <string_view>

namespace korvande {

// One size of the in-line magnetic meter: its labels in inches and as nominal diameter, and its
// bore, millimeters (the DN number).
struct InLineMagneticSize {
    std::string_view inches_label;
    std::string_view dn_label;
    double inside_diameter;
};

// The grid's 31 sizes, in grid order. The order code's "Nominal Size" list is a separate table.
inline constexpr InLineMagneticSize in_line_magnetic_sizes[] = {
    {"1/4", "DN6", 6},
    {"3/8", "DN10", 10},
    {"1/2", "DN15", 15},
    {"1", "DN25", 25},
    {"1 1/2", "DN40", 40},
    {"2", "DN50", 50},
    {"2 1/2", "DN65", 65},
    {"3", "DN80", 80},
    {"4", "DN100", 100},
    {"5", "DN125", 125},
    {"6", "DN150", 150},
    {"8", "DN200", 200},
    {"10", "DN250", 250},
    {"12", "DN300", 300},
    {"14", "DN350", 350},
    {"16", "DN400", 400},
    {"18", "DN450", 450},
    {"20", "DN500", 500},
    {"24", "DN600", 600},
    {"28", "DN700", 700},
    {"30", "DN750", 750},
    {"32", "DN800", 800},
    {"36", "DN900", 900},
    {"40", "DN1000", 1000},
    {"44", "DN1100", 1100},
    {"48", "DN1200", 1200},
    {"56", "DN1400", 1400},
    {"60", "DN1500", 1500},
    {"64", "DN1600", 1600},
    {"72", "DN1800", 1800},
    {"80", "DN2000", 2000},
};

}  // namespace korvande
