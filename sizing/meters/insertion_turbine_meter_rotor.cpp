/*
 * Builds one insertion-turbine rotor row from its catalogue velocities and turns them into flows
 * for the grid. The constructor wraps each ft/s figure as a velocity per pipe cross section and
 * marks the rotor valid; the meter type may invalidate it afterwards. Flows are not stored: each
 * call multiplies a stored velocity by the owning meter type's velocity constant. The minimum and
 * linear velocities use the minimum constant and the maximum velocity uses the maximum constant,
 * so those constants must already be set. cell_text formats the flows through the format manager.
 */
#include "sizing/meters/insertion_turbine_meter_rotor.h"

#include "foundation/errors/korvande_error.h"
#include "foundation/measures/quantity_uom_list.h"
#include "sizing/meters/insertion_turbine_meter_type.h"

#include <utility>

namespace korvande {

namespace {

// ft/s of pipe cross section.
Quantity rotor_velocity(double v)
{
    return Quantity::make_from_arrays(v, {uom_tag::foot, uom_tag::pipe_cross_section}, {uom_tag::second});
}

}  // namespace

InsertionTurbineMeterRotor::InsertionTurbineMeterRotor(InsertionTurbineMeterType& meter_type,
    std::string rotor_designation, double maximum_velocity, double linear_velocity, double minimum_velocity,
    std::string model_number_prefix, std::string description)
    : MeterModel(meter_type)
    , rotor_designation_(std::move(rotor_designation))
    , description_(std::move(description))
    , model_number_prefix_(std::move(model_number_prefix))
    , maximum_velocity_(rotor_velocity(maximum_velocity))
    , linear_velocity_(rotor_velocity(linear_velocity))
    , minimum_velocity_(rotor_velocity(minimum_velocity))
{
    set_valid(true);
}

InsertionTurbineMeterType& InsertionTurbineMeterRotor::turbine() const
{
    // The static_cast holds because the constructor takes an InsertionTurbineMeterType, so the
    // base's meter type is always of that class.
    return static_cast<InsertionTurbineMeterType&>(meter_type());
}

Quantity InsertionTurbineMeterRotor::minimum_flow() const
{
    return minimum_velocity_.times(turbine().minimum_velocity_constant());
}

Quantity InsertionTurbineMeterRotor::linear_flow() const
{
    // The linear velocity shares the minimum constant. For a gas, that constant is already divided
    // by the density factor, so the linear flow shrinks with density too.
    return linear_velocity_.times(turbine().minimum_velocity_constant());
}

Quantity InsertionTurbineMeterRotor::maximum_flow() const
{
    return maximum_velocity_.times(turbine().maximum_velocity_constant());
}

std::string InsertionTurbineMeterRotor::cell_text(int column) const
{
    switch (column) {
    case 1:
        return rotor_designation_;
    case 2:
        return format_manager().value_to_text(minimum_flow().value());
    case 3:
        return format_manager().value_to_text(linear_flow().value());
    case 4:
        return format_manager().value_to_text(maximum_flow().value());
    case 5:
        return "negligible";
    default:
        throw KorvandeError("InsertionTurbineMeterRotor::cell_text: column " + std::to_string(column));
    }
}

std::string InsertionTurbineMeterRotor::model_number() const
{
    return model_number_prefix_ + "-U" + (is_gas_rotor() ? "-DEV" : "-CSJ");
}

}  // namespace korvande
