#include "sizing/application/sizing.h"

#include "foundation/records/customer.h"
#include "foundation/measures/density.h"
#include "foundation/data/gage_option.h"
#include "foundation/errors/korvande_error.h"
#include "foundation/data/notifications_list.h"
#include "foundation/measures/pressure.h"
#include "foundation/data/sizing_modified_flag.h"
#include "foundation/measures/public_triple_measure.h"
#include "foundation/records/sales_rep.h"
#include "foundation/measures/temperature.h"
#include "foundation/measures/triple_density.h"
#include "foundation/measures/triple_pressure.h"
#include "foundation/measures/triple_temperature.h"
#include "foundation/measures/viscosity.h"
#include "sizing/application/customer_application.h"
#include "sizing/calibration/rotor_calibration.h"
#include "sizing/fluids/fluid.h"
#include "sizing/meters/meter_type_screen.h"
#include "sizing/application/pipe.h"
#include "sizing/application/screen_navigator.h"
#include "sizing/application/triple_flow_rate.h"
#include "sizing/order_code/zavo_order.h"

#include <memory>
#include <vector>

namespace korvande {

namespace {

struct SizingParts {
    Customer customer;
    SalesRep sales_rep;
    CustomerApplication customer_application;
    CustomerApplication calculated_application;
    NotificationsList insufficient_data_list{"Insufficient Data"};
    ScreenNavigator* state_manager = nullptr;
    int calculation_count = 0;
    // The last calculation, one for showing the results, left as stored an input that a
    // calculation completes (a missing flow, an entered viscosity or temperature it would set).
    bool inputs_left_incomplete = false;
    // Last, so its meter types go before the applications they read.
    std::unique_ptr<ZavoOrder> order;

