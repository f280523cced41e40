#pragma once

#include <array>
#include <string>
#include <vector>

namespace korvande {

// The unit tags of quantities. 1 and 46 are the bounds of the table and name no unit.
namespace uom_tag {
inline constexpr int first_uom_tag = 1;
inline constexpr int absolute = 2;
inline constexpr int atmosphere = 3;
inline constexpr int bar = 4;
inline constexpr int barrel_of_liquid = 5;
inline constexpr int barrel_of_petroleum = 6;
inline constexpr int centimeter = 7;
inline constexpr int centipoise = 8;
inline constexpr int cubic_centimeter = 9;
inline constexpr int cubic_foot = 10;
inline constexpr int cubic_inch = 11;
inline constexpr int cubic_meter = 12;
inline constexpr int day = 13;
inline constexpr int degree_fahrenheit = 14;
inline constexpr int degree_celsius = 15;
inline constexpr int degree_kelvin = 16;
inline constexpr int degree_rankine = 17;
inline constexpr int foot = 18;
inline constexpr int gage = 19;
inline constexpr int gram = 20;
inline constexpr int hour = 21;
inline constexpr int inch = 22;
inline constexpr int kilogram = 23;
inline constexpr int kilometer = 24;
inline constexpr int kilo_pascal = 25;
inline constexpr int liter = 26;
inline constexpr int meter = 27;
inline constexpr int metric_ton = 28;
inline constexpr int mile = 29;
inline constexpr int millimeter = 30;
inline constexpr int minute = 31;
inline constexpr int normal_cubic_meter = 32;
inline constexpr int pascal = 33;
inline constexpr int pipe_cross_section = 34;
inline constexpr int pound = 35;
inline constexpr int second = 36;
inline constexpr int square_centimeter = 37;
inline constexpr int square_foot = 38;
inline constexpr int square_inch = 39;
inline constexpr int square_meter = 40;
inline constexpr int standard_cubic_foot = 41;
inline constexpr int ton = 42;
inline constexpr int us_gallon = 43;
inline constexpr int water = 44;
inline constexpr int yard = 45;
inline constexpr int last_uom_tag = 46;
}  // namespace uom_tag

// One entry of the tag table.
struct QuantityUom {
    std::string name;
    int index = 0;
};

// The table of unit tags with their texts, and the rules that turn square and cubic units into
// runs of linear units and back. Only centimeter, foot, inch and meter take part in those rules.
// One instance exists for the run (Quantity::uom_list).
class QuantityUomList {
public:
    QuantityUomList();

    // The text of a tag; a tag outside 1 .. 46 is a program error.
    const std::string& uom_name(int tag) const;

    static bool is_linear_unit(int tag);
    static bool is_square_unit(int tag);
    static bool is_cubic_unit(int tag);
    // By the group table; a tag of the wrong kind is a program error.
    static int linear_unit_of(int square_or_cubic_tag);
    static int square_unit_of(int linear_tag);
    static int cubic_unit_of(int linear_tag);

    // Square and cubic tags become two or three of their linear tag; the result is sorted.
    static std::vector<int> expanded_units(const std::vector<int>& list);
    // Runs of two or three equal linear tags become their square or cubic tag; the result is
    // sorted. Six feet give two cubic feet, four feet a cubic foot and a foot.
    static std::vector<int> compacted_units(const std::vector<int>& list);
    // Puts the linear tag for count 1, its square tag for 2, its cubic tag for 3.
    static void put_unit_run(std::vector<int>& list, int linear_tag, int count);

private:
    void put_uom(int tag, const char* name);

    std::array<QuantityUom, uom_tag::last_uom_tag> uom_array_;
};

}  // namespace korvande
