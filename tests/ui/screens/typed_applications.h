#pragma once
#include "ui/screens/customer_application_window.h"
#include "ui/screens/screen_reading.h"

namespace korvande::test_support {

// Applications as a user types them on "Application Input".

// Saturated steam at 150 psig, 5000 lb/h in a 3 in. Sched 40 pipe.
inline void type_saturated_steam(CustomerApplicationWindow& w)
{
    choose_entry(w.data_type_box(), "Saturated Steam");
    choose_entry(w.pipe_size_box_1(), "3 in. Sched 40");
    choose_entry(w.units_pressure_text(), "psi");
    choose_entry(w.gage_abs_text(), "gage");
    enter_text(w.minimum_pressure_text(), "150");
    choose_entry(w.units_flow_rate_1_text(), "pounds");
    choose_entry(w.units_flow_rate_2_text(), "hr");
    enter_text(w.minimum_flow_rate_text(), "5000");
}

// Water at 60 degF and 200 US gal/min in a 3 in. Sched 40 bore, in metric units at the precision
// the screen shows (15.6 C, 757.08 L/min, 77.93 mm).
inline void type_water_in_metric_units(CustomerApplicationWindow& w)
{
    choose_entry(w.data_type_box(), "Water");
    choose_entry(w.pipe_size_box_1(), "Actual");
    choose_entry(w.pipe_size_box_3().drop_down_box(), "mm");
    enter_text(w.pipe_size_box_2(), "77.93");
    choose_entry(w.units_pressure_text(), "bar");
    enter_text(w.minimum_pressure_text(), "3");
    choose_entry(w.units_temperature_text(), "C");
    enter_text(w.minimum_temperature_text(), "15.6");
    choose_entry(w.units_flow_rate_1_text(), "liters");
    choose_entry(w.units_flow_rate_2_text(), "min");
    enter_text(w.minimum_flow_rate_text(), "757.08");
}

// Natural gas of specific gravity 0.65 in a 4 in. Sched 40 pipe.
inline void type_natural_gas(CustomerApplicationWindow& w)
{
    choose_entry(w.data_type_box(), "Natural Gas");
    enter_text(w.specific_gravity_text(), "0.65");
    choose_entry(w.pipe_size_box_1(), "4 in. Sched 40");
    enter_text(w.minimum_pressure_text(), "50");
    enter_text(w.nominal_pressure_text(), "100");
    enter_text(w.maximum_pressure_text(), "200");
    enter_text(w.minimum_temperature_text(), "40");
    enter_text(w.nominal_temperature_text(), "60");
    enter_text(w.maximum_temperature_text(), "100");
    choose_entry(w.units_flow_rate_1_text(), "std cu-ft");
    choose_entry(w.units_flow_rate_2_text(), "hr");
    enter_text(w.minimum_flow_rate_text(), "20,000");
    enter_text(w.nominal_flow_rate_text(), "50000");
    enter_text(w.maximum_flow_rate_text(), "80000");
}

// A 50% glycol in a 2 in. Sched 40 pipe.
inline void type_other_liquid(CustomerApplicationWindow& w)
{
    choose_entry(w.data_type_box(), "Other Liquid (not water)");
    enter_text(w.name_of_liquid_text(), "Glycol 50%");
    enter_text(w.specific_gravity_text(), "1.07");
    choose_entry(w.pipe_size_box_1(), "2 in. Sched 40");
    enter_text(w.minimum_pressure_text(), "30");
    enter_text(w.minimum_temperature_text(), "80");
    enter_text(w.minimum_viscosity_text(), "3.5");
    enter_text(w.nominal_viscosity_text(), "4");
    enter_text(w.maximum_viscosity_text(), "5");
    choose_entry(w.units_flow_rate_1_text(), "US gal");
    enter_text(w.minimum_flow_rate_text(), "10");
    enter_text(w.nominal_flow_rate_text(), "40");
    enter_text(w.maximum_flow_rate_text(), "60");
}

// Methane from the real-gas table in a 2 in. Sched 40 pipe.
inline void type_table_gas(CustomerApplicationWindow& w)
{
    choose_entry(w.data_type_box(), "Gas");
    choose_entry(w.real_gas_name_box(), "Methane");
    choose_entry(w.pipe_size_box_1(), "2 in. Sched 40");
    enter_text(w.minimum_pressure_text(), "250");
    enter_text(w.minimum_temperature_text(), "70");
    choose_entry(w.units_flow_rate_1_text(), "std cu-ft");
    enter_text(w.minimum_flow_rate_text(), "1000");
}

}  // namespace korvande::test_support