    SizingParts() { insufficient_data_list.set_left_side(); }
};

std::unique_ptr<SizingParts>& parts_holder()
{
    static std::unique_ptr<SizingParts> parts;
    return parts;
}

SizingParts& parts()
{
    auto& holder = parts_holder();
    if (holder == nullptr)
        holder = std::make_unique<SizingParts>();
    return *holder;
}

// The sizings alive, oldest first.
std::vector<SizingSpecification*>& live_sizings()
{
    static std::vector<SizingSpecification*> live;
    return live;
}

// The work order of the run, when it has been made, follows the current SizingSpecification.
void link_order_to_current()
{
    const auto& holder = parts_holder();
    if (holder != nullptr && holder->order != nullptr)
        holder->order->set_sizing_specification(SizingSpecification::current());
}

Fluid& fluid_of(CustomerApplication& application)
{
    if (application.fluid() == nullptr)
        throw KorvandeError("SizingSpecification::calculate: no fluid type selected");
    return *application.fluid();
}

// A flow rate expressed per second in another numerator unit, converting its values.
void convert_per_second(TripleFlowRate& rate, int numerator)
{
    rate.enable_conversion();
    rate.set_unit_of_measure(numerator);
    rate.set_denominator_unit(FlowRate::second);
    rate.disable_conversion();
}

// The calculation copy, its missing flows filled in, in engine units: psia, degrees Fahrenheit,
// the fluid's densities and viscosities, the velocities in feet per second and the Reynolds numbers.
void calculate_in_engine_units(CustomerApplication& copy, Fluid& user_fluid)
{
    copy.set_pipe_unit_to_inches();
    Fluid& fluid = fluid_of(copy);
    fluid.prepare_real_gas_data();

    TriplePressure& pressure = copy.pressure();
    pressure.enable_conversion();
    pressure.set_unit_of_measure(Pressure::psi);
    pressure.set_gage_reference(absolute_reference_text);
    pressure.disable_conversion();

    user_fluid.set_temperature_unit_from_pressure();
    fluid.calculate_saturation_temperatures();

    TripleTemperature& temperature = copy.temperature();
    temperature.enable_conversion();
    temperature.set_unit_of_measure(Temperature::fahrenheit);
    temperature.disable_conversion();

    fluid.calculate_density();
    fluid.calculate_viscosity();

    auto velocity = new_triple<TripleFlowRate>();
    velocity->set_customer_application(copy);
    copy.set_velocity(std::move(velocity));
    copy.velocity().copy_from(copy.flow_rate());
    convert_per_second(copy.velocity(), FlowRate::feet);

    copy.calculate_reynolds_number();
}

// Whether the engine's temperatures are the user's own, only converted to the engine's unit.
bool only_converted(const TripleTemperature& user, const TripleTemperature& engine)
{
    const std::unique_ptr<Measure> converted = user.duplicate();
    converted->enable_conversion();
    converted->set_unit_of_measure(engine.unit_of_measure());
    converted->disable_conversion();
    return converted->same_measure(engine);
}

// The engine's temperatures (the calculation copy's, in degrees Fahrenheit) in the unit of the
// user's temperatures. Temperatures the engine took over as they were keep the user's numbers:
// the way to degrees Fahrenheit and back moves a number in its last digit (168.668 C comes back
// as 168.66800000000003), and a typed value would be saved, and opened again, as another number.
void copy_temperature_back(TripleTemperature& user, const TripleTemperature& engine)
{
    if (only_converted(user, engine))
        return;
    const int user_unit = user.unit_of_measure();
    user.set_from(engine);
    user.enable_conversion();
    user.set_unit_of_measure(user_unit);
    user.disable_conversion();
}

// What copy_temperature_back would make of the user's temperatures, in a triple of its own.
std::unique_ptr<Measure> temperature_copied_back(const TripleTemperature& user, const TripleTemperature& engine)
{
    std::unique_ptr<Measure> copied = user.duplicate();
    copy_temperature_back(dynamic_cast<TripleTemperature&>(*copied), engine);
    return copied;
}

}  // namespace

SizingSpecification::SizingSpecification()
    : self_(this, [](SizingSpecification*) {})
{
    live_sizings().push_back(this);
    link_order_to_current();
}

SizingSpecification::SizingSpecification(ScreenNavigatorHolder* application)
    : SizingSpecification()
{
    korvande_ = application;
}

SizingSpecification::~SizingSpecification()
{
    self_.reset();
    std::erase(live_sizings(), this);
    link_order_to_current();
}

SizingSpecification* SizingSpecification::current()
{
    const auto& live = live_sizings();
    return live.empty() ? nullptr : live.back();
}

Customer& SizingSpecification::customer() { return parts().customer; }
SalesRep& SizingSpecification::sales_rep() { return parts().sales_rep; }
CustomerApplication& SizingSpecification::customer_application() { return parts().customer_application; }
CustomerApplication& SizingSpecification::calculated_application() { return parts().calculated_application; }
NotificationsList& SizingSpecification::insufficient_data_list() { return parts().insufficient_data_list; }
void SizingSpecification::reset_parts_for_testing() { parts_holder().reset(); }

ScreenNavigator* SizingSpecification::state_manager()
{
    ScreenNavigator*& kept = parts().state_manager;
    if (kept == nullptr && korvande_ != nullptr)
        kept = korvande_->state_manager();
    return kept;
}

void SizingSpecification::on_back()
{
    if (ScreenNavigator* manager = state_manager())
        manager->show_prior_window();
}

void SizingSpecification::on_next()
{
    if (ScreenNavigator* manager = state_manager())
        manager->show_next_window();
}

void SizingSpecification::on_ok()
{
    if (ScreenNavigator* manager = state_manager())
        manager->close_current_window();
}

ZavoOrder& SizingSpecification::order()
{
    auto& order = parts().order;
    if (order == nullptr)
        order = std::make_unique<ZavoOrder>(current());
    return *order;
}

void SizingSpecification::reset()
{
    customer().clear();
    sales_rep().clear();
    order().reset();
    // Both applications start without the fluid and the velocities of the sizing before, whose
    // values and units a calculation set: their fluid factories make fresh fluids.
    for (CustomerApplication* application : {&customer_application(), &calculated_application()}) {
        application->set_fluid(nullptr);
        application->set_velocity(new_triple<TripleFlowRate>());
        application->reset();
    }
    // What was missing from the sizing before goes with it, as its meter type's notes do.
    NotificationsList& insufficient = insufficient_data_list();
    insufficient.clear_messages();
    insufficient.close_window();
    results_are_metric_ = false;
}

bool SizingSpecification::nothing_changed_since_calculation() const
{
    return results_are_current() && !parts().inputs_left_incomplete;
}

bool SizingSpecification::results_are_current() const
{
    CustomerApplication& user = customer_application();
    return user.pipe().no_change_since_calculation() && user.pressure().no_change_since_calculation()
        && user.temperature().no_change_since_calculation() && user.fluid() != nullptr
        && user.fluid()->no_change_since_calculation() && user.fluid()->viscosity().no_change_since_calculation()
        && user.flow_rate().no_change_since_calculation();
}

void SizingSpecification::calculate_if_changed()
{
    if (!nothing_changed_since_calculation())
        calculate();
}

int SizingSpecification::calculation_count() { return parts().calculation_count; }

bool SizingSpecification::results_can_be_calculated() const
{
    const TripleFlowRate& flow = customer_application().flow_rate();
    return fluid_is_selected() && !(flow.minimum_is_null() && flow.nominal_is_null() && flow.maximum_is_null());
}

bool SizingSpecification::bring_results_up_to_date()
{
    // A sizing with no flow entered yet is left as it is: the calculation would fill in flows of
    // its own, which the user's first flow would then no longer set.
    if (!results_can_be_calculated())
        return false;
    const SizingModifiedFlag::Preserve unmodified;
    if (!results_are_current())
        calculate(StoredInputs::kept);
    const bool meter_type_calculated = order().bring_meter_type_up_to_date();
    if (RotorCalibration* calibration = order().rotor_calibration())
        calibration->bring_up_to_date();
    return meter_type_calculated;
}

void SizingSpecification::calculate() { calculate(StoredInputs::completed); }

void SizingSpecification::calculate(StoredInputs stored)
{
    // Filled-in flows and the results copied back are no change of the user's.
    const SizingModifiedFlag::Preserve unmodified;
    CustomerApplication& user = customer_application();
    CustomerApplication& copy = calculated_application();
    Fluid& user_fluid = fluid_of(user);

    // Whether the user's application would gain something from a calculation that completes it.
    bool inputs_left_incomplete = false;
    if (stored == StoredInputs::completed)
        user.flow_rate().fill_missing_values();
    else
        inputs_left_incomplete = user.flow_rate().has_missing_values();
    copy.copy_from(user);
    copy.flow_rate().fill_missing_values();
    calculate_in_engine_units(copy, user_fluid);
    inputs_left_incomplete |= !copy_results_back(stored);

    // Last: the copy-back itself marks some of these changed.
    user.pipe().mark_calculated();
    user.pressure().mark_calculated();
    user.temperature().mark_calculated();
    user_fluid.mark_calculated();
    user_fluid.viscosity().mark_calculated();
    user.flow_rate().mark_calculated();
    parts().inputs_left_incomplete = inputs_left_incomplete;
    ++parts().calculation_count;
}

bool SizingSpecification::copy_results_back(StoredInputs stored)
{
    CustomerApplication& user = customer_application();
    CustomerApplication& copy = calculated_application();
    Fluid& user_fluid = fluid_of(user);
    Fluid& fluid = fluid_of(copy);
    const bool complete = stored == StoredInputs::completed;
    bool inputs_complete = true;

    // A viscosity or temperature the user enters is a stored input: the engine's completed or
    // converted values go back into it only when the calculation completes the inputs.
    if (complete || !user.viscosity_is_entered())
        user_fluid.viscosity().set_from(fluid.viscosity());
    else
        inputs_complete = user_fluid.viscosity().same_measure(fluid.viscosity());
    user.reynolds_number().set_from(copy.reynolds_number());
    auto shown_velocity = new_triple<TripleFlowRate>();
    shown_velocity->copy_from(copy.velocity());
    user.set_velocity(std::move(shown_velocity));
    user_fluid.set_density(fluid.density_triple());
    if (complete || !user.temperature_is_entered())
        copy_temperature_back(user.temperature(), copy.temperature());
    else if (!user.temperature().same_measure(*temperature_copied_back(user.temperature(), copy.temperature())))
        inputs_complete = false;

    results_are_metric_ = user.temperature().unit_of_measure() == Temperature::celsius;
    if (results_are_metric_) {
        user_fluid.set_density_unit(Density::kilograms_per_cubic_meter);
        convert_per_second(user.velocity(), FlowRate::meters);
    }
    if (!copy.sizing_problems().empty()) {
        user.velocity().clear_value();
        user.reynolds_number().clear_value();
    }
    return inputs_complete;
}

bool SizingSpecification::fluid_is_selected() const
{
    const Fluid* fluid = customer_application().fluid();
    return fluid != nullptr && !fluid->fluid_type_name().empty();
}

void SizingSpecification::check_for_insufficient_data()
{
    NotificationsList& list = insufficient_data_list();
    list.clear_messages();
    if (!fluid_is_selected())
        list.add_message("Some fluid type must be selected.");
    if (list.is_empty())
        list.close_window();
    else
        list.display();
}

bool SizingSpecification::meter_type_has_order_code() { return order().has_order_code(); }

bool SizingSpecification::meter_type_has_calibration_info() { return order().has_calibration_info(); }

MeterTypeScreen* SizingSpecification::meter_type_interface() const
{
    for (std::size_t i = interface_count(); i-- > 0;) {
        if (auto* screen = dynamic_cast<MeterTypeScreen*>(&interface_at(i)))
            return screen;
    }
    return nullptr;
}

void SizingSpecification::add_insufficient_data_message(std::string text)
{
    insufficient_data_list().add_message(std::move(text));
}

}  // namespace korvande
