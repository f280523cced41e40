#pragma once

#include "foundation/data/gage_option.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "sizing/application/customer_application.h"
#include "sizing/fluids/fluid_factory.h"
#include "sizing/fluids/fluid_type.h"
#include "sizing/meters/meter_model.h"
#include "sizing/meters/meter_type.h"
#include "sizing/order_code/model_category.h"
#include "sizing/application/pipe.h"
#include "sizing/application/sizing.h"
#include "sizing/application/triple_flow_rate.h"

#include "sizing/test_meter_type.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvande::testing {

using Notes = std::vector<std::string>;
using Row = std::vector<std::string>;

// A sizing the user enters and calculates, for testing a technology on it.
class MeterTypeSizing : public ::testing::Test {
protected:
    void TearDown() override { SizingSpecification::reset_parts_for_testing(); }

    // A process at 14.696 psia and 60 degF up to the maxima given (degF, psia; degC when the test
    // has chosen Celsius), in a pipe of the inside diameter given, inches.
    void enter(const char* fluid, double diameter, int flow_unit, int time_unit, double minimum_flow,
        double maximum_flow, double maximum_temperature = 100.0, double maximum_pressure = 100.0)
    {
        // The factory makes the fluid even when the text is the one already selected.
        user.fluid_factory().fluid_type().select_by_text(fluid);
        user.fluid_factory().manufacture();
        user.pipe().set_inside_diameter(diameter, "inches");
        user.pressure().set_gage_reference(absolute_reference_text);
        user.pressure().set_minimum(14.696);
        user.pressure().set_maximum(maximum_pressure);
        user.temperature().set_minimum(60.0);
        user.temperature().set_maximum(maximum_temperature);
        user.flow_rate().set_unit_of_measure(flow_unit);
        user.flow_rate().set_denominator_unit(time_unit);
        user.flow_rate().set_minimum(minimum_flow);
        user.flow_rate().set_maximum(maximum_flow);
    }

    // Calculates the sizing and the meter type, then checks its service conditions: the notes.
    Notes calculate(MeterType& meter_type)
    {
        sizing.calculate();
        meter_type.calculate();
        meter_type.check_service_conditions();
        return MeterType::meter_type_notes().messages();
    }

    // The five cells of a grid row.
    static Row cells(const MeterModel& model)
    {
        Row row;
        for (int column = 1; column <= 5; ++column)
            row.push_back(model.cell_text(column));
        return row;
    }

    Log log;
    FakeMainWindow main_window{log};
    SizingSpecification sizing;
    CustomerApplication& user = SizingSpecification::customer_application();
};

// Selects, category by category in order-code order, the entry of the given code, as the user
// would; an empty code leaves that category as it is.
inline void select_category_codes(MeterType& meter_type, const std::vector<std::string_view>& codes)
{
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty())
            continue;
        auto& category = *meter_type.category_array().at(i);
        category.select_and_notify(category.code_position(codes[i]));
    }
}

}  // namespace korvande::testing
