#pragma once

#include "foundation/measures/measure_per_measure.h"
#include "foundation/measures/quantity.h"
#include "foundation/data/transition_machine.h"

#include <memory>
#include <string>
#include <vector>

namespace korvande {

class CustomerApplication;
class Fluid;
class TripleDensity;

// The unit ranges of flow rates: numerator units, then time units in their own range.
namespace flow_rate_measure_constants {
inline constexpr int smallest_unit_of_measure = 1;
inline constexpr int largest_unit_of_measure = 17;
inline constexpr int smallest_denominator_unit = 18;
inline constexpr int largest_denominator_unit = 21;
}  // namespace flow_rate_measure_constants

// A flow: a value in a mass, an actual volume, a standard or normal volume, or a length of pipe
// (a velocity), per second, minute, hour or day. New flow rates are in actual cubic feet per minute.
//
// Units convert within their family (masses and standard volumes through grams, actual volumes and
// lengths through cubic centimetres) and across families through the fluid's density, so a flow
// rate that converts across kinds must be bound to its customer application: standard cubic feet
// go through the fluid's density at room conditions, normal cubic metres through its density at
// freezing, lengths through the pipe's cross-section. Converting through an unbound flow rate, or
// one whose application has no fluid yet, is a program error.
//
// Standard and normal volumes mean nothing for liquids and steam: while the bound application's
// fluid is one, those two units are excluded.
class FlowRate : public MeasurePerMeasure {
public:
    static constexpr int pounds = 1;
    static constexpr int tons = 2;
    static constexpr int standard_cubic_feet = 3;
    static constexpr int us_gallons = 4;
    static constexpr int actual_cubic_feet = 5;
    static constexpr int barrels_of_petroleum = 6;
    static constexpr int barrels_of_liquid = 7;
    static constexpr int feet = 8;
    static constexpr int inches = 9;
    static constexpr int kilograms = 10;
    static constexpr int grams = 11;
    static constexpr int metric_tons = 12;
    static constexpr int normal_cubic_meters = 13;
    static constexpr int actual_cubic_meters = 14;
    static constexpr int liters = 15;
    static constexpr int cubic_centimeters = 16;
    static constexpr int meters = 17;

    static constexpr int second = 18;
    static constexpr int minute = 19;
    static constexpr int hour = 20;
    static constexpr int day = 21;

    // Families of numerator units (the unit's category).
    static constexpr int mass_family = 6;
    static constexpr int volume_family = 7;
    // Kinds of flow (flow_type).
    static constexpr int mass_or_standard_volume_flow = 1;
    static constexpr int actual_volume_flow = 2;
    static constexpr int length_flow = 3;
    // Measure types.
    static constexpr int english_units = 4;
    static constexpr int metric_units = 5;

    FlowRate();
    ~FlowRate() override;

    int smallest_unit_of_measure() const override { return flow_rate_measure_constants::smallest_unit_of_measure; }
    int largest_unit_of_measure() const override { return flow_rate_measure_constants::largest_unit_of_measure; }
    int default_unit_of_measure() const override { return actual_cubic_feet; }
    int smallest_denominator_unit() const override { return flow_rate_measure_constants::smallest_denominator_unit; }
    int largest_denominator_unit() const override { return flow_rate_measure_constants::largest_denominator_unit; }
    int default_denominator_unit() const override { return minute; }

    std::string unit_name(int code) const override;
    std::string unit_abbreviation(int code) const override;
    std::string denominator_unit_name(int code) const override;
    std::string denominator_unit_abbreviation(int code) const override;

    // "act cu-ft / min"; empty when no unit is set.
    std::string unit_text() const override;
    // The singular word of the numerator unit ("pound"); empty when no unit is set.
    std::string numerator_singular_text() const;
    // The kind of flow of the current unit (mass_or_standard_volume_flow, actual_volume_flow,
    // length_flow); 0 when the unit is not valid.
    int flow_type() const;
    // english_units or metric_units; 0 when the unit is not valid.
    int numerator_measure_type() const;
    // The unit's quantity tags (a length also carries "pipe cross section"); empty when not valid.
    std::vector<int> numerator_tags() const;
    std::vector<int> denominator_tags() const;
    std::vector<int> unit_numerator_tags() const override { return numerator_tags(); }
    std::vector<int> unit_denominator_tags() const override { return denominator_tags(); }
    // The factor that turns this flow, taken as a quantity in its own unit, into pounds, cubic feet
    // or feet of pipe per second.
    Quantity unit_quantity() const;

    // v, in the current unit, in another numerator unit; through the base unit of each family and,
    // across families, conversion_density. The flow rate does not change.
    double converted_value(double v, int new_code) const override;
    // v, per the current time unit, per another time unit.
    double converted_denominator_value(double v, int new_code) const override;
    // The fluid's density in grams per cubic centimetre used across families: the nominal one.
    virtual double conversion_density() const;

    // Binds the flow rate to the application whose fluid and pipe it converts through, and starts
    // following whether that fluid is a liquid or steam (no reaction runs now).
    void set_customer_application(CustomerApplication& application);
    CustomerApplication* customer_application() const { return customer_application_; }
    // The application's fluid changed: excludes or allows the standard volumes when its being a
    // liquid or steam changed.
    void fluid_changed();
    // The bound application has a fluid and it is a liquid or steam.
    bool fluid_is_liquid_or_steam() const;

    // A new flow rate in the same state, not bound to an application.
    std::unique_ptr<Measure> duplicate() const override;

protected:
    // Standard cubic feet or normal cubic metres become actual cubic feet (the number kept), and
    // both are excluded.
    virtual void on_fluid_liquid_or_steam();
    // No unit excluded any more.
    virtual void on_fluid_not_liquid_or_steam();

    // A copy of the bound fluid's densities in grams per cubic centimetre.
    std::unique_ptr<TripleDensity> density_in_grams_per_cubic_centimeter() const;

private:
    const Fluid& bound_fluid(const char* routine) const;
    // The size of one unit in its family's base unit; read from the application when it depends
    // on the fluid or the pipe.
    double unit_factor(int code) const;
    double pipe_area(int square_unit, const char* routine) const;

    CustomerApplication* customer_application_ = nullptr;
    std::unique_ptr<TransitionMachine> fluid_transition_;
};

}  // namespace korvande
